#pragma once

#include "interchange/ImportHost.h"
#include "interchange/ImportReport.h"

#include <QMap>
#include <QString>

#include <memory>

class Database;
class Meet;

// A club database for the importers' targets: every input gets a fresh copy
// of one empty database built by the program's own creator (with team
// initials "ABC" in the settings), so that one input cannot change what the
// next one meets and a crash replays from its file alone.
namespace fuzzing {

std::unique_ptr<Database> freshClub();
// One family of up to four swimmers: Anna, Beth, Cara and Dora Shaw, girls
// born on 1 to 4 January 2014 (keys 1 to n in a fresh club).
void addSwimmers(Database &db, int n);
// The number of rows of every table.
QMap<QString, int> clubRowCounts(Database &db);

// What every import run must keep, checked around one run: a run that
// stores nothing leaves every table as it was and says why (unless it was
// cancelled).
class ImportCheck
{
public:
    // Counts the rows before the run.
    explicit ImportCheck(Database &db);
    // After the run: checks a run that stored nothing; gives whether it stored.
    bool stored(const ImportReport &report);
    // Rows the run added to a table.
    int added(const QString &table) const { return m_after.value(table) - m_before.value(table); }

private:
    Database &m_db;
    QMap<QString, int> m_before;
    QMap<QString, int> m_after;
};

// A small meet read from its .vs6 file in the scratch folder: events 1-5
// are girls' 10 & under 50 free, senior men's 100 back, girls' 9-10 200 free
// relay, open mixed 200 medley relay and girls' 10 & under 1650 free.
std::unique_ptr<Meet> sampleMeet();
// Its meet file.
QString sampleMeetFile();

// The window side of a results import: "Duplicate meet" answered by the
// input, the run never stopped, the unmatched swimmers offered and left.
class AnsweringHost : public ImportHost
{
public:
    explicit AnsweringHost(bool intoDuplicateMeet) : m_intoDuplicate(intoDuplicateMeet) {}
    bool continueDuplicateMeet() override { return m_intoDuplicate; }
    bool progress(const QString &, qint64, qint64) override { return true; }
    void offerUnmatched(const QStringList &entries, SDIFile &) override { offered += int(entries.size()); }
    void offerUnmatched(const QStringList &entries, Vessa5Data &) override { offered += int(entries.size()); }

    int offered = 0;

private:
    bool m_intoDuplicate;
};

} // namespace fuzzing

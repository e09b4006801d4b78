#pragma once

#include "interchange/ImportHost.h"
#include "interchange/SdifRecord.h"

#include "support/ClubLayouts.h"

#include <QDate>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// The window side of an import, answered from a script.
class ScriptedHost : public ImportHost
{
public:
    bool continueDuplicateMeet() override;
    bool progress(const QString &status, qint64 done, qint64 total) override;
    void offerUnmatched(const QStringList &entries, SDIFile &importer) override;
    void offerUnmatched(const QStringList &entries, Vessa5Data &importer) override;

    std::deque<bool> duplicateAnswers;
    int duplicateQuestions = 0;
    QStringList statuses;
    // Progress calls answered before the run is stopped; -1 never stops.
    int stopAfter = -1;
    std::vector<QStringList> offered;
    // Run while the unmatched swimmers are offered.
    std::function<void(SDIFile &)> onSdifUnmatched;
    std::function<void(Vessa5Data &)> onSiblingUnmatched;
};

// Columns of one individual swim (D0) in a test file.
struct SwimLine
{
    QString name{};
    QString initials{};
    QString birth{}; // mmddyy
    QString sex = QStringLiteral("F");
    int distance = 100;
    int stroke = 1;
    QString seed{};
    QString seedCourse{};
    QString prelim{};
    QString prelimCourse{};
    QString finals{};
    QString finalsCourse{};
    int place = 0;
    int points = 0;
    QChar attached = u'A';
};

// A club database with the tables the results imports write, team
// initials "ABC", and helpers to write small results files.
class ResultsFixture : public ClubDbTest
{
protected:
    void SetUp() override;

    qint32 addSwimmer(const QString &last, const QString &first, const QString &initials, const QDate &birthday,
                      const QString &id = {}, const QString &sex = QStringLiteral("F"), const QString &nickname = {});
    QString writeLines(const QString &name, const std::vector<SdifRecord> &records);

    static SdifRecord record(const char *code, std::initializer_list<std::pair<int, QString>> fields);
    static SdifRecord a0(const QString &created = QStringLiteral("03152024"));
    static SdifRecord b1(const QString &meet, const QString &city, const QString &state, const QString &start);
    static SdifRecord c1(const QString &club);
    static SdifRecord d0(const SwimLine &swim);
    static SdifRecord d3(const QString &id);
    static SdifRecord z0();

    // The squads Seniors and Juniors and the ledger's tables, as the former
    // version's imports need them.
    void addSquadsAndLedger();
    // Squads with these names and keys; the table is made when there is none.
    void addSquads(const QList<std::pair<int, QString>> &squads);
    // SELECT rows of one query as text lists (every column joined by "|").
    QStringList rows(const QString &sql);
    int count(const QString &table);
};

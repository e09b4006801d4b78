#pragma once

#include "entries/ExportRelays.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class Database;
class Meets;
class kids;
class Meet;
class Swimmer;
class clsEntries;

// Writes a club's meet entry for the sibling meet program: <root>.Ent in the
// meet folder, one value per line (Windows-1252, CR LF): four team header
// blocks, a block per entered swimmer, then the relay blocks by team letter.
// Every block is whole (seven head lines, five lines per event, asterisks),
// which the meet-entry billing relies on when it reads the file back.
class Vessa4Entry
{
public:
    void setDB(Database &db) { m_db = &db; }
    void setEntry(const clsEntries &entries) { m_entries = &entries; }
    void setMeet(const Meet &meet) { m_meet = &meet; }
    void setRelayEntries(const ExportRelays &relays) { m_relays = &relays; }
    void setToday(const QDate &date) { m_today = date; }

    // Writes <root>.Ent; false with error() when it could not be written.
    bool writeEntry(const QString &root);
    QByteArray buildEntry();
    QString getEntryFileName() const { return m_fileName; }
    void closeFile() {}
    QString error() const { return m_error; }
    // The lines of the last build a text changed ("\"Winter © Cup\" goes to
    // the .Ent as \"Winter  Cup\": no plain-letter form for ©"), each once;
    // a swimmer's name the finalize names by the swimmer.
    QStringList notes() const { return m_notes; }

    // The birth date line of a swimmer without a birthday.
    static constexpr const char *NoBirthday = "800101";

    // A whole number with every digit: " 800000 ", "-12 ", " 16777217 "
    // (kid keys and counts; a Single's seven digits would name another swimmer).
    static QString numberLine(qint64 value);
    // A swim time, a Single's seven digits at most: " 105.32 ", " 10000 ".
    static QString timeLine(float time);

private:
    enum class Said { ByWriter, ByCaller };
    void text(const QString &line, Said said = Said::ByWriter);
    void number(qint64 value) { text(numberLine(value)); }
    void time(float value) { text(timeLine(value)); }
    void writeTeamHeader();
    void writeHeaderTail();
    void writeSwimmer(Swimmer &swimmer);
    void writeRelayEntries();
    void writeRelayHeader(const QString &letter);

    Database *m_db = nullptr;
    const clsEntries *m_entries = nullptr;
    const Meet *m_meet = nullptr;
    const ExportRelays *m_relays = nullptr;
    QDate m_today = QDate::currentDate();
    QString m_fileName;
    QString m_error;
    QByteArray m_out;
    QStringList m_notes;
    // The swimmer and meet tables, open while a file is built.
    kids *m_kids = nullptr;
    Meets *m_meets = nullptr;
};

#pragma once

#include "interchange/ImportReport.h"

#include <QDate>
#include <QString>

class Database;

// Fills the roster from a USA Swimming registration (contacts) file: one
// swimmer per D1 record, one family per D2 record, the swimmer of the D1
// joined to the family of the D2 after it. Nothing is matched against the
// swimmers and families already stored. The whole file is one transaction.
class SDITeam
{
public:
    void setDB(Database &db) { m_db = &db; }
    // The date the swimmers added start on; today when none is given. It
    // is read once per run: the clock read per record asked the system for
    // its time zone file every time.
    void setToday(const QDate &date) { m_today = date; }
    // Imports the file; the report counts swimmers and families added and
    // holds the problem that stopped the run, naming the file.
    ImportReport readContacts(const QString &path);

    // A text without lower-case letters and longer than one character in
    // lower case with a capital first letter ("SMITH" gives "Smith");
    // anything else unchanged ("McDonald").
    static QString properCase(const QString &text);

private:
    Database *m_db = nullptr;
    QDate m_today;
};

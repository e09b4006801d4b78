#pragma once

#include "registration/RegistrationRecords.h"

#include <QDate>
#include <QString>

class Database;
class Setupdata;
class clsPrinters;

// The older registration export: one file (default "regfile.sdi") for every
// swimmer of the table, active or not, with built ID numbers, no D3 records
// and a printed summary. No menu of the program reaches it; it is kept for
// clubs whose association still reads this form.
class RegUss
{
public:
    RegUss(Setupdata &settings, clsPrinters &printer);

    void setDB(Database &db);
    // The registration year proposed on a day: its year, or the next from
    // September on, with a leading blank (" 2027").
    static QString proposedYear(const QDate &today);
    // Writes the file; the last character of the year text goes into every
    // ID. Returns "" or why the file could not be written.
    QString createFile(const QString &path, const QString &regyear, const QDate &today = QDate::currentDate());
    const RegistrationRecords::Counts &counts() const { return m_counts; }

private:
    Database *m_db = nullptr;
    Setupdata &m_settings;
    clsPrinters &m_printer;
    RegistrationRecords::Counts m_counts;
};

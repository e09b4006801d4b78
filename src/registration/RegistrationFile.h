#pragma once

#include "foundation/FixedRecord.h"
#include "registration/RegistrationRecords.h"

#include <QDate>
#include <QString>

class Database;
class Recordset;
class Setupdata;
class clsPrinters;

// The registration file of a squad: A0, C1, then D1, D2 and D3 for each
// swimmer of the selection, then Z0, with a printed summary. Writing stamps
// each swimmer's registration date (and rebuilds short initials).
class RegistrationFile
{
public:
    RegistrationFile(Database &db, Setupdata &settings, clsPrinters &printer);

    // Walks the rows from the current one to the end. Returns an empty text,
    // or the reason the file could not be written; a file that could not be
    // written leaves the old one (if any) and the swimmers' rows as they were.
    QString writeRegFile(Recordset &rows, const QString &path, const QDate &today = QDate::currentDate());
    const RegistrationRecords::Counts &counts() const { return m_counts; }

    // Fills D1 and D3 of the current row and updates the row.
    void buildRegRecords(Recordset &rows, FixedRecord &d1, FixedRecord &d3, const QDate &today) const;

    // "(860) 555-1234" and "(860)555-1234" become "860 555-1234"; texts of
    // 12 characters or fewer are only trimmed.
    static QString fixPhone(const QString &phone);
    static QString ethnicityCode(const Recordset &rows);

private:
    Database &m_db;
    Setupdata &m_settings;
    clsPrinters &m_printer;
    RegistrationRecords::Counts m_counts;
};

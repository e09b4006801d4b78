#pragma once

#include "interchange/ImportReport.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

#include <functional>

class Database;
class SequentialText;

// The former version's bill files: "bills." and the swimmer's former
// number in three digits, one text file per swimmer, each record a charge
// or payment for the ledger.
class BillFiles
{
public:
    void setDB(Database &db) { m_db = &db; }
    void setPath(const QString &folder) { m_folder = folder; }
    // Told the full path of each file as it is read.
    void setStatus(std::function<void(const QString &)> status) { m_status = std::move(status); }
    // The file name of a former number: 7 gives "bills.007".
    static QString fileName(qint16 number);
    // Appends the rows of that number's file under the swimmer, counting
    // them in the report and noting each amount rounded to whole cents and
    // each description cut to the ledger's column. A record holding a date
    // that is no day, a bill type that is no fee type or an amount the
    // amount reader refuses is skipped and named with its line. False when
    // there is no such file. A file that ends inside a record throws
    // SequentialTextDamaged.
    bool addBill(qint16 number, qint32 kidKey, ImportReport &report);

    // "Import bills": the file of every swimmer with a former number, as one
    // transaction; a damaged file stores nothing of the run.
    static ImportReport importFolder(Database &db, const QString &folder,
                                     const std::function<void(const QString &)> &status = {});

private:
    struct Record;
    Record readRecord(SequentialText &text, const QSet<qint32> &billTypes, const QString &file) const;

    Database *m_db = nullptr;
    int m_descriptionSize = 0;
    QString m_folder;
    std::function<void(const QString &)> m_status;
};

#pragma once

#include <QString>

#include <functional>

class Database;

// Bill > Compress bills to single balances: every listed family's bills of
// each fee type of table FeeType become one "Brought fwd" row per type (dated today, on the
// swimmer of the type's earliest row) holding their sum, so each balance is
// what it was. All families or none: one transaction.
class BillCompression
{
public:
    using Status = std::function<void(const QString &)>;

    // Tells the status each family's first names and last name; gives the
    // number of families walked.
    static int compress(Database &db, const Status &status = {});
};

#pragma once

#include "interchange/ImportReport.h"

#include <QString>

class AccessTables;
class Database;

// A HyPoint athletes database: every athlete with personal information
// becomes a new swimmer, in the family of the same last name and mother's
// name (added when none is stored), and its fastest Free, Back, Breast and
// Fly times become swims of the day's "Best times" meet. One transaction.
class HyPoint
{
public:
    // The file's name names it in what the report says of its rows.
    static ImportReport importSwimmers(Database &db, AccessTables &athletes, const QString &fileName = {});
};

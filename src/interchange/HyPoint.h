#pragma once

#include "interchange/ImportReport.h"

class AccessTables;
class Database;

// A HyPoint athletes database: every athlete with personal information
// becomes a new swimmer, in the family of the same last name and mother's
// name (added when none is stored), and its fastest Free, Back, Breast and
// Fly times become swims of the day's "Best times" meet. One transaction.
class HyPoint
{
public:
    static ImportReport importSwimmers(Database &db, AccessTables &athletes);
};

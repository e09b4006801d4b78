#pragma once

class Database;

// File > Maintenance > Convert names to mixed case: the names of every family
// and swimmer typed all in capitals are written in mixed case (first names
// and nicknames with MixedCase::LeadCap, last names with MixedCase::LastName);
// other names stay as they are.
class MixedCaseNames
{
public:
    // Gives the number of family and swimmer rows changed.
    static int convert(Database &db);
};

#pragma once

#include <QString>

class Database;

// "Build them now" of the settings dialog: every swimmer with a birthday gets
// the ID number and initials of the chosen method, straight into the database.
class IdNumbers
{
public:
    // "USS 1997": the LSC, "8", the initials (first letters of last and first
    // names, the middle initial), the birthday mmddyy; the initials are kept.
    // "USS 1998": the birthday mmddyy, the first name's first three letters,
    // the middle initial (else the middle name's first letter, else "*"), the
    // last name's first four letters, "*" filling up each name, in capitals;
    // the initials are cleared.
    // Any other method ("Manual ID") has no rule: nothing is changed, so ID
    // numbers typed by hand stay. Gives the number of swimmers written.
    static int build(Database &db, const QString &method, const QString &lsc);
};

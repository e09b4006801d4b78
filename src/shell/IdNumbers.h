#pragma once

#include <QString>
#include <QStringList>

class Database;

// "Build them now" of the settings dialog: every swimmer with a birthday gets
// the ID number and initials of the chosen method, straight into the database.
class IdNumbers
{
public:
    struct Built
    {
        int written = 0;
        // "Zulu, Zed": swimmers without a birthday (none, or the 1-1-1900 an
        // import stores for none), who keep what they had.
        QStringList withoutBirthday;
    };

    // "USS 1997": the LSC, "8", the initials (first letters of last and first
    // names, the middle initial), the birthday mmddyy; the initials are kept.
    // "USS 1998": the birthday mmddyy, the first name's first three letters,
    // the middle initial (else the middle name's first letter, else "*"), the
    // last name's first four letters, "*" filling up each name, in capitals;
    // the initials are cleared.
    // Any other method ("Manual ID") has no rule: nothing is changed, so ID
    // numbers typed by hand stay. The ID's letters are those of
    // SwimmerIdNumber (capitals A-Z, digits, "*"); the initials are the ID's.
    static Built build(Database &db, const QString &method, const QString &lsc);
};

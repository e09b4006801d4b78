// fails with: (putAppProfile.* is private|is a private member of .Setupdata.)
#include "foundation/Setupdata.h"

// The database recorded in Ledra6.ini past setDatabase, by its key's name.
class DatabaseByName
{
public:
    static void record(const QString &path) { Setupdata().putAppProfile(QStringLiteral("Directory"), QStringLiteral("Database"), path); }
};

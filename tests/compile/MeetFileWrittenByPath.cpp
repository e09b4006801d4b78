// fails with: (putPathProfile.* is private|is a private member of .Setupdata.)
#include "foundation/Setupdata.h"

// The current meet written past MeetChange, as a path setting by its name.
class MeetByPath
{
public:
    static void record(const QString &path) { Setupdata().putPathProfile(QStringLiteral("Meet"), QStringLiteral("Meetfile"), path); }
};

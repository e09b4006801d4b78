// fails with: (MeetFileKey.* is private|private constructor of class .Setupdata::MeetFileKey.)
#include "foundation/Setupdata.h"

// The current meet recorded beside MeetChange, through a pointer to the member.
class MeetShortcut
{
public:
    static void record(const QString &path)
    {
        const auto setter = &Setupdata::setMeetFile;
        (Setupdata().*setter)({}, path);
    }
};

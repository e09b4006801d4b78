// fails with: no matching function for call to .*bit_cast<Setupdata::MeetFileKey>
#include "foundation/Setupdata.h"

#include <bit>

// The current meet recorded beside MeetChange, with a key made of a byte.
class MeetShortcut
{
public:
    static void record(const QString &path) { Setupdata().setMeetFile(std::bit_cast<Setupdata::MeetFileKey>(char{}), path); }
};

// fails with: putText.* is (a )?private
#include "foundation/Setupdata.h"
#include "meets/windows/MeetChange.h"

// The meet's changer, which records the meet file, writing another settings
// key raw: its key opens setMeetFile alone.
void MeetChange::read(const QString &path, Database *)
{
    Setupdata().putText(Setupdata::Key{"Team", "Teamname", ""}, path);
}

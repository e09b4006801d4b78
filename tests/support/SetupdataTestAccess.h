#pragma once

#include "foundation/Setupdata.h"

// The current meet recorded as a start-up finds it, for tests that begin
// there. The program records it through MeetChange alone.
struct SetupdataTestAccess
{
    static void setMeetFile(const Setupdata &setup, const QString &path) { setup.setMeetFile({}, path); }
};

#pragma once

#include "foundation/Setupdata.h"

// The current meet recorded as a start-up finds it, for tests that begin
// there. The program records it through MeetChange alone.
struct SetupdataTestAccess
{
    static void setMeetFile(const Setupdata &setup, const QString &path) { setup.setMeetFile({}, path); }
    // A key of Ledra6.ini written by its name, as the program's own setters do.
    static void putAppProfile(const Setupdata &setup, const QString &section, const QString &key,
                              const std::optional<QString> &value)
    {
        setup.putAppProfile(section, key, value);
    }
};

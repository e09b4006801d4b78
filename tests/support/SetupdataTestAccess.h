#pragma once

#include "foundation/Setupdata.h"

// The current meet recorded as a start-up finds it, for tests that begin
// there (the program records it through MeetChange alone), and keys typed
// into the file by hand.
struct SetupdataTestAccess
{
    static void setMeetFile(const Setupdata &setup, const QString &path) { setup.setMeetFile({}, path); }
    // A key as a text editor leaves it in Valin6.ini, past the setters.
    static void putByHand(const Setupdata &setup, const QString &section, const QString &key, const QString &value)
    {
        setup.putProfile({}, section, key, value);
    }
    // A key of Ledra6.ini written by its name, as the program's own setters do.
    static void putAppProfile(const Setupdata &setup, const QString &section, const QString &key,
                              const std::optional<QString> &value)
    {
        setup.putAppProfile(section, key, value);
    }
};

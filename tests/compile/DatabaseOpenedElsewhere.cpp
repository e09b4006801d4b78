// fails with: (OpenKey.* is private|private constructor of class .dbUpdate::OpenKey.)
#include "foundation/dbUpdate.h"
#include "platform/db/Database.h"

// A club database opened beside DatabaseLife, the name split over lines.
class SecondOpener
{
public:
    static bool open(const QString &path)
    {
        dbUpdate opener;
        bool ok = false;
        return opener.
               openDB({}, path, ok) != nullptr;
    }
};

#pragma once

#include "foundation/dbUpdate.h"

// The opener on its own, for tests, benchmarks and fuzz targets that look
// at what it opens, refuses or upgrades. The program opens through
// DatabaseLife alone.
struct dbUpdateTestAccess
{
    static std::unique_ptr<Database> openDB(dbUpdate &opener, const QString &path, bool &ok,
                                            const std::function<bool()> &mayGoOn = {})
    {
        return opener.openDB({}, path, ok, mayGoOn);
    }
};

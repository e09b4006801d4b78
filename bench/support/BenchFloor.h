#pragma once

#include <QString>

struct sqlite3;

// A floor's connection: the engine alone on the file, opened with the flags
// and settings every connection of the program runs (journal mode, sync,
// page cache, temporary store, foreign keys), so the floor does the same work
// as the program by the fastest honest way, and no setting of the engine's own
// defaults (a full sync at each commit, a 2 MB cache) weighs on one side only.
// Null when the engine cannot open the file or a setting is refused.
sqlite3 *openBenchFloor(const QString &path, bool readOnly = false);

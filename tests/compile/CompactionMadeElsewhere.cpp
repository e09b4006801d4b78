// fails with: (CompactionKey.* is private|private constructor of class .DatabaseCompaction::CompactionKey.)
#include "shell/DatabaseCompaction.h"

// A compaction run beside DatabaseLife, which asks the windows first, made
// through a macro.
#define COMPACTION_OF(db) DatabaseCompaction compaction{{}, db}

class NightlyTidy
{
public:
    static void run(Database &db)
    {
        COMPACTION_OF(db);
        compaction.run();
    }
};

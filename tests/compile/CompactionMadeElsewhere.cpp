// fails with: (DatabaseCompaction.* is private|private constructor of class .DatabaseCompaction.)
#include "shell/DatabaseCompaction.h"

// A compaction run beside DatabaseLife, which asks the windows first.
class NightlyTidy
{
public:
    static void run(Database &db)
    {
        DatabaseCompaction compaction{db};
        compaction.run();
    }
};

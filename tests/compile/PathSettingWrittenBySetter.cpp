#include "foundation/Setupdata.h"

// The twin of MeetFileWrittenByPath: a path setting written by its own setter compiles.
class ResultsFolderBySetter
{
public:
    static void record(const QString &path) { Setupdata().setResultsFolder(path); }
};

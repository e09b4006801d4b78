// fails with: (WriteKey.* is private|private constructor of class .Setupdata::WriteKey.)
#include "foundation/Setupdata.h"

// A class off the list writes a settings key by its name through the key.
class TeamBatch
{
public:
    static void next() { Setupdata().putProfile({}, QStringLiteral("Team"), QStringLiteral("Batch"), QStringLiteral(" 2")); }
};

// fails with: putProfile.* is (a )?private
#include "foundation/Setupdata.h"

// A class off the list writes a settings key by its name without the key.
class TeamBatch
{
public:
    static void next() { Setupdata().putProfile(QStringLiteral("Team"), QStringLiteral("Batch"), QStringLiteral(" 2")); }
};

// fails with: (has no member named|no member named) .*programFolder
#include "foundation/Setupdata.h"

// The program folder taken from the settings, a friend of Folders, by a class
// off the list: Setupdata hands it on to no one.
class ShippedHelp
{
public:
    static QString folder() { return Setupdata().programFolder(); }
};

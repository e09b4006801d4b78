// fails with: programFolder.* is (a )?private
#include "platform/Folders.h"

// The program folder taken, as a function, by a class off the list.
class ShippedHelp
{
public:
    static QString folder()
    {
        QString (*const where)() = Folders::programFolder;
        return where();
    }
};

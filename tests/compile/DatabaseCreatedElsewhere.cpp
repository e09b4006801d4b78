// fails with: (CreateKey.* is private|private constructor of class .DatabaseCreator::CreateKey.)
#include "platform/db/Database.h"
#include "shell/DatabaseCreator.h"

// A club database made beside DatabaseLife, through an alias of the class.
class QuickClub
{
public:
    static bool make(const QString &path)
    {
        using Maker = DatabaseCreator;
        return Maker::create({}, path) != nullptr;
    }
};

/*
 * Sends the program folder and program file lookups on to Folders, and checks text typed to become
 * part of a file name. A name that is blank or holds "/", "\" or ".." is refused with a reason,
 * and an empty result means the name will do.
 */
#include "meets/ProgramFiles.h"

#include "platform/Folders.h"

QString ProgramFiles::folder() { return Folders::programFolder(); }

// The user's copy first, else the one shipped with the program.
QString ProgramFiles::find(const QString &name) { return Folders::programFile(name); }

QString ProgramFiles::nameProblem(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return QStringLiteral("The name is empty.");
    if (typed.contains(u'/') || typed.contains(u'\\'))
        return QStringLiteral("The name \"%1\" may not hold \"/\" or \"\\\".").arg(typed);
    if (typed.contains(QStringLiteral("..")))
        return QStringLiteral("The name \"%1\" may not hold \"..\".").arg(typed);
    return {};
}

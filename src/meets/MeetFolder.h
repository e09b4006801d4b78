#pragma once

#include <QString>
#include <QStringList>

// Every meet lives in a folder of its own under the meets folder, named after
// its file's root name: the folder holds its meet files and its entries.
class MeetFolder
{
public:
    // The .vs6 file a meet chosen to be saved as path (".vs6" added when its
    // name has no extension) is written to: one chosen in the meets folder
    // itself goes into a folder of its own there, named after its root; a
    // meet file there of that name in other letter case is that file.
    static QString savedAs(const QString &chosen);
    // The meet file root.vs6 of the folder: the one there whatever its
    // letter case, else that name.
    static QString meetFileIn(const QString &folder, const QString &root);
    // True for two paths of one meet file: one folder, one name whatever its
    // letter case.
    static bool sameMeetFile(const QString &one, const QString &other);
    // The meet files (.vs6, .vs4) of the folder whose root name is not root
    // in any letter case: the files of other meets, by name.
    static QStringList otherMeets(const QString &folder, const QString &root);
    // A root name for a meet that has none yet: its description without the
    // letters a file name must not hold, else "Meet".
    static QString proposedRoot(const QString &description);
};

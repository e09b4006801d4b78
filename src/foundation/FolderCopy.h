#pragma once

#include <QString>
#include <QStringList>

// Copies files to a folder the user chooses (in place of the diskette drive
// of old): each file under its own name, replacing a file of that name.
class FolderCopy
{
public:
    struct Result
    {
        QStringList copied;   // the copies made
        QString failure;      // the file that could not be copied, and why
    };
    // A cancelled folder choice copies nothing; a failed copy stops there,
    // the copies made before it stay.
    static Result copyToChosenFolder(const QStringList &files, const QString &title, const QString &initialFolder);
    static Result copyToFolder(const QStringList &files, const QString &folder);
};

#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Copies files to a folder the user chooses (in place of the diskette drive
// of old): each file under its own name. A file of that name is replaced
// only after a question; the copy is written under a temporary name and
// takes the name when whole, so a failed copy leaves the old file.
class FolderCopy
{
public:
    struct Result
    {
        QStringList copied;   // the copies made
        QStringList kept;     // files of the folder the user chose to keep, or never written over
        QString failure;      // the file that could not be copied, and why
    };
    // A cancelled folder choice copies nothing; a failed copy stops there,
    // the copies made before it stay.
    static Result copyToChosenFolder(const QStringList &files, const QString &title, const QString &initialFolder);
    static Result copyToFolder(const QStringList &files, const QString &folder);
    // Each file (a path) under the name given beside it (a name without
    // folder), as the program that reads the copy looks for it.
    using Named = std::pair<QString, QString>;
    static Result copyToFolder(const std::vector<Named> &files, const QString &folder);

private:
    // The reason a copy failed; empty when the copy is in place.
    static QString copyWhole(const QString &from, const QString &to);
};

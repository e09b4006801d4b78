/*
 * Works out the paths of meet files: where a meet chosen for saving is written, which file of a
 * folder is a meet's whatever its letter case, whether two paths name one meet file, which files
 * of a folder belong to other meets, and a root name made from a description. Every folder
 * comparison goes through sameFolder.
 */
#include "meets/MeetFolder.h"

#include "foundation/file.h"
#include "meets/Meet.h"
#include "meets/ProgramFiles.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool sameFolder(const QString &one, const QString &other)
{
    const QFileInfo a(one), b(other);
    // canonicalFilePath is empty for a path that does not exist, so two missing folders would
    // compare equal by it; when either is missing, the cleaned absolute paths are compared
    // instead.
    return a.exists() && b.exists() ? a.canonicalFilePath() == b.canonicalFilePath()
                                    : QDir::cleanPath(a.absoluteFilePath()) == QDir::cleanPath(b.absoluteFilePath());
}

} // namespace

QString MeetFolder::savedAs(const QString &chosen)
{
    file target;
    target.setFile(file::withExtension(chosen, QStringLiteral("vs6")));
    const QString root = target.rootName();
    QString folder = target.pathName();
    // Only a file chosen directly in the meets folder moves down a level: "Fall" there becomes the
    // folder Fall (or its existing twin in other letter case) and then the file Fall.vs6 inside
    // it.
    if (sameFolder(folder, Meet::meetsFolder()))
        folder = Folders::findFile(folder, root) + u'/';
    return meetFileIn(folder, root);
}

QString MeetFolder::meetFileIn(const QString &folder, const QString &root)
{
    // A name is one name whatever its letter case: the file there is it.
    return Folders::findFile(folder, root + QStringLiteral(".vs6"));
}

bool MeetFolder::sameMeetFile(const QString &one, const QString &other)
{
    const QFileInfo a(one), b(other);
    return sameFolder(a.absolutePath(), b.absolutePath()) && a.fileName().compare(b.fileName(), Qt::CaseInsensitive) == 0;
}

QStringList MeetFolder::otherMeets(const QString &folder, const QString &root)
{
    QStringList others;
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.vs6"), QStringLiteral("*.vs4")}, QDir::Files, QDir::Name)) {
        file meetFile;
        meetFile.setFile(QDir(folder).filePath(name));
        // Root names are compared without letter case, so FALL.vs4 and fall.vs6 both count as this
        // meet's files and are left out.
        if (meetFile.rootName().compare(root, Qt::CaseInsensitive) != 0)
            others << name;
    }
    return others;
}

QString MeetFolder::proposedRoot(const QString &description)
{
    QString root;
    for (const QChar letter : description.simplified()) {
        if (letter.isLetterOrNumber() || letter == u' ' || letter == u'-' || letter == u'_')
            root += letter;
    }
    root = root.simplified();
    // The filter already drops "/", "\" and ".", so nameProblem can refuse the result only when
    // nothing is left, as for a description made only of punctuation.
    return ProgramFiles::nameProblem(root).isEmpty() ? root : QStringLiteral("Meet");
}

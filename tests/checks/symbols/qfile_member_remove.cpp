// refused: QFile::remove\(
// checked as: corvalin_entries_windows
#include <QFile>

// The same through a file object's own member.
bool snippetRemovesTheFile(const QString &path)
{
    QFile file(path);
    return file.remove();
}

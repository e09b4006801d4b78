// refused: QFile::remove\(
// checked as: corvalin_foundation
#include <QFile>

// Any file deleted past FileRemoval, the open database's among them.
bool snippetRemoves(const QString &path) { return QFile::remove(path); }

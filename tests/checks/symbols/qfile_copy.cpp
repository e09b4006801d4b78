// refused: QFile::copy\(
#include <QFile>

// The static copy, which does not overwrite an existing target.
bool snippetCopies(const QString &from, const QString &to) { return QFile::copy(from, to); }

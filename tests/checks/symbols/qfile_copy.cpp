// refused as: a file step of its own
#include <QFile>

bool snippetCopies(const QString &from, const QString &to) { return QFile::copy(from, to); }

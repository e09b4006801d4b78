// passes
// checked as: corvalin_platform
#include <QFile>

// The twin of qfile_remove: the platform's own door (FileRemoval) may delete.
bool snippetRemovesInThePlatform(const QString &path) { return QFile::remove(path); }

// refused as: a file step of its own
#include <QTemporaryFile>

bool snippetPutsInPlace(QTemporaryFile &written, const QString &to) { return written.rename(to); }

// refused: QTemporaryFile::rename\(
#include <QTemporaryFile>

// Puts the written temporary file in place through its own member.
bool snippetPutsInPlace(QTemporaryFile &written, const QString &to) { return written.rename(to); }

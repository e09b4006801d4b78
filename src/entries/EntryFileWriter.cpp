/*
 * Wraps ReplacingFile::write: on failure, error gets the path in native separators and the reason,
 * and on success error is left untouched.
 */
#include "entries/EntryFileWriter.h"

#include "platform/ReplacingFile.h"

#include <QDir>

bool writeEntryFile(const QString &path, const QByteArray &bytes, QString &error)
{
    QString reason;
    if (ReplacingFile::write(path, bytes, &reason))
        return true;
    error = QStringLiteral("Could not write %1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

#include "entries/EntryFileWriter.h"

#include <QDir>
#include <QSaveFile>

bool writeEntryFile(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit())
        return true;
    error = QStringLiteral("Could not write %1: %2").arg(QDir::toNativeSeparators(path), out.errorString());
    out.cancelWriting();
    return false;
}

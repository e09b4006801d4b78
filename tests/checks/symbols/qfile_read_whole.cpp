// refused: QFile::open\(
#include <QFile>

QByteArray snippetReadsWhole(const QString &path)
{
    QFile file(path);
    // Empty both when the file cannot open and when it is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// refused: QImage::save\(
// A picture saved by QImage to a file it names itself.
#include <QImage>

bool snippetSavesPicture(const QString &path)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    return picture.save(path, "PNG");
}

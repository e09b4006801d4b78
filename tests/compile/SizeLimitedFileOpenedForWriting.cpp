// fails with: (no matching function for call to .*SizeLimitedFile::open\(QIODevice(Base)?::OpenModeFlag\)|too many arguments to function call, expected 0, have 1)
#include "foundation/SizeLimitedFile.h"

// The reader of every file asked to write one.
bool writeThroughTheReader(const QString &path)
{
    SizeLimitedFile file(path);
    return file.open(QIODevice::WriteOnly);
}

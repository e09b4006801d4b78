// fails with: (invalid initialization of reference of type .*QFile&|reference to type .QFile. cannot bind to a value of unrelated type .SizeLimitedFile.)
#include "foundation/SizeLimitedFile.h"

#include <QFile>

// The reader of every file handed on as a file, to be opened for writing.
bool writeThroughTheFile(SizeLimitedFile &reader)
{
    QFile &file = reader;
    return file.open(QIODevice::WriteOnly);
}

#include "foundation/fdebug.h"

#include "foundation/Windows1252.h"

#include <QFile>

void fdebug::dprint(const QString &text)
{
    QFile log("logfile.log");
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(Windows1252::encode(text) + "\r\n");
}

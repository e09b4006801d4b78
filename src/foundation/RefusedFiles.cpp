#include "foundation/RefusedFiles.h"

#include "foundation/SizeLimitedFile.h"
#include "platform/Ui.h"

#include <QFileInfo>
#include <QMutex>
#include <QSet>

bool RefusedFiles::refused(const QString &path)
{
    const qint64 size = QFileInfo(path).size();
    const QString why = SizeLimitedFile::refusal(size);
    if (why.isEmpty())
        return false;
    static QMutex guard;
    static QSet<QString> told;
    {
        const QMutexLocker lock(&guard);
        const QString seen = path + u'\n' + QString::number(size);
        if (told.contains(seen))
            return true;
        told.insert(seen);
    }
    Ui::instance().message(QStringLiteral("The file %1 is not read: %2. The program goes on with the defaults "
                                          "and does not write over it.")
                               .arg(path, why));
    return true;
}

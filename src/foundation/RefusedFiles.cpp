#include "foundation/RefusedFiles.h"

#include "foundation/SizeLimitedFile.h"
#include "platform/Ui.h"

#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace {

// True the first time in a run that this problem is met.
bool firstTime(const QString &problem)
{
    static QMutex guard;
    static QSet<QString> told;
    const QMutexLocker lock(&guard);
    if (told.contains(problem))
        return false;
    told.insert(problem);
    return true;
}

} // namespace

bool RefusedFiles::refused(const QString &path)
{
    const QFileInfo info(path);
    const qint64 size = info.size();
    // A folder under a file's name is no file of it: said, never passed over.
    const QString why = info.isDir() ? QStringLiteral("it is a folder, not a file") : SizeLimitedFile::refusal(size);
    if (why.isEmpty())
        return false;
    if (!firstTime(path + u'\n' + (info.isDir() ? QStringLiteral("folder") : QString::number(size))))
        return true;
    Ui::instance().message(QStringLiteral("The file %1 is not read: %2. The program goes on with the defaults "
                                          "and does not write over it.")
                               .arg(path, why));
    return true;
}

void RefusedFiles::notANumber(const QString &path, const QString &section, const QString &key, const QString &stored,
                              const QString &usedInstead)
{
    if (!firstTime(path + u'\n' + section + u'\n' + key + u'\n' + stored))
        return;
    Ui::instance().message(QStringLiteral("The setting %1 under [%2] in the file %3 is \"%4\", which is not a number "
                                          "the program can use. The program goes on with %5 in its place until "
                                          "the setting is saved again.")
                               .arg(key, section, path, stored, usedInstead.trimmed()));
}

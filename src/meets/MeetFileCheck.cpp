#include "meets/MeetFileCheck.h"

#include "foundation/Profile.h"
#include "meets/MeetFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Enough of a file to tell text from a zip, a database or a picture.
constexpr qint64 MeetFileSample = 64 * 1024;

} // namespace

QString MeetFileCheck::refusal(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != u"vs6" && suffix != u"vs4")
        return QStringLiteral("%1 is no meet file: meet files end in .vs6 or .vs4.").arg(shown);
    QFile file(Profile::pathOf(path));
    // A file that is not there is the reader's to handle (a meet not yet saved).
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 could not be read: %2.").arg(shown, file.errorString());
    const QByteArray sample = file.read(MeetFileSample);
    if (sample.trimmed().isEmpty())
        return QStringLiteral("%1 is no meet file: it is empty.").arg(shown);
    if (sample.contains('\0'))
        return QStringLiteral("%1 is no meet file: it holds no text (a zip, a database or another program's file).").arg(shown);
    if (suffix == u"vs6") {
        static const QRegularExpression section(QStringLiteral("^\\s*\\[\\s*") + MeetFiles::meetSection + QStringLiteral("\\s*\\]"),
                                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
        if (!section.match(QString::fromLatin1(sample)).hasMatch())
            return QStringLiteral("%1 is no meet file: it has no [%2] section.").arg(shown, MeetFiles::meetSection);
    }
    return {};
}

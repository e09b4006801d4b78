#include "meets/MeetFileCheck.h"

#include "foundation/Profile.h"
#include "foundation/SizeLimitedFile.h"
#include "meets/MeetFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString MeetFileCheck::refusal(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != u"vs6" && suffix != u"vs4")
        return QStringLiteral("%1 is no meet file: meet files end in .vs6 or .vs4.").arg(shown);
    // A .vs4 file's reader judges its lines and converts only one read whole.
    if (suffix == u"vs4")
        return {};
    SizeLimitedFile file(Profile::pathOf(path));
    // A file that is not there (a meet not yet saved), or one too large to
    // read, is the reader's to handle.
    if (!file.exists() || !SizeLimitedFile::refusal(file.size()).isEmpty())
        return {};
    if (!file.open())
        return QStringLiteral("%1 could not be read: %2.").arg(shown, file.errorString());
    const QByteArray content = file.readAll();
    if (content.trimmed().isEmpty())
        return QStringLiteral("%1 is no meet file: it is empty.").arg(shown);
    // Stray bytes around the section are read past; a zip or a database has none.
    static const QRegularExpression section(QStringLiteral("^[ \\t]*\\[[ \\t]*") + MeetFiles::meetSection
                                                + QStringLiteral("[ \\t]*\\]"),
                                            QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    if (!section.match(QString::fromLatin1(content)).hasMatch())
        return QStringLiteral("%1 is no meet file: it has no [%2] section.").arg(shown, MeetFiles::meetSection);
    return {};
}

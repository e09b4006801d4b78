#include "entries/SquadEntryFile.h"

#include "entries/Swimmer.h"
#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/Profile.h"
#include "meets/Meet.h"
#include "platform/Folders.h"

#include <QCryptographicHash>
#include <QFileInfo>


namespace {

const QString SquadNameKey = QStringLiteral("Squad");
const QString SquadFileMeetSection = QStringLiteral("Meet");

bool unsafeFileCharacter(QChar c)
{
    return c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|~").contains(c);
}

} // namespace

bool SquadEntryFile::needsSafeName(const QString &squadName)
{
    const QString name = squadName.trimmed();
    if (name.isEmpty() || name != squadName || name.startsWith(u'.') || name.contains(QStringLiteral("..")))
        return true;
    if (name.compare(QStringLiteral("relays"), Qt::CaseInsensitive) == 0)
        return true;
    for (const QChar c : name)
        if (unsafeFileCharacter(c))
            return true;
    return false;
}

QString SquadEntryFile::safeFileRoot(const QString &name)
{
    if (!needsSafeName(name))
        return name;
    // "~" never stands in a plain name, so a safe name cannot meet one.
    QString base;
    for (const QChar c : name.trimmed())
        base += unsafeFileCharacter(c) || c == u'.' ? u'_' : c;
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return base.left(40) + u'~' + QString::fromLatin1(hash);
}

QString SquadEntryFile::pathFor(const QString &meetFolder, const QString &squadName)
{
    return Folders::join(meetFolder, safeFileRoot(squadName) + QStringLiteral(".ini"));
}

QString SquadEntryFile::squadNameOf(const QString &path)
{
    Profile squadFile;
    squadFile.setFilename(path);
    const QString kept = squadFile.getProfile(SquadFileMeetSection, SquadNameKey, QString());
    if (!kept.isEmpty())
        return kept;
    const QString name = QFileInfo(path).fileName();
    return name.endsWith(QStringLiteral(".ini"), Qt::CaseInsensitive) ? name.left(name.size() - 4) : name;
}

int SquadEntryFile::save(const QString &path, const QString &squadName, const Meet &meet,
                         const std::vector<Swimmer *> &swimmers, const std::vector<KeptSection> &kept)
{
    std::vector<Profile::Write> writes;
    writes.push_back({SquadFileMeetSection, QStringLiteral("Name"), meet.Meetname()});
    writes.push_back({SquadFileMeetSection, QStringLiteral("Date"), DateText::format(meet.MeetDate(), QStringLiteral("mm-dd-yyyy"))});
    if (needsSafeName(squadName))
        writes.push_back({SquadFileMeetSection, SquadNameKey, squadName});
    int n = 0;
    for (Swimmer *swimmer : swimmers) {
        const auto swimmerWrites = swimmer->entryWrites(n + 1);
        if (!swimmerWrites)
            continue;
        ++n;
        writes.insert(writes.end(), swimmerWrites->begin(), swimmerWrites->end());
    }
    for (const KeptSection &section : kept) {
        ++n;
        const QString name = QStringLiteral("Swimmer") + Numbers::str(n);
        for (const auto &[key, value] : section)
            writes.push_back({name, key, value});
    }
    writes.push_back({SquadFileMeetSection, QStringLiteral("EntryCount"), Numbers::str(n)});

    if (!Profile::replaceFile(path, writes))
        return -1;
    return n;
}

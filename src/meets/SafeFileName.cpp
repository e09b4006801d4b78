/*
 * Decides when a typed name needs a safe file name and makes one. The safe name is the trimmed
 * name with every refused character and every dot turned into "_", cut to 40 characters, then "~"
 * and the first 8 hex digits of the name's SHA-1. The hash is taken of the untrimmed name, so
 * names that differ only in outer spaces get different marks.
 */
#include "meets/SafeFileName.h"

#include <QCryptographicHash>

namespace {

bool unsafeFileCharacter(QChar c)
{
    return c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|~").contains(c);
}

} // namespace

bool SafeFileName::needed(const QString &name)
{
    const QString trimmed = name.trimmed();
    // Leading or trailing blanks alone make a name need the safe form, because trimmed then
    // differs from name.
    if (trimmed.isEmpty() || trimmed != name || trimmed.startsWith(u'.') || trimmed.contains(QStringLiteral("..")))
        return true;
    if (trimmed.compare(QStringLiteral("relays"), Qt::CaseInsensitive) == 0)
        return true;
    for (const QChar c : trimmed)
        if (unsafeFileCharacter(c))
            return true;
    return false;
}

QString SafeFileName::root(const QString &name)
{
    if (!needed(name))
        return name;
    // "~" never stands in a plain name, so a safe name cannot meet one.
    QString base;
    for (const QChar c : name.trimmed())
        base += unsafeFileCharacter(c) || c == u'.' ? u'_' : c;
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return base.left(40) + u'~' + QString::fromLatin1(hash);
}

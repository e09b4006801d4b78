#include "foundation/TeamInitials.h"

#include <QStringList>

namespace {

bool teamCodeCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

} // namespace

bool TeamInitials::sameClub(const QString &code, const QString &initials)
{
    const QString own = initials.trimmed();
    return !own.isEmpty() && code.trimmed().compare(own, Qt::CaseInsensitive) == 0;
}

QString TeamInitials::refusal(const QString &initials)
{
    const QString typed = initials.trimmed();
    QStringList refused;
    for (const QChar c : typed)
        if (!teamCodeCharacter(c) && !refused.contains(QString(c)))
            refused << QString(c);
    QStringList why;
    if (!refused.isEmpty())
        why << QStringLiteral("\"%1\" %2 no place in an SDIF team code or an entry file's name (letters and digits only)")
                   .arg(refused.join(QStringLiteral("\", \"")),
                        refused.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"));
    if (typed.size() > MostCharacters)
        why << QStringLiteral("the entry files hold %1 characters at most").arg(MostCharacters);
    if (why.isEmpty())
        return {};
    return QStringLiteral("\"%1\" cannot be the team initials: %2. Type the club's initials, such as ABC.")
        .arg(typed, why.join(QStringLiteral("; ")));
}

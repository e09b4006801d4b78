#include "entries/SquadFileFields.h"

#include "foundation/Numbers.h"
#include "foundation/times.h"

#include <QHash>

#include <limits>

const FieldRange SquadFileFields::SquadKey{"squad key", FieldRange::Kind::Whole, 0, std::numeric_limits<qint32>::max()};
const FieldRange SquadFileFields::EventCount{"event count", FieldRange::Kind::Whole, 0, std::numeric_limits<qint16>::max()};
const FieldRange SquadFileFields::EventNumber{"squad file's event number", FieldRange::Kind::Whole, 0, std::numeric_limits<qint16>::max()};
const FieldRange SquadFileFields::MeetKey{"meet key", FieldRange::Kind::Whole, 0, std::numeric_limits<qint32>::max()};

const FieldRange *SquadFileFields::of(const QString &key)
{
    static const QHash<QString, const FieldRange *> fields{{QStringLiteral("kidkey"), &FieldRange::KidKey},
                                                           {QStringLiteral("age"), &FieldRange::EventAge},
                                                           {QStringLiteral("squadkey"), &SquadKey},
                                                           {QStringLiteral("eventcount"), &EventCount}};
    return fields.value(key.trimmed().toLower(), nullptr);
}

QString SquadFileFields::timeText(float time)
{
    return FieldRange::EntryTime.writtenOr(Numbers::str(time), Numbers::str(times(0).NT()));
}

QStringList SquadFileFields::unreadable(const std::vector<Profile::Write> &writes)
{
    QStringList refused;
    const auto check = [&refused](const FieldRange &field, const QString &key, const QString &text) {
        if (!field.read(text))
            refused << QStringLiteral("%1=%2: %3").arg(key, text.trimmed(), field.refusal(text));
    };
    for (const Profile::Write &write : writes) {
        if (!write.value)
            continue;
        if (const FieldRange *field = of(write.key)) {
            check(*field, write.key, *write.value);
        } else if (write.key.startsWith(QStringLiteral("Event "), Qt::CaseInsensitive)) {
            const QStringList parts = write.value->split(u',');
            const std::array<const FieldRange *, 3> entry{&EventNumber, &FieldRange::EntryTime, &MeetKey};
            for (std::size_t i = 0; i < entry.size(); ++i)
                check(*entry[i], write.key, parts.value(qsizetype(i)));
        }
    }
    return refused;
}

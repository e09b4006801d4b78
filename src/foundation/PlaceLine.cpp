#include "foundation/PlaceLine.h"

#include <QStringList>

QString PlaceLine::of(const QString &town, const QString &state, const QString &zip)
{
    QStringList rest;
    for (const QString &part : {state.trimmed(), zip.trimmed()})
        if (!part.isEmpty())
            rest << part;
    const QString place = town.trimmed();
    if (place.isEmpty())
        return rest.join(u' ');
    return rest.isEmpty() ? place : place + QStringLiteral(", ") + rest.join(u' ');
}

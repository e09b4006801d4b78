#include "roster/ClassYear.h"

QStringList ClassYear::names()
{
    return {QStringLiteral("Freshman"), QStringLiteral("Sophomore"), QStringLiteral("Junior"), QStringLiteral("Senior")};
}

QDate ClassYear::codeDate(int position)
{
    return QDate(1900, 1, 1 + position);
}

int ClassYear::positionOf(const QDate &birthday)
{
    for (int position = 0; position < 4; ++position) {
        if (birthday == codeDate(position))
            return position;
    }
    return 0;
}

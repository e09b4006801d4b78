#include "platform/db/StoredNumber.h"

#include "platform/db/DbError.h"

#include <cmath>
#include <limits>

namespace {

[[noreturn]] void mismatch(const QVariant &stored, const QString &what, const char *kind)
{
    throw DbError(DbError::DataTypeMismatch, QStringLiteral("Data type mismatch: %1 holds \"%2\", not %3.")
                                                 .arg(what, stored.toString(), QLatin1String(kind)));
}

bool isNull(const QVariant &stored)
{
    return !stored.isValid() || stored.isNull();
}

} // namespace

qint64 StoredNumber::whole(const QVariant &stored, const QString &what)
{
    if (isNull(stored))
        return 0;
    switch (stored.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return stored.toLongLong();
    case QMetaType::Double: {
        // A whole number an expression gave as real (SUM over a real column).
        const double real = stored.toDouble();
        if (std::isfinite(real) && real == std::trunc(real) && std::fabs(real) < 9.0e18)
            return qint64(real);
        break;
    }
    default:
        break;
    }
    mismatch(stored, what, "a whole number");
}

qint32 StoredNumber::whole32(const QVariant &stored, const QString &what)
{
    const qint64 value = whole(stored, what);
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw DbError(DbError::NumericOverflow,
                      QStringLiteral("Numeric field overflow: %1 holds %2, beyond a Long.").arg(what).arg(value));
    return qint32(value);
}

float StoredNumber::single(const QVariant &stored, const QString &what)
{
    if (isNull(stored))
        return 0;
    switch (stored.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return float(stored.toDouble());
    default:
        mismatch(stored, what, "a number");
    }
}

#include "platform/db/StoredDate.h"

#include "platform/db/DbError.h"
#include "platform/db/StoredValue.h"

QDate StoredDate::date(const QVariant &stored, const QString &what)
{
    if (!stored.isValid() || stored.isNull())
        return {};
    if (stored.metaType().id() == QMetaType::QString) {
        const QString text = stored.toString();
        const QVariant read = StoredValue::isoDateValue(QStringView(text));
        if (read.metaType().id() == QMetaType::QDate)
            return read.toDate();
        if (read.metaType().id() == QMetaType::QDateTime)
            return read.toDateTime().date();
    }
    throw DbError(DbError::DataTypeMismatch,
                  QStringLiteral("Data type mismatch: %1 holds \"%2\", not a date.").arg(what, stored.toString()));
}

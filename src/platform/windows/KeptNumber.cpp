/*
 * Reads the whole number that a list item, table item, model index or combo box keeps at a role at
 * or above Qt::UserRole, all through read. A null item, or no value at the role, gives 0; a value
 * that is not a whole number in qint32's range throws std::logic_error.
 */
#include "platform/windows/KeptNumber.h"

#include <QComboBox>
#include <QListWidgetItem>
#include <QModelIndex>
#include <QTableWidgetItem>
#include <QVariant>

#include <limits>
#include <stdexcept>
#include <string>

qint32 KeptNumber::of(const QListWidgetItem *item, KeptRole role)
{
    return item ? read(item->data(role.role()), role) : 0;
}

qint32 KeptNumber::of(const QTableWidgetItem *item, KeptRole role)
{
    return item ? read(item->data(role.role()), role) : 0;
}

qint32 KeptNumber::of(const QModelIndex &index, KeptRole role)
{
    return read(index.data(role.role()), role);
}

qint32 KeptNumber::current(const QComboBox &box, KeptRole role)
{
    return read(box.currentData(role.role()), role);
}

qint32 KeptNumber::read(const QVariant &kept, KeptRole role)
{
    if (!kept.isValid() || kept.isNull())
        return 0;
    switch (kept.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        // A ULongLong always reaches the throw, even a small one. Any other integer type passes
        // only within qint32's range, so a LongLong of 2147483648 throws.
        const qlonglong value = kept.toLongLong();
        if (kept.metaType().id() != QMetaType::ULongLong && value >= std::numeric_limits<qint32>::min()
            && value <= std::numeric_limits<qint32>::max())
            return qint32(value);
        break;
    }
    default:
        break;
    }
    // The message names the role and the variant's type, or says "value" when the type has no
    // name.
    throw std::logic_error("the view keeps no whole number at role " + std::to_string(role.role()) + " but a "
                           + (kept.metaType().name() ? std::string(kept.metaType().name()) : std::string("value"))
                           + ": only the program puts numbers there");
}

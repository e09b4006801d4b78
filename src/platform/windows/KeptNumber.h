#pragma once

#include "platform/windows/KeptRole.h"

#include <QtGlobal>

class QComboBox;
class QListWidgetItem;
class QModelIndex;
class QTableWidgetItem;
class QVariant;

// The number a view keeps beside the text it shows (a key, a position), read
// without the window converting a variant itself. The program put a whole
// number there: nothing there reads 0 (no line, no key), anything else (a
// text, a fraction) is the program's own fault and throws std::logic_error
// naming the role.
class KeptNumber
{
public:
    static qint32 of(const QListWidgetItem *item, KeptRole role = Qt::UserRole);
    static qint32 of(const QTableWidgetItem *item, KeptRole role = Qt::UserRole);
    static qint32 of(const QModelIndex &index, KeptRole role = Qt::UserRole);
    // The box's current entry; 0 when none is current.
    static qint32 current(const QComboBox &box, KeptRole role = Qt::UserRole);

private:
    static qint32 read(const QVariant &kept, KeptRole role);
};

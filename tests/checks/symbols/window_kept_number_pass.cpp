// passes
// checked as: corvalin_history_windows
// A window's numbers and stored dates read through the typed accessors; its
// texts and ticks read from variants as they are.
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/windows/KeptNumber.h"

#include <QDate>
#include <QListWidgetItem>

QString snippetLine(const QListWidgetItem *line, const Recordset &rows, Database &db)
{
    const qint32 key = KeptNumber::of(line) + rows.wholeValue(QStringLiteral("MeetKey"));
    const float time = rows.singleValue(3);
    const qint64 count = db.scalarWhole(QStringLiteral("SELECT COUNT(*) FROM Meets"));
    const QVariant shown = line->data(Qt::DisplayRole);
    return shown.toString() + rows.dateValue(1).toString() + (rows.value(2).toBool() ? u'y' : u'n')
           + QString::number(key) + QString::number(time) + QString::number(count);
}

/*
 * Fills a list widget with every squad, in key order, and reads back the selected ones. Each line
 * carries its squad key in Qt::UserRole, and chosen returns that key with the line's text.
 */
#include "history/windows/SquadChoice.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/windows/KeptNumber.h"

#include <QListWidget>

void SquadChoice::fill(QListWidget &list, Database &db)
{
    list.clear();
    auto squads = db.openRecordset(QStringLiteral("SELECT SquadKey, SquadName FROM Squads ORDER BY SquadKey"),
                                   RecordsetType::Snapshot);
    for (; !squads->eof(); squads->moveNext()) {
        auto *item = new QListWidgetItem(squads->value(1).toString());
        // The key is kept on the item itself, so no separate table of keys has to stay in step
        // with the rows.
        item->setData(Qt::UserRole, squads->value(0));
        list.addItem(item);
    }
}

QList<SquadBestTimesPrintout::Squad> SquadChoice::chosen(const QListWidget &list)
{
    QList<SquadBestTimesPrintout::Squad> squads;
    // Rows are walked in order, so the squads come back in the list's row order.
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->isSelected())
            squads.append({KeptNumber::of(list.item(i)), list.item(i)->text()});
    return squads;
}

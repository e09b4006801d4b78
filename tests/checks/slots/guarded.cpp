// passes: the guard at the slot, and the toolkit's own slots
#include "platform/GuardedSlot.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

// The toolkit's own slot is connected directly, while each lambda below is handed to GuardedSlot
// with a label naming its work.
void snippetConnects(QPushButton *button, QListWidget *list, QDialog *dialog)
{
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    // The guarded lambda still takes the row the signal carries.
    QObject::connect(list, &QListWidget::currentRowChanged, dialog,
                     GuardedSlot(QStringLiteral("show the row"), [list](int row) { list->setCurrentRow(row); }));
    // A zero-delay single shot goes through the same wrapper.
    QTimer::singleShot(0, dialog, GuardedSlot(QStringLiteral("read again"), [list] { list->clear(); }));
}

// refused: QAbstractItemView::clicked\(
// checked as: corvalin_roster_windows
#include <QListView>

void snippetClicks(QListView *view, QObject *context)
{
    QObject::connect(view, &QAbstractItemView::clicked, context, [] {});
}

// refused as: a list's choice taken from a click alone
#include <QListView>

void snippetClicks(QListView *view, QObject *context)
{
    QObject::connect(view, &QAbstractItemView::clicked, context, [] {});
}

// refused: a helper of its own around QObject::connect
#include <QListWidget>

template <typename Work>
void snippetWhenChosen(QListWidget *list, Work work)
{
    QObject::connect(list, &QListWidget::currentRowChanged, list, [work](int) { work(); });
}

void snippetConnects(QListWidget *list)
{
    snippetWhenChosen(list, [list] { list->clear(); });
}

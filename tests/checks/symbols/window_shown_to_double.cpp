// refused: QVariant::toDouble\(
// checked as: corvalin_shell
// The text a grid shows read back as a number.
#include <QModelIndex>

double snippetShownTime(const QModelIndex &cell)
{
    return cell.data().toDouble();
}

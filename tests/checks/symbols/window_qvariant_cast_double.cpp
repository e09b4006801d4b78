// refused: QMetaType::convert\(
// checked as: corvalin_meets_windows
#include <QTableWidgetItem>

double snippetShownDistance(const QTableWidgetItem *cell)
{
    return qvariant_cast<double>(cell->data(Qt::DisplayRole));
}

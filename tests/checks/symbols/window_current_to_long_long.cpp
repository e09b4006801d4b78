// refused: QVariant::toLongLong\(
// checked as: corvalin_billing_windows
#include <QComboBox>

qlonglong snippetChosenFee(const QComboBox &box)
{
    return box.currentData().toLongLong();
}

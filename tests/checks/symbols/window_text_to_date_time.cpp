// refused: QVariant::toDateTime\(
// checked as: corvalin_billing_windows
// A box's text read as a date and time through a variant.
#include <QDateTime>
#include <QLineEdit>
#include <QVariant>

QDateTime snippetTypedPosting(const QLineEdit *box)
{
    return QVariant(box->text()).toDateTime();
}

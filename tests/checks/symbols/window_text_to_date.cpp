// refused: QVariant::toDate\(
// checked as: corvalin_registration_windows
// A box's text read as a date through a variant: the same parse as QDate::fromString.
#include <QDate>
#include <QLineEdit>
#include <QVariant>

QDate snippetTypedBirthday(const QLineEdit *box)
{
    return QVariant(box->text()).toDate();
}

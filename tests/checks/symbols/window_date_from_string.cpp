// refused: QDate::fromString\(
// checked as: corvalin_history_windows
#include <QDate>
#include <QLineEdit>

QDate snippetReadsTheBox(const QLineEdit *box)
{
    return QDate::fromString(box->text(), QStringLiteral("MM/dd/yyyy"));
}

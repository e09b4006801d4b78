// refused: QLocale::toDouble\(
// checked as: corvalin_shell
#include <QLineEdit>
#include <QLocale>

double snippetReadsTheBox(const QLineEdit *box)
{
    return QLocale().toDouble(box->text());
}

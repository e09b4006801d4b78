// refused as: a number read from text by a window of its own
// checked as: corvalin_shell
#include <QLineEdit>
#include <QLocale>

double snippetReadsTheBox(const QLineEdit *box)
{
    return QLocale().toDouble(box->text());
}

// refused: strtold
// checked as: corvalin_roster_windows
#include <QLineEdit>

#include <string>

long double snippetReadsTheBox(const QLineEdit *box)
{
    return std::stold(box->text().toStdString());
}

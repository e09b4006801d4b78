// refused: strtold
// checked as: corvalin_roster_windows
#include <QLineEdit>

#include <cstdlib>

long double snippetReadsTheBox(const QLineEdit *box)
{
    const QByteArray text = box->text().toLatin1();
    return std::strtold(text.constData(), nullptr);
}

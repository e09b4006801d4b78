// refused: strtol
// checked as: corvalin_entries_wizard
#include <QLineEdit>

#include <string>

int snippetReadsTheBox(const QLineEdit *box)
{
    return std::stoi(box->text().toStdString());
}

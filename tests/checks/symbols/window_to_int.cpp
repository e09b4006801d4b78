// refused: QString::toIntegral_helper\(
// checked as: corvalin_history_windows
#include <QLineEdit>

int snippetReadsTheBox(const QLineEdit *box)
{
    bool whole = false;
    const int typed = box->text().trimmed().toInt(&whole);
    return whole ? typed : -1;
}

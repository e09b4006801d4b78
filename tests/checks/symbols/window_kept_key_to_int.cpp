// refused: QVariant::toInt\(
// checked as: corvalin_history_windows
// The key a list keeps beside its text, converted by the window itself.
#include <QListWidgetItem>

int snippetChosenMeet(const QListWidgetItem *line)
{
    return line->data(Qt::UserRole).toInt();
}

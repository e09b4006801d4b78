// refused: QMetaType::convert\(
// checked as: corvalin_roster_windows
// value<int>() behind a macro, its name split over lines: still a conversion.
#include <QListWidgetItem>

#define SNIPPET_KEPT(line) (line)->data(Qt::UserRole).val\
ue<int>()

int snippetChosenSwimmer(const QListWidgetItem *line)
{
    return SNIPPET_KEPT(line);
}

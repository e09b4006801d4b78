// passes
// checked as: corvalin_roster_windows
// A window's own work: widgets, texts made from numbers.
#include <QLabel>

void snippetShowsCount(QLabel *label, int count)
{
    label->setText(QStringLiteral("%1 swimmers").arg(count));
}

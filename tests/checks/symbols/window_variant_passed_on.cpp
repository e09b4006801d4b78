// refused: QVariant::toUInt\(
// checked as: corvalin_entries_wizard
// The variant handed to a helper of the window before it is converted.
#include <QListWidgetItem>

namespace {

unsigned keyOf(const QVariant &kept)
{
    return kept.toUInt();
}

} // namespace

unsigned snippetChosenSquad(const QListWidgetItem *line)
{
    const QVariant kept = line->data(Qt::UserRole);
    return keyOf(kept);
}

/*
 * A two-list dialog in which the user marks swimmers as relay-only or takes the mark away. The
 * left list holds swimmers not marked relay-only, and the right list holds the marked ones. Each
 * list item keeps its swimmer's position in the entry list, and swimmerOf turns that back into the
 * Swimmer through m_entries. Choosing an item enables the arrow button beside its list, and the
 * arrow moves the item and changes the swimmer's flag at once. setEntries must come before any
 * move, since fillRight and the moves use m_entries without checking it.
 */
#include "entries/windows/chooseRelayOnly.h"

#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "platform/GuardedSlot.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The item role under which each row keeps its swimmer's position in clsEntries; swimmerOf and
// both moves read it back.
constexpr int EntryPositionRole = Qt::UserRole;

} // namespace

chooseRelayOnly::chooseRelayOnly(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("chooseRelayOnly"));
    setWindowTitle(QStringLiteral("Choose Relay Only Swimmers"));
    FormGeometry::setUpForm(this, 6735, 5115);
    using C = FormControls;
    C::blueLabel(this, "Label1", QStringLiteral("Swimmers with no events"), 120, 120, 2535, 255);
    QLabel *rightCaption = C::blueLabel(this, "Label2", QStringLiteral("Relay only swimmers"), 4080, 120, 2535, 255);
    m_left = C::listBox(this, "lsNoEvents", 120, 420, 2535, 3855);
    m_right = C::listBox(this, "lsRelayOnly", 4080, 420, 2535, 3855);
    m_toRight = C::button(this, "cmdAdd", QStringLiteral(">>"), 2940, 1560, 855, 375);
    m_toLeft = C::button(this, "cmdRemove", QStringLiteral("<<"), 2940, 2160, 855, 375);
    // Only the first choice in the left list enables it; a press with no current item just returns
    // in moveRight.
    m_toRight->setEnabled(false);
    m_showAll = C::checkBox(this, "chkAll", QStringLiteral("Show all swimmers"), 120, 4500, 2535, 255);
    auto *ok = C::button(this, "OK", QStringLiteral("OK"), 4080, 4500, 1215, 375);

    const QString choose = QStringLiteral("choose the swimmer");
    ListChoice::connect(m_left, this, GuardedSlot(choose, [this] { m_toRight->setEnabled(true); }));
    ListChoice::connect(m_right, this, GuardedSlot(choose, [this] { m_toLeft->setEnabled(true); }));
    WindowAction::on(m_toRight, this,
            GuardedSlot(QStringLiteral("make the swimmer relay only"), [this] { moveRight(); }));
    WindowAction::on(m_toLeft, this,
            GuardedSlot(QStringLiteral("take the swimmer off relay only"), [this] { moveLeft(); }));
    // Ticking or unticking the box rebuilds only the left list; the right list never depends on
    // it.
    WindowAction::on(m_showAll, this, GuardedSlot(QStringLiteral("list the swimmers"), [this] { fillLeft(); }));
    WindowAction::on(ok, this, &QDialog::accept);

    // Both lists take the room of a larger window; the buttons move along.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    // Each Share gives fractions of the window's extra size: if the window grows 400 wider, this
    // list widens 200 and the right one moves 200 and widens 200, so together they take all of it.
    growth->follow(m_left, Share{.growX = 0.5, .growY = 1});
    growth->follow(m_right, Share{.moveX = 0.5, .growX = 0.5, .growY = 1});
    growth->follow(rightCaption, Share{.moveX = 0.5});
    growth->follow(m_toRight, Share{.moveX = 0.5, .moveY = 0.5});
    growth->follow(m_toLeft, Share{.moveX = 0.5, .moveY = 0.5});
    growth->follow(m_showAll, Share{.moveY = 1});
    growth->follow(ok, Share{.moveX = 0.5, .moveY = 1});
}

chooseRelayOnly::~chooseRelayOnly() = default;

void chooseRelayOnly::setEntries(clsEntries &entries)
{
    // Only the pointer is kept, so the clsEntries must outlive the use of this dialog.
    m_entries = &entries;
    fillRight();
    fillLeft();
}

QListWidgetItem *chooseRelayOnly::addSwimmer(QListWidget *list, int position) const
{
    const Swimmer &swimmer = m_entries->getSwimmer(position);
    // The row shows nickname, a space, then last name, and stores the position rather than a
    // pointer to the swimmer.
    auto *item = new QListWidgetItem(swimmer.Nickname() + u' ' + swimmer.LastName(), list);
    item->setData(EntryPositionRole, position);
    return item;
}

Swimmer *chooseRelayOnly::swimmerOf(const QListWidgetItem *item) const
{
    // A null item, meaning nothing is current, gives nullptr, so each move returns without
    // changing anything.
    return item ? &m_entries->getSwimmer(KeptNumber::of(item, EntryPositionRole)) : nullptr;
}

void chooseRelayOnly::fillLeft()
{
    m_left->clear();
    if (!m_entries)
        return;
    // Positions run from 1 through count() inclusive.
    for (int i = 1; i <= m_entries->count(); ++i) {
        const Swimmer &swimmer = m_entries->getSwimmer(i);
        // Relay-only swimmers never appear here; a swimmer with events appears only while "Show
        // all swimmers" is ticked.
        if (!swimmer.relayOnly() && (m_showAll->isChecked() || !swimmer.hasEvents()))
            addSwimmer(m_left, i);
    }
}

void chooseRelayOnly::fillRight()
{
    m_right->clear();
    for (int i = 1; i <= m_entries->count(); ++i)
        if (m_entries->getSwimmer(i).relayOnly())
            addSwimmer(m_right, i);
}

// Nothing is selected after a move: the buttons then do nothing.
void chooseRelayOnly::moveRight()
{
    QListWidgetItem *item = m_left->currentItem();
    Swimmer *swimmer = swimmerOf(item);
    if (!swimmer)
        return;
    // Every entry of the swimmer is scratched before it is flagged relay-only.
    swimmer->scratchAll();
    // The position is read from the item before the item is deleted.
    addSwimmer(m_right, KeptNumber::of(item, EntryPositionRole));
    delete item;
    // Clearing the current item makes a second press find nothing and return.
    m_left->setCurrentItem(nullptr);
    swimmer->setRelayOnly(true);
}

void chooseRelayOnly::moveLeft()
{
    QListWidgetItem *item = m_right->currentItem();
    Swimmer *swimmer = swimmerOf(item);
    if (!swimmer)
        return;
    // The swimmer goes back to the left list whatever "Show all swimmers" says, and its entries
    // stay scratched; the next fillLeft applies the filter again.
    addSwimmer(m_left, KeptNumber::of(item, EntryPositionRole));
    delete item;
    m_right->setCurrentItem(nullptr);
    swimmer->setRelayOnly(false);
}

#include "moc_chooseRelayOnly.cpp"

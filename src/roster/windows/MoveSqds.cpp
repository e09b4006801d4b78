/*
 * Runs a dialog that moves one swimmer at a time from one squad to another. On first show, both
 * squad lists are filled from the same Squads table. Choosing a "from" squad opens a recordset of
 * its swimmers into m_from and fills the middle list; choosing a "to" squad does the same into
 * m_to. Moving rewrites the chosen swimmer's SquadKey through m_from's edit and update, then
 * refills both swimmer lists. The >> button is enabled once a swimmer is chosen and disabled again
 * whenever the "from" swimmers are refilled.
 */
#include "roster/windows/MoveSqds.h"

#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// One squad's swimmers by last name (equal names in the order added).
const QString SquadSwimmersSql = QStringLiteral("SELECT * FROM Kids WHERE SquadKey = ? ORDER BY Kids.Lname, Kids.KidKey");

// Reads the key of a squad or swimmer entry.
qint32 keyOf(const QListWidgetItem *entry)
{
    return KeptNumber::of(entry);
}

} // namespace

MoveSqds::MoveSqds(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MoveSqds"));
    setWindowTitle(QStringLiteral("Move swimmers between squads"));
    // Sizes are in twips, as for every control placed below.
    FormGeometry::setUpForm(this, 6975, 4845);
    using C = FormControls;
    C::blueLabel(this, "Label1", QStringLiteral("Move FROM"), 120, 120, 1695, 255);
    m_lsFrom = C::listBox(this, "lsFrom", 120, 420, 1695, 3495);
    QLabel *fromSwimmers = C::blueLabel(this, "Label2", QStringLiteral("Swimmers in From squad"), 1920, 120, 2175, 255);
    m_lsSwimmers = C::listBox(this, "lsSwimmers", 1920, 420, 2175, 3495);
    m_moveTo = C::button(this, "MoveTo", QStringLiteral(">>"), 4200, 1680, 495, 375);
    m_moveTo->setToolTip(QStringLiteral("Move swimmer to new squad"));
    QLabel *toSquads = C::blueLabel(this, "Label3", QStringLiteral("Move TO"), 4800, 120, 1935, 255);
    m_lsTo = C::listBox(this, "lsTo", 4800, 420, 1935, 1695);
    QLabel *toSwimmers = C::blueLabel(this, "Sw", QStringLiteral("Swimmers in To squad"), 4800, 2220, 1935, 255);
    m_toSwimmers = C::listBox(this, "toSwimmers", 4800, 2520, 1935, 1395);
    QPushButton *close = C::button(this, "Closit", QStringLiteral("Close"), 2880, 4200, 1215, 375);

    // The lists take the room of a larger window: the two "from" lists and
    // the two "to" lists share it.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    // Of any extra width, the "from" squads take 0.3, their swimmers 0.4 and the "to" lists 0.3.
    // The "to" lists split the extra height in half, and the move button stays halfway down.
    growth->follow(m_lsFrom, Share{.growX = 0.3, .growY = 1});
    growth->follow(fromSwimmers, Share{.moveX = 0.3});
    growth->follow(m_lsSwimmers, Share{.moveX = 0.3, .growX = 0.4, .growY = 1});
    growth->follow(m_moveTo, Share{.moveX = 0.7, .moveY = 0.5});
    growth->follow(toSquads, Share{.moveX = 0.7});
    growth->follow(m_lsTo, Share{.moveX = 0.7, .growX = 0.3, .growY = 0.5});
    growth->follow(toSwimmers, Share{.moveX = 0.7, .moveY = 0.5});
    growth->follow(m_toSwimmers, Share{.moveX = 0.7, .growX = 0.3, .moveY = 0.5, .growY = 0.5});
    growth->follow(close, Share{.moveX = 0.5, .moveY = 1});

    // The lists act on entries clicked, not on the current entry that a
    // list shows when it takes the focus.
    WindowAction::onChoice(m_lsFrom, &QListWidget::itemSelectionChanged, this, GuardedSlot(QStringLiteral("list the swimmers of the squad"), [this] {
                // itemSelectionChanged also fires when a selection is cleared; chosenEntry is then
                // null, and the swimmers are left as they are.
                if (C::chosenEntry(m_lsFrom))
                    fillFrom();
            }));
    WindowAction::onChoice(m_lsTo, &QListWidget::itemSelectionChanged, this, GuardedSlot(QStringLiteral("list the swimmers of the squad"), [this] {
                if (C::chosenEntry(m_lsTo))
                    fillSwimmers(m_lsTo, m_toSwimmers, m_to);
            }));
    WindowAction::onChoice(m_lsSwimmers, &QListWidget::itemSelectionChanged, this, GuardedSlot(QStringLiteral("choose the swimmer"), [this] {
                // Choosing a swimmer only enables the button; fillFrom is what disables it again.
                if (C::chosenEntry(m_lsSwimmers))
                    m_moveTo->setEnabled(true);
            }));
    WindowAction::on(m_moveTo, this, GuardedSlot(QStringLiteral("move the swimmer"), [this] { moveClicked(); }));
    // Close rejects the dialog. Any moves already made were written as they were made.
    WindowAction::on(close, this, &MoveSqds::reject);
}

MoveSqds::~MoveSqds() = default;

void MoveSqds::setDB(Database &db)
{
    m_db = &db;
    m_squads.setDB(db);
}

void MoveSqds::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        // The window opens even when its first reading fails.
        CommandGuard::run(QStringLiteral("list the squads"), [this] { load(); });
    }
}

void MoveSqds::load()
{
    // No swimmer is chosen yet, so there is nothing to move.
    m_moveTo->setEnabled(false);
    // Without a database both squad lists stay empty.
    if (!m_db)
        return;
    m_squads.buildTable(*m_db);
    for (m_squads.MoveFirst(); !m_squads.endFile(); m_squads.moveNext()) {
        // Each squad goes into both lists, with its key under Qt::UserRole, so either list can
        // name any squad.
        for (QListWidget *list : {m_lsFrom, m_lsTo}) {
            auto *entry = new QListWidgetItem(m_squads.SquadName(), list);
            entry->setData(Qt::UserRole, m_squads.squadkey());
        }
    }
}

void MoveSqds::fillSwimmers(QListWidget *squadList, QListWidget *swimmerList, std::unique_ptr<Recordset> &rows)
{
    // Clearing is silent, so the list's own selection handler does not run while it is emptied and
    // refilled.
    const QSignalBlocker quiet(swimmerList);
    swimmerList->clear();
    const QListWidgetItem *squad = FormControls::chosenEntry(squadList);
    // With no chosen squad the list stays empty, and rows keeps the recordset it held before.
    if (!squad)
        return;
    // The new recordset replaces the one in rows (m_from or m_to) and stays open, so moveClicked
    // can find and edit a swimmer in it later.
    rows = m_db->openRecordset(SquadSwimmersSql, RecordsetType::Dynaset, {keyOf(squad)});
    for (; !rows->eof(); rows->moveNext()) {
        // Each entry reads the last name, a comma and a blank, then the first name.
        const QString name = rows->value("Lname").toString() + QStringLiteral(", ") + rows->value("Frname").toString();
        auto *entry = new QListWidgetItem(name, swimmerList);
        // The KidKey kept here is what moveClicked looks up in m_from.
        entry->setData(Qt::UserRole, rows->value("KidKey"));
    }
}

void MoveSqds::fillFrom()
{
    fillSwimmers(m_lsFrom, m_lsSwimmers, m_from);
    // After a refill no swimmer is chosen, so the button waits for a new choice.
    m_moveTo->setEnabled(false);
}

void MoveSqds::moveClicked()
{
    const QListWidgetItem *swimmer = FormControls::chosenEntry(m_lsSwimmers);
    // m_from is null until a "from" squad has been chosen once.
    if (!swimmer || !m_from)
        return;
    const QListWidgetItem *target = FormControls::chosenEntry(m_lsTo);
    // Nothing is written without a target squad, or when the swimmer's KidKey is no longer found
    // in m_from. The lists are refilled either way.
    if (target && m_from->findFirst(QStringLiteral("KidKey = ?"), {keyOf(swimmer)})) {
        m_from->edit();
        m_from->setValue("SquadKey", keyOf(target));
        m_from->update();
    }
    // Refilling the "from" list drops the moved swimmer from it, and refilling the "to" list shows
    // the swimmer in the new squad.
    fillFrom();
    if (target)
        fillSwimmers(m_lsTo, m_toSwimmers, m_to);
}

#include "moc_MoveSqds.cpp"

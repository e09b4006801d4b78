/*
 * Runs the "Kids names" window: a squad list beside a grid of that squad's swimmers held in a
 * SquadSwimmers model, with record navigation and a Show Bills button. The first show loads the
 * squads. After setDB, every database change loads them again, keeping the chosen squad and
 * swimmer when they still exist. Choosing a squad refills the grid, and the grid's current row
 * decides whose bills open and whether Show Bills is enabled. Billing reaches the window only
 * through setBilling; until then the button stays disabled with a tooltip saying why.
 */
#include "roster/windows/Kiddata.h"

#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "roster/windows/FamilyBilling.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseChanges.h"

#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "roster/windows/DataControl.h"
#include "roster/windows/FormControls.h"
#include "roster/Squads.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

Kiddata::Kiddata(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Kiddata"));
    setWindowTitle(QStringLiteral("Kids names"));
    setModal(false);
    // Sizes are in twips, converted by FormGeometry like every placement below.
    FormGeometry::setUpForm(this, 7680, 4335);
    using C = FormControls;
    m_teams = C::listBox(this, "Teams", 120, 120, 1935, 4095);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("kidgrid"));
    m_grid->setModel(&m_swimmers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are 255 twips high, converted to pixels.
    m_grid->verticalHeader()->setDefaultSectionSize(FormGeometry::size(0, 255).height());
    FormGeometry::place(m_grid, 2160, 120, 5400, 3495);
    auto *data1 = new DataControl(QStringLiteral("&Kids"), m_grid, this);
    data1->setObjectName(QStringLiteral("Data1"));
    FormGeometry::place(data1, 2160, 3720, 2775, 375);
    m_showBills = C::button(this, "ShowBills", QStringLiteral("&Show Bills"), 5040, 3720, 1215, 375);
    // The button starts disabled; enableShowBills does nothing until setBilling hands in a
    // billing.
    C::waitForBilling(m_showBills);
    WindowAction::on(m_showBills, this, GuardedSlot(QStringLiteral("show the bills"), [this] { showBills(); }));
    // The bills of the current row, however it became current (a click,
    // the arrow keys); a double click opens them at once.
    WindowAction::onChoice(m_grid, m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            GuardedSlot(QStringLiteral("choose the swimmer"), [this] { enableShowBills(); }));
    WindowAction::onChoice(m_grid, &QTableView::doubleClicked, this, GuardedSlot(QStringLiteral("show the bills"), [this](const QModelIndex &index) {
                if (index.isValid())
                    showBills();
            }));
    QPushButton *cancel = C::button(this, "Cancel", QStringLiteral("Cancel"), 6345, 3720, 1215, 375);

    // The squads and the swimmers' grid take the room of a larger window.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    // Of any extra width, the squad list takes 0.2 and the grid, shifted by that, takes the other
    // 0.8. The bottom controls move down by all the extra height.
    growth->follow(m_teams, Share{.growX = 0.2, .growY = 1});
    growth->follow(m_grid, Share{.moveX = 0.2, .growX = 0.8, .growY = 1});
    growth->follow(data1, Share{.moveX = 0.2, .moveY = 1});
    growth->follow(m_showBills, Share{.moveX = 1, .moveY = 1});
    growth->follow(cancel, Share{.moveX = 1, .moveY = 1});

    WindowAction::onChoice(m_teams, &QListWidget::currentRowChanged, this,
            GuardedSlot(QStringLiteral("show the squad"), [this](int row) { showSquad(row); }));
    WindowAction::on(cancel, this, &Kiddata::close);
}

void Kiddata::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        // The flag is set before loading, so a failed first reading is not retried on each later
        // show. databaseChanged also waits for this flag, so nothing is read before the first
        // show.
        m_loaded = true;
        // The window opens even when its first reading fails.
        CommandGuard::run(QStringLiteral("list the squads"), [this] { load(); });
    }
}

void Kiddata::setDB(Database &db)
{
    m_db = &db;
    // Following with this as the context ties the reload to the window's life.
    db.changes().follow(this, GuardedSlot(QStringLiteral("read the squads again"), [this] { databaseChanged(); }));
}

void Kiddata::setBilling(FamilyBilling &billing)
{
    m_billing = &billing;
    m_showBills->setToolTip(QString());
    enableShowBills();
}

void Kiddata::databaseChanged()
{
    // Before the first show, or with the database closed, a change reads nothing.
    if (!m_loaded || !m_db || !m_db->isOpen())
        return;
    load();
}

void Kiddata::load()
{
    // The squad and the swimmer are read before the list is cleared, because clearing destroys the
    // items and the grid's current row.
    const QListWidgetItem *chosen = m_teams->currentItem();
    const qint32 squadKey = KeptNumber::of(chosen);
    const qint32 kidKey = currentKidKey();
    // If the chosen squad is gone, the first squad is shown.
    int squadRow = 0;
    {
        // The list is refilled whole; the squad is shown once, below.
        const QSignalBlocker quiet(m_teams);
        m_teams->clear();
        Squads squads;
        squads.buildTable(*m_db);
        for (squads.MoveFirst(); !squads.endFile(); squads.moveNext()) {
            // count() before the append is the new item's row: the third squad read sets squadRow
            // to 2.
            if (squads.squadkey() == squadKey)
                squadRow = m_teams->count();
            auto *item = new QListWidgetItem(squads.SquadName(), m_teams);
            item->setData(Qt::UserRole, squads.squadkey());
        }
        // The blocker is still in force here, so currentRowChanged does not call showSquad; it is
        // called once, below.
        m_teams->setCurrentRow(m_teams->count() > 0 ? squadRow : -1);
    }
    if (m_teams->count() == 0) {
        // With no squads, the grid is emptied rather than left showing a vanished squad.
        m_swimmers.clear();
        return;
    }
    showSquad(squadRow);
    for (int row = 0; row < m_swimmers.rowCount(); ++row) {
        // A kidKey of 0 means no swimmer was current, and then no row is chosen again.
        if (kidKey != 0 && m_swimmers.kidKey(row) == kidKey)
            m_grid->setCurrentIndex(m_swimmers.index(row, 0));
    }
}

void Kiddata::showSquad(int row)
{
    // A row of -1 (no current squad) leaves the grid as it is.
    if (row < 0)
        return;
    // The squad is given to the model by its name as listed, not by its key.
    m_swimmers.setSquad(*m_db, m_teams->item(row)->text());
    m_grid->resizeColumnsToContents();
    enableShowBills();
}

void Kiddata::enableShowBills()
{
    // Without billing the button keeps the disabled state waitForBilling gave it.
    if (m_billing)
        m_showBills->setEnabled(currentKidKey() > 0);
}

void Kiddata::showBills()
{
    const qint32 kid = currentKidKey();
    // A key of 0 or less means no swimmer's row is current.
    if (!m_billing || !m_db || kid <= 0)
        return;
    // A swimmer deleted since the grid was read has no bills to show.
    if (m_db->scalarWhole(QStringLiteral("SELECT COUNT(*) FROM Kids WHERE KidKey = ?"), {kid}) == 0) {
        Ui::instance().message(QStringLiteral("This swimmer is no longer in the database."));
        // Reloading drops the deleted swimmer from the grid.
        load();
        return;
    }
    m_billing->showBills(this, *m_db, kid);
}

qint32 Kiddata::currentKidKey() const
{
    return m_swimmers.kidKey(m_grid->currentIndex().row());
}

#include "moc_Kiddata.cpp"

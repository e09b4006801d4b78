/*
 * Builds the Swimmers tab and turns its clicks into database reads: a squad or sex click refills
 * the swimmer list through fillSwimmers and listSwimmers, a swimmer click stores its key and name
 * and fills the grid through showBestTimes and readBestTimes, and a course click reads the grid
 * again. Every click handler needs setDB first; without a database the clicks emit needsDatabase
 * instead. m_kidKey is the state shared by the grid, the printout, the meets window and the chart,
 * and it outlives refills of the swimmer list. followDatabase rebuilds both lists after the data
 * changes and chooses the same squad and swimmer again with the selection signals blocked.
 */
#include "shell/windows/SwimmersTab.h"

#include "foundation/stroke.h"
#include "history/ProgressSeries.h"
#include "history/SwimmerMeets.h"
#include "history/SwimmerTimes.h"
#include "history/windows/myPlot.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/db/DbError.h"
#include "platform/windows/ListChoice.h"
#include "roster/Squads.h"
#include "shell/windows/OptionFrame.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

SwimmersTab::SwimmersTab(QWidget *parent)
    : QWidget(parent)
{
    m_squads = new QListWidget(this);
    m_squads->setObjectName(QStringLiteral("lsSquads"));
    m_squads->setToolTip(QStringLiteral("Select squad to list"));
    m_swimmers = new QListWidget(this);
    m_swimmers->setObjectName(QStringLiteral("lsSwimmers"));
    m_swimmers->setToolTip(QStringLiteral("Select swimmer"));
    auto *times = new QTableView(this);
    times->setObjectName(QStringLiteral("SwmrTimes"));
    // Column 0 keeps the distance as a number in Qt::UserRole next to its text, and plot reads it
    // back from there; column 1 holds the stroke's name, which plot maps to its key.
    m_times = new QStandardItemModel(0, 3, this);
    m_times->setHorizontalHeaderLabels({QStringLiteral("Dist"), QStringLiteral("Stroke"), QStringLiteral("Best time")});
    times->setModel(m_times);
    times->setEditTriggers(QAbstractItemView::NoEditTriggers);
    times->setSelectionBehavior(QAbstractItemView::SelectRows);
    times->setSelectionMode(QAbstractItemView::SingleSelection);
    times->verticalHeader()->hide();
    // The stroke takes the room left; distance and time are as wide as their
    // heads and values.
    times->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    times->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_timesView = times;

    auto *buttons = new QVBoxLayout;
    // Each button is added below the one before, so the order of the calls is the order on screen;
    // the & in a caption marks its keyboard shortcut.
    const auto addButton = [this, buttons](const char *name, const char *caption, const char *tip) {
        auto *button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(tip));
        buttons->addWidget(button);
        return button;
    };
    m_printBestButton = addButton("printBest", "Print b&est times", "");
    m_showMeetsButton = addButton("btShowMeets", "Sh&ow meets", "Show all swimmer's meets");
    m_plotButton = addButton("Plot", "P&lot", "PLot selected stroke");
    // Enabled once something prints the sheet.
    m_printBestButton->setEnabled(false);
    buttons->addStretch();

    // The squad list spans both rows of column 0, the sex and course frames sit above the list and
    // grid they filter, and only the grid's column takes the extra width.
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_squads, 0, 0, 2, 1);
    m_sex = new OptionFrame(QStringLiteral("Sex"), {QStringLiteral("Sex0"), QStringLiteral("Sex1")}, {QStringLiteral("F"), QStringLiteral("M")}, this);
    layout->addWidget(m_sex, 0, 1);
    layout->addWidget(m_swimmers, 1, 1);
    m_course = OptionFrame::courses(QStringLiteral("opCourse"), this);
    layout->addWidget(m_course, 0, 2);
    layout->addWidget(times, 1, 2);
    layout->addLayout(buttons, 1, 3);
    layout->setColumnStretch(2, 2);

    ListChoice::connect(m_squads, this, GuardedSlot(QStringLiteral("list the swimmers"), [this] { squadClicked(); }));
    connect(m_sex, &OptionFrame::optionClicked, this, GuardedSlot(QStringLiteral("list the swimmers"), [this] { sexClicked(); }));
    ListChoice::connect(m_swimmers, this, GuardedSlot(QStringLiteral("show the swimmer"), [this] { swimmerClicked(); }));
    connect(m_course, &OptionFrame::optionClicked, this,
            GuardedSlot(QStringLiteral("read the best times"), [this] { showBestTimes(); }));
    WindowAction::on(m_printBestButton, this,
            GuardedSlot(QStringLiteral("print the swimmer's best times"), [this] { printBest(); }));
    WindowAction::on(m_showMeetsButton, this, GuardedSlot(QStringLiteral("show the meets"), [this] { openMeets(); }));
    WindowAction::on(m_plotButton, this, GuardedSlot(QStringLiteral("draw the chart"), [this] { plot(); }));
}

// An empty function disables the button, and printBest also does nothing without one, so the menu
// item stays harmless too.
void SwimmersTab::setPrintBest(std::function<void()> print)
{
    m_printBest = std::move(print);
    m_printBestButton->setEnabled(bool(m_printBest));
}

// fillSwimmers disables Show meets, and it is enabled again here; the meets window then opens on
// m_kidKey, the swimmer last chosen, or 0 before any.
void SwimmersTab::squadClicked()
{
    if (m_db == nullptr) {
        emit needsDatabase();
        return;
    }
    fillSwimmers();
    emit printItemsAvailable(false);
    m_showMeetsButton->setEnabled(true);
}

// Unlike a squad click, Show meets stays disabled and no printItemsAvailable is emitted.
void SwimmersTab::sexClicked()
{
    if (m_db == nullptr)
        emit needsDatabase();
    else
        fillSwimmers();
}

// The swimmer is reported unchosen even when no squad is selected and the list is left as it was.
void SwimmersTab::fillSwimmers()
{
    m_showMeetsButton->setEnabled(false);
    emit swimmerChosen(false);
    listSwimmers();
}

bool SwimmersTab::listSwimmers()
{
    // The current item can stay set after its selection is cleared, so both are checked.
    const QListWidgetItem *squad = m_squads->currentItem();
    if (squad == nullptr || !squad->isSelected())
        return false;
    // True means a squad was chosen, not that the read succeeded.
    CommandGuard::run(QStringLiteral("list the swimmers"), [&] {
        // The squad is known by its key, never by its place in the list.
        const QString sex = m_sex->chosen() == 0 ? QStringLiteral("F") : QStringLiteral("M");
        // Option 0 of the sex frame is F; any other is M.
        const auto swimmers = SwimmerTimes::squadSwimmers(*m_db, KeptNumber::of(squad), sex);
        m_swimmers->clear();
        for (const SwimmerTimes::Swimmer &swimmer : swimmers) {
            auto *item = new QListWidgetItem(swimmer.name);
            // The swimmer's key rides in Qt::UserRole, where showBestTimes and chosenKey read it
            // back.
            item->setData(Qt::UserRole, swimmer.kidKey);
            m_swimmers->addItem(item);
        }
    });
    return true;
}

void SwimmersTab::swimmerClicked()
{
    showBestTimes();
    emit swimmerChosen(true);
    emit printItemsAvailable(true);
    m_showMeetsButton->setEnabled(true);
}

// The key and name change only when a swimmer is selected, so a refilled, unselected list leaves
// m_kidKey on the previous swimmer.
void SwimmersTab::showBestTimes()
{
    const QListWidgetItem *item = m_swimmers->currentItem();
    if (m_db == nullptr || item == nullptr || !item->isSelected())
        return;
    m_kidKey = KeptNumber::of(item);
    m_kidName = item->text();
    readBestTimes();
}

void SwimmersTab::readBestTimes()
{
    CommandGuard::run(QStringLiteral("read the best times"), [&] {
        // The course key is the chosen option's index plus one, so the first option reads course
        // 1.
        const auto bests = SwimmerTimes::bestTimes(*m_db, m_kidKey, qint16(m_course->chosen() + 1));
        // removeRows rather than clear keeps the three header labels.
        m_times->removeRows(0, m_times->rowCount());
        for (const SwimmerTimes::Best &best : bests) {
            // The distance kept as a number beside its text, for the plot.
            auto *distance = new QStandardItem(QString::number(best.distance));
            distance->setData(best.distance, Qt::UserRole);
            m_times->appendRow({distance, new QStandardItem(best.strokeName),
                                new QStandardItem(SwimmerMeets::storedTime(best.time))});
        }
        // Rows replaced in a grid on view leave its column widths as they
        // were: the distance and the time take the room of their new values.
        m_timesView->resizeColumnToContents(0);
        m_timesView->resizeColumnToContents(2);
    });
}

namespace {

// The key of the line chosen in a list, 0 when none is.
qint32 chosenKey(const QListWidget &list)
{
    const QListWidgetItem *item = list.currentItem();
    return item && item->isSelected() ? KeptNumber::of(item) : 0;
}

// Chooses the line of a key again, as the program does: no click follows.
void chooseKey(QListWidget &list, qint32 key)
{
    // With the selection model silenced, setCurrentRow reaches no handler, and the view is not
    // told either, so its viewport is repainted by hand. A key of 0 chooses nothing; with
    // duplicate keys the last match wins.
    const QSignalBlocker quiet(list.selectionModel());
    for (int row = 0; key != 0 && row < list.count(); ++row) {
        if (KeptNumber::of(list.item(row)) == key)
            list.setCurrentRow(row);
    }
    list.viewport()->update();
}

} // namespace

void SwimmersTab::followDatabase(Squads &squads)
{
    if (m_db == nullptr)
        return;
    // Both keys are read before the lists are emptied, which would lose them.
    const qint32 squad = chosenKey(*m_squads);
    const qint32 swimmer = chosenKey(*m_swimmers);
    {
        // The blocker lives only for the clear, so emptying the list emits no selection change.
        const QSignalBlocker quiet(m_squads->selectionModel());
        m_squads->clear();
    }
    fillSquads(squads);
    chooseKey(*m_squads, squad);
    // When the old squad is no longer listed, chooseKey selects nothing, listSwimmers returns
    // false and the stale swimmers are removed; with no squad chosen before, the swimmer list is
    // left alone.
    if (squad != 0) {
        if (listSwimmers())
            chooseKey(*m_swimmers, swimmer);
        else
            m_swimmers->clear();
    }
    // The grid shows the swimmer last chosen, also while another squad is listed.
    if (m_kidKey != 0)
        readBestTimes();
}

void SwimmersTab::setDB(Database *db)
{
    // Setting the same database again keeps the swimmer and the chart.
    if (db != m_db) {
        m_kidKey = 0;
        m_kidName.clear();
        // The chart shows a swimmer of the database left and would print
        // into the next club's folder.
        delete m_plot;
        m_plot = nullptr;
    }
    m_db = db;
}

void SwimmersTab::clearLists()
{
    m_swimmers->clear();
    m_times->removeRows(0, m_times->rowCount());
    m_squads->clear();
}

bool SwimmersTab::hasSquads() const
{
    return m_squads->count() > 0;
}

void SwimmersTab::fillSquads(Squads &squads)
{
    // Walks the squads from the first record and appends; the list is not emptied here, so callers
    // clear it first.
    for (squads.MoveFirst(); !squads.endFile(); squads.moveNext()) {
        auto *item = new QListWidgetItem(squads.SquadName());
        item->setData(Qt::UserRole, squads.squadkey());
        m_squads->addItem(item);
    }
}

void SwimmersTab::printBest()
{
    if (!m_printBest)
        return;
    // m_kidKey is 0 until a swimmer has been chosen.
    if (m_db == nullptr || m_kidKey == 0) {
        Ui::instance().message(QStringLiteral("Select a swimmer first."));
        return;
    }
    m_printBest();
}

void SwimmersTab::openMeets()
{
    if (m_db == nullptr) {
        emit needsDatabase();
        return;
    }
    // The meets window is modal and lives only for exec.
    showMeets window(this);
    window.setDB(*m_db);
    window.setKidkey(m_kidKey);
    if (m_printAllMeets)
        window.setPrintAllMeets(m_printAllMeets);
    window.exec();
}

void SwimmersTab::plot()
{
    if (m_db == nullptr) {
        emit needsDatabase();
        return;
    }
    const QListWidgetItem *swimmer = m_swimmers->currentItem();
    const QModelIndex row = m_timesView->currentIndex();
    if (swimmer == nullptr || !swimmer->isSelected() || !row.isValid()) {
        Ui::instance().message(QStringLiteral("Select a swimmer and a row of the best times to plot."));
        return;
    }
    // The event comes from the current grid row: the distance from column 0's stored number, the
    // stroke from column 1's text.
    const qint16 distance = qint16(KeptNumber::of(m_times->index(row.row(), 0)));
    const QString strokeName = m_times->index(row.row(), 1).data().toString();
    const qint16 courseKey = qint16(m_course->chosen() + 1);
    const strokeset series = ProgressSeries::load(*m_db, KeptNumber::of(swimmer),
                                                  stroke().getStrokeKey(strokeName), distance, courseKey);
    // An event with no points opens no chart and leaves an open one as it was.
    if (series.counter() == 0)
        return;
    // One chart is made on first use and then reused; it is parented to the tab, and setDB deletes
    // it when the database changes.
    if (m_plot == nullptr)
        m_plot = new myPlot(this);
    m_plot->setName(swimmer->text());
    m_plot->setStrokeName(ProgressSeries::eventText(distance, courseKey, strokeName));
    m_plot->clear();
    m_plot->add(series);
    const qint32 kidKey = KeptNumber::of(swimmer);
    const qint16 strokeKey = stroke().getStrokeKey(strokeName);
    // The loader captures the database pointer and the event's keys by value, so it can read the
    // same series again without the current selection.
    m_plot->follow(*m_db, [db = m_db, kidKey, strokeKey, distance, courseKey] {
        return ProgressSeries::load(*db, kidKey, strokeKey, distance, courseKey);
    });
    m_plot->show();
    m_plot->raise();
    m_plot->plotit_Click();
}

#include "moc_SwimmersTab.cpp"

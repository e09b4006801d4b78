/*
 * Shows the relay bests for the age group selected in the list and the sex and course picked in
 * two option frames, one grid row per best: distance, stroke and formatted time. A change of list
 * row, sex or course reruns showRelayTimes through one guarded slot. The database is fetched
 * through the source callback on every read, so nothing shows until that callback is set and
 * returns a database. m_groups must stay in step with the list rows, because the current row
 * number indexes it.
 */
#include "shell/windows/RelaysTab.h"

#include "foundation/Numbers.h"
#include "foundation/times.h"
#include "platform/CommandGuard.h"
#include "platform/Ui.h"
#include "platform/windows/ListChoice.h"
#include "relays/RelayTimes.h"
#include "relays/windows/AllRelays.h"
#include "shell/windows/OptionFrame.h"
#include "platform/windows/WindowAction.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <exception>

RelaysTab::RelaysTab(QWidget *parent)
    : QWidget(parent)
{
    m_ages = new QListWidget(this);
    m_ages->setObjectName(QStringLiteral("lsRelayAges"));
    m_rows = new QStandardItemModel(0, 3, this);
    m_rows->setHorizontalHeaderLabels({QStringLiteral("Dist"), QStringLiteral("Stroke"), QStringLiteral("Time")});
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("relayGrid"));
    m_grid->setModel(m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    auto *all = new QPushButton(QStringLiteral("View/e&dit all relays"), this);
    all->setObjectName(QStringLiteral("rlShowMeets"));
    all->setToolTip(QStringLiteral("Display all meets and allow manual entry of results"));
    m_sex = new OptionFrame(QStringLiteral("Sex"), {QStringLiteral("opF"), QStringLiteral("opM")},
                            {QStringLiteral("F"), QStringLiteral("M")}, this);
    m_course = OptionFrame::courses(QStringLiteral("op_Course"), this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_ages, 0, 0, 3, 1);
    layout->addWidget(m_sex, 0, 1);
    layout->addWidget(m_course, 0, 2);
    layout->addWidget(m_grid, 1, 1, 1, 2);
    layout->addWidget(all, 2, 1, 1, 2, Qt::AlignLeft);
    layout->setColumnStretch(2, 1);

    const auto show = GuardedSlot(QStringLiteral("show the relay results"), [this] { showRelayTimes(); });
    ListChoice::connect(m_ages, this, show);
    connect(m_sex, &OptionFrame::optionClicked, this, show);
    connect(m_course, &OptionFrame::optionClicked, this, show);
    WindowAction::on(all, this, GuardedSlot(QStringLiteral("show the relays"), [this] { showAllRelays(); }));
}

void RelaysTab::setAgeGroups(QList<AgeGroup> groups)
{
    // Stored before the list changes, so a read that runs while the list is refilled already
    // indexes the new groups.
    m_groups = groups;
    m_ages->clear();
    m_rows->removeRows(0, m_rows->rowCount());
    for (AgeGroup &group : groups)
        m_ages->addItem(group.AgeString());
    if (m_ages->count() > 0)
        m_ages->setCurrentRow(0);
    // The first group's relays show at once, not only after a click.
    showRelayTimes();
}

void RelaysTab::followAgeGroups(QList<AgeGroup> groups)
{
    // Read before setAgeGroups replaces m_groups: the lambda compares each new group with the old
    // chosen one, by minimum and maximum age.
    const int chosen = m_ages->currentRow();
    const auto same = [&](const AgeGroup &group) {
        return chosen >= 0 && chosen < m_groups.size() && group.minage() == m_groups[chosen].minage()
               && group.maxage() == m_groups[chosen].maxage();
    };
    const auto kept = std::find_if(groups.cbegin(), groups.cend(), same);
    // With no match, or nothing chosen before, the first row is taken. Example: 11-12 chosen at
    // row 2 of the old list, new list 9-10, 11-12 gives row 1.
    const int row = kept == groups.cend() ? 0 : int(kept - groups.cbegin());
    {
        // One reading of the grid, for the group chosen at the end.
        const QSignalBlocker quiet(m_ages);
        setAgeGroups(groups);
        // With an empty group list the row is 0 and the count is 0, so nothing is selected and the
        // read finds no group.
        if (row < m_ages->count())
            m_ages->setCurrentRow(row);
    }
    showRelayTimes();
}

void RelaysTab::showRelayTimes()
{
    m_rows->removeRows(0, m_rows->rowCount());
    // An empty m_database (never set) gives a null db, and the grid stays empty.
    Database *db = m_database ? m_database() : nullptr;
    const int position = m_ages->currentRow();
    // No age group (no relay results, or no database): nothing to show.
    if (!db || position < 0 || position >= m_groups.size())
        return;
    const AgeGroup &group = m_groups[position];
    // Position 0 of the sex frame is F; any other position is M.
    const QString sex = m_sex->chosen() == 0 ? QStringLiteral("F") : QStringLiteral("M");
    // Rows appended before a failure stay in the grid; the grid was already emptied above, so no
    // rows from an earlier read remain.
    CommandGuard::run(QStringLiteral("read the relay results"), [&] {
        times shown(4000);
        // Course positions 0 to 2 (Yds, Lcm, Scm) are passed as course 1 to 3. Example: Scm,
        // position 2, reads course 3.
        for (const RelayTimes::Best &best : RelayTimes::bests(*db, group.minage(), group.maxage(), sex, qint16(m_course->chosen() + 1))) {
            float time = best.time;
            // One formatter serves all rows: each best's time is set into it and read back
            // formatted for its row.
            shown.setSingle(time);
            // The distance text from Numbers::str is trimmed, so the cell holds no surrounding
            // blanks.
            m_rows->appendRow({new QStandardItem(Numbers::str(int(best.distance)).trimmed()), new QStandardItem(best.strokeName),
                               new QStandardItem(shown.getFormatted())});
        }
    });
}

void RelaysTab::showAllRelays()
{
    // The window runs modally on the stack. After it closes, the grid is read again so that relays
    // edited there show at once.
    AllRelays window(this);
    window.setDB(m_database ? m_database() : nullptr);
    window.exec();
    showRelayTimes();
}

#include "moc_RelaysTab.cpp"

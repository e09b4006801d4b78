/*
 * Step 5 lists the meet's age groups, then the relay events of the chosen group, and shows the
 * swimmer and team counts and the teams of the chosen event. The teams appear in a grid whose
 * RelayTeamsModel reads the wizard's RelayEntries. setModel must come before enter, which does
 * nothing while the relays or entry list are unset. Choosing an event calls
 * RelayEntries::setEvent, and Enter, Compute times and Pick relay swimmers all act on that event,
 * so each of them first checks that an event row is chosen. Each handler runs through GuardedSlot
 * or CommandGuard with the text "change the entry".
 */
#include "entries/wizard/RelayStep.h"
#include "entries/SwimmerEntriesModel.h"
#include "foundation/windows/CellKindDelegate.h"

#include "relays/RelayEntry.h"

#include "entries/clsEntries.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "entries/windows/chooseRelayOnly.h"
#include "foundation/Numbers.h"
#include "foundation/stroke.h"
#include "meets/Meet.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "relays/RelayEntries.h"
#include "relays/RelayEntry.h"
#include "relays/RelayTeamsModel.h"
#include "relays/windows/MedRelayNames.h"
#include "relays/windows/RelayNames.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/WindowAction.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Gives the row of the chosen item, or -1 when nothing is chosen. Callers add 1 for RelayEntries,
// so group row 0 becomes age group 1.
int relayListChosenRow(const QListWidget *list)
{
    const QListWidgetItem *item = FormControls::chosenEntry(list);
    return item ? list->row(item) : -1;
}

// Names the control, and sets a tooltip only when one is given.
template <typename Control>
Control *namedRelayControl(Control *control, const char *name, const QString &tip = QString())
{
    control->setObjectName(QString::fromLatin1(name));
    if (!tip.isEmpty())
        control->setToolTip(tip);
    return control;
}

} // namespace

RelayStep::RelayStep(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RelayStep"));
    buildControls();
}

RelayStep::~RelayStep() = default;

void RelayStep::buildControls()
{
    m_ageGroups = namedRelayControl(new QListWidget(this), "lsAgeGrp");
    m_ageGroups->setMaximumWidth(90);
    m_events = namedRelayControl(new QListWidget(this), "lsrelEvents");
    const QString swimmersTip = QStringLiteral("total swimmers currently entered");
    m_swimmerCount = namedRelayControl(new QLabel(this), "lbTotSwimage", swimmersTip);
    m_relayCount = namedRelayControl(new QLabel(this), "lbtotrelays");
    m_teamCount = namedRelayControl(new QLineEdit(this), "txRelayTotal",
                                    QStringLiteral("Number of relays you wish to enter"));
    m_teamCount->setMaximumWidth(60);
    // Watched so that focusing the field selects its whole text.
    m_teamCount->installEventFilter(this);
    auto *enter = namedRelayControl(new QPushButton(QStringLiteral("&Enter"), this), "relEnter",
                                    QStringLiteral("Create relay entries"));

    m_model = new RelayTeamsModel(this);
    m_grid = namedRelayControl(new QTableView(this), "relayGrid");
    m_grid->setModel(m_model);
    // Column 1 of the relay grid gets the same seed-column cell kind as the swimmer entries grid.
    CellKindDelegate::declare(*m_grid, 1, SwimmerEntriesModel::seedColumn());
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Each row is the font's height plus 6 pixels.
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // Watched so that Delete removes a team.
    m_grid->installEventFilter(this);
    auto *gridCaption = namedRelayControl(new QLabel(QStringLiteral("Relay entry times"), this), "relayGridCaption");
    gridCaption->setAlignment(Qt::AlignCenter);
    gridCaption->setFrameShape(QFrame::Panel);
    gridCaption->setFrameShadow(QFrame::Raised);

    auto *compute = namedRelayControl(new QPushButton(QStringLiteral("Co&mpute times"), this), "computeRelays",
                                      QStringLiteral("Compute relay times from best swimmer times"));
    // What it would look up (the club's best relay times) is not settled:
    // shown, but not offered.
    auto *lookUp = namedRelayControl(new QPushButton(QStringLiteral("&Look up times"), this), "Command3",
                                     QStringLiteral("Look up best achieved relay times"));
    lookUp->setEnabled(false);
    auto *pick = namedRelayControl(new QPushButton(QStringLiteral("&Pick relay swimmers"), this), "RelaySwimmers",
                                   QStringLiteral("Pick names of actual swimmers for each relay"));
    auto *relayOnly = namedRelayControl(new QPushButton(QStringLiteral("&Add relay only swimmers"), this),
                                        "addRelayOnly", QStringLiteral("Select additional swimmers to add for relays"));

    auto *events = new QVBoxLayout;
    events->addWidget(new QLabel(QStringLiteral("Events"), this));
    events->addWidget(m_events, 1);
    auto *counts = new QGridLayout;
    auto *swimmersCaption = new QLabel(QStringLiteral("Total swimmers in this age group"), this);
    swimmersCaption->setToolTip(swimmersTip);
    counts->addWidget(swimmersCaption, 0, 0);
    counts->addWidget(m_swimmerCount, 0, 1);
    counts->addWidget(new QLabel(QStringLiteral("total relays"), this), 1, 0);
    counts->addWidget(m_relayCount, 1, 1);
    counts->addWidget(new QLabel(QStringLiteral("Total number of relays to enter"), this), 2, 0);
    counts->addWidget(m_teamCount, 2, 1);
    counts->addWidget(enter, 3, 1);
    counts->setRowStretch(4, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(m_ageGroups);
    top->addLayout(events, 1);
    top->addLayout(counts);

    auto *grid = new QVBoxLayout;
    grid->setSpacing(0);
    grid->addWidget(new QLabel(QStringLiteral("Enter relay times"), this));
    grid->addSpacing(4);
    grid->addWidget(gridCaption);
    grid->addWidget(m_grid, 1);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {compute, lookUp, pick, relayOnly})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(grid, 1);
    bottom->addLayout(buttons);

    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addLayout(top, 1);
    whole->addLayout(bottom, 1);

    const QString change = QStringLiteral("change the entry");
    // Each selection change and button press is wrapped with "change the entry", so a failure in a
    // handler is reported under that text.
    WindowAction::onChoice(m_ageGroups, &QListWidget::itemSelectionChanged, this, GuardedSlot(change, [this] { ageGroupChosen(); }));
    WindowAction::onChoice(m_events, &QListWidget::itemSelectionChanged, this, GuardedSlot(change, [this] { relayEventChosen(); }));
    WindowAction::on(enter, this, GuardedSlot(change, [this] { enterClicked(); }));
    WindowAction::on(compute, this, GuardedSlot(change, [this] { computeClicked(); }));
    WindowAction::on(pick, this, GuardedSlot(change, [this] { pickSwimmersClicked(); }));
    WindowAction::on(relayOnly, this, GuardedSlot(change, [this] { addRelayOnlyClicked(); }));
}

void RelayStep::prepareGrid()
{
    // The model rereads its teams, and no cell is left current.
    m_model->refresh();
    m_grid->setCurrentIndex(QModelIndex());
}

void RelayStep::setModel(RelayEntries &relays, clsEntries &entries, const Meet &meet)
{
    m_entries = &entries;
    m_meet = &meet;
    // The model is pointed at the relays only when they are another object. A repeated call with
    // the same relays leaves the model as it is.
    if (m_relays != &relays) {
        m_relays = &relays;
        m_model->setRelays(&relays);
    }
}

void RelayStep::enter(bool anySquadChosen)
{
    m_anySquadChosen = anySquadChosen;
    if (!m_relays || !m_entries)
        return;
    // The chosen rows are read before the lists are cleared, because refilling loses the
    // selection.
    const int groupRow = relayListChosenRow(m_ageGroups);
    const int eventRow = relayListChosenRow(m_events);
    const QStringList groups = m_relays->fillAgeGroups();
    // The same group list means the same meet, so the user's place is restored. Any other list
    // drops the events of the old meet.
    const bool sameGroups = groups == m_listedGroups;
    m_listedGroups = groups;
    m_ageGroups->clear();
    m_ageGroups->addItems(groups);
    // Hands the entry list to the relay entries after the groups are listed.
    m_relays->setEntries(*m_entries);
    if (!sameGroups) {
        // Another meet's age groups: its relay events no longer apply.
        m_events->clear();
    } else if (groupRow >= 0) {
        // Back where the user was: the group's events listed afresh from
        // the meet, the event chosen again with its counts.
        m_ageGroups->setCurrentRow(groupRow);
        // Choosing the group again relists its events, so the old event row is checked against the
        // new count before it is chosen. For example, row 5 is skipped when the group now has only
        // 4 events.
        if (eventRow >= 0 && eventRow < m_events->count())
            m_events->setCurrentRow(eventRow);
    }
    // With no event chosen, the counts and grid are emptied rather than left showing an earlier
    // event.
    if (!relayEventSelected())
        showNoEvent();
}

bool RelayStep::relayEventSelected() const { return relayListChosenRow(m_events) >= 0; }

void RelayStep::ageGroupChosen()
{
    const int group = relayListChosenRow(m_ageGroups);
    if (group < 0 || !m_relays)
        return;
    // The events are cleared before refilling, because fillAgeRelays gives only the group's list.
    m_events->clear();
    m_events->addItems(m_relays->fillAgeRelays(group + 1));
    // No event of the new group is chosen yet: nothing of the last one shows.
    showNoEvent();
}

void RelayStep::relayEventChosen()
{
    const int event = relayListChosenRow(m_events);
    if (event < 0 || !m_relays)
        return;
    // setEvent must come first: showCurrentEvent reads the counts of the event set here.
    m_relays->setEvent(event + 1);
    showCurrentEvent();
}

void RelayStep::showCurrentEvent()
{
    // Integer division gives whole relays of four; for example, 10 entrants show 2 relays and 3
    // entrants show 0.
    const qint16 entrants = m_relays->getEntrants();
    m_swimmerCount->setText(Numbers::str(int(entrants)));
    m_relayCount->setText(Numbers::str(entrants / 4));
    m_teamCount->setText(Numbers::str(int(m_relays->getEntryCount())));
    // Repointed every time, because showNoEvent may have detached the model with nullptr.
    m_model->setRelays(m_relays);
    // The first team becomes current so the grid can be typed into at once.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
}

void RelayStep::showNoEvent()
{
    m_swimmerCount->clear();
    m_relayCount->clear();
    m_teamCount->clear();
    // The model is given nullptr, so the grid shows no teams.
    m_model->setRelays(nullptr);
}

// The whole qint32 range is passed so that only text that is not a number is refused by
// Numbers::typedWhole. The range rules are applied here: "0" or "-2" give 0 with no message, "3x"
// gives -1 with a message, and any number above RelayEntry::MaxTeams gives -1 with a message.
int RelayStep::typedTeamCount() const
{
    const QString typed = m_teamCount->text().trimmed();
    if (typed.isEmpty())
        return 0;
    const std::optional<qint32> typedTeams =
        Numbers::typedWhole(typed, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    if (!typedTeams) {
        Ui::instance().message(
            QStringLiteral("\"%1\" is not a number of relays. Type a whole number, such as 3.").arg(typed));
        return -1;
    }
    const qint32 teams = *typedTeams;
    if (teams < 1)
        return 0;
    if (teams > RelayEntry::MaxTeams) {
        Ui::instance().message(QStringLiteral("Enter at most %1 relays: their names run from A to Z.").arg(RelayEntry::MaxTeams));
        return -1;
    }
    return teams;
}

void RelayStep::enterClicked()
{
    // Teams go to the event shown, never to one of another age group.
    if (!m_relays || !relayEventSelected())
        return;
    // Both 0 and -1 stop here. -1 has already told the user why, and 0 stops silently.
    const int teams = typedTeamCount();
    if (teams < 1)
        return;
    // teams lies between 1 and RelayEntry::MaxTeams here and is narrowed to qint16 for
    // createRelays.
    m_relays->createRelays(qint16(teams));
    m_model->refresh();
}

void RelayStep::computeClicked()
{
    if (!m_relays || !m_entries)
        return;
    // Both a chosen event row and an event set in RelayEntries are needed before times can be
    // computed.
    if (!relayEventSelected() || !m_relays->getEvent()) {
        Ui::instance().message(QStringLiteral("Choose the relay event to compute first."));
        return;
    }
    if (!m_anySquadChosen) {
        Ui::instance().message(QStringLiteral("No squad was chosen in step 2: relay swimmers come from the chosen squads."));
        return;
    }
    // Teams are made only when none exist. An empty field gives 0 and max(0, 1) makes one team,
    // "3" makes three, and bad text gives -1 and stops before anything is created.
    if (m_relays->getEntryCount() <= 0) {
        // No team entered yet: the number typed (Enter not pressed), else one.
        const int teams = typedTeamCount();
        if (teams < 0)
            return;
        m_relays->createRelays(qint16(std::max(teams, 1)));
        // The field shows the count RelayEntries now holds, not the text that was typed.
        m_teamCount->setText(Numbers::str(int(m_relays->getEntryCount())));
    }
    {
        // The wait cursor covers only the computing and the grid refresh, so the shortfall message
        // below is shown with the normal cursor.
        const WaitCursor wait;
        m_relays->computeRelays(*m_entries);
        m_model->refresh();
    }
    // A message appears only when selectionShortfall returns text.
    if (const QString shortfall = m_relays->selectionShortfall(); !shortfall.isEmpty())
        Ui::instance().message(shortfall);
}

void RelayStep::pickSwimmersClicked()
{
    // At least one team and a chosen event are needed before swimmers can be picked.
    if (!m_relays || !m_entries || !m_meet || m_relays->count() <= 0 || !relayEventSelected())
        return;
    const Meet::EventPtr event = m_relays->getEvent();
    if (!event)
        return;
    // A freestyle relay event opens RelayNames; every other stroke opens MedRelayNames. Both are
    // given the meet, the entry list, the event's entries and the event, and run modally.
    if (event->strokeKey() == stroke::getFreeRelay()) {
        RelayNames legs(this);
        legs.setMeet(*m_meet);
        legs.setEntries(*m_entries, m_relays->getRelayEventEntry(), *event);
        legs.exec();
    } else {
        MedRelayNames legs(this);
        legs.setMeet(*m_meet);
        legs.setEntries(*m_entries, m_relays->getRelayEventEntry(), *event);
        legs.exec();
    }
    // "Use this time as entry time" may have changed the teams' times.
    m_model->refresh();
}

void RelayStep::addRelayOnlyClicked()
{
    if (!m_entries)
        return;
    // The chooser runs modally against the entry list alone, so it works even with no event
    // chosen.
    chooseRelayOnly chooser(this);
    chooser.setEntries(*m_entries);
    chooser.exec();
    // Relay-only swimmers count among the entrants.
    if (m_relays && relayEventSelected() && m_relays->getEvent())
        showCurrentEvent();
}

// Only focus-in on the team field and Delete in the grid are handled here; every other event goes
// to QWidget.
bool RelayStep::eventFilter(QObject *watched, QEvent *event)
{
    // A zero-delay single shot queues selectAll until after the focus event, and the mouse press
    // that caused it, have been processed.
    if (watched == m_teamCount && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, m_teamCount, &QLineEdit::selectAll);
    } else if (watched == m_grid && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete
               && m_grid->currentIndex().isValid()) {
        // The row is captured by value before the removal runs under CommandGuard. Returning true
        // keeps the grid from also acting on Delete.
        const int row = m_grid->currentIndex().row();
        CommandGuard::run(QStringLiteral("change the entry"), [this, row] { m_model->removeRows(row, 1); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

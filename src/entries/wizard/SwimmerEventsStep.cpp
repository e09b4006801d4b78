/*
 * Step 4 lets the user choose one of the chosen squads, a sex, and whether to show swimmers who
 * have no events. Swimmers of the entry list that match are listed, and choosing one puts that
 * swimmer's entries in a grid edited through SwimmerEntriesModel. m_shown points at a swimmer held
 * by the entry list. forgetSwimmer clears it whenever the list or the squads change, and Attached,
 * Scratch all and Add event are enabled only while a swimmer is shown. Keys typed in the grid go
 * first to the model through the event filter.
 */
#include "entries/wizard/SwimmerEventsStep.h"
#include "foundation/windows/CellKindDelegate.h"

#include "entries/Swimmer.h"
#include "entries/SwimmerEntriesModel.h"
#include "entries/clsEntries.h"
#include "entries/wizard/CourseChoiceDelegate.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "entries/wizard/addEvents.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Both roles are Qt::UserRole. They do not clash because swimmer positions are stored on the
// swimmer list and squad keys on the squad list.
constexpr int StepSwimmerPositionRole = Qt::UserRole;
constexpr int StepSquadKeyRole = Qt::UserRole;

template <typename Control>
Control *namedStepControl(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

SwimmerEventsStep::SwimmerEventsStep(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SwimmerEventsStep"));
    buildControls();
    // Called last, so the swimmer commands start disabled and the grid starts empty.
    forgetSwimmer();
}

SwimmerEventsStep::~SwimmerEventsStep() = default;

void SwimmerEventsStep::buildControls()
{
    m_squadList = namedStepControl(new QListWidget(this), "subsqdlist");
    m_squadList->setFixedHeight(90);
    m_girls = namedStepControl(new QRadioButton(QStringLiteral("F"), this), "opsex0");
    m_boys = namedStepControl(new QRadioButton(QStringLiteral("M"), this), "opsex1");
    // F starts checked, so one sex is always chosen when swimmers are listed.
    m_girls->setChecked(true);
    m_showAll = namedStepControl(new QCheckBox(QStringLiteral("Show all squad members"), this), "Showall");
    m_swimmerList = namedStepControl(new QListWidget(this), "swmrList");

    m_model = new SwimmerEntriesModel(this);
    m_grid = namedStepControl(new QTableView(this), "grdentry");
    m_grid->setModel(m_model);
    // The course column gets its own choice delegate.
    m_grid->setItemDelegateForColumn(SwimmerEntriesModel::CourseColumn, new CourseChoiceDelegate(m_grid));
    CellKindDelegate::declare(*m_grid, SwimmerEntriesModel::SeedColumn, SwimmerEntriesModel::seedColumn());
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // Each column as wide as its widest text; the cut column takes the rest.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->installEventFilter(this);

    m_attached = namedStepControl(new QCheckBox(QStringLiteral("Attached"), this), "ckAttached");
    m_scratchAll = namedStepControl(new QCheckBox(QStringLiteral("Scratch all events"), this), "scratchAll");
    m_addEvent = namedStepControl(new QPushButton(QStringLiteral("&Add event"), this), "Addevent");

    auto *sexes = new QHBoxLayout;
    sexes->addWidget(m_girls);
    sexes->addWidget(m_boys);
    sexes->addStretch();
    auto *left = new QVBoxLayout;
    left->addWidget(m_squadList);
    left->addLayout(sexes);
    left->addWidget(m_showAll);
    left->addWidget(m_swimmerList, 1);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_attached);
    commands->addWidget(m_scratchAll);
    commands->addStretch();
    commands->addWidget(m_addEvent);
    auto *right = new QVBoxLayout;
    const QString instruction = QStringLiteral("Type in times; type X's to scratch, space to unscratch; B for bonus");
    right->addWidget(new QLabel(instruction, this));
    right->addWidget(m_grid, 1);
    right->addLayout(commands);

    auto *whole = new QHBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addLayout(left);
    whole->addLayout(right, 1);
    // The swimmer list is at least as wide as the "Show all squad members" box above it.
    m_swimmerList->setMinimumWidth(m_showAll->sizeHint().width());

    const QString change = QStringLiteral("change the entry");
    // One slot is shared by the squad list, both sex buttons and "Show all", since each change
    // lists the swimmers anew.
    const GuardedSlot list(change, [this] { listSwimmers(); });
    WindowAction::onChoice(m_squadList, &QListWidget::itemSelectionChanged, this, list);
    WindowAction::on(m_girls, this, list);
    WindowAction::on(m_boys, this, list);
    WindowAction::on(m_showAll, this, list);
    WindowAction::onChoice(m_swimmerList, &QListWidget::itemSelectionChanged, this, GuardedSlot(change, [this] { showSwimmer(); }));
    // A press on a cell goes to the model as the cell's row and column.
    ListChoice::connectPress(m_grid, this, GuardedSlot(change, [this](const QModelIndex &index) {
                                 m_model->clickCell(index.row(), index.column());
                             }));
    WindowAction::on(m_attached, this, GuardedSlot(change, [this](bool checked) { attachedClicked(checked); }));
    WindowAction::on(m_scratchAll, this, GuardedSlot(change, [this](bool checked) { scratchAllClicked(checked); }));
    WindowAction::on(m_addEvent, this, GuardedSlot(change, [this] { addEventClicked(); }));
}

void SwimmerEventsStep::prepareGrid()
{
    forgetSwimmer();
    m_grid->setCurrentIndex(QModelIndex());
}

void SwimmerEventsStep::setEntries(clsEntries &entries, const Meet &meet)
{
    // Another list or meet: the swimmer shown is not in it.
    m_entries = &entries;
    m_meet = &meet;
    // Positions stored in the old items would point into the earlier list.
    m_swimmerList->clear();
    forgetSwimmer();
}

void SwimmerEventsStep::setChosenSquads(const std::vector<ChosenSquad> &squads)
{
    // Called after every build, which replaces the list's swimmers.
    forgetSwimmer();
    // Each squad item keeps its key in StepSquadKeyRole for listSwimmers.
    m_squadList->clear();
    for (const ChosenSquad &squad : squads) {
        auto *item = new QListWidgetItem(squad.name, m_squadList);
        item->setData(StepSquadKeyRole, squad.key);
    }
    m_swimmerList->clear();
    // The step opens on the first squad's swimmers, not on an empty grid.
    if (m_squadList->count() > 0)
        m_squadList->setCurrentRow(0);
}

void SwimmerEventsStep::forgetSwimmer()
{
    m_shown = nullptr;
    m_model->setSwimmer(nullptr);
    m_attached->setChecked(false);
    m_scratchAll->setChecked(false);
    enableSwimmerCommands(false);
}

void SwimmerEventsStep::enableSwimmerCommands(bool enabled)
{
    m_attached->setEnabled(enabled);
    m_scratchAll->setEnabled(enabled);
    m_addEvent->setEnabled(enabled);
}

void SwimmerEventsStep::listSwimmers()
{
    m_swimmerList->clear();
    const QListWidgetItem *squad = FormControls::chosenEntry(m_squadList);
    if (!squad || !m_entries)
        return;
    // The squad key comes from the chosen squad item and is matched against each swimmer's squad
    // key.
    const qint32 squadKey = KeptNumber::of(squad, StepSquadKeyRole);
    const QString sex = m_girls->isChecked() ? QStringLiteral("F") : QStringLiteral("M");
    // Positions run from 1 to count inclusive. Each listed item keeps its position, so showSwimmer
    // finds the same swimmer again.
    for (int position = 1; position <= m_entries->count(); ++position) {
        const Swimmer &swimmer = m_entries->getSwimmer(position);
        if (swimmer.Sex() != sex || swimmer.getSquadKey() != squadKey)
            continue;
        // With "Show all" off, only swimmers who have events are listed. With it on, every swimmer
        // of the squad and sex is listed.
        if (swimmer.hasEvents() || m_showAll->isChecked()) {
            const QString name = swimmer.LastName() + QStringLiteral(", ") + swimmer.Nickname();
            auto *item = new QListWidgetItem(name, m_swimmerList);
            item->setData(StepSwimmerPositionRole, position);
        }
    }
    // Choosing the first row shows that swimmer, so the grid is not left empty.
    if (m_swimmerList->count() > 0)
        m_swimmerList->setCurrentRow(0);
}

void SwimmerEventsStep::showSwimmer()
{
    const QListWidgetItem *item = FormControls::chosenEntry(m_swimmerList);
    if (!item || !m_entries)
        return;
    // "Scratch all" is reset for each swimmer, because it does not read the scratch state of the
    // entries.
    m_scratchAll->setChecked(false);
    m_shown = &m_entries->getSwimmer(KeptNumber::of(item, StepSwimmerPositionRole));
    m_attached->setChecked(m_shown->isAttached());
    enableSwimmerCommands(true);
    m_model->setSwimmer(m_shown);
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, 0));
    m_grid->scrollToTop();
}

void SwimmerEventsStep::attachedClicked(bool checked)
{
    if (m_shown)
        m_shown->setAttached(checked);
}

void SwimmerEventsStep::scratchAllClicked(bool checked)
{
    // Every entry from 1 to entryCount is set to the box's state, so unchecking unscratches all of
    // them. redraw then repaints the grid.
    if (!m_shown)
        return;
    for (int position = 1; position <= m_shown->entryCount(); ++position)
        m_shown->setScratch(position, checked);
    m_model->redraw();
}

void SwimmerEventsStep::addEventClicked()
{
    if (!m_shown || !m_meet)
        return;
    // The dialog offers only the events the swimmer has not entered. An entry is taken only when
    // isEvent is true; a null entry is skipped, but the grid is still refreshed.
    addEvents dialog(this);
    dialog.setEvents(m_shown->getUnenteredEvents());
    dialog.setMeet(*m_meet);
    dialog.exec();
    if (dialog.isEvent()) {
        if (std::unique_ptr<kidEntry> entry = dialog.getEntry())
            m_shown->addEntry(std::move(entry));
        m_model->refresh();
    }
}

bool SwimmerEventsStep::gridKeyTyped(const QString &typed)
{
    const QModelIndex current = m_grid->currentIndex();
    // Only a single printable character with a current cell is offered to the model. Arrows and
    // other keys with no text return false and go on to the grid.
    if (typed.size() != 1 || !typed.at(0).isPrint() || !current.isValid())
        return false;
    bool handled = false;
    // handled is captured by reference. If the work fails before typeKey returns, it stays false
    // and the key goes on to the grid.
    CommandGuard::run(QStringLiteral("change the entry"), [&] { handled = m_model->typeKey(current.row(), current.column(), typed.at(0)); });
    return handled;
}

bool SwimmerEventsStep::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress)
        return gridKeyTyped(static_cast<QKeyEvent *>(event)->text());
    return QWidget::eventFilter(watched, event);
}

/*
 * Builds and runs the window that lists stored relay results for one age group, sex and course,
 * and adds or edits them. setDB fills the meet and age lists. A click on an age line, a course or
 * a sex refills the grid through showRelays, which reads every swim from RelayTimes before it
 * clears the model. Add reaches addRelay through TypedStoreAction; addRelay checks its inputs in
 * turn, stores through Relays and then lets showAdded reselect the group. Time and course cells
 * edited in the grid are stored by cellEdited, which m_filling stops while showRelays rebuilds the
 * rows, and the grid is then refilled from the database.
 */
#include "relays/windows/AllRelays.h"

#include "foundation/CellReader.h"
#include "foundation/windows/CellKindDelegate.h"

#include "foundation/windows/AgeRangeValidator.h"
#include "foundation/windows/NameValidator.h"
#include "foundation/windows/TimeValidator.h"
#include "foundation/windows/TypedStoreAction.h"
#include "foundation/AgeRangeText.h"
#include "foundation/DateText.h"
#include "foundation/Meets.h"
#include "foundation/Numbers.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/windows/ListChoice.h"
#include "relays/RelayTimes.h"
#include "relays/Relays.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace {

// Order of the grid's six columns, matching the header labels; the Dist cell of each row also
// carries the relay key.
enum AllRelaysColumn { DistColumn, StrokeColumn, TimeColumn, CourseColumn, MeetColumn, DateColumn };

// Role under which a row's Dist cell keeps its relay key, read back by changeMeetName and
// cellEdited.
constexpr int RelayKeyRole = Qt::UserRole + 1;

// A frame of option buttons, the first chosen; ids from 0.
QButtonGroup *relayOptions(QGroupBox *frame, const QStringList &names, const QStringList &captions)
{
    // Group and layout are parented to the frame, which owns them and the buttons.
    auto *group = new QButtonGroup(frame);
    auto *layout = new QVBoxLayout(frame);
    for (int i = 0; i < names.size(); ++i) {
        auto *option = new QRadioButton(captions[i], frame);
        option->setObjectName(names[i]);
        // With the first option checked, checkedId starts at 0, which courseKey, sex and the
        // stroke choice turn into keys.
        option->setChecked(i == 0);
        group->addButton(option, i);
        layout->addWidget(option);
    }
    return group;
}

// The stored time as the grid shows it, in the text that the time cell's reader accepts again.
QString relayTimeText(float stored)
{
    times shown(4000);
    shown.setSingle(stored);
    return shown.getFormatted();
}

QString relayCourseText(qint16 key) { return CellReader::courseText(key); }

// Used by the grid's delegate and by CellReader::read, so a time typed under Add and one typed in
// a cell are read the same way.
const CellColumn RelayTimeColumn{CellKind::Result, QStringLiteral("relay's time")};
const CellColumn RelayCourseColumn{CellKind::Course, QStringLiteral("course")};

// A relay time as typed in "Add" or the grid: a swim time above 0 and below
// NT. Anything else (no number, NT, DQ, a scratch) is said and gives none.
std::optional<float> typedRelayTime(const QString &text)
{
    const CellReader::Read read = CellReader::read(RelayTimeColumn, text);
    // On success the read's time is returned as read; the caller stores it.
    if (read.taken())
        return read.time;
    // The reader's own refusal text is shown; the caller then stores nothing.
    Ui::instance().message(read.refusal);
    return std::nullopt;
}

QStandardItem *lockedCell(const QString &text)
{
    auto *item = new QStandardItem(text);
    // Only the time and course cells stay editable; every other cell is built through this
    // function.
    item->setEditable(false);
    return item;
}

} // namespace

AllRelays::AllRelays(QWidget *parent)
    : UnsavedWork(parent)
{
    setWindowTitle(QStringLiteral("Show all relays"));
    buildWindow();
}

void AllRelays::buildWindow()
{
    m_meets = new QListWidget(this);
    m_meets->setObjectName(QStringLiteral("lsMeets"));
    auto *courseFrame = new QGroupBox(QStringLiteral("Course"), this);
    // Option ids 0, 1 and 2 become course keys 1, 2 and 3 in courseKey: Yds is 1, Scm is 3.
    m_course = relayOptions(courseFrame, {QStringLiteral("op_Course0"), QStringLiteral("op_Course1"), QStringLiteral("op_Course2")},
                            {QStringLiteral("Yds"), QStringLiteral("Lcm"), QStringLiteral("Scm")});
    auto *sexFrame = new QGroupBox(QStringLiteral("Sex"), this);
    // Id 0 is read as F by sex(); id 1 as M.
    m_sex = relayOptions(sexFrame, {QStringLiteral("opF"), QStringLiteral("opM")}, {QStringLiteral("F"), QStringLiteral("M")});
    m_relayAges = new QListWidget(this);
    m_relayAges->setObjectName(QStringLiteral("lsRelayAges"));
    m_ageText = new QLineEdit(this);
    m_ageText->setObjectName(QStringLiteral("txRelayAges"));
    m_ageText->setValidator(new AgeRangeValidator(m_ageText));

    // Six columns, one for each AllRelaysColumn; rows are added only by showRelays.
    m_rows = new QStandardItemModel(0, 6, this);
    m_rows->setHorizontalHeaderLabels({QStringLiteral("Dist"), QStringLiteral("Stroke"), QStringLiteral("Time"),
                                       QStringLiteral("crs"), QStringLiteral("Meet"), QStringLiteral("Date")});
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("relayGrid"));
    m_grid->setModel(m_rows);
    // Only the Time and Course columns get an editor tied to a cell kind.
    CellKindDelegate::declare(*m_grid, TimeColumn, RelayTimeColumn);
    CellKindDelegate::declare(*m_grid, CourseColumn, RelayCourseColumn);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setStretchLastSection(true);

    auto *addFrame = new QGroupBox(QStringLiteral("Add new Relay"), this);
    m_distances = new QListWidget(addFrame);
    m_distances->setObjectName(QStringLiteral("lsDist"));
    // These texts are read back as numbers by stroke::distanceValue in addRelay.
    m_distances->addItems({QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("400"), QStringLiteral("800")});
    auto *strokeFrame = new QGroupBox(addFrame);
    // Id 0 (free) becomes stroke key 6 and id 1 (medley) stroke key 7 in addRelay.
    m_stroke = relayOptions(strokeFrame, {QStringLiteral("opFree"), QStringLiteral("Option1")},
                            {QStringLiteral("Free relay"), QStringLiteral("Medley relay")});
    m_time = new QLineEdit(addFrame);
    m_time->setObjectName(QStringLiteral("txTime"));
    m_time->setValidator(new TimeValidator(m_time));
    m_name = new QLineEdit(QStringLiteral("A"), addFrame);
    m_name->setObjectName(QStringLiteral("txRlaName"));
    // The validator hangs on the box and is found again through NameValidator::of when a relay is
    // added.
    new NameValidator(m_name, QStringLiteral("relay name"), false);
    auto *add = new QPushButton(QStringLiteral("&Add"), addFrame);
    add->setObjectName(QStringLiteral("AddRelay"));
    auto *addLayout = new QGridLayout(addFrame);
    addLayout->addWidget(m_distances, 0, 0, 4, 1);
    addLayout->addWidget(strokeFrame, 0, 1, 1, 2);
    addLayout->addWidget(new QLabel(QStringLiteral("Time"), addFrame), 1, 1);
    addLayout->addWidget(m_time, 1, 2);
    addLayout->addWidget(new QLabel(QStringLiteral("Relay name"), addFrame), 2, 1);
    addLayout->addWidget(m_name, 2, 2);
    addLayout->addWidget(add, 3, 2);

    auto *change = new QPushButton(QStringLiteral("&Change meet name"), this);
    change->setObjectName(QStringLiteral("ChangeMeetName"));
    change->setToolTip(QStringLiteral("Change meet name stored for selected relay"));
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closit"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Meet name"), this), 0, 0);
    layout->addWidget(m_meets, 1, 0, 3, 1);
    layout->addWidget(courseFrame, 1, 1);
    layout->addWidget(sexFrame, 1, 2);
    layout->addWidget(m_relayAges, 1, 3);
    layout->addWidget(m_ageText, 2, 3);
    layout->addWidget(m_grid, 4, 0, 1, 4);
    layout->addWidget(addFrame, 5, 0, 1, 2);
    layout->addWidget(change, 5, 2, Qt::AlignTop);
    layout->addWidget(close, 5, 3, Qt::AlignTop | Qt::AlignRight);
    // A larger window gives the grid most of its room and the meet and age
    // lists the rest.
    layout->setRowStretch(1, 1);
    layout->setRowStretch(4, 2);
    layout->setColumnStretch(0, 1);
    resize(760, 620);

    const QString relaysWork = QStringLiteral("read or change the relays");
    // Clicking an age line fills the age box as well as the grid, so the group of the next relay
    // to add follows the list.
    ListChoice::connect(m_relayAges, this, GuardedSlot(relaysWork, [this] { ageClicked(); }));
    connect(m_course, &QButtonGroup::idClicked, this, GuardedSlot(relaysWork, [this] { showRelays(); }));
    connect(m_sex, &QButtonGroup::idClicked, this, GuardedSlot(relaysWork, [this] { showRelays(); }));
    // Add goes only through this action, which calls addRelay; ownWork asks it whether a typed
    // time is still pending.
    m_typed = new TypedStoreAction(*m_time, *add, [this] { return addRelay(); });
    WindowAction::on(change, this, GuardedSlot(relaysWork, [this] { changeMeetName(); }));
    closesAsking(close);
    // Enter in a box stores nothing by itself: no button is pressed by it.
    for (QPushButton *button : {add, change, close})
        button->setAutoDefault(false);
    // A cell typed in the grid is stored as it is left.
    holdsNoWork(*m_grid);
    // Only edits made after the rows are built get through: cellEdited returns at once while
    // m_filling is set.
    connect(m_rows, &QStandardItemModel::itemChanged, this,
            GuardedSlot(relaysWork, [this](QStandardItem *item) { cellEdited(item); }));
}

QString AllRelays::ownWork() const
{
    // Nothing to ask about when the time box is blank or the action holds no unstored time.
    if (m_time->text().trimmed().isEmpty() || !m_typed->pending())
        return {};
    // The \r splits the message into its statement and its question.
    return QStringLiteral("The relay time typed in Show all relays has not been added.\rClose the window without adding it?");
}

void AllRelays::setDB(Database *db)
{
    m_db = db;
    // A null database leaves both lists empty: fillLists clears them before it checks.
    CommandGuard::run(QStringLiteral("read or change the relays"), [this] { fillLists(); });
}

void AllRelays::fillLists()
{
    // Ages first: fillAges clears its list and m_ages even when there is no database.
    fillAges();
    m_meets->clear();
    if (!m_db)
        return;
    Meets meets;
    meets.setDB(*m_db);
    for (meets.openSorted(); !meets.eof(); meets.moveNext()) {
        // Each line is the meet name followed by its short date, with the meet key as item data
        // for KeptNumber::of.
        auto *line = new QListWidgetItem(meets.Meetname() + DateText::shortDate(meets.MeetDate()), m_meets);
        line->setData(Qt::UserRole, meets.getMeetKey());
    }
}

void AllRelays::fillAges()
{
    m_relayAges->clear();
    // m_ages and the list's rows are kept in step: row i of the list is m_ages[i], which
    // showRelays and relayAges rely on.
    m_ages.clear();
    if (!m_db)
        return;
    Relays relays;
    relays.setDB(*m_db);
    m_ages = relays.getRelayAges();
    for (AgeGroup &group : m_ages)
        m_relayAges->addItem(group.AgeString());
}

void AllRelays::showAdded(const AgeGroup &ages)
{
    // Refilled because the relay just stored may have brought a new age group into the list.
    CommandGuard::run(QStringLiteral("read or change the relays"), [this] { fillAges(); });
    for (int row = 0; row < m_ages.size(); ++row) {
        // A group is matched by its min and max ages; when none matches, no row is current and
        // showRelays leaves the grid as it was.
        if (m_ages[row].minage() == ages.minage() && m_ages[row].maxage() == ages.maxage()) {
            m_relayAges->setCurrentRow(row);
            m_ageText->setText(m_relayAges->item(row)->text());
            break;
        }
    }
    showRelays();
    workKept();
}

// Checked id 0 to 2 plus one: Lcm, id 1, gives course key 2.
qint16 AllRelays::courseKey() const { return qint16(m_course->checkedId() + 1); }

// Any id but 0, as when nothing is checked, reads as M.
QString AllRelays::sex() const { return m_sex->checkedId() == 0 ? QStringLiteral("F") : QStringLiteral("M"); }

void AllRelays::ageClicked()
{
    if (QListWidgetItem *line = m_relayAges->currentItem())
        m_ageText->setText(line->text());
    showRelays();
}

void AllRelays::showRelays()
{
    const int age = m_relayAges->currentRow();
    // currentRow is -1 with no age line chosen; the bound on m_ages keeps the index valid if the
    // list and m_ages ever differ in size.
    if (!m_db || age < 0 || age >= m_ages.size())
        return;
    m_shownAge = age;
    const AgeGroup &group = m_ages[age];
    // Read whole before the grid is touched: a failed read leaves the rows
    // shown, and the cells typed afterwards are stored.
    const auto swims = RelayTimes::swims(*m_db, group.minage(), group.maxage(), sex(), courseKey());
    // Raised while the rows are rebuilt so that cellEdited stores none of the model's own changes.
    m_filling = true;
    m_rows->removeRows(0, m_rows->rowCount());
    for (const RelayTimes::Swim &swim : swims) {
        // The distance text is trimmed because Numbers::str may pad it; the time and course cells
        // are the two left editable.
        QList<QStandardItem *> row{lockedCell(Numbers::str(int(swim.distance)).trimmed()), lockedCell(swim.strokeName),
                                   new QStandardItem(relayTimeText(swim.time)), new QStandardItem(relayCourseText(swim.courseKey)),
                                   lockedCell(swim.meetName), lockedCell(DateText::shortDate(swim.meetDate))};
        // The key sits on the Dist cell, which the row-based lookups read whatever cell was
        // clicked or edited.
        row[0]->setData(swim.relayKey, RelayKeyRole);
        m_rows->appendRow(row);
    }
    m_filling = false;
}

bool AllRelays::addRelay()
{
    QListWidgetItem *meetLine = m_meets->currentItem();
    // Checks run in this order: database, age group, meet, time, name, distance; the first one
    // that fails says why and returns false, so nothing is stored.
    if (!m_db) {
        Ui::instance().message(QStringLiteral("No database is open."));
        return false;
    }
    const std::optional<AgeGroup> ages = relayAges();
    if (!ages)
        return false;
    if (!meetLine) {
        Ui::instance().message(QStringLiteral("Choose the meet of the relay first."));
        return false;
    }
    const std::optional<float> time = typedRelayTime(m_time->text());
    if (!time)
        return false;
    if (const QString refusal = NameValidator::of(*m_name)->refusal(m_name->text()); !refusal.isEmpty()) {
        Ui::instance().message(refusal);
        // Focus goes back to the name box so the refused name can be retyped at once.
        m_name->setFocus();
        return false;
    }
    // A relay swims a distance: one without is none the times can be held to.
    QListWidgetItem *distanceLine = m_distances->currentItem();
    // No line chosen, or a line whose text is no number, gives no distance.
    const std::optional<qint16> distance = distanceLine ? stroke::distanceValue(distanceLine->text()) : std::nullopt;
    if (!distance || *distance <= 0) {
        Ui::instance().message(QStringLiteral("Choose the relay's distance first. The relay was not added."));
        m_distances->setFocus();
        return false;
    }
    // Free relay (id 0) is stroke key 6; medley relay is 7.
    const qint16 strokeKey = m_stroke->checkedId() == 0 ? 6 : 7;
    bool added = false;
    // added is set only once AddRelay returns inside the guarded run, so a run that stops early
    // leaves it false and only refreshes the grid.
    CommandGuard::run(QStringLiteral("read or change the relays"), [&] {
        Relays relays;
        relays.setDB(*m_db);
        relays.AddRelay(NameValidator::read(m_name->text()), ages->minage(), ages->maxage(), ages->isSenior(), sex(), courseKey(), strokeKey,
                        *distance, *time, KeptNumber::of(meetLine));
        added = true;
    });
    if (added)
        showAdded(*ages);
    else
        showRelays();
    return added;
}

std::optional<AgeGroup> AllRelays::relayAges() const
{
    const QString typed = m_ageText->text();
    // Both counts bound the loop; texts are compared trimmed, so typing "Senior" picks the "
    // Senior " line.
    for (int row = 0; row < m_relayAges->count() && row < m_ages.size(); ++row)
        if (m_relayAges->item(row)->text().trimmed() == typed.trimmed())
            return m_ages[row];
    // Text matching no line must read as an age range, or the refusal is shown with a pointer to
    // the list.
    const std::optional<AgeRangeText::Range> range = AgeRangeText::value(typed);
    if (!range) {
        Ui::instance().message(AgeRangeText::refusal(typed)
                               + QStringLiteral(" Or choose an age group from the list. The relay was not added."));
        return std::nullopt;
    }
    // A group made from typed ages carries only its min and max age.
    AgeGroup ages;
    ages.setMinage(range->minage);
    ages.setMaxage(range->maxage);
    return ages;
}

void AllRelays::changeMeetName()
{
    QListWidgetItem *meetLine = m_meets->currentItem();
    // The grid's current index gives the row; the key is read from that row's Dist cell whatever
    // column is current.
    const QModelIndex current = m_grid->currentIndex();
    if (!m_db || !meetLine || !current.isValid()) {
        Ui::instance().message(QStringLiteral("Choose a relay in the list and the meet to move it to."));
        return;
    }
    const qint32 relayKey = KeptNumber::of(m_rows->index(current.row(), DistColumn), RelayKeyRole);
    // The grid is refilled so the row shows the meet it now belongs to.
    RelayTimes::setMeet(*m_db, relayKey, KeptNumber::of(meetLine));
    showRelays();
}

void AllRelays::cellEdited(QStandardItem *item)
{
    // Also guards against the refill in showRelays and edits made with no database open.
    if (m_filling || !m_db)
        return;
    const qint32 relayKey = KeptNumber::of(m_rows->index(item->row(), DistColumn), RelayKeyRole);
    // What the cell shows, read as the text it is (QStandardItem::text would convert the variant).
    const QString text = item->data(Qt::DisplayRole).toString().trimmed();
    CommandGuard::run(QStringLiteral("read or change the relays"), [&] {
        // Only the Time and Course columns can be edited, so no other column reaches this point.
        if (item->column() == TimeColumn) {
            // A refused time stores nothing; the queued refill below puts the stored time back in
            // the cell.
            if (const std::optional<float> time = typedRelayTime(text))
                RelayTimes::setTime(*m_db, relayKey, *time);
        } else if (item->column() == CourseColumn) {
            const CellReader::Read read = CellReader::read(RelayCourseColumn, text);
            if (!read.taken())
                Ui::instance().message(read.refusal);
            else
                RelayTimes::setCourse(*m_db, relayKey, read.courseKey);
        }
    });
    // Shown again as stored, in its place of the order.
    QMetaObject::invokeMethod(this, GuardedSlot(QStringLiteral("read or change the relays"), [this] { showRelays(); }),
                              Qt::QueuedConnection);
}


#include "moc_AllRelays.cpp"

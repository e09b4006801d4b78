#include "history/windows/EnterResults.h"

#include "foundation/windows/DistanceValidator.h"
#include "foundation/windows/TimeValidator.h"
#include "history/HandEntry.h"
#include "history/windows/HistoryControls.h"
#include "history/windows/SwimStoreAction.h"
#include "history/windows/newMeet.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseChanges.h"
#include "platform/db/DbError.h"
#include "platform/windows/ListChoice.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

EnterResults::EnterResults(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("EnterResults"));
    setWindowTitle(QStringLiteral("Enter meet results"));
    auto *grid = new QGridLayout(this);

    grid->addWidget(new QLabel(QStringLiteral("Select meet"), this), 0, 0);
    m_meets = new QListWidget(this);
    m_meets->setObjectName(QStringLiteral("mtList"));
    m_meets->setToolTip(QStringLiteral("Select meet to use for results"));
    grid->addWidget(m_meets, 1, 0, 3, 1);

    m_times = new QTableWidget(0, 3, this);
    m_times->setObjectName(QStringLiteral("meetTimes"));
    m_times->setHorizontalHeaderLabels({QStringLiteral("Dist"), QStringLiteral("Stroke"), QStringLiteral("Time")});
    m_times->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_times->verticalHeader()->hide();
    m_times->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->addWidget(m_times, 1, 1, 3, 1);

    auto *distanceBox = new QVBoxLayout;
    distanceBox->addWidget(new QLabel(QStringLiteral("Distance"), this));
    m_distance = new QLineEdit(this);
    m_distance->setObjectName(QStringLiteral("txDist"));
    m_distance->setValidator(new DistanceValidator(m_distance));
    m_distance->setToolTip(QStringLiteral("type in distance, or..."));
    distanceBox->addWidget(m_distance);
    m_distances = new QListWidget(this);
    m_distances->setObjectName(QStringLiteral("lsDist"));
    m_distances->setToolTip(QStringLiteral("click on distance"));
    m_distances->addItems(historyDistances());
    distanceBox->addWidget(m_distances);
    m_distance->setMaximumWidth(90);
    m_distances->setMaximumWidth(90);
    grid->addLayout(distanceBox, 1, 2, 3, 1);
    // A larger window widens the meet list too, so long meet names show whole.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);

    grid->addWidget(historyOptionFrame(QStringLiteral("Strokes"), {"Free", "Back", "Breast", "Fly", "IM"},
                                       QStringLiteral("Opstroke"), m_strokes, this),
                    1, 3);
    QGroupBox *courseFrame = historyOptionFrame(QStringLiteral("Course"), {"yds", "lcm", "scm"},
                                                QStringLiteral("Opcourse"), m_courses, this);
    courseFrame->setToolTip(QStringLiteral("Seelct course"));
    // The course only shows the meet's: a swim always carries its meet's course.
    courseFrame->setEnabled(false);
    grid->addWidget(courseFrame, 2, 3);

    auto *timeBox = new QVBoxLayout;
    timeBox->addWidget(new QLabel(QStringLiteral("Enter time"), this));
    m_time = new QLineEdit(this);
    m_time->setObjectName(QStringLiteral("txTime"));
    m_time->setValidator(new TimeValidator(m_time));
    m_time->setToolTip(QStringLiteral("Enter time "));
    timeBox->addWidget(m_time);
    m_add = new QPushButton(QStringLiteral("Add Time"), this);
    m_add->setObjectName(QStringLiteral("AddTime"));
    m_add->setToolTip(QStringLiteral("Add time to list"));
    timeBox->addWidget(m_add);
    timeBox->addStretch();
    grid->addLayout(timeBox, 3, 3);
    grid->setRowStretch(3, 1);

    auto *buttons = new QHBoxLayout;
    auto *newMeetButton = new QPushButton(QStringLiteral("&Add new meet"), this);
    newMeetButton->setObjectName(QStringLiteral("addNew"));
    newMeetButton->setToolTip(QStringLiteral("Enter new meet date and description"));
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closit"));
    close->setToolTip(QStringLiteral("Close results screen"));
    buttons->addWidget(newMeetButton);
    buttons->addStretch();
    buttons->addWidget(close);
    grid->addLayout(buttons, 4, 0, 1, 4);
    resize(760, 420);

    m_swim = new SwimStoreAction(this, {m_distance, m_strokes, m_time, m_add}, QStringLiteral("Enter meet results"));
    m_swim->setOnStored([this] { swimStored(); });
    WindowAction::onChoice(m_meets, &QListWidget::currentRowChanged, this,
            GuardedSlot(QStringLiteral("read the meet's times"), [this] { meetChosen(); }));
    ListChoice::connect(m_distances, this, GuardedSlot(QStringLiteral("choose the distance"), [this] { distanceChosen(); }));
    for (QRadioButton *button : m_strokes)
        WindowAction::on(button, m_time, &QLineEdit::clear);
    WindowAction::on(newMeetButton, this, GuardedSlot(QStringLiteral("add the meet"), [this] { addMeet(); }));
    closesAsking(close);
}

EnterResults::~EnterResults() = default;

QString EnterResults::ownWork() const
{
    return m_swim->unstoredTime();
}

// Close only hides the window: a time let go must not be back, Add on, at
// the next showing.
void EnterResults::leave()
{
    m_swim->dropUnstored();
    // What else was typed stays in its box, let go as work.
    workKept();
    UnsavedWork::leave();
}

void EnterResults::setDB(Database &db)
{
    if (m_db == &db && m_entry)
        return;
    m_db = &db;
    m_entry = std::make_unique<HandEntry>(db);
    m_swim->setEntry(m_entry.get(), m_kidKey);
    m_meetKey = 0;
    m_swim->setMeet(0);
    m_madeHere.clear();
    fillMeetList();
    m_distances->setCurrentRow(1);
    distanceChosen();
    disconnect(m_following);
    m_following = db.changes().follow(this, GuardedSlot(QStringLiteral("read the meets again"), [this] {
        if (m_db->isOpen())
            followMeets();
    }));
}

void EnterResults::followMeets()
{
    fillMeetList();
    if (const int row = rowOf(m_meetKey); row >= 0) {
        {
            const QSignalBlocker quiet(m_meets);
            m_meets->setCurrentRow(row);
        }
        meetChosen();
        return;
    }
    // The meet chosen is gone: no time can be added to it.
    m_meetKey = 0;
    m_swim->setMeet(0);
    showTimes();
}

void EnterResults::setKid(qint32 kidKey, const QString &name)
{
    const bool another = kidKey != m_kidKey;
    m_kidKey = kidKey;
    setWindowTitle(QStringLiteral("Enter results for: ") + name);
    if (m_entry)
        m_swim->setEntry(m_entry.get(), m_kidKey);
    showTimes();
    // The last swimmer's typing went with her.
    if (another)
        workKept();
}

void EnterResults::fillMeetList()
{
    const QSignalBlocker quiet(m_meets);
    m_meets->clear();
    const QList<HandEntry::MeetEntry> entries = [this] {
        const WaitCursor wait;
        return m_entry->meetList(m_madeHere);
    }();
    for (const HandEntry::MeetEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.text);
        item->setData(Qt::UserRole, entry.meetKey);
        m_meets->addItem(item);
    }
}

void EnterResults::distanceChosen()
{
    if (QListWidgetItem *item = m_distances->currentItem())
        m_distance->setText(item->text());
    m_time->clear();
}

void EnterResults::meetChosen()
{
    const QListWidgetItem *item = m_meets->currentItem();
    if (item == nullptr || !m_entry)
        return;
    m_meetKey = KeptNumber::of(item);
    m_swim->setMeet(m_meetKey);
    const qint16 courseKey = m_entry->meetCourse(m_meetKey);
    historyCheckCourse(m_courses, courseKey);
    showTimes();
}

void EnterResults::showTimes()
{
    m_times->setRowCount(0);
    if (!m_entry || m_meetKey == 0)
        return;
    for (const HandEntry::SwimRow &swim : m_entry->meetTimes(m_kidKey, m_meetKey))
        historyAppendRow(m_times, {QString::number(swim.distance), swim.strokeName, swim.time});
}

void EnterResults::swimStored()
{
    // The next distance is chosen next.
    m_distances->setFocus();
    workKept();
    showTimes();
}

void EnterResults::addMeet()
{
    if (!m_entry)
        return;
    if (m_newMeet == nullptr) {
        m_newMeet = new newMeet(m_db->tableDef(QStringLiteral("Meets")), this);
        // Asked about only when the meet stored can be chosen in the list.
        m_newMeet->setStoredCheck([this](const QString &name, const QDate &date) {
            const std::optional<qint32> stored = m_entry ? m_entry->storedMeet(name, date) : std::nullopt;
            return stored && rowOf(*stored) >= 0;
        });
    }
    // Closed by its title bar, the form's earlier Create must not add the meet again.
    if (m_newMeet->exec() != QDialog::Accepted || !m_newMeet->isOK())
        return;
    // A meet stored with no swims (made by billing) is not listed: it is the
    // one chosen, not made twice.
    const std::optional<qint32> stored = m_entry->storedMeet(m_newMeet->getMeetName(), m_newMeet->getMeetDate());
    if (stored && rowOf(*stored) < 0) {
        m_meetKey = *stored;
        Ui::instance().message(QStringLiteral("A meet with this name and date is already stored, with no swims yet. "
                                              "It is chosen in the list as stored, with its own location and course."),
                               QStringLiteral("Add new meet"));
    } else {
        m_meetKey = m_entry->addMeet(m_newMeet->getMeetName(), m_newMeet->getMeetLocation(), m_newMeet->getMeetDate(),
                                     m_newMeet->getCourseKey());
    }
    m_madeHere.append(m_meetKey);
    // As every follower of the commit will list it: at the end, chosen.
    followMeets();
}

int EnterResults::rowOf(qint32 meetKey) const
{
    for (int row = 0; row < m_meets->count(); ++row) {
        if (KeptNumber::of(m_meets->item(row)) == meetKey)
            return row;
    }
    return -1;
}

#include "moc_EnterResults.cpp"

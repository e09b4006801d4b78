/*
 * Shows one swimmer's imported meets and the swims at the chosen one, and lets a time be added or
 * deleted. setDB and setKidkey come first: setKidkey opens a HandEntry and fills the meet list,
 * and meetChosen does nothing until that entry exists. Choosing a meet passes its key to the
 * SwimStoreAction and reads its swims into the grid; storing or deleting a swim reads the grid
 * again. The unsaved work is the time typed but not stored, as the SwimStoreAction reports it.
 */
#include "history/windows/showMeets.h"

#include "foundation/windows/DistanceValidator.h"
#include "foundation/windows/TimeValidator.h"
#include "history/HandEntry.h"
#include "history/SwimmerMeets.h"
#include "history/windows/HistoryControls.h"
#include "history/windows/SwimStoreAction.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/DbError.h"
#include "roster/kids.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

showMeets::showMeets(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("showMeets"));
    setWindowTitle(QStringLiteral("Times by meet"));
    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns, 1);

    auto *meetColumn = new QVBoxLayout;
    meetColumn->addWidget(new QLabel(QStringLiteral("(Imported meets only- entered meets not included)"), this));
    m_meets = new QListWidget(this);
    m_meets->setObjectName(QStringLiteral("meetList"));
    meetColumn->addWidget(m_meets);
    columns->addLayout(meetColumn, 2);

    m_times = new QTableWidget(0, 4, this);
    m_times->setObjectName(QStringLiteral("meetTimes"));
    m_times->setHorizontalHeaderLabels({QStringLiteral("Dist"), QStringLiteral("Stroke"), QStringLiteral("Time"),
                                        QStringLiteral("split")});
    m_times->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_times->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_times->setSelectionMode(QAbstractItemView::SingleSelection);
    m_times->verticalHeader()->hide();
    m_times->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_times->setToolTip(QStringLiteral("Press Delete to remove the selected time"));
    // The action sits on the grid with a widget shortcut, so Delete removes a time only while the
    // grid has the focus, never while typing in the distance or time box.
    auto *remove = new QAction(QStringLiteral("Delete time"), m_times);
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    m_times->addAction(remove);
    columns->addWidget(m_times, 3);

    auto *optionColumn = new QVBoxLayout;
    QGroupBox *courseFrame =
        historyOptionFrame(QStringLiteral("Course"), {"yds", "lcm", "scm"}, QStringLiteral("Opcourse"), m_courses, this);
    courseFrame->setToolTip(QStringLiteral("Shows the course of the meet you selct, So you can't change them."));
    // A swim always carries its meet's course.
    courseFrame->setEnabled(false);
    optionColumn->addWidget(courseFrame);
    optionColumn->addWidget(historyOptionFrame(QStringLiteral("Strokes"), {"Free", "Back", "Breast", "Fly", "IM"},
                                               QStringLiteral("Opstroke"), m_strokes, this));
    optionColumn->addStretch();
    columns->addLayout(optionColumn);

    auto *addColumn = new QVBoxLayout;
    m_distance = new QLineEdit(this);
    m_distance->setObjectName(QStringLiteral("txDist"));
    m_distance->setValidator(new DistanceValidator(m_distance));
    addColumn->addWidget(m_distance);
    m_distances = new QListWidget(this);
    m_distances->setObjectName(QStringLiteral("lsDist"));
    m_distances->addItems(historyDistances());
    addColumn->addWidget(m_distances, 1);
    addColumn->addWidget(new QLabel(QStringLiteral("Enter time"), this));
    m_time = new QLineEdit(this);
    m_time->setObjectName(QStringLiteral("txTime"));
    m_time->setValidator(new TimeValidator(m_time));
    addColumn->addWidget(m_time);
    m_add = new QPushButton(QStringLiteral("&Add Time"), this);
    m_add->setObjectName(QStringLiteral("AddStroke"));
    addColumn->addWidget(m_add);
    auto *addPanel = new QWidget(this);
    addPanel->setLayout(addColumn);
    addColumn->setContentsMargins(0, 0, 0, 0);
    addPanel->setMaximumWidth(110);
    columns->addWidget(addPanel);

    auto *printFrame = new QGroupBox(QStringLiteral("print courses"), this);
    auto *printRow = new QHBoxLayout(printFrame);
    const char *courseCaptions[] = {"yds", "lcm", "scm"};
    for (int i = 0; i < 3; ++i) {
        m_printCourses[i] = new QCheckBox(QString::fromLatin1(courseCaptions[i]), printFrame);
        m_printCourses[i]->setObjectName(QStringLiteral("prcourse%1").arg(i));
        holdsNoWork(*m_printCourses[i]);
        printRow->addWidget(m_printCourses[i]);
    }
    // Yards alone is checked at first; the three boxes go to the print callback as they stand when
    // Print is pressed.
    m_printCourses[0]->setChecked(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(printFrame);
    m_printButton = new QPushButton(QStringLiteral("&Print all meets"), this);
    m_printButton->setObjectName(QStringLiteral("Printit"));
    m_printButton->setToolTip(QStringLiteral("Print all meet results"));
    // Stays off until setPrintAllMeets supplies a callback.
    m_printButton->setEnabled(false);
    buttons->addWidget(m_printButton);
    buttons->addStretch();
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closit"));
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(900, 460);

    // A meet is chosen when its line is selected, by mouse or keyboard; the
    // line the list makes current on getting the focus chooses nothing.
    WindowAction::onChoice(m_meets, &QListWidget::itemSelectionChanged, this,
            GuardedSlot(QStringLiteral("read the meet's times"), [this] { meetChosen(); }));
    // currentItemChanged can pass no item; the box is then left as typed.
    WindowAction::onChoice(m_distances, &QListWidget::currentItemChanged, this,
            GuardedSlot(QStringLiteral("choose the distance"), [this](QListWidgetItem *item) {
                if (item != nullptr)
                    m_distance->setText(item->text());
            }));
    m_swim = new SwimStoreAction(this, {m_distance, m_strokes, m_time, m_add}, QStringLiteral("Times by meet"));
    // Once a swim is stored the typed time no longer counts as unsaved, and the grid is read again
    // so the new swim shows at once.
    m_swim->setOnStored([this] {
        workKept();
        showSwims();
    });
    WindowAction::on(remove, this, GuardedSlot(QStringLiteral("delete the time"), [this] { deleteSwim(); }));
    WindowAction::on(m_printButton, this, GuardedSlot(QStringLiteral("print the times"), [this] { printAll(); }));
    closesAsking(close);
    // Set after the connection, so the handler copies the second distance into the box the window
    // opens with.
    m_distances->setCurrentRow(1);
}

showMeets::~showMeets() = default;

QString showMeets::ownWork() const
{
    return m_swim->unstoredTime();
}

void showMeets::setDB(Database &db)
{
    m_db = &db;
    // The store action lets go of the entry before it is freed; the next setKidkey makes a new one
    // on this database.
    m_swim->setEntry(nullptr, 0);
    m_entry.reset();
}

void showMeets::setKidkey(qint32 kidKey)
{
    // Worked out before the key is overwritten.
    const bool another = kidKey != m_kidKey;
    m_kidKey = kidKey;
    // Without a database the key is only kept: nothing is read and no work is marked kept.
    if (m_db == nullptr)
        return;
    CommandGuard::run(QStringLiteral("read the swimmer's meets"), [&] {
        kids swimmers;
        swimmers.setDB(*m_db);
        swimmers.openTable();
        setWindowTitle(QStringLiteral("Times by meet for -- ") + swimmers.getName(kidKey));
        // Each call makes a fresh HandEntry on the current database and hands it, with the
        // swimmer's key, to the store action.
        m_entry = std::make_unique<HandEntry>(*m_db);
        m_swim->setEntry(m_entry.get(), kidKey);
        fillMeetList();
    });
    // The last swimmer's typing went with her.
    if (another)
        workKept();
}

void showMeets::setPrintAllMeets(PrintAllMeets print)
{
    m_print = std::move(print);
    m_printButton->setEnabled(bool(m_print));
}

void showMeets::fillMeetList()
{
    // With the list's signals blocked while it is emptied and refilled, meetChosen does not run on
    // a half-built list; afterwards no meet is chosen until the user selects one.
    const QSignalBlocker quiet(m_meets);
    m_meets->clear();
    // Meet key 0 with an empty grid means no meet is chosen, and the store action is told the
    // same.
    m_meetKey = 0;
    m_swim->setMeet(0);
    m_times->setRowCount(0);
    for (const SwimmerMeets::MeetEntry &entry : SwimmerMeets::meetList(*m_db, m_kidKey)) {
        auto *item = new QListWidgetItem(entry.text);
        // The key rides on the item; meetChosen reads it back.
        item->setData(Qt::UserRole, entry.meetKey);
        m_meets->addItem(item);
    }
    showWholeMeetLines();
}

bool showMeets::meetStillListed() const
{
    // Asks the database again rather than the list widget, since the swim just deleted may have
    // been the meet's last.
    for (const SwimmerMeets::MeetEntry &entry : SwimmerMeets::meetList(*m_db, m_kidKey)) {
        if (entry.meetKey == m_meetKey)
            return true;
    }
    return false;
}

void showMeets::showWholeMeetLines()
{
    // Every meet's name and date in view, beside the scroll bar.
    const int lines = m_meets->sizeHintForColumn(0);
    if (lines > 0)
        m_meets->setMinimumWidth(lines + 2 * m_meets->frameWidth()
                                 + m_meets->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
}

void showMeets::meetChosen()
{
    const QList<QListWidgetItem *> chosen = m_meets->selectedItems();
    // With no selection, or no swimmer loaded yet, the grid and the course buttons stay as they
    // are.
    if (chosen.isEmpty() || !m_entry)
        return;
    m_meetKey = KeptNumber::of(chosen.first());
    m_swim->setMeet(m_meetKey);
    // The course comes from the meet itself, so the disabled course frame shows what an added swim
    // will carry.
    const qint16 courseKey = m_entry->meetCourse(m_meetKey);
    historyCheckCourse(m_courses, courseKey);
    showSwims();
}

void showMeets::showSwims()
{
    m_times->setRowCount(0);
    for (const SwimmerMeets::Swim &swim : SwimmerMeets::swims(*m_db, m_kidKey, m_meetKey)) {
        historyAppendRow(m_times, {QString::number(swim.distance), SwimmerMeets::strokeText(swim.strokeKey),
                                   SwimmerMeets::storedTime(swim.time), swim.split ? QStringLiteral("split") : QString()});
        // Column 0 carries the event key that deleteSwim deletes by.
        m_times->item(m_times->rowCount() - 1, 0)->setData(Qt::UserRole, swim.eventKey);
        // The grid shows the stored number; the question, the time read.
        m_times->item(m_times->rowCount() - 1, 2)->setData(Qt::UserRole, SwimmerMeets::readTime(swim.time));
    }
}

void showMeets::deleteSwim()
{
    // currentRow is -1 when no row is current; without a database nothing can be deleted.
    const int row = m_times->currentRow();
    if (row < 0 || m_db == nullptr)
        return;
    // The question names distance, stroke and the time as read, as in "Delete the time 100 Free
    // ... and its splits?".
    const QString swim = m_times->item(row, 0)->text() + u' ' + m_times->item(row, 1)->text() + u' '
                         + m_times->item(row, 2)->data(Qt::UserRole).toString();
    // showSwims writes "split" in the fourth column only for splits and leaves it empty otherwise.
    const bool split = !m_times->item(row, 3)->text().isEmpty();
    const qint32 key = KeptNumber::of(m_times->item(row, 0));
    // Splits are named only when the swim has some.
    const QString what = split                                    ? QStringLiteral(" (a split)?")
                         : SwimmerMeets::splitCount(*m_db, key) > 0 ? QStringLiteral(" and its splits?")
                                                                    : QStringLiteral("?");
    // No is the default, so Return keeps the time.
    if (!Ui::instance().question(QStringLiteral("Delete the time ") + swim + what,
                                 QStringLiteral("Delete time"), Ui::DefaultNo))
        return;
    SwimmerMeets::deleteSwim(*m_db, key);
    // While the meet is still listed only its grid is read again, and it stays selected.
    if (meetStillListed())
        showSwims();
    else
        fillMeetList(); // the meet's last swim went, and the meet with it
}

void showMeets::printAll()
{
    // The button is off without a callback, but the slot checks as well.
    if (!m_print)
        return;
    const WaitCursor wait;
    // Passed in the order PrintAllMeets takes them: yards, long-course metres, short-course
    // metres.
    m_print(m_kidKey, m_printCourses[0]->isChecked(), m_printCourses[1]->isChecked(), m_printCourses[2]->isChecked());
}

#include "moc_showMeets.cpp"

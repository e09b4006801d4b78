/*
 * Edits a time-standards database one view at a time. On first show it asks for a file, reads the
 * class keys in order as the grid's columns after the two fixed ones, and lists the stored age
 * ranges. A view is an age range, a sex and a course. loadView first stores pending edits, then
 * reads the matching Times rows into m_view (one row per stroke and distance, one cell per class)
 * and fillGrid shows them. acceptEdit keeps valid typed cuts in m_view, and saveView writes only
 * the edited cells in one transaction. insertEvent adds zero-time rows for both sexes and every
 * class that are not already stored.
 */
#include "meets/windows/TimeStdEditor.h"

#include "foundation/CellReader.h"
#include "foundation/windows/CellKindDelegate.h"

#include "foundation/windows/DistanceValidator.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/Numbers.h"
#include "foundation/course.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "meets/AgeGroup.h"
#include "meets/CutTimes.h"
#include "meets/TimeStandards.h"
#include "meets/windows/MeetForm.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/WindowAction.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace {

// Distance and stroke name fill grid columns 0 and 1, so class n of m_classKeys sits in grid
// column n + 2.
constexpr int EditorFixedColumns = 2;
// Every class column holds cuts: a swim time, or NT for none.
const CellColumn TimeStdCutColumn{CellKind::Time, QStringLiteral("cut")};

// The time as stored ("+" keeps whatever the file holds a number), for the
// cut's field to judge.
const QString StandardsViewQuery = QStringLiteral(
    "SELECT Times.TimeKey, Times.Distance, Strokes.strokeName, +Times.Time AS StoredTime, Times.ClassKey, "
    "Times.StrokeKey "
    "FROM ((Times INNER JOIN TimeClass ON Times.ClassKey = TimeClass.ClassKey) "
    "INNER JOIN Strokes ON Times.StrokeKey = Strokes.strokeKey) "
    "INNER JOIN Course ON Times.CourseKey = Course.courseKey "
    "WHERE Times.Minage = ? AND Times.Maxage = ? AND Times.Sex = ? AND Times.CourseKey = ? "
    "ORDER BY TimeClass.ClassKey, Times.StrokeKey, Times.Distance, Times.TimeKey");

// Formats a stored single-precision time through times. Cuts that are none are passed in as 0.
QString standardTimeText(float value)
{
    times time;
    time.setSingle(value);
    return time.getFormatted();
}

// A message names at most this many cuts that are none.
constexpr int ImpossibleCutsShown = 10;

} // namespace

TimeStdEditor::TimeStdEditor(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("TimeStdEditor"));
    setWindowTitle(QStringLiteral("Edit time standards"));
    buildForm();
}

TimeStdEditor::~TimeStdEditor() = default;

void TimeStdEditor::buildForm()
{
    using C = FormControls;
    FormGeometry::setUpForm(this, 9600, 5640);
    m_grid = FormGeometry::named(new QTableWidget(this), "tGrid", 120, 120, 6135, 5295);
    m_grid->verticalHeader()->setVisible(false);
    // Every column as wide as its values and head ("1650", "Breast",
    // "11:35.00") in the font the screen gives the grid, whenever that comes.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ageList = C::listBox(this, "ageList", 6360, 120, 1455, 1575);
    QGroupBox *sex = MeetForm::frame(this, QStringLiteral("Sex"), 7920, 120, 1575, 795);
    m_fsex = FormGeometry::named(new QRadioButton(QStringLiteral("F"), sex), "Fsex", 120, 240, 615, 255);
    m_msex = FormGeometry::named(new QRadioButton(QStringLiteral("M"), sex), "MSex", 840, 240, 615, 255);
    m_fsex->setChecked(true);
    QGroupBox *courseFrame = MeetForm::frame(this, QStringLiteral("Course"), 7920, 960, 1575, 1095);
    const QString courses[] = {QStringLiteral("Yds"), QStringLiteral("Lcm"), QStringLiteral("Scm")};
    // The option at index i stands for courseKey i + 1 in readViewChoice: Yds 1, Lcm 2, Scm 3.
    for (int i = 0; i < 3; ++i)
        m_opCourse[std::size_t(i)] = MeetForm::option(courseFrame, QStringLiteral("opCourse"), i, courses[i], 120, 240 + i * 255, 1335, 255);
    m_opCourse[0]->setChecked(true);
    QGroupBox *insertFrame = MeetForm::frame(this, QStringLiteral("Insert new stroke/dist"), 6360, 2160, 3135, 2175);
    const QString strokes[] = {QStringLiteral("Free"), QStringLiteral("Back"), QStringLiteral("Breast"),
                               QStringLiteral("Fly"), QStringLiteral("IM")};
    // The option at index i stands for strokeKey i + 1 in insertEvent.
    for (int i = 0; i < 5; ++i)
        m_opStroke[std::size_t(i)] = MeetForm::option(insertFrame, QStringLiteral("opStroke"), i, strokes[i], 120, 240 + i * 255, 1335, 255);
    m_opStroke[0]->setChecked(true);
    FormGeometry::named(new QLabel(QStringLiteral("Distance"), insertFrame), "Label1", 1560, 240, 1095, 255);
    m_txDist = C::textBox(insertFrame, "txDist", 1560, 510, 1095, 315);
    m_txDist->setValidator(new DistanceValidator(m_txDist));
    m_txDist->setText(QStringLiteral("25"));
    QPushButton *insert = C::button(insertFrame, "Insertit", QStringLiteral("&Insert"), 1560, 1560, 1095, 375);
    insert->setToolTip(QStringLiteral("Insert this dist and stroke for both sexes this age and course"));
    QPushButton *save = C::button(this, "Saveit", QStringLiteral("&Save"), 6360, 4920, 1455, 495);
    save->setToolTip(QStringLiteral("Save changes to time standards"));
    QPushButton *close = C::button(this, "Closit", QStringLiteral("Close"), 8040, 4920, 1455, 495);

    // The times grid takes the room of a larger window; the choices stay
    // beside it.
    using Share = FormGrowth::Share;
    constexpr int Far = 100000;
    auto *growth = new FormGrowth(this);
    // Everything in the band right of x 6300 and above y 4800 moves right as the window widens:
    // the age list and the sex, course and insert frames. Save and Close move both right and down.
    growth->followArea(this, QRect(6300, 0, Far, 4800), Share{.moveX = 1});
    growth->follow(m_grid, Share{.growX = 1, .growY = 1});
    growth->follow(save, Share{.moveX = 1, .moveY = 1});
    growth->follow(close, Share{.moveX = 1, .moveY = 1});
    close->setToolTip(QStringLiteral("Exit without mking changes"));

    // One slot serves the age list and all five option buttons. Every change of view goes through
    // loadView, which stores the previous view's edits first.
    const GuardedSlot viewChanged(QStringLiteral("show the time standards"), [this] { loadView(); });
    ListChoice::connect(m_ageList, this, viewChanged);
    for (QRadioButton *option : {m_fsex, m_msex, m_opCourse[0], m_opCourse[1], m_opCourse[2]})
        WindowAction::on(option, this, viewChanged);
    // cellChanged also fires when code sets a cell's text. fillGrid and acceptEdit's restore block
    // the grid's signals, so only typed edits reach acceptEdit.
    connect(m_grid, &QTableWidget::cellChanged, this,
            GuardedSlot(QStringLiteral("take the time"), [this](int row, int column) { acceptEdit(row, column); }));
    WindowAction::on(insert, this, GuardedSlot(QStringLiteral("insert the event"), [this] { insertEvent(); }));
    // The edits are stored before accept closes the dialog.
    WindowAction::on(save, this, GuardedSlot(QStringLiteral("save the time standards"), [this] {
        saveView();
        accept();
    }));
    closesAsking(close);
}

QString TimeStdEditor::ownWork() const
{
    if (!m_changed)
        return {};
    return QStringLiteral("The times changed in this view have not been saved.\rClose the window and drop them?");
}

void TimeStdEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The file is chosen once, on the first show only, and any failure is reported under the named
    // command.
    if (!m_loaded) {
        m_loaded = true;
        CommandGuard::run(QStringLiteral("open the time standards"), [this] { load(); });
    }
}

void TimeStdEditor::load()
{
    // A cancelled choice leaves m_db null. loadView and saveView then do nothing, and insertEvent
    // tells the user.
    const QString path = MeetForm::chooseStandardsFile(QStringLiteral("Time standards|Times*.mdb"));
    if (path.isEmpty())
        return;
    // Checked as a time-standards file before it is edited.
    TimeStandards standards;
    standards.setFile(path);
    m_classNames = standards.classNames();
    auto db = std::make_unique<Database>();
    db->open(path);
    // m_db is replaced only after the file passed the TimeStandards check and opened.
    m_db = std::move(db);
    // Class keys in ascending order give the class columns: view cell n belongs to m_classKeys[n].
    // The heads come from m_classNames.
    m_classKeys.clear();
    const auto classes = m_db->openRecordset(QStringLiteral("SELECT ClassKey FROM TimeClass ORDER BY ClassKey"),
                                             RecordsetType::Snapshot);
    for (; !classes->eof(); classes->moveNext())
        m_classKeys.push_back(classes->wholeValue(0));
    const auto ranges = m_db->openRecordset(
        QStringLiteral("SELECT Times.MinAge, Times.Maxage FROM Times GROUP BY Times.MinAge, Times.Maxage"),
        RecordsetType::Snapshot);
    // Each distinct age pair is listed as "min-max", for example "9-10"; readViewChoice parses it
    // back through CutTimes::readRange.
    for (; !ranges->eof(); ranges->moveNext())
        m_ageList->addItem(Numbers::str(ranges->wholeValue(0)) + u'-' + Numbers::str(ranges->wholeValue(1)));
    if (m_ageList->count() > 0)
        m_ageList->setCurrentRow(0);
    m_grid->setColumnCount(EditorFixedColumns + int(m_classNames.size()));
    for (int column = EditorFixedColumns; column < m_grid->columnCount(); ++column)
        CellKindDelegate::declare(*m_grid, column, TimeStdCutColumn);
    m_grid->setHorizontalHeaderLabels(QStringList({QString(), QString()}) + m_classNames);
    loadView();
}

TimeStdEditor::ViewChoice TimeStdEditor::readViewChoice() const
{
    ViewChoice choice;
    // With no range chosen, the choice keeps ViewChoice's own ages.
    if (const QListWidgetItem *range = m_ageList->currentItem()) {
        const CutTimes::AgeRange ages = CutTimes::readRange(range->text());
        choice.minage = ages.first;
        choice.maxage = ages.second;
    }
    // Only one course option is checked at a time, so this gives its key; with none checked, the
    // default stays.
    for (std::size_t i = 0; i < m_opCourse.size(); ++i)
        if (m_opCourse[i]->isChecked())
            choice.courseKey = qint16(i + 1);
    choice.sex = m_fsex->isChecked() ? QStringLiteral("F") : QStringLiteral("M");
    return choice;
}

void TimeStdEditor::loadView()
{
    if (!m_db)
        return;
    // Runs before m_view is cleared, so the previous view's edits are stored and not dropped.
    saveView();
    const ViewChoice choice = readViewChoice();
    setWindowTitle(choice.sex + AgeGroup().age_String(choice.minage, choice.maxage) + u' '
                   + course().getCourseString(choice.courseKey));
    m_view.clear();
    m_changed = false;
    // The new view starts with no unsaved work.
    workKept();
    const auto rows = m_db->openRecordset(StandardsViewQuery, RecordsetType::Snapshot,
                                          {choice.minage, choice.maxage, choice.sex, choice.courseKey});
    // Cells pair by the event, never by their place in a class's rows: a
    // class with an event the others lack shifts no other class's cuts.
    QStringList impossible;
    for (; !rows->eof(); rows->moveNext()) {
        const auto column = std::find(m_classKeys.begin(), m_classKeys.end(), rows->wholeValue(4));
        // Rows of a class that has no column are left out of the view.
        if (column == m_classKeys.end())
            continue;
        const std::size_t n = std::size_t(column - m_classKeys.begin());
        ViewRow &row = rowFor(rows->wholeValue(5), rows->wholeValue(1), rows->value(2).toString(), n);
        // A stored value that is no time shows as 0:00-style text from standardTimeText(0). It is
        // listed for the message and not marked edited, so saveView leaves it as stored unless a
        // time is typed over it.
        const std::optional<float> cut = TimeStandards::storedCut(rows->value(3));
        // A cut that is none shows as none and stays as stored unless typed over.
        if (!cut)
            impossible << QStringLiteral("%1 %2 %3: %4")
                              .arg(Numbers::str(int(row.distance)), row.strokeName, m_classNames.value(qsizetype(n)),
                                   rows->value(3).toString());
        row.cells[n] = ViewCell{rows->wholeValue(0), standardTimeText(cut.value_or(0)), false};
    }
    // The stable sort orders rows by stroke key, then distance. Rows of the same event keep the
    // order rowFor made them in.
    std::stable_sort(m_view.begin(), m_view.end(), [](const ViewRow &a, const ViewRow &b) {
        return std::pair(a.strokeKey, a.distance) < std::pair(b.strokeKey, b.distance);
    });
    fillGrid();
    // At most ImpossibleCutsShown entries are named. With 13, ten lines are shown, then "... and 3
    // more".
    if (!impossible.isEmpty())
        Ui::instance().message(QStringLiteral("These cuts of the view are no times; they show as none and stay as "
                                              "stored unless a time is typed over them:\n")
                               + impossible.mid(0, ImpossibleCutsShown).join(u'\n')
                               + (impossible.size() > ImpossibleCutsShown
                                      ? QStringLiteral("\n... and %1 more").arg(impossible.size() - ImpossibleCutsShown)
                                      : QString()));
}

TimeStdEditor::ViewRow &TimeStdEditor::rowFor(qint32 strokeKey, qint32 distance, const QString &strokeName,
                                              std::size_t column)
{
    // Returns the first row of this stroke and distance whose cell for the class is still empty. A
    // second cut of the same class for the same event therefore opens a new row instead of
    // overwriting the first.
    for (ViewRow &row : m_view)
        if (row.strokeKey == strokeKey && row.distance == distance && !row.cells[column])
            return row;
    // A new row has one empty cell per class key.
    m_view.push_back(ViewRow{strokeKey, distance, strokeName, std::vector<std::optional<ViewCell>>(m_classKeys.size())});
    return m_view.back();
}

void TimeStdEditor::fillGrid()
{
    // Blocks cellChanged while cells are filled, so filling the grid never reaches acceptEdit.
    const QSignalBlocker quiet(m_grid);
    m_grid->setRowCount(int(m_view.size()));
    for (int r = 0; r < int(m_view.size()); ++r) {
        const ViewRow &row = m_view[std::size_t(r)];
        const QString fixed[] = {Numbers::str(int(row.distance)), row.strokeName};
        for (int column = 0; column < EditorFixedColumns; ++column) {
            auto *item = new QTableWidgetItem(fixed[column]);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(r, column, item);
        }
        for (int column = EditorFixedColumns; column < m_grid->columnCount(); ++column) {
            const std::size_t n = std::size_t(column - EditorFixedColumns);
            // Guards against cells beyond the row's cells, since the column count follows
            // m_classNames and the cells follow m_classKeys.
            const bool held = n < row.cells.size() && row.cells[n];
            auto *item = new QTableWidgetItem(held ? row.cells[n]->text : QString());
            // Cells a class has no stored time for are read only, like the two fixed columns.
            // acceptEdit therefore only receives cells that hold a TimeKey.
            if (!held)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(r, column, item);
        }
    }
}

void TimeStdEditor::acceptEdit(int r, int column)
{
    const int n = column - EditorFixedColumns;
    if (r < 0 || std::size_t(r) >= m_view.size() || n < 0 || std::size_t(n) >= m_view[std::size_t(r)].cells.size())
        return;
    std::optional<ViewCell> &cell = m_view[std::size_t(r)].cells[std::size_t(n)];
    if (!cell)
        return;
    const QString typed = m_grid->item(r, column)->text();
    // A refused entry is reported and the cell's previous text is put back with signals blocked,
    // so the restore does not reenter acceptEdit.
    if (const CellReader::Read read = CellReader::read(TimeStdCutColumn, typed); !read.taken()) {
        Ui::instance().message(read.refusal);
        const QSignalBlocker quiet(m_grid);
        m_grid->item(r, column)->setText(cell->text);
        return;
    }
    // The text is kept as typed and turned into a number only when saveView stores it.
    cell->text = typed;
    cell->edited = true;
    m_changed = true;
}

// Only the cuts typed are stored: every other row stays as it stands.
void TimeStdEditor::saveView()
{
    // Nothing is written while no cut was typed or no file is open.
    if (!m_changed || !m_db)
        return;
    // All UPDATEs are committed together after the loop.
    Transaction transaction(*m_db);
    for (const ViewRow &row : m_view) {
        for (const std::optional<ViewCell> &cell : row.cells) {
            if (!cell || !cell->edited)
                continue;
            times time;
            time.setText(cell->text);
            // Each edited cell updates exactly its own row, by TimeKey.
            m_db->execute(QStringLiteral("UPDATE Times SET Time = ? WHERE TimeKey = ?"), {time.getSingle(), cell->key});
        }
    }
    transaction.commit();
    m_changed = false;
    workKept();
}

void TimeStdEditor::insertEvent()
{
    // No file was chosen as the window opened.
    if (!m_db) {
        Ui::instance().message(QStringLiteral("No time standards file is open. Close this window and choose one with "
                                              "File > Time standards > Edit time stds. No event was inserted."));
        return;
    }
    const ViewChoice choice = readViewChoice();
    // Starts at 1 (Free) in case no stroke option is checked.
    qint16 strokeKey = 1;
    for (std::size_t i = 0; i < m_opStroke.size(); ++i)
        if (m_opStroke[i]->isChecked())
            strokeKey = qint16(i + 1);
    const std::optional<qint16> distance = stroke::distanceValue(m_txDist->text());
    // Refuses an unreadable distance or one of 10000 or more. For example, "100" is inserted and
    // "10000" is refused.
    if (!distance || *distance >= 10000) {
        Ui::instance().message(QStringLiteral("\"%1\" is not a distance of a time standard. Type a whole number of "
                                              "yards or metres from 1 to 9999, as 100. No event was inserted.")
                                   .arg(m_txDist->text().trimmed()));
        m_txDist->setFocus();
        return;
    }
    Transaction transaction(*m_db);
    // Both sexes are inserted whatever the view's sex, for ClassKey 1 up to the number of class
    // names.
    for (const QString &sex : {QStringLiteral("F"), QStringLiteral("M")}) {
        for (int n = 1; n <= m_classNames.size(); ++n) {
            const QVariantList row = {choice.minage, choice.maxage, sex, int(*distance), strokeKey, choice.courseKey, n};
            // A row is inserted only where no row with the same seven values exists, so pressing
            // Insert again adds nothing. New rows hold time 0.
            const bool stored = m_db->scalarWhole(QStringLiteral("SELECT COUNT(*) FROM Times WHERE Minage = ? AND Maxage = ? "
                                                                 "AND Sex = ? AND Distance = ? AND StrokeKey = ? "
                                                                 "AND CourseKey = ? AND ClassKey = ?"),
                                                  row) > 0;
            if (!stored)
                m_db->execute(QStringLiteral("INSERT INTO Times (Minage, Maxage, Sex, Distance, StrokeKey, CourseKey, "
                                             "ClassKey, Time) VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
                              row);
        }
    }
    // The grid is not refilled here; the new rows appear the next time loadView runs, for example
    // on a change of range, sex or course.
    transaction.commit();
}

#include "moc_TimeStdEditor.cpp"

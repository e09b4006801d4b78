/*
 * Shows every meet in a grid, newest date first, and stores each edited cell straight into the
 * Meets table. fill loads the rows with m_filling raised, so the cellChanged signals it causes
 * store nothing. cellEdited turns the typed text into a stored value through storedValue, asks
 * about a duplicate name and date through twinAllowed, runs the UPDATE under CommandGuard, and
 * then puts back what is stored through showStored or fill. Each row's meet key sits on its name
 * cell. setDB must come before any edit: it sets the database and reads the table definition that
 * the editors and length checks use.
 */
#include "history/windows/editMeets.h"

#include "foundation/CellReader.h"
#include "foundation/Meets.h"
#include "foundation/windows/CellKindDelegate.h"

#include "history/MeetDeletion.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/ErrorResult.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// This order is shared by meetsGridFields, the first three meetsGridKinds, the header labels and
// every column index used below.
enum MeetsGridColumn { NameColumn, LocationColumn, DateColumn, CourseColumn };

const char *const meetsGridFields[] = {"MeetName", "MeetLocation", "MeetDate", "ResultCourse"};
// A name's position plus one is the stored course key: YDS is 1, LCM is 2 and SCM is 3.
const QStringList meetsGridCourses = {QStringLiteral("YDS"), QStringLiteral("LCM"), QStringLiteral("SCM")};

QString meetsGridCourse(int key)
{
    // A key outside 1 to 3 shows as its number, so a stored 7 shows "7" rather than a blank cell.
    return key >= 1 && key <= 3 ? meetsGridCourses[key - 1] : QString::number(key);
}

// The course is chosen from its three names.
class MeetsGridCourseEditor : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The combo box is not editable, so only one of the three names can be chosen.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *box = new QComboBox(parent);
        box->addItems(meetsGridCourses);
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // A cell whose text is none of the names leaves the box on its first item, YDS.
        static_cast<QComboBox *>(editor)->setCurrentText(index.data().toString());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // A changed text fires the grid's cellChanged, which stores it through cellEdited.
        model->setData(index, static_cast<QComboBox *>(editor)->currentText());
    }
};

// The kind of each typed column: the course is chosen, not typed.
const CellColumn meetsGridKinds[] = {{CellKind::Name, QStringLiteral("meet name")},
                                     {CellKind::Text, QStringLiteral("location")},
                                     {CellKind::Date, QStringLiteral("meet's date")}};

// A name or location takes no more than its column holds; the box is named
// after the column.
class MeetsGridTextEditor : public CellKindDelegate
{
public:
    // The window's definition of the table, read again with each database.
    MeetsGridTextEditor(const TableDef &meets, QAbstractItemView &view, const CellColumn &kind)
        : CellKindDelegate(view, kind), m_meets(meets)
    {
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = CellKindDelegate::createEditor(parent, option, index);
        // Only a line edit is named and fitted. Any other editor from CellKindDelegate is returned
        // as it was made.
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            const char *column = meetsGridFields[index.column()];
            line->setObjectName(QString::fromLatin1(column));
            FormControls::fitToColumns(m_meets, {{line, column}});
        }
        return editor;
    }

protected:
    QString columnRefusal(const QModelIndex &index, const QString &read) const override
    {
        // A field missing from the table definition gives -1, and then no refusal, so the text is
        // not checked for length.
        const int field = m_meets.fieldIndex(QString::fromLatin1(meetsGridFields[index.column()]));
        return field < 0 ? QString() : FormControls::tooLongWords(m_meets.fields[field], read);
    }

private:
    // This refers to the window's own m_meets. setDB reassigning that member is seen here without
    // rebuilding the delegate, but the delegate must not outlive the window.
    const TableDef &m_meets;
};

} // namespace

editMeets::editMeets(QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("editMeets"));
    setWindowTitle(QStringLiteral("Edit meet information"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("(Imported meets only- entered meets not included)"), this));
    // Four columns and no rows: fill adds one row per meet.
    m_grid = new QTableWidget(0, 4, this);
    m_grid->setObjectName(QStringLiteral("mtGrid"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Meet Name"), QStringLiteral("Location"), QStringLiteral("Date"),
                                       QStringLiteral("Course")});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(LocationColumn, QHeaderView::Stretch);
    // The course gets the combo box, and the name and location get the length-checking editor. The
    // date is only declared with its kind.
    m_grid->setItemDelegateForColumn(CourseColumn, new MeetsGridCourseEditor(m_grid));
    for (int column : {NameColumn, LocationColumn})
        m_grid->setItemDelegateForColumn(column, new MeetsGridTextEditor(m_meets, *m_grid, meetsGridKinds[column]));
    CellKindDelegate::declare(*m_grid, DateColumn, meetsGridKinds[DateColumn]);
    layout->addWidget(m_grid);
    auto *buttons = new QHBoxLayout;
    auto *remove = new QPushButton(QStringLiteral("&Delete meet"), this);
    remove->setObjectName(QStringLiteral("deleteMeet"));
    remove->setToolTip(QStringLiteral("Delete all meet results from database"));
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closit"));
    // Return in the grid ends a cell's edit; with none open it must not reach
    // Delete meet as a dialog's automatic default.
    remove->setAutoDefault(false);
    close->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(remove);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(640, 420);
    WindowAction::on(remove, this, GuardedSlot(QStringLiteral("delete the meet"), [this] { deleteMeet(); }));
    closesAsking(close);
    holdsNoWork(*m_grid);
    // Every cell change arrives here, including those fill makes. cellEdited ignores them while
    // m_filling is set.
    connect(m_grid, &QTableWidget::cellChanged, this,
            GuardedSlot(QStringLiteral("store the change"), [this](int row, int column) { cellEdited(row, column); }));
}

void editMeets::setDB(Database &db)
{
    m_db = &db;
    // This is read before fill, so the editors' length checks use this database's column sizes.
    m_meets = db.tableDef(QStringLiteral("Meets"));
    fill();
}

void editMeets::fill()
{
    // Raised while the rows are built, because each setItem fires cellChanged.
    m_filling = true;
    m_grid->setRowCount(0);
    auto meets = m_db->openRecordset(
        QStringLiteral("SELECT Meetkey, MeetName, MeetLocation, MeetDate, ResultCourse FROM Meets ORDER BY MeetDate DESC"),
        RecordsetType::Snapshot);
    for (; !meets->eof(); meets->moveNext()) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        // Dates show as MM-dd-yyyy, the same form showStored writes back.
        const QDate day = meets->dateValue("MeetDate");
        const QString cells[] = {meets->value("MeetName").toString(), meets->value("MeetLocation").toString(),
                                 day.toString(QStringLiteral("MM-dd-yyyy")),
                                 meetsGridCourse(meets->wholeValue("ResultCourse"))};
        for (int column = NameColumn; column <= CourseColumn; ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells[column]));
        // The key is kept on the name cell only. cellEdited and deleteMeet read it from there,
        // whatever column was edited.
        m_grid->item(row, NameColumn)->setData(Qt::UserRole, meets->value("Meetkey"));
    }
    m_filling = false;
}

QVariant editMeets::storedValue(int column, const QString &typed) const
{
    if (column == CourseColumn) {
        // Case and surrounding blanks are ignored: " lcm " is found at index 1 and stored as 2.
        const qsizetype course = meetsGridCourses.indexOf(typed.trimmed().toUpper());
        if (course < 0)
            Ui::instance().message(QStringLiteral("\"%1\" is not a course. Type the course as YDS, LCM or SCM.").arg(typed.trimmed()));
        return course < 0 ? QVariant() : QVariant(int(course + 1));
    }
    // A name, location or date is stored as its reader reads it: a name
    // without the blanks around it.
    const CellReader::Read read = CellReader::read(meetsGridKinds[column], typed);
    // A text the column's reader refuses is reported with the reader's own reason.
    if (!read.taken()) {
        Ui::instance().message(read.refusal);
        return QVariant();
    }
    // A date returns here, before the length check, which applies only to text columns.
    if (column == DateColumn)
        return read.date;
    const int field = m_meets.fieldIndex(QString::fromLatin1(meetsGridFields[column]));
    // A field the definition lacks gets no length check.
    const QString refusal = field < 0 ? QString() : FormControls::tooLongWords(m_meets.fields[field], read.text);
    if (!refusal.isEmpty()) {
        Ui::instance().message(refusal);
        return QVariant();
    }
    return read.text;
}

void editMeets::cellEdited(int row, int column)
{
    // m_filling stops the stores that fill's own setItem calls would make. m_db is null until
    // setDB.
    if (m_filling || m_db == nullptr)
        return;
    const qint32 key = KeptNumber::of(m_grid->item(row, NameColumn));
    const QString typed = m_grid->item(row, column)->text();
    const QVariant taken = storedValue(column, typed);
    const bool stored = CommandGuard::run(QStringLiteral("store the change"), [&] {
        // An invalid value stores nothing. That covers a text that was refused and a twin the user
        // declined.
        const QVariant value = taken.isValid() && twinAllowed(column, key, typed) ? taken : QVariant();
        if (value.isValid())
            m_db->execute(QStringLiteral("UPDATE Meets SET %1 = ? WHERE Meetkey = ?").arg(meetsGridFields[column]),
                          {value, key});
        // Date and course cells are rewritten from the database in the grid's form, so a typed
        // "lcm" shows as LCM. A name or location cell is reloaded by fill only when nothing was
        // stored. Both run inside the guard, so a failure there also counts as not stored.
        if (column >= DateColumn)
            showStored(row, column, key);
        else if (!value.isValid())
            fill(); // the stored name or location back
    });
    // The grid is read again; when that fails too, it keeps what it shows.
    if (!stored)
        ErrorResult::orElse<DbError>([this] { fill(); }, [](const DbError &) {});
}

bool editMeets::twinAllowed(int column, qint32 key, const QString &typed) const
{
    // Location and course cannot make a twin, because only the name and date are compared.
    if (column != NameColumn && column != DateColumn)
        return true;
    // The name or date as it is stored (taken already: storedValue read it).
    const CellReader::Read read = CellReader::read(meetsGridKinds[column], typed);
    // The other half of the pair comes from the database: an edited name is paired with the stored
    // date, and an edited date with the stored name.
    auto meet = m_db->openRecordset(QStringLiteral("SELECT MeetName, MeetDate FROM Meets WHERE Meetkey = ?"),
                                    RecordsetType::Snapshot, {key});
    // If the meet is no longer stored, no question is asked.
    if (meet->eof())
        return true;
    const QString name = column == NameColumn ? read.text : meet->value(0).toString();
    const QDate date = column == DateColumn ? read.date : meet->dateValue(1);
    Meets meets;
    meets.setDB(*m_db);
    // Without a match, no question is asked. With one, the change is kept only if the user answers
    // Yes, and No is the default.
    return !meets.isStoredBesides(name, date, key)
           || Ui::instance().question(QStringLiteral("A meet with this name and date is already stored.\r"
                                                     "Do you want to keep the change anyway?"),
                                      QStringLiteral("Duplicate meet"), Ui::DefaultNo);
}

void editMeets::showStored(int row, int column, qint32 key)
{
    // What is stored, in the grid's own form: a refused text goes back.
    const QSignalBlocker quiet(m_grid);
    auto meet = m_db->openRecordset(QStringLiteral("SELECT MeetDate, ResultCourse FROM Meets WHERE Meetkey = ?"),
                                    RecordsetType::Snapshot, {key});
    // If the meet is no longer stored, the cell keeps what was typed.
    if (!meet->eof())
        m_grid->item(row, column)->setText(column == DateColumn
                                               ? meet->dateValue(0).toString(QStringLiteral("MM-dd-yyyy"))
                                               : meetsGridCourse(meet->wholeValue(1)));
}

void editMeets::deleteMeet()
{
    const int row = m_grid->currentRow();
    // With no current row or no database, nothing happens and the window stays open.
    if (row < 0 || m_db == nullptr)
        return;
    const qint32 key = KeptNumber::of(m_grid->item(row, NameColumn));
    const QString name = m_grid->item(row, NameColumn)->text();
    // The meet goes with its swims: the question says all that goes.
    if (Ui::instance().question(QStringLiteral("Do you really want to delete all swims from the Meet: \r") + name +
                                    QStringLiteral("\rThe meet itself, its relays, their legs and every split of its "
                                                   "swims are deleted with them."),
                                QStringLiteral("Delete meet"), Ui::DefaultNo)) {
        // The wait cursor lives only inside this lambda, so it is gone before any failure message
        // shows.
        const QString failure = [&] {
            const WaitCursor wait;
            return MeetDeletion(*m_db).remove(key);
        }();
        // An empty text means the removal succeeded. Any other text is shown under the Delete meet
        // title.
        if (!failure.isEmpty())
            Ui::instance().message(failure, QStringLiteral("Delete meet"));
    }
    // The window closes after any answer: deleted, declined or failed.
    reject();
}

#include "moc_editMeets.cpp"

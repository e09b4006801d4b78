/*
 * Presents one swimmer's entries as an editable Qt table. It reads each cell from the Swimmer and
 * writes every edit, key or click straight back into it, with row r standing for entry r + 1 in
 * every Swimmer call. Seed edits pass through seedTimeRefusal; on refusal a message, with
 * markPointer's hint added, goes to the Ui and the cell keeps its time. Course edits must be one
 * whole number that fits a qint16. After each change rowChanged repaints that row, while
 * setSwimmer and refresh reset the whole model and redraw repaints every row.
 */
#include "entries/SwimmerEntriesModel.h"

#include "entries/Swimmer.h"
#include "foundation/CellReader.h"
#include "foundation/Numbers.h"
#include "foundation/times.h"
#include "platform/Ui.h"

#include <QRegularExpression>

namespace {

// Indexed by Column, so the order must match the enum; "bon " keeps its trailing blank, which
// markPointer trims when it names the column.
const char *const SwimmerEntriesHeaders[] = {"Ev #", "Dist", "Stroke", "Seed", "Course", "sc", "bon ", "COT"};

// A seed time as typed: 1:05.32, 105.32, 32.10, .50 or NT; a stray key or
// 65.32 (seconds past 59.99) is not one.
bool isTypedSeedTime(const QString &text)
{
    // taken() is true only when CellReader accepts the text as the seed column's kind.
    return CellReader::read(SwimmerEntriesModel::seedColumn(), text).taken();
}

} // namespace

CellColumn SwimmerEntriesModel::seedColumn() { return {CellKind::Time, QStringLiteral("seed time")}; }

SwimmerEntriesModel::SwimmerEntriesModel(QObject *parent) : QAbstractTableModel(parent) {}

QString SwimmerEntriesModel::seedTimeRefusal(const QString &typed, const QString &kept)
{
    if (isTypedSeedTime(typed))
        return {};
    // Example: typed "65.32" while the cell shows 1:05.32 gives a message ending "The seed time
    // stays 1:05.32."
    return QStringLiteral("\"%1\" is not a time: type the seed time as 1:05.32 or 32.10, or NT. The seed time stays %2.")
        .arg(typed, kept);
}

// The step's instruction says "type X's to scratch": an X or a B typed into
// the seed is pointed at the column that takes it.
QString SwimmerEntriesModel::markPointer(const QString &typed)
{
    const QString mark = typed.toUpper();
    // Case is folded, so x and b get a pointer too; any longer text, such as "XB", gets none.
    if (mark == u"X")
        return QStringLiteral(" To scratch the entry, type X in the column \"%1\".").arg(QString::fromLatin1(SwimmerEntriesHeaders[ScratchColumn]));
    if (mark == u"B")
        return QStringLiteral(" For a bonus event, type B in the column \"%1\".").arg(QString::fromLatin1(SwimmerEntriesHeaders[BonusColumn]).trimmed());
    return {};
}

void SwimmerEntriesModel::setSwimmer(Swimmer *swimmer)
{
    // A reset, not dataChanged, because the new swimmer may have a different number of rows.
    beginResetModel();
    m_swimmer = swimmer;
    endResetModel();
}

void SwimmerEntriesModel::refresh()
{
    // An empty reset makes views ask rowCount again, which picks up entries added or removed.
    beginResetModel();
    endResetModel();
}

void SwimmerEntriesModel::redraw()
{
    // Skipped with no rows, where index(-1, ...) would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

// Guards every Swimmer access: it is false with no swimmer, so no call is made on a null pointer.
bool SwimmerEntriesModel::holdsRow(int row) const { return m_swimmer && row >= 0 && row < rowCount(); }

void SwimmerEntriesModel::rowChanged(int row) { emit dataChanged(index(row, 0), index(row, ColumnCount - 1)); }

bool SwimmerEntriesModel::typeKey(int row, int column, QChar key)
{
    // Only sc and bon take keys; any other column leaves the entry alone and reports false.
    if (!holdsRow(row) || (column != ScratchColumn && column != BonusColumn))
        return false;
    // Any other key clears the flag: typing Y in sc unscratches the entry.
    const QChar typed = key.toUpper();
    if (column == ScratchColumn)
        m_swimmer->setScratch(row + 1, typed == u'X');
    else
        m_swimmer->setBonus(row + 1, typed == u'B');
    rowChanged(row);
    return true;
}

bool SwimmerEntriesModel::clickCell(int row, int column)
{
    if (!holdsRow(row) || (column != ScratchColumn && column != BonusColumn))
        return false;
    // The Swimmer call takes only the entry number, so the new flag is decided there.
    if (column == ScratchColumn)
        m_swimmer->compScratch(row + 1);
    else
        m_swimmer->compBonus(row + 1);
    rowChanged(row);
    return true;
}

int SwimmerEntriesModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent would mean a child level, which this flat table does not have.
    return parent.isValid() || !m_swimmer ? 0 : m_swimmer->entryCount();
}

int SwimmerEntriesModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant SwimmerEntriesModel::data(const QModelIndex &index, int role) const
{
    if (!holdsRow(index.row()))
        return {};
    const int row = index.row();
    const int column = index.column();
    // Ev #, Dist and Seed, which hold numbers, align right; the other columns align left.
    if (role == Qt::TextAlignmentRole)
        return column <= DistColumn || column == SeedColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                            : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (column == CourseColumn) {
        const kidEntry &entry = m_swimmer->getEntry(row + 1);
        // An editor starts from the stored key number, not the course name shown.
        if (role == Qt::EditRole || role == CourseKeyRole)
            return int(entry.getCourseKey());
        if (role == Qt::DisplayRole) {
            // A key outside the three courses shows as its number.
            const QString course = entry.getCourse();
            return course.isEmpty() ? m_swimmer->cellValue(row, column) : course;
        }
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_swimmer->cellValue(row, column).trimmed();
    return {};
}

QVariant SwimmerEntriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(SwimmerEntriesHeaders[section]) : QVariant();
}

Qt::ItemFlags SwimmerEntriesModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only Seed and Course open an editor; sc and bon change through typeKey and clickCell.
    return index.column() == SeedColumn || index.column() == CourseColumn ? shown | Qt::ItemIsEditable : shown;
}

bool SwimmerEntriesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row();
    // Refused for any role but EditRole, for a row outside the swimmer, or for an invalid value.
    if (role != Qt::EditRole || !holdsRow(row) || !value.isValid())
        return false;
    const QString text = value.toString();
    switch (index.column()) {
    case SeedColumn:
        // A seed cleared is NT, as "NT" typed is.
        if (const QString refused = seedTimeRefusal(text.trimmed(), data(index).toString()); !refused.isEmpty()) {
            // Example: a typed "x" gets the not-a-time message, followed by the pointer to the
            // "sc" column.
            Ui::instance().message(refused + markPointer(text.trimmed()));
            return false;
        }
        m_swimmer->setSeed(row + 1, text.trimmed());
        break;
    case ScratchColumn:
        // Only empty text or exactly one blank unscratches; two blanks or "x" both scratch.
        m_swimmer->setScratch(row + 1, text != QStringLiteral(" ") && !text.isEmpty());
        break;
    case CourseColumn:
        // Blank text is refused without a message, and the course stays as it was.
        if (text.trimmed().isEmpty())
            return false;
        // A course key is the whole text, one whole number: "2x" is refused,
        // never read as 2.
        if (const std::optional<qint32> course = Numbers::storedWhole(text, -32768, 32767)) {
            m_swimmer->setCourse(row + 1, qint16(*course));
            break;
        }
        Ui::instance().message(
            QStringLiteral("\"%1\" is not a course. Type 1 (YDS), 2 (LCM) or 3 (SCM).").arg(text.trimmed()));
        return false;
    default:
        return false;
    }
    // Reached only after a stored change; refused edits return before any repaint.
    rowChanged(row);
    return true;
}

/*
 * Holds four lists of factor items, one for each sex and metres course, and shows one of them as a
 * five-column grid. Each list has the editor rows of Conversions::factorKeys, and each item is
 * bound to the shared Conversions store. Changing the shown list, switching reciprocal mode or
 * calling refresh resets the whole model, so views re-read every cell. Edits are allowed only in
 * the factor column: typed text is parsed through CellReader against factorColumn(), turned back
 * into a plain factor when reciprocals are shown, and stored with putVal.
 */
#include "entries/ConversionFactorsModel.h"

#include "entries/Conversions.h"
#include "foundation/FieldRange.h"
#include "foundation/FormatMask.h"
#include "foundation/Numbers.h"
#include "foundation/course.h"
#include "foundation/stroke.h"
#include "platform/Ui.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The editor's rows: every factor key but the IM 100.
bool editorFactorRow(const Conversions::FactorKey &key) { return !(key.strokeKey == 5 && key.distance == 100); }

// SCM adds 2 and "M" adds 1, so F LCM is 0, M LCM 1, F SCM 2 and M SCM 3; any other sex counts as
// "F" and any other course as LCM.
int factorListIndex(const QString &sex, qint16 courseKey) { return (courseKey == course::SCM() ? 2 : 0) + (sex == u"M" ? 1 : 0); }

} // namespace

ConversionFactorsModel::ConversionFactorsModel(Conversions &store, QObject *parent) : QAbstractTableModel(parent)
{
    // The order of these pairs does not matter, because each list's slot comes from
    // factorListIndex and not from its place here.
    const std::array<std::pair<const char *, qint16>, 4> lists{
        {{"F", course::LCM()}, {"M", course::LCM()}, {"F", course::SCM()}, {"M", course::SCM()}}};
    for (const auto &[sex, courseKey] : lists) {
        FactorList &list = m_lists[std::size_t(factorListIndex(QString::fromLatin1(sex), courseKey))];
        for (const Conversions::FactorKey &key : Conversions::factorKeys()) {
            // Drops stroke key 5 at distance 100, so each list gets 17 of the 18 keys.
            if (!editorFactorRow(key))
                continue;
            SexCourseStroke item;
            item.setConversions(store);
            item.setData(QString::fromLatin1(sex), courseKey, key.strokeKey, key.distance);
            list.push_back(item);
        }
    }
    // Until showList is called, the F LCM list (slot 0) is shown.
    m_shown = &m_lists[0];
}

void ConversionFactorsModel::showList(const QString &sex, qint16 courseKey)
{
    // A reset rather than a data change, because the whole row set is swapped for another list.
    beginResetModel();
    m_shown = &m_lists[std::size_t(factorListIndex(sex, courseKey))];
    endResetModel();
}

void ConversionFactorsModel::setReciprocal(bool on)
{
    // Every factor cell's text changes at once, so the whole model is reset.
    beginResetModel();
    m_reciprocal = on;
    endResetModel();
}

void ConversionFactorsModel::refresh()
{
    beginResetModel();
    endResetModel();
}

int ConversionFactorsModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: valid parents have no children.
    return parent.isValid() ? 0 : int(m_shown->size());
}

int ConversionFactorsModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 5; }

QString ConversionFactorsModel::cellValue(int row, int column) const
{
    // Rows outside the shown list give an empty cell instead of indexing past the vector.
    if (row < 0 || std::size_t(row) >= m_shown->size())
        return {};
    const SexCourseStroke &item = (*m_shown)[std::size_t(row)];
    switch (column) {
    case 0: return course().getCourseString(item.courseKey());
    case 1: return item.Sex();
    case 2: return QString::number(item.Distance());
    case 3: return stroke().getStrokeName(item.strokeKey());
    case 4: {
        const double factor = item.getVal();
        if (!m_reciprocal)
            return FormatMask::format(factor, QStringLiteral("#.000"));
        // A factor of 0 shows blank rather than dividing by zero; a factor of 1.25 shows "1.250",
        // or "0.800" with reciprocals on.
        return factor == 0 ? QString() : FormatMask::format(1.0 / factor, QStringLiteral("#.000"));
    }
    default: return {};
    }
}

QVariant ConversionFactorsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return cellValue(index.row(), index.column());
}

QVariant ConversionFactorsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList captions{QStringLiteral("Course"), QStringLiteral("Sex"), QStringLiteral("Distance"),
                                      QStringLiteral("Stroke"), QStringLiteral("Factor")};
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= captions.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return captions[section];
}

Qt::ItemFlags ConversionFactorsModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.column() == 4)
        result |= Qt::ItemIsEditable;
    return result;
}

CellColumn ConversionFactorsModel::factorColumn() const
{
    return m_reciprocal ? CellColumn{CellKind::Reciprocal, QStringLiteral("reciprocal of a conversion factor")}
                        : CellColumn{CellKind::Factor, QStringLiteral("conversion factor")};
}

bool ConversionFactorsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only the edit role on the factor column of an existing row is accepted.
    if (role != Qt::EditRole || index.column() != 4 || index.row() < 0 || std::size_t(index.row()) >= m_shown->size())
        return false;
    const QString typed = value.toString();
    // Text equal to what the cell already shows stores nothing, so leaving an editor unchanged
    // does not write a rounded value back.
    if (typed == cellValue(index.row(), 4))
        return false;
    // A factor is the whole text, one number within what a factor can be:
    // "1.1x" is refused, never 1.1; a negative one would convert below zero.
    const CellReader::Read read = CellReader::read(factorColumn(), typed);
    // On refusal the user is shown the reason, and the old value stays.
    if (!read.taken()) {
        Ui::instance().message(read.refusal);
        return false;
    }
    const float number = Numbers::toSingle(read.number);
    SexCourseStroke item = (*m_shown)[std::size_t(index.row())];
    // In reciprocal mode the typed number is inverted before storing: typing 0.8 stores 1.25.
    item.putVal(m_reciprocal ? 1.0f / number : number);
    emit dataChanged(index, index);
    return true;
}

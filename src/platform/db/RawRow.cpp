#include "platform/db/RawRow.h"

#include <sqlite3.h>

void RawRow::read(sqlite3_stmt *stmt, int first, int count)
{
    m_cells.resize(size_t(count));
    m_bytes.resize(0); // keeps its capacity
    for (int i = 0; i < count; ++i) {
        Cell &cell = m_cells[size_t(i)];
        sqlite3_value *value = sqlite3_column_value(stmt, first + i);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            cell.kind = Kind::Integer;
            cell.integer = sqlite3_value_int64(value);
            break;
        case SQLITE_FLOAT:
            cell.kind = Kind::Real;
            cell.real = sqlite3_value_double(value);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const bool text = sqlite3_value_type(value) == SQLITE_TEXT;
            const char *data = text ? reinterpret_cast<const char *>(sqlite3_value_text(value))
                                    : static_cast<const char *>(sqlite3_value_blob(value));
            cell.kind = text ? Kind::Text : Kind::Blob;
            cell.size = sqlite3_value_bytes(value);
            cell.offset = m_bytes.size();
            m_bytes.append(data, cell.size);
            break;
        }
        default:
            cell.kind = Kind::Null;
            break;
        }
    }
}

QByteArrayView RawRow::bytes(int column) const
{
    const Cell &cell = m_cells[size_t(column)];
    return QByteArrayView(m_bytes.constData() + cell.offset, cell.size);
}

QVariant RawRow::stored(int column) const
{
    switch (kind(column)) {
    case Kind::Integer: return qlonglong(integer(column));
    case Kind::Real: return real(column);
    case Kind::Text: return QString::fromUtf8(bytes(column));
    case Kind::Blob: return bytes(column).toByteArray();
    case Kind::Null: break;
    }
    return {};
}

QVariantList RawRow::storedRow() const
{
    QVariantList row;
    row.reserve(size());
    for (int i = 0; i < size(); ++i)
        row << stored(i);
    return row;
}

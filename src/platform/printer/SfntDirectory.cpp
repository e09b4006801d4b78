#include "platform/printer/SfntDirectory.h"

#include <QtEndian>

namespace {

constexpr qsizetype SfntDirectoryHeaderLength = 12;
constexpr qsizetype SfntDirectoryRecordLength = 16;

} // namespace

std::optional<QList<SfntDirectory::Table>> SfntDirectory::read(const QByteArray &file)
{
    if (file.size() < SfntDirectoryHeaderLength)
        return std::nullopt;
    const quint16 count = qFromBigEndian<quint16>(file.constData() + 4);
    if (file.size() < SfntDirectoryHeaderLength + count * SfntDirectoryRecordLength)
        return std::nullopt;
    QList<Table> tables;
    for (qsizetype i = 0; i < count; ++i) {
        const char *record = file.constData() + SfntDirectoryHeaderLength + i * SfntDirectoryRecordLength;
        Table table{QByteArray(record, 4), qFromBigEndian<quint32>(record + 4), qFromBigEndian<quint32>(record + 8),
                    qFromBigEndian<quint32>(record + 12)};
        if (quint64(table.offset) + table.length > quint64(file.size()))
            return std::nullopt;
        tables.append(table);
    }
    return tables;
}

QByteArray SfntDirectory::table(const QByteArray &file, const QList<Table> &directory, const char *tag)
{
    for (const Table &table : directory) {
        if (table.tag == tag)
            return file.mid(table.offset, table.length);
    }
    return {};
}

std::optional<quint16> SfntDirectory::uint16At(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || at + 2 > bytes.size())
        return std::nullopt;
    return qFromBigEndian<quint16>(bytes.data() + at);
}

std::optional<quint32> SfntDirectory::uint32At(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || at + 4 > bytes.size())
        return std::nullopt;
    return qFromBigEndian<quint32>(bytes.data() + at);
}

#include "platform/printer/TrueTypeTables.h"

#include <QtEndian>

namespace {

constexpr qsizetype NameRecordsStart = 6;
constexpr qsizetype NameRecordLength = 12;
constexpr quint16 NamePostScript = 6;
constexpr quint16 PlatformMacintosh = 1;
constexpr quint16 PlatformWindows = 3;

quint16 field(QByteArrayView table, qsizetype at)
{
    return TrueTypeTables::uint16At(table, at).value_or(0);
}

} // namespace

QString TrueTypeTables::postScriptName(const QByteArray &nameTable)
{
    const int count = field(nameTable, 2);
    const int strings = field(nameTable, 4);
    QString mac;
    for (int i = 0; i < count; ++i) {
        const qsizetype record = NameRecordsStart + NameRecordLength * i;
        if (record + NameRecordLength > nameTable.size())
            break;
        const quint16 platform = field(nameTable, record);
        const qsizetype length = field(nameTable, record + 8);
        const qsizetype offset = strings + field(nameTable, record + 10);
        if (field(nameTable, record + 6) != NamePostScript || offset + length > nameTable.size())
            continue;
        const char *bytes = nameTable.constData() + offset;
        if (platform == PlatformWindows) {
            QString name;
            for (qsizetype k = 0; k + 1 < length; k += 2)
                name += QChar(qFromBigEndian<quint16>(bytes + k));
            return name;
        }
        if (platform == PlatformMacintosh && mac.isEmpty())
            mac = QString::fromLatin1(bytes, length);
    }
    return mac;
}

std::optional<quint16> TrueTypeTables::uint16At(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || at + 2 > bytes.size())
        return std::nullopt;
    return qFromBigEndian<quint16>(bytes.data() + at);
}

std::optional<quint32> TrueTypeTables::uint32At(QByteArrayView bytes, qsizetype at)
{
    if (at < 0 || at + 4 > bytes.size())
        return std::nullopt;
    return qFromBigEndian<quint32>(bytes.data() + at);
}

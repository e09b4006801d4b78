#include "foundation/WrittenFields.h"

#include "foundation/TextFileLines.h"
#include "foundation/Windows1252.h"

QStringList WrittenFields::unreadable(const std::vector<Profile::Write> &writes, const Table &table)
{
    QStringList refused;
    for (const Profile::Write &write : writes) {
        // A key removed holds nothing to read back.
        if (!write.value)
            continue;
        for (const Part &part : table(write))
            if (part.field && !part.field->read(part.text))
                refused << QStringLiteral("[%1] %2=%3: %4")
                               .arg(write.section, write.key, *write.value, part.field->refusal(part.text));
    }
    return refused;
}

QString WrittenFields::textRefusal(const QString &text, int longest)
{
    if (const QStringList lacked = Windows1252::lacking(text); !lacked.isEmpty())
        return QStringLiteral("the file's code page (Windows-1252) has no %1, which would be written as \"?\"")
            .arg(lacked.join(u' '));
    // A line break goes out as a blank, as every one-line text does; a NUL
    // would end the value.
    if (text.contains(QChar(0)))
        return QStringLiteral("a value of the file ends at a NUL character, and this one holds one");
    if (longest >= 0 && text.size() > longest)
        return QStringLiteral("the file's reader takes %1 characters of a value, and this one has %2")
            .arg(longest)
            .arg(text.size());
    // Bytes that are UTF-8 by chance ("Ã©") are read as that.
    if (const QString read = TextFileLines::decode(Windows1252::encode(text)); read != text)
        return QStringLiteral("it would be read back as \"%1\"").arg(read);
    return {};
}

QStringList WrittenFields::unkeptTexts(const std::vector<Profile::Write> &writes,
                                       const std::function<bool(const Profile::Write &)> &readWhole)
{
    QStringList refused;
    for (const Profile::Write &write : writes) {
        if (!write.value)
            continue;
        const QString why = textRefusal(*write.value, readWhole(write) ? -1 : Profile::valueLength);
        if (!why.isEmpty())
            refused << QStringLiteral("[%1] %2=%3: %4").arg(write.section, write.key, *write.value, why);
    }
    return refused;
}

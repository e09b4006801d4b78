#include "foundation/WrittenFields.h"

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

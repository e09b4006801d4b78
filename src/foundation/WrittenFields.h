#pragma once

#include "foundation/FieldRange.h"
#include "foundation/Profile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The one check every writer of the program's own files runs before it
// writes: each number it puts is held to the field its file's table declares,
// so nothing goes out that the file's reader would refuse. The file then
// stays as it was, and every such value is named.
class WrittenFields
{
public:
    // One number of a written value, and the field it is held to.
    struct Part
    {
        const FieldRange *field;
        QString text;
    };
    // A file's table: the numbers one write holds (none for a text).
    using Table = std::function<std::vector<Part>(const Profile::Write &)>;

    // Every value the table's reader would not take back, each with why
    // ("[Swimmer1] Age=-3: ..."); empty when there are none.
    static QStringList unreadable(const std::vector<Profile::Write> &writes, const Table &table);
};

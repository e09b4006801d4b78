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

    // Why the INI reader would not give the text back as it stands: letters
    // the code page (Windows-1252) lacks, which go out as "?", a NUL, more
    // than the reader takes (Profile::valueLength; longest < 0 for a key
    // read whole), bytes it would read as other letters; empty when it does.
    static QString textRefusal(const QString &text, int longest = Profile::valueLength);
    // Every value of the writes the reader would not give back as text, each
    // with why ("[Swimmer 1] FirstName=Łukasz: ..."); readWhole says the keys
    // read whatever their length.
    static QStringList unkeptTexts(const std::vector<Profile::Write> &writes,
                                   const std::function<bool(const Profile::Write &)> &readWhole);
};

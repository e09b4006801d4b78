/*
 * Writes each sample line file in every shape from allTextFileShapes and checks that five
 * different readers give the same text for all of them. Each LineFileReader pairs a file name, the
 * file's CR-LF bytes, a lambda that reads the written file into comparable text, and the text
 * expected. The outer loop picks each reader's folder, then rewrites the one file for every shape
 * before reading it back. ScriptedUi is installed before any reader runs, so any message a reader
 * shows is caught by the final check.
 */
#include "TextFileShapes.h"

#include "foundation/Profile.h"
#include "history/FastestSwims.h"
#include "meets/Age_Groups.h"
#include "meets/Meet.h"
#include "roster/TeamList.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A reader of a line file and what it made of the file, as text.
struct LineFileReader
{
    // Only printed next to the shape name when a comparison fails.
    const char *name;
    QString file;
    // The starting bytes handed to shaped() for every shape.
    QByteArray crLfBytes; // Windows-1252
    // Gets the path just written; the age-group reader ignores it because presetGroups is given
    // the bare file name.
    std::function<QString(const QString &path)> read;
    // One expected text for all shapes, so every shape must read exactly alike.
    QString expected;
};

// Formats each group as "min-max" joined by spaces, e.g. groups 0..120 and 9..10 give "0-120
// 9-10".
QString ageRangesOf(const Age_Groups::List &groups)
{
    QStringList ranges;
    for (const AgeGroup &group : groups)
        ranges << QStringLiteral("%1-%2").arg(group.minage()).arg(group.maxage());
    return ranges.join(u' ');
}

} // namespace

// Every reader of a line file, the program's own included, takes the file as
// real software leaves it: any line end, a byte-order mark, UTF-8, Ctrl-Z.
TEST(LineFileShapes, EveryReaderReadsEveryShapeAlike)
{
    TestFolders folders;
    // Installed before the readers run so any message they raise is recorded for the check after
    // the loops.
    ScriptedUi &ui = ScriptedUi::install();
    const LineFileReader readers[] = {
        {"fastest swims' age groups", "AgeGrps.dat", "SENIOR\r\n9,10\r\n11,12\r\n",
         [](const QString &) {
             // The SENIOR line yields no range in the expected "9-10 11-12"; only the two numeric
             // lines do.
             QStringList ranges;
             for (const FastestSwims::AgeRange &range : FastestSwims::presetGroups("AgeGrps.dat"))
                 ranges << QStringLiteral("%1-%2").arg(range.minage).arg(range.maxage);
             return ranges.join(u' ');
         },
         "9-10 11-12"},
        {"teamlist.dat", "teamlist.dat", "Ni\xF1os,1,2\r\nGold\r\n",
         [](const QString &path) {
             // Only each record's name is compared; the Windows-1252 byte in the first name must
             // come back as the expected "Niños".
             QStringList names;
             for (const TeamListRecord &record : TeamList::read(path))
                 names << record.name;
             return names.join(u'|');
         },
         QString::fromUtf8("Niños|Gold")},
        {"ages.dat", "ages.dat", "OPEN\r\n9,10\r\n",
         [](const QString &path) { return ageRangesOf(Age_Groups().readAges(path)); }, "0-120 9-10"},
        {"a meet's .vs4 file", "Spring.vs4",
         "Corv 4.0\r\nPiscine \xC9mile\r\nY Pool\r\n050409\r\nYDS\r\nSessions: 0\r\n"
         " 1 \r\nF\r\n 0 \r\n 10 \r\n 50 \r\nFree\r\n 35.5 \r\n 0 \r\n 0 \r\n 0 \r\n",
         [](const QString &path) {
             Meet meet;
             // A failed read gives "not read" instead of calling getEvent(1) on a meet without
             // events.
             if (!meet.readVessa5(path))
                 return QStringLiteral("not read");
             return QStringLiteral("%1, %2 event(s), %3").arg(meet.Meetname()).arg(meet.eventCount()).arg(meet.getEvent(1)->Distance());
         },
         QString::fromUtf8("Piscine Émile, 1 event(s), 50")},
        {"a settings file", "Ledra6.ini", "[Team]\r\nName=Dauphins d'\xC9t\xE9\r\nInitials=DOL\r\n",
         [](const QString &path) {
             Profile settings;
             // getProfile is given "?" as its default, so a missing key shows as "?" in the
             // compared text.
             settings.setFilename(path);
             return settings.getProfile("Team", "Name", "?") + u'|' + settings.getProfile("Team", "Initials", "?");
         },
         QString::fromUtf8("Dauphins d'Été|DOL")},
    };
    for (const LineFileReader &reader : readers) {
        // The age-group reader looks the file up by name in the program folder; every other file
        // goes in the test folder.
        const QString path = reader.file == "AgeGrps.dat" ? folders.program() + "/AgeGrps.dat" : folders.path(reader.file);
        for (const TextFileShape shape : allTextFileShapes) {
            // Each shape overwrites the same path, so each read sees only that shape's bytes;
            // EXPECT keeps the loop going so every failing shape is reported.
            writeFile(path, shaped(reader.crLfBytes, shape));
            EXPECT_EQ(reader.read(path), reader.expected) << reader.name << ", " << shapeName(shape);
        }
    }
    // On failure, prints every message the readers raised, one per line.
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
}

/*
 * Tests IniFile, which rewrites keys in a settings file byte for byte, and IniSnapshot, which
 * answers reads from one pass over the file. The central check applies a list of writes one at a
 * time to one copy and as a single batch to another, then requires identical bytes, both for a
 * hand-made tricky file and for seeded random sequences. Further tests cover line lengths at the
 * edge of the 8192-byte head that is read at once, folders and files without write permission, and
 * reads of every tricky layout. TestFolders gives each test its own scratch paths, and writeFile
 * and readFile move raw bytes.
 */
#include "foundation/IniFile.h"
#include "foundation/IniSnapshot.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Writes = std::vector<IniFile::Write>;
// An empty value: a Write carrying it removes its key instead of setting it.
const std::optional<QByteArray> removed;

// A file with every layout the writer must keep: lines before any section,
// a section that stands twice (in other case), keys twice and in other case,
// a line without "=", blanks around names, blank lines ending sections (300
// of them once), LF and CR LF lines, lines longer than the head (one exactly
// one byte short of it before its CR LF), a "[]" section, no line end at
// the end.
QByteArray trickyFile()
{
    // Holds a NUL, so its length comes from the array, not from the text.
    static constexpr char withNul[] = "Cr=x\r\r\n"
                                      "Nul=ab\0cd\r\n"
                                      "\r\n"
                                      "  \t\r\n"
                                      "[Printer]\n"
                                      "Port=LPT1:\n";
    // Three hundred blank lines, alternating a line of spaces and tab with an empty line, starting
    // with the spaced one.
    QByteArray blanks;
    for (int i = 0; i < 300; ++i)
        blanks += i % 2 ? "\r\n" : " \t\r\n";
    // The withNul part lands inside the first copy of [Team], so Cr and Nul are Team keys,
    // followed by the blank lines and [Printer]. The 8191 p's plus CR LF make the line that
    // straddles the head.
    return QByteArray("; settings\n"
                      "orphan=before any section\r\n"
                      "[Team]\r\n"
                      "lsc=NC\r\n"
                      "LSC=second\r\n"
                      "junk without equals\r\n"
                      " Name = Blue \r\n")
           + "Long=" + QByteArray(9000, 'x') + "\r\n"
           + QByteArray(9000, 'k') + "=beyond the head\r\n"
           + QByteArray(withNul, sizeof withNul - 1)
           + QByteArray(8191, 'p') + "\r\n"
           + "[team]\r\n"
             "Town=Z\xfcrich\r\n"
             "lsc=third\r\n"
             "\r\n"
             "[ \xc4rger ]\r\n"
             "Grund=keiner\r\n"
             "[Blanks]\r\n"
             "a=1\r\n"
           + blanks
           + "[]\r\n"
             "x=in the unnamed section\r\n"
             "[Labels]\r\n"
             "Type=5160";
}

struct Sequence
{
    const char *name;
    // A null array means no file exists, while an empty but non-null array, as in the "empty file"
    // case, is written out as a zero-byte file.
    QByteArray start; // null: no file
    Writes writes;
};

// Applies the writes one by one to one copy of the start and as one batch to
// another: the two files must be the same, byte for byte.
void expectBatchLikeOneByOne(const Sequence &s)
{
    TestFolders folders;
    const QString one = folders.path("one.ini");
    const QString batch = folders.path("batch.ini");
    if (!s.start.isNull()) {
        writeFile(one, s.start);
        writeFile(batch, s.start);
    }
    // Each single write uses a fresh IniFile, so nothing read earlier can carry over between
    // writes.
    for (const IniFile::Write &w : s.writes)
        EXPECT_TRUE(IniFile(one).write(w.section, w.key, w.value)) << s.name;
    EXPECT_TRUE(IniFile(batch).write(s.writes)) << s.name;
    // Asserted rather than expected, because comparing contents means nothing when only one copy
    // exists; removals on a missing file must leave it missing in both.
    ASSERT_EQ(QFileInfo::exists(one), QFileInfo::exists(batch)) << s.name;
    EXPECT_EQ(readFile(one), readFile(batch)) << s.name;
}

} // namespace

TEST(IniFileBatch, GivesTheBytesOfTheSameWritesOneByOne)
{
    const QByteArray tricky = trickyFile();
    const QByteArray lfOnly = "[Team]\nLSC=NC\n\n[Meet]\nName=x\n";
    const Sequence sequences[] = {
        {"replace", tricky, {{"Team", "LSC", "CT"}, {"PRINTER", "port", "LPT2:"}}},
        {"add keys", tricky, {{"Team", "Initials", "BF"}, {"Printer", "Driver", ""}, {"Team", "Phone", "555"}}},
        {"add sections", tricky, {{"Meet", "Name", "Spring"}, {"Meet", "Date", "04-09-2005"}, {"Other", "a", "b"},
                                  {"Meet", "Location", "Y"}}},
        {"remove", tricky, {{"Team", "lsc", removed}, {"Team", "not there", removed}, {"Labels", "Type", removed}}},
        {"replace, remove, add again", tricky, {{"Team", "Name", "a"}, {"Team", "NAME", removed}, {"Team", "name", "c"},
                                                {"Team", "Phone", "1"}, {"Team", "phone", removed}}},
        {"names in other case and with blanks", tricky, {{"TEAM", "lsc", "1"}, {" team ", " Lsc ", "2"},
                                                         {QString::fromUtf8("\u00c4rger"), "grund", "3"}, {QString::fromUtf8("\u00e4RGER"), "neu", "4"}}},
        {"key only in the second copy of a section", tricky, {{"Team", "Town", "Bern"}, {"team", "TOWN", "Basel"}}},
        {"blank lines at the section end", tricky, {{"Blanks", "b", "2"}, {"Blanks", "c", "3"}, {"Team", "d", "4"},
                                                    {"Blanks", "a", removed}, {"Blanks", "a", "5"}}},
        {"values with CR, LF and NUL", tricky, {{"Team", "Note", QByteArray("a\r\n[Team]\r\nLSC=XX")},
                                                {"Team", "Nul", QByteArray("ab\0cd", 5)}, {"Team", "LSC", "after"},
                                                {"Team", "Cr", "\r"}}},
        {"names with brackets and a NUL", tricky, {{"Team", "x[Printer]", "1"}, {"Printer", "Port", "2"},
                                                   {"a[b", "k", "3"}, {"a", "k]", "4"}, {"", "x", "8"},
                                                   {"Team", QString("Nul") + QChar(0) + "x", "9"}, {"Team", "Nul", removed}}},
        {"the long lines", tricky, {{"Team", "Long", "short now"}, {"Team", QString(4000, 'k'), "x"}}},
        {"a value longer than the head", tricky, {{"Team", "Big", QByteArray(9000, 'b')}, {"Team", "Big", "small"}}},
        {"only removals of what is not there", lfOnly, {{"Team", "x", removed}, {"Nothing", "LSC", removed}}},
        {"nothing to write", lfOnly, {}},
        {"a removal that finds its key", lfOnly, {{"Team", "x", removed}, {"Team", "LSC", removed}}},
        {"missing file, removals only", QByteArray(), {{"Team", "LSC", removed}}},
        {"missing file", QByteArray(), {{"Team", "LSC", removed}, {"Team", "LSC", "NC"}, {"Team", "x", "1"},
                                        {"Meet", "x", "2"}, {"Team", "LSC", removed}, {"Team", "y", "3"}}},
        {"empty file", "", {{"Team", "LSC", "NC"}}},
    };
    for (const Sequence &s : sequences)
        expectBatchLikeOneByOne(s);
}

// Forty rounds of one to fifteen writes each, since bounded excludes its upper end. Every fifth
// round starts with no file. The fixed seed repeats the same sequences on every run.
TEST(IniFileBatch, RandomSequencesGiveTheBytesOfTheSameWritesOneByOne)
{
    const QString sections[] = {"Team", "TEAM", "team", "Printer", "Blanks", "New", "new", "a[b", ""};
    const QString keys[] = {"LSC", "lsc", "Name", "x", "X", " k ", "New]", "k;v", "Port"};
    const std::optional<QByteArray> values[] = {removed, "", "v", " w ", QByteArray("line\r\nbreak"),
                                                QByteArray("a\0b", 3)};
    QRandomGenerator random(20240611);
    const QByteArray tricky = trickyFile();
    for (int round = 0; round < 40; ++round) {
        Sequence s{"random", round % 5 == 0 ? QByteArray() : tricky, {}};
        const int count = int(random.bounded(1, 16));
        for (int i = 0; i < count; ++i) {
            s.writes.push_back({sections[random.bounded(int(std::size(sections)))],
                                keys[random.bounded(int(std::size(keys)))],
                                values[random.bounded(int(std::size(values)))]});
        }
        SCOPED_TRACE(round);
        expectBatchLikeOneByOne(s);
    }
}

TEST(IniFileBatch, LeavesTheBytesItIsGiven)
{
    TestFolders folders;
    const QString path = folders.path("x.ini");
    writeFile(path, "[Team]\nLSC=NC\n\n[Meet]\nName=x\n");
    // A write that changes the file turns every LF into CR LF. New keys go after a section's last
    // key, ahead of its trailing blank line. A removal drops the line and leaves the rest of the
    // section. An unknown section is added at the end.
    EXPECT_TRUE(IniFile(path).write(Writes{{"Team", "Town", "Y"}, {"Meet", "Date", "1"}, {"Team", "LSC", "CT"},
                                           {"Meet", "Name", removed}, {"Labels", "Type", "5160"}}));
    EXPECT_EQ(readFile(path), QByteArray("[Team]\r\nLSC=CT\r\nTown=Y\r\n\r\n[Meet]\r\nDate=1\r\n[Labels]\r\nType=5160\r\n"));

    // Nowhere to write: nothing is made.
    EXPECT_FALSE(IniFile(folders.path("no/such/folder/x.ini")).write(Writes{{"Team", "LSC", "NC"}}));
    EXPECT_FALSE(QFileInfo::exists(folders.path("no")));
}

TEST(IniFile, LinesAroundTheHeadSizeKeepTheirBytes)
{
    // A line whose CR or LF falls at the edge of what is read at once.
    TestFolders folders;
    const QString path = folders.path("x.ini");
    // Lengths on either side of 8192 and of 8192 plus 65536. Each line appears once ending in CR
    // LF and once in LF, so every kind of break falls at the edge.
    for (const int length : {8190, 8191, 8192, 8193, 8194, 8192 + 65535, 8192 + 65536, 8194 + 65536}) {
        const QByteArray line = QByteArray(length - 2, 'x') + "=v";
        writeFile(path, "[A]\r\n" + line + "\r\n" + line + "\n[B]\r\nk=v\r\n");
        EXPECT_TRUE(IniFile(path).write("B", "k", QByteArray("w")));
        // After the write both long lines end in CR LF and keep all their bytes.
        EXPECT_EQ(readFile(path), "[A]\r\n" + line + "\r\n" + line + "\r\n[B]\r\nk=w\r\n") << length;
    }
}

TEST(IniFile, WritesOverAFileInAFolderThatTakesNoNewFile)
{
    TestFolders folders;
    const QString folder = folders.path("locked");
    const QString path = folder + "/x.ini";
    writeFile(path, "[Team]\nLSC=NC\nInitials=BF\n");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Restores write permission on every way out of the test, so the scratch folder can be removed
    // even after a failed check.
    struct Unlock
    {
        QString folder;
        ~Unlock() { QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }
    } unlock{folder};
    QFile probe(folder + "/probe");
    // If a new file can still be made in the locked folder, for example by a user who passes
    // permission checks, the test would prove nothing.
    if (probe.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "this user may write into any folder";

    // Only the file itself can be written: the other lines must survive it.
    EXPECT_TRUE(IniFile(path).write("Team", "x", std::nullopt));
    // Removing a key that is absent changes nothing, so the LF-only bytes stay exactly as written.
    EXPECT_EQ(readFile(path), QByteArray("[Team]\nLSC=NC\nInitials=BF\n"));
    EXPECT_TRUE(IniFile(path).write("Team", "Town", QByteArray("Y")));
    // With no new file allowed in the folder, the file is rewritten in place, and the lines it
    // already had survive.
    EXPECT_EQ(readFile(path), QByteArray("[Team]\r\nLSC=NC\r\nInitials=BF\r\nTown=Y\r\n"));
    // Read-only as well: refused, the path named once.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const IniFile locked(path);
    EXPECT_FALSE(locked.write("Team", "Town", QByteArray("Z")));
    EXPECT_EQ(locked.errorString(), "the file is read-only (" + path + ")");
}

// A new file was renamed over a file the user had made read-only.
TEST(IniFile, AReadOnlyFileIsNotChanged)
{
    TestFolders folders;
    const QString path = folders.path("Valin6.ini");
    const QByteArray lines = "[Team]\r\nLSC=NC\r\n";
    writeFile(path, lines);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const IniFile file(path);
    // Writes that change nothing succeed even on a read-only file: the same value, or removing a
    // key that is absent.
    const bool same = file.write("Team", "LSC", QByteArray("NC"));
    EXPECT_TRUE(same) << file.errorString().toStdString(); // nothing to change
    EXPECT_TRUE(file.write("Team", "Town", std::nullopt));
    EXPECT_FALSE(file.write("Team", "LSC", QByteArray("CT")));
    EXPECT_EQ(file.errorString(), "the file is read-only (" + path + ")");
    // The refused write leaves both the bytes and the read-only permission as they were.
    EXPECT_EQ(readFile(path), lines);
    EXPECT_EQ(QFile::permissions(path) & QFileDevice::WriteOwner, QFileDevice::Permissions());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The same IniFile succeeds once the file is writable again, so nothing from the earlier
    // refusal sticks to the object.
    EXPECT_TRUE(file.write("Team", "LSC", QByteArray("CT")));
}

TEST(IniSnapshot, AnswersLikeValue)
{
    TestFolders folders;
    const QString path = folders.path("tricky.ini");
    writeFile(path, trickyFile());
    const IniSnapshot snapshot(path);
    // expected is empty where the key must read as absent.
    struct Case { QString section, key; std::optional<QByteArray> expected; };
    const Case cases[] = {
        {"team", "LSC", "NC"},                         // first of the keys, first copy of the section
        {"Team", "town", "Z\xfcrich"},                 // a key in the second copy of the section
        {" Team ", "name", " Blue "},                  // blanks around names passed over, the value as stored
        {"Team", "Long", QByteArray(8192 - 5, 'x')},   // the head of a long line
        {"Team", QString(9000, 'k'), std::nullopt},    // "=" beyond the head
        {"Team", "Cr", "x"},                           // a CR alone ends a line too
        {"Team", "Nul", QByteArray("ab\0cd", 5)},
        {"PRINTER", "Port", "LPT1:"},
        {QString::fromUtf8("\u00e4RGER"), "GRUND", "keiner"},
        {"Blanks", "a", "1"},
        {"", "x", "in the unnamed section"},
        {"Labels", "Type", "5160"},
        {"Team", "orphan", std::nullopt},              // before any section
        {"Team", "junk without equals", std::nullopt},
        {"Team", "Port", std::nullopt},
        {"Empty", "x", std::nullopt},
        {"Meet", "Name", std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(snapshot.value(c.section, c.key), c.expected) << c.section.toStdString() << "/" << c.key.toStdString();
        // IniFile::value must give the same answer as the snapshot for every case.
        EXPECT_EQ(IniFile(path).value(c.section, c.key), c.expected) << c.section.toStdString() << "/" << c.key.toStdString();
    }

    const IniSnapshot missing(folders.path("missing.ini"));
    // A snapshot of a missing file answers that every key is absent.
    EXPECT_EQ(missing.value("Team", "LSC"), std::nullopt);
}

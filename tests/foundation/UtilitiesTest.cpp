/*
 * Checks the path helper `file`, the comma `Tokenizer` and the name casing of `MixedCase` against
 * tables of cases, each case run on a fresh object. The path cases split a path into folder, root
 * and extension, add or replace an extension, and look for files on disk inside a `TestFolders`
 * sandbox. The tokenizer cases ask for more tokens than the text holds, and the casing cases set
 * the two casing rules side by side.
 */
#include "foundation/MixedCase.h"
#include "foundation/Tokenizer.h"
#include "foundation/file.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// The folder keeps its trailing separator, backslash and slash alike, and the name is split at its
// first dot: "spring.meet.vs6" has root "spring" and extension "meet.vs6".
TEST(file, SplitsPaths)
{
    struct Case { const char *path, *folder, *root, *extension; };
    const Case cases[] = {
        {"c:\\meets\\spring.meet.vs6", "c:\\meets\\", "spring", "meet.vs6"},
        {"/home/club/Corvalin.mdb", "/home/club/", "Corvalin", "mdb"},
        {"relays.ini", "", "relays", "ini"},
        {"c:\\meets/x\\y.vs4", "c:\\meets/x\\", "y", "vs4"},
    };
    for (const Case &c : cases) {
        file f;
        f.setFile(c.path);
        EXPECT_EQ(f.getFile(), QString(c.path));
        EXPECT_EQ(f.pathName(), QString(c.folder)) << c.path;
        EXPECT_EQ(f.rootName(), QString(c.root)) << c.path;
        EXPECT_EQ(f.Extension(), QString(c.extension)) << c.path;
    }
}

// A path ending in a separator has no dot in its name, so setFile changes only the folder and
// keeps root and extension from the call before; on a fresh object a name without a dot leaves
// root and folder empty.
TEST(file, NameWithoutDotKeepsTheEarlierRootAndExtension)
{
    file f;
    f.setFile("c:\\meets\\spring.vs6");
    f.setFile("c:\\club\\");
    EXPECT_EQ(f.pathName(), "c:\\club\\");
    EXPECT_EQ(f.rootName(), "spring");
    EXPECT_EQ(f.Extension(), "vs6");
    file fresh;
    fresh.setFile("README");
    EXPECT_EQ(fresh.rootName(), "");
    EXPECT_EQ(fresh.pathName(), "");
}

// withExtension adds the extension only to a name without one and keeps any there; changeExtension
// replaces all after the name's first dot, so "spring.meet.vs4" becomes "spring.vs6". Dots in
// folder names such as ".local" or "my.meets" never count.
TEST(file, ExtensionsGoOnTheNameNeverOnTheFolder)
{
    struct Case { const char *path, *added, *changed; };
    const Case cases[] = {
        {"/home/u/.local/share/corvalin/Fall", "/home/u/.local/share/corvalin/Fall.vs6",
         "/home/u/.local/share/corvalin/Fall.vs6"},
        {"/home/u/.local/Fall.vs4", "/home/u/.local/Fall.vs4", "/home/u/.local/Fall.vs6"},
        {"c:\\my.meets\\spring.meet.vs4", "c:\\my.meets\\spring.meet.vs4", "c:\\my.meets\\spring.vs6"},
        {"Fall", "Fall.vs6", "Fall.vs6"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(file::withExtension(c.path, "vs6"), QString(c.added)) << c.path;
        EXPECT_EQ(file::changeExtension(c.path, "vs6"), QString(c.changed)) << c.path;
    }
}

// exists() ignores letter case and takes wildcards, but is false for a hidden file, a folder, an
// empty path and a missing folder. The drive-letter path is expected to reach the file written
// under the sandbox's home.
TEST(file, ExistsAndDelete)
{
    TestFolders folders;
    writeFile(folders.path("Spring.VS6"), "x");
    writeFile(folders.path(".hidden"), "x");
    writeFile(folders.home() + "/corv4/meets/fall.vs6", "x");
    struct Case { QString path; bool exists; };
    const Case cases[] = {
        {"", false},
        {folders.path("Spring.VS6"), true},
        {folders.path("spring.vs6"), true}, // letter case
        {folders.path("*.vs6"), true},
        {folders.path("*.vs4"), false},
        {folders.path(".hidden"), false},
        {folders.scratch(), false}, // a folder
        {folders.scratch() + "/", false},
        {folders.path("missing.vs6"), false},
        {"c:\\corv4\\meets\\fall.vs6", true},
        {"q:\\no\\such\\folder\\x", false},
    };
    for (const Case &c : cases) {
        file f;
        f.setFile(c.path);
        EXPECT_EQ(f.exists(), c.exists) << c.path.toStdString();
    }

    // deleteFile finds the file through a name cased differently, and still reports true when
    // nothing is left to delete.
    file f;
    f.setFile(folders.path("spring.vs6"));
    EXPECT_TRUE(f.deleteFile());
    EXPECT_FALSE(QFile::exists(folders.path("Spring.VS6")));
    EXPECT_TRUE(f.deleteFile()); // nothing left to delete
}

// Each token is the text up to the next comma, blanks kept; once the text runs out every further
// call gives an empty token, so "a," gives "a", "", "".
TEST(Tokenizer, CommaSeparatedParts)
{
    struct Case { const char *text; QStringList tokens; };
    const Case cases[] = {
        {"a,,b", {"a", "", "b", "", ""}},
        {"a,", {"a", "", ""}},
        {"", {"", ""}},
        {" x , y", {" x ", " y", ""}},
    };
    for (const Case &c : cases) {
        Tokenizer t;
        // Leftover text from an earlier setString must not show up in the tokens of the next.
        t.setString("left,over");
        t.setString(c.text);
        QStringList got;
        for (qsizetype i = 0; i < c.tokens.size(); ++i)
            got << t.nextToken();
        EXPECT_EQ(got, c.tokens) << c.text;
    }
}

// LeadCap lowers all but the first letter of an all-capital text. LastName also raises the letter
// after a hyphen or apostrophe, in the second word, and after a leading Mc or Mac ("MacHado"), but
// not a single letter after O' or Mc ("O'b", "Mca") nor the third word ("De La cruz"). Text
// already in mixed or lower case comes back unchanged.
TEST(MixedCase, Names)
{
    struct Case { const char *text, *leadCap, *lastName; };
    const Case cases[] = {
        {"SMITH", "Smith", "Smith"},
        {"Smith", "Smith", "Smith"},
        {"X", "X", "X"},
        {"JOHN PAUL", "John paul", "John Paul"},
        {"MCDONALD", "Mcdonald", "McDonald"},
        {"MACDONALD", "Macdonald", "MacDonald"},
        {"MACHADO", "Machado", "MacHado"},
        {"SMITH-JONES", "Smith-jones", "Smith-Jones"},
        {"O'BRIEN", "O'brien", "O'Brien"},
        {"VAN DYKE", "Van dyke", "Van Dyke"},
        {"DE LA CRUZ", "De la cruz", "De La cruz"},
        {"O'B", "O'b", "O'b"},
        {"MC", "Mc", "Mc"},
        {"MCA", "Mca", "Mca"},
        {"ST. JAMES", "St. james", "St. James"},
        {"macdonald", "macdonald", "macdonald"},
        {"MÜLLER", "Müller", "Müller"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MixedCase::LeadCap(QString::fromUtf8(c.text)), QString::fromUtf8(c.leadCap)) << c.text;
        EXPECT_EQ(MixedCase::LastName(QString::fromUtf8(c.text)), QString::fromUtf8(c.lastName)) << c.text;
    }
}


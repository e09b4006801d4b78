#include "foundation/Profile.h"
#include "support/TestFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// A Profile on a file of the scratch folder holding the given bytes.
struct ProfileFile
{
    explicit ProfileFile(const QByteArray &content, const QString &name = "test.ini")
        : path(folders.path(name))
    {
        if (!content.isNull())
            writeFile(path, content);
        profile.setFilename(path);
    }
    QByteArray bytes() const { return readFile(path); }
    QString get(const QString &section, const QString &key) const { return profile.getProfile(section, key, "<default>"); }

    TestFolders folders;
    QString path;
    Profile profile;
};

} // namespace

TEST(Profile, ReadsLikeTheWindowsProfileCalls)
{
    const QByteArray content = QByteArray("; club settings\r\n"
                                          "orphan=before any section\r\n"
                                          "[team]\r\n"
                                          "lsc=nc\r\n"
                                          "LSC=second one\r\n"
                                          "Initials=\r\n"
                                          "Name =  Blue Fins  \r\n"
                                          "no equals sign here\r\n")
                               + "Long=" + QByteArray(100, 'x') + "\r\n"
                               + QByteArray("Nul=ab\0cd\r\n", 11)
                               + QByteArray("Pad\0\0\0=padded\r\n", 15)
                               + "Town=Z\xfcrich\n" // a line from another program, LF only
                                 "[Printer]\n"
                                 "Port=LPT1:\n";
    ProfileFile f(content);
    struct Case { const char *section, *key; QString expected; };
    const Case cases[] = {
        {"Team", "LSC", "nc"},                   // names without regard to case, first one counts
        {"Team", "Initials", ""},                // present but empty: not the default
        {"Team", "Name", "  Blue Fins  "},       // blanks kept
        {"Team", "Long", QString(79, 'x')},
        {"Team", "Nul", "ab"},
        {"Team", "Pad", "padded"},               // a name ends at its first NUL, as one written does
        {"Team", "Town", QString::fromUtf8("Z\u00fcrich")},
        {"PRINTER", "port", "LPT1:"},
        {"Team", "Port", "<default>"},
        {"Team", "orphan", "<default>"},
        {"Team", "no equals sign here", "<default>"},
        {"Meet", "Meetfile", "<default>"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(f.get(c.section, c.key), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(f.profile.getProfile("Meet", "x", QString(100, 'd')), QString(79, 'd'));
}

TEST(Profile, MissingFileGivesDefaults)
{
    ProfileFile f{QByteArray()};
    EXPECT_EQ(f.get("Team", "LSC"), "<default>");
    Profile unnamed;
    EXPECT_EQ(unnamed.getProfile("Team", "LSC", "CT"), "CT");
    unnamed.putProfile("Team", "LSC", "NC"); // nowhere to go: lost quietly
}

TEST(Profile, WritesKeepEveryOtherLine)
{
    ProfileFile f("; comment\r\n"
                  "[Team]\r\n"
                  "LSC=NC\r\n"
                  "junk without equals\r\n"
                  "Initials=BF\r\n"
                  "\r\n"
                  "[Printer]\r\n"
                  "Port=LPT1:\r\n");
    f.profile.putProfile("team", "lsc", "CT");
    f.profile.putProfile("Team", "Town", QString::fromUtf8("Z\u00fcrich"));
    f.profile.putProfile("Labels", "Type", "5160");
    f.profile.putProfile("Printer", "Driver", "");
    EXPECT_EQ(f.bytes(), QByteArray("; comment\r\n"
                                    "[Team]\r\n"
                                    "LSC=CT\r\n" // the stored spelling stays
                                    "junk without equals\r\n"
                                    "Initials=BF\r\n"
                                    "Town=Z\xfcrich\r\n"
                                    "\r\n"
                                    "[Printer]\r\n"
                                    "Port=LPT1:\r\n"
                                    "Driver=\r\n"
                                    "[Labels]\r\n"
                                    "Type=5160\r\n"));
    EXPECT_EQ(f.get("Printer", "Driver"), "");
}

TEST(Profile, NoValueRemovesTheKey)
{
    ProfileFile f("[Team]\nLSC=NC\nInitials=BF\n");
    f.profile.putProfile("Team", "lsc", std::nullopt);
    EXPECT_EQ(f.bytes(), QByteArray("[Team]\r\nInitials=BF\r\n"));
    EXPECT_EQ(f.get("Team", "LSC"), "<default>");

    // Removing what is not there leaves the file as it was, or unmade.
    ProfileFile untouched("[Team]\nInitials=BF\n");
    untouched.profile.putProfile("Team", "LSC", std::nullopt);
    EXPECT_EQ(untouched.bytes(), QByteArray("[Team]\nInitials=BF\n"));
    ProfileFile missing{QByteArray()};
    missing.profile.putProfile("Team", "LSC", std::nullopt);
    EXPECT_FALSE(QFile::exists(missing.path));
}

TEST(Profile, NewFileAndLostWrites)
{
    ProfileFile f{QByteArray()};
    EXPECT_TRUE(f.profile.putProfile("Team", "LSC", "NC"));
    EXPECT_TRUE(f.profile.putProfile("Team", "Max25s", " 10"));
    EXPECT_EQ(f.bytes(), QByteArray("[Team]\r\nLSC=NC\r\nMax25s= 10\r\n"));
    EXPECT_EQ(f.get("Team", "Max25s"), " 10");

    Profile nowhere;
    nowhere.setFilename(f.folders.path("no/such/folder/x.ini"));
    EXPECT_FALSE(nowhere.putProfile("Team", "LSC", "NC"));
    EXPECT_FALSE(QFile::exists(f.folders.path("no")));
    EXPECT_EQ(nowhere.getProfile("Team", "LSC", "CT"), "CT");
}

TEST(Profile, AValueCannotAddLinesOfItsOwn)
{
    ProfileFile f("[Team]\r\nLSC=NC\r\n");
    f.profile.putProfile("Team", "TeamName", "Blue\r\n[Team]\r\nLSC=XX");
    EXPECT_EQ(f.get("Team", "LSC"), "NC");
    EXPECT_EQ(f.get("Team", "TeamName"), "Blue  [Team]  LSC=XX");
}

TEST(Profile, BareNamesLiveInTheWindowsFolder)
{
    TestFolders folders;
    Profile corv4;
    corv4.setFilename("corv4.ini");
    EXPECT_EQ(Profile::pathOf("corv4.ini"), folders.config() + "/corv4.ini");
    writeFile(folders.config() + "/CORV4.INI", "[Team]\r\nPath=d:\\club\\\r\n");
    EXPECT_EQ(corv4.getProfile("team", "path", ""), "d:\\club\\");

    // A Windows drive path lives under the home folder.
    Profile meet;
    meet.setFilename("c:\\corv4\\meets\\spring.vs6");
    writeFile(folders.home() + "/corv4/meets/Spring.VS6", "[Meet]\r\nName=Spring\r\n");
    EXPECT_EQ(meet.getProfile("Meet", "Name", ""), "Spring");
    meet.putProfile("Meet", "Course", "1");
    EXPECT_EQ(readFile(folders.home() + "/corv4/meets/Spring.VS6"), QByteArray("[Meet]\r\nName=Spring\r\nCourse=1\r\n"));
}

TEST(Profile, DamagedFilesReadAsDefaultsAndStayWritable)
{
    QByteArray binary(64 * 1024, '\0');
    for (char &b : binary)
        b = char(QRandomGenerator::global()->bounded(256));
    binary.replace('[', 'x').replace('=', 'y'); // no section, no key: only defaults

    const QByteArray longLine = QByteArray(3 * 1024 * 1024, 'a') + "=" + QByteArray(1000, 'b');
    QByteArray huge;
    huge.reserve(24 * 1024 * 1024);
    for (int i = 0; i < 200000; ++i)
        huge += "filler line number " + QByteArray::number(i) + "\r\n";
    huge += "[Team]\r\n" + longLine + "\r\nLSC=NC\r\n";

    struct Case { const char *name; QByteArray content; const char *lsc; };
    const Case cases[] = {
        {"binary", binary, "CT"},
        {"no equals", "[Team]\r\nLSC\r\nCT NC\r\n", "CT"},
        {"no line end", "[Team]\r\nLSC=NC", "NC"},
        {"only a bracket", "[", "CT"},
        {"huge", huge, "NC"},
        {"one endless line", QByteArray(2 * 1024 * 1024, '['), "CT"},
    };
    for (const Case &c : cases) {
        ProfileFile f(c.content);
        EXPECT_EQ(f.profile.getProfile("Team", "LSC", "CT"), c.lsc) << c.name;
        f.profile.putProfile("Team", "Initials", "BF");
        EXPECT_EQ(f.profile.getProfile("Team", "Initials", ""), "BF") << c.name;
        EXPECT_EQ(f.profile.getProfile("Team", "LSC", "CT"), c.lsc) << c.name;
        EXPECT_GE(f.bytes().size(), c.content.size()) << c.name; // nothing was dropped
    }
}

TEST(Profile, StripendCutsAtTheFirstNul)
{
    EXPECT_EQ(Profile::stripend(QString::fromLatin1("ab\0cd", 5)), "ab");
    EXPECT_EQ(Profile::stripend(" ab "), " ab ");
}

// Names are written and looked up by one rule, so a name the code page cannot
// hold as it is still finds its own key, and a second write replaces the first.
TEST(Profile, EveryNameWrittenIsFoundAgain)
{
    struct Case { QString section; QString key; };
    const Case cases[] = {
        {QString("Team") + QChar(0xA0), "LSC"},             // no-break space
        {"Team", QString("Na") + QChar(0x0101) + "me"},     // a letter outside Windows-1252
        {"Team", QString("Name") + QChar(0) + "tail"},      // NUL
        {QString("Te\r\nam"), "LSC"},                      // a line break
        {QString::fromUtf8("\U0001F600"), "Emoji"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.section.toStdString() + "/" + c.key.toStdString());
        ProfileFile f("[Team]\r\nLSC=NC\r\n");
        ASSERT_TRUE(f.profile.putProfile(c.section, c.key, "one"));
        ASSERT_TRUE(f.profile.putProfile(c.section, c.key, "two"));
        EXPECT_EQ(f.get(c.section, c.key), "two");
        EXPECT_EQ(f.bytes().count("=two"), 1);
        EXPECT_FALSE(f.bytes().contains("=one"));
    }
}

// A name that cannot stand in its line as itself is refused, and the file
// stays as it was.
TEST(Profile, NamesThatCannotBeStoredAreRefused)
{
    const QByteArray content("[Team]\r\nLSC=NC\r\n");
    struct Case { QString section; QString key; };
    const Case cases[] = {
        {"Team", "a=b"}, {"Team", "[Meet]"}, {"Te]am", "LSC"}, {"Team", QString(5000, u'k')},
    };
    for (const Case &c : cases) {
        ProfileFile f(content);
        EXPECT_FALSE(f.profile.putProfile(c.section, c.key, "x")) << c.section.toStdString() << "/" << c.key.left(10).toStdString();
        EXPECT_FALSE(f.profile.putProfiles({{"Team", "Town", "Y"}, {c.section, c.key, "x"}}));
        EXPECT_EQ(f.bytes(), content);
    }
}

// A write killed half way leaves its temporary file: the next write clears
// those of its own file that nobody touched for a while, and nothing else.
TEST(Profile, WritesClearTheTemporaryFilesOfKilledWrites)
{
    ProfileFile f("[Team]\r\nLSC=NC\r\n", "Valin6.ini");
    const QString stale = f.path + ".corvalin-save-AbC123";
    const QString fresh = f.path + ".corvalin-save-XyZ789";
    const QString other[] = {f.path + ".backup", f.path + ".corvalin-save-AbC1234",
                             f.folders.path("Other.ini.corvalin-save-AbC123")};
    for (const QString &path : {stale, fresh, other[0], other[1], other[2]})
        writeFile(path, "[Team]\r\n");
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString &path : {stale, other[0], other[1], other[2]}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(f.profile.putProfile("Team", "LSC", "CT"));
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(fresh));
    for (const QString &path : other)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_EQ(f.get("Team", "LSC"), "CT");
    EXPECT_EQ(QDir(f.folders.scratch()).entryList({"Valin6.ini.corvalin-save-??????"}, QDir::Files).size(), 1);
}

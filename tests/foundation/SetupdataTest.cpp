/*
 * Tests how Setupdata reads and writes its settings files, using folders set up for each test. The
 * fixture writes a Ledra6.ini whose Database entry points into a club folder, and the team
 * settings in Valin6.ini are read from and written to that folder. Most tests build a table of
 * cases, write a file, build a fresh Setupdata and compare what a getter returns, or call a setter
 * and look for its exact line in the file. ScriptedUi::install collects what the user is shown,
 * and SettingsWrites collects failed writes, so tests can check that bad input falls back to a
 * default and is said once. A fresh Setupdata reads the files again, which is how tests show that
 * one object's write is seen by another.
 */
#include "foundation/SettingsWrites.h"
#include "foundation/Setupdata.h"
#include "support/SetupdataTestAccess.h"
#include "foundation/SizeLimitedFile.h"
#include "platform/Folders.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Program, configuration and home folders of their own, with the user's
// Ledra6.ini naming a database in the data folder.
class SetupdataTest : public ::testing::Test
{
protected:
    SetupdataTest()
    {
        // The club folder must exist before anything is written beside the database; the Database
        // value is that folder plus Corvalin.mdb, so the database's folder is dataFolder().
        QDir().mkpath(dataFolder());
        writeFile(ledra6(), "[Directory]\r\nDatabase=" + dataFolder().toUtf8() + "Corvalin.mdb\r\n");
    }

    // Ends in a slash, so a file name can be appended directly, as valin6() and the Corvalin.mdb
    // paths do.
    QString dataFolder() const { return folders.home() + "/club/"; }
    QString valin6() const { return dataFolder() + "Valin6.ini"; }
    // The user's own copy, where the program writes.
    QString ledra6() const { return folders.data() + "/Ledra6.ini"; }
    // Replaces the whole team file with the given bytes; callers pass CRLF line ends, the form the
    // setters are checked to write.
    void team(const QByteArray &lines) { writeFile(valin6(), lines); }

    // Supplies the program, data, config and home folders that every path in these tests is built
    // from.
    TestFolders folders;
};

using Text = std::function<QString(const Setupdata &)>;

// Turns a flag into text so that flags and numbers can share one case table of Text getters.
QString yes(bool b) { return b ? "true" : "false"; }

} // namespace

// Each getter must return its default whether Valin6.ini is missing, empty, or holds bytes from
// which no key can be read.
TEST_F(SetupdataTest, EveryKeyHasItsDefault)
{
    // what names the case in failure output; get reads one value from a Setupdata and returns it
    // as text.
    struct Case { const char *what; Text get; QString expected; };
    const Case cases[] = {
        {"LSC", [](const Setupdata &s) { return s.LSC(); }, "CT"},
        {"labels", [](const Setupdata &s) { return QString::number(s.getLabelColumns()); }, "2"},
        {"mid initial", [](const Setupdata &s) { return yes(s.requireMidInitial()); }, "true"},
        {"class year", [](const Setupdata &s) { return yes(s.UseClassYear()); }, "false"},
        {"arrears", [](const Setupdata &s) { return yes(s.OmitArrears()); }, "false"},
        {"USS only", [](const Setupdata &s) { return yes(s.getUSSOnly()); }, "false"},
        {"landscape", [](const Setupdata &s) { return yes(s.Landscape()); }, "true"},
        {"25s", [](const Setupdata &s) { return QString::number(s.getAge25s()); }, "10"},
        {"senior", [](const Setupdata &s) { return QString::number(s.SrMinage()); }, "15"},
        {"min100", [](const Setupdata &s) { return QString::number(s.getMin100()); }, "4000"},
        {"name column", [](const Setupdata &s) { return QString::number(s.NameColumnWidth()); }, "1.5"},
        {"margin", [](const Setupdata &s) { return QString::number(s.leftMargin()); }, "0.5"},
        {"currency", [](const Setupdata &s) { return s.getCurrency(); }, "$"},
        {"fee", [](const Setupdata &s) { return s.getRegFee(); }, "$35.00"},
        {"year", [](const Setupdata &s) { return s.regyear(); }, "2003"},
        {"standards", [](const Setupdata &s) { return s.TimeStandards(); }, "no time standards"},
        {"ID", [](const Setupdata &s) { return s.getIDPref(); }, "USS 1997"},
        {"meet file", [](const Setupdata &s) { return s.getMeetFile(); }, ""},
        {"team name", [](const Setupdata &s) { return s.Teamname(); }, ""},
        {"printer", [](const Setupdata &s) { return s.printerName("HP LaserJet"); }, "HP LaserJet"},
        {"header font", [](const Setupdata &s) { return s.HeaderFont("Arial"); }, "Arial,10,0,0"},
        {"label font", [](const Setupdata &s) { return s.labelFont("Arial"); }, "Arial,0,0"},
        {"label port", [](const Setupdata &s) { return s.labelPort("usb://x"); }, "usb://x"},
    };
    // A null array stands for no file at all and an empty one for an empty file; the third has
    // junk bytes and broken section headers, and all three must give the same defaults.
    const QByteArray files[] = {QByteArray(), "", "\x01\x02garbage\xff\r\n[Team\r\n=\r\n[]\r\n"};
    for (const QByteArray &content : files) {
        // Removed on every pass, so the no-file case does not see the file left by the previous
        // pass.
        QFile::remove(valin6());
        if (!content.isNull())
            team(content);
        // Built inside the loop, after the file is in place, so each pass reads only its own
        // content.
        const Setupdata s;
        for (const Case &c : cases)
            EXPECT_EQ(c.get(s), c.expected) << c.what << " with " << content.size() << " bytes";
    }
    // The proposed folders are checked once, after the loop, with the last, unreadable team file
    // still in place.
    const Setupdata s;
    // A new database is proposed in the home folder, where the user makes
    // the club's folder; meets go in the data folder.
    EXPECT_EQ(s.getTeamsPath(), folders.home() + "/");
    EXPECT_EQ(s.getMeetsPath(), folders.data() + "/Meets/");
}

// Section and key names match in any case; LSC is upper-cased and cut to two letters; text is
// trimmed, and the billing message is cut to 79 characters. A flag is true only in the exact form
// its setter writes, so "yes" and "TRUE" read as false. Label Type gives 2 columns only for 5161
// after trimming, and 3 for anything else.
TEST_F(SetupdataTest, StoredTextsReadInTheirForms)
{
    struct Case { QByteArray stored; Text get; QString expected; };
    const Case cases[] = {
        {"[team]\r\nlsc=nc", [](const Setupdata &s) { return s.LSC(); }, "NC"},
        {"[Team]\r\nLSC=ncx", [](const Setupdata &s) { return s.LSC(); }, "NC"},
        {"[Team]\r\nLSC=", [](const Setupdata &s) { return s.LSC(); }, ""},
        {"[Team]\r\nTeamName=  Blue Fins  ", [](const Setupdata &s) { return s.Teamname(); }, "Blue Fins"},
        {"[Team]\r\nBillmesg=" + QByteArray(100, 'm'), [](const Setupdata &s) { return s.getBillingMessage(); }, QString(79, 'm')},
        {"[Team]\r\nrequireMidInitial=yes", [](const Setupdata &s) { return yes(s.requireMidInitial()); }, "false"},
        {"[Team]\r\nrequireMidInitial=True", [](const Setupdata &s) { return yes(s.requireMidInitial()); }, "false"},
        {"[Team]\r\nuseClassYear=Yes", [](const Setupdata &s) { return yes(s.UseClassYear()); }, "true"},
        {"[Printer]\r\nEntryLandscape=true", [](const Setupdata &s) { return yes(s.Landscape()); }, "true"},
        {"[Printer]\r\nEntryLandscape=No", [](const Setupdata &s) { return yes(s.Landscape()); }, "false"},
        {"[Team]\r\nBillUSSOnly=TRUE", [](const Setupdata &s) { return yes(s.getUSSOnly()); }, "false"},
        {"[Team]\r\nMax25s= 12 ", [](const Setupdata &s) { return QString::number(s.getAge25s()); }, "12"},
        {"[Team]\r\nMax25s=", [](const Setupdata &s) { return QString::number(s.getAge25s()); }, "0"},
        {"[Labels]\r\nType=5160", [](const Setupdata &s) { return QString::number(s.getLabelColumns()); }, "3"},
        {"[Labels]\r\nType=avery", [](const Setupdata &s) { return QString::number(s.getLabelColumns()); }, "3"},
        {"[Labels]\r\nType=5161x", [](const Setupdata &s) { return QString::number(s.getLabelColumns()); }, "3"},
        {"[Labels]\r\nType= 5161", [](const Setupdata &s) { return QString::number(s.getLabelColumns()); }, "2"},
        {"[Printer]\r\nleftmargin= .75", [](const Setupdata &s) { return QString::number(s.leftMargin()); }, "0.75"},
        {"[Team]\r\nTimestandards=c:\\corv4\\Times.mdb", [](const Setupdata &s) { return s.TimeStandards(); }, "HOME/corv4/Times.mdb"},
        {"[Meet]\r\nMeetfile=/srv/meets/spring.vs6", [](const Setupdata &s) { return s.getMeetFile(); }, "/srv/meets/spring.vs6"},
        {"[Printer]\r\nSubheadFont=Arial, 12,True,False", [](const Setupdata &s) { return s.SubHeadFont("Times"); }, "Arial, 12,True,False"},
    };
    // Each case overwrites the whole file, so no key carries over from one case to the next.
    for (const Case &c : cases) {
        team(c.stored + "\r\n");
        QString expected = c.expected;
        // HOME stands for the home folder of this run; a drive path such as c:\corv4\Times.mdb is
        // expected to read as that folder plus /corv4/Times.mdb.
        expected.replace("HOME", folders.home());
        EXPECT_EQ(c.get(Setupdata()), expected) << c.stored.constData();
    }
}

// A number setting whose text is no number of its kind reads as its default,
// never as the digits at its start, and the user is told once with the file
// and the key.
TEST_F(SetupdataTest, ANumberSettingThatIsNoNumberReadsAsItsDefaultAndIsSaidOnce)
{
    // said is the key-and-section text the message must contain; null means nothing may be shown
    // for that case.
    struct Case { QByteArray stored; Text get; QString expected; const char *said; };
    // The last three cases have no message: "1.234568E+07" is a valid number, and QString::number
    // prints it with six significant digits as "1.23457e+07"; an empty LeftMargin reads as 0, not
    // as the default.
    const Case cases[] = {
        {"[Team]\r\nMax25s=12abc", [](const Setupdata &s) { return QString::number(s.getAge25s()); }, "10", "Max25s under [Team]"},
        {"[Team]\r\nMax25s=99999", [](const Setupdata &s) { return QString::number(s.getAge25s()); }, "10", "Max25s under [Team]"},
        {"[Team]\r\nSeniorMinage= 1 6", [](const Setupdata &s) { return QString::number(s.SrMinage()); }, "15", "SeniorMinage under [Team]"},
        {"[Team]\r\nMin100=abc", [](const Setupdata &s) { return QString::number(s.getMin100()); }, "4000", "Min100 under [Team]"},
        {"[Team]\r\nMin100=NaN", [](const Setupdata &s) { return QString::number(s.getMin100()); }, "4000", "Min100 under [Team]"},
        {"[Team]\r\nMin100=1e99", [](const Setupdata &s) { return QString::number(s.getMin100()); }, "4000", "Min100 under [Team]"},
        // Numbers outside the setting's declared range: at 0 every time would
        // be divided by 100, and no swimmer is 500.
        {"[Team]\r\nMin100=0", [](const Setupdata &s) { return QString::number(s.getMin100()); }, "4000", "Min100 under [Team]"},
        {"[Team]\r\nMin100=-5", [](const Setupdata &s) { return QString::number(s.getMin100()); }, "4000", "Min100 under [Team]"},
        {"[Team]\r\nMin100=0.001", [](const Setupdata &s) { return QString::number(s.getMin100()); }, "4000", "Min100 under [Team]"},
        {"[Team]\r\nMax25s=500", [](const Setupdata &s) { return QString::number(s.getAge25s()); }, "10", "Max25s under [Team]"},
        {"[Team]\r\nMax25s=-5", [](const Setupdata &s) { return QString::number(s.getAge25s()); }, "10", "Max25s under [Team]"},
        {"[Printer]\r\nLeftMargin=1.5in", [](const Setupdata &s) { return QString::number(s.leftMargin()); }, "0.5", "LeftMargin under [Printer]"},
        {"[Printer]\r\nNameColumnWidth=2,5", [](const Setupdata &s) { return QString::number(s.NameColumnWidth()); }, "1.5", "NameColumnWidth under [Printer]"},
        // Whole numbers are digits; margins and widths that leave no room on the page are none.
        {"[Team]\r\nMax25s=12.5", [](const Setupdata &s) { return QString::number(s.getAge25s()); }, "10", "Max25s under [Team]"},
        {"[Team]\r\nSeniorMinage=-5", [](const Setupdata &s) { return QString::number(s.SrMinage()); }, "15", "SeniorMinage under [Team]"},
        {"[Team]\r\nSeniorMinage=1e2", [](const Setupdata &s) { return QString::number(s.SrMinage()); }, "15", "SeniorMinage under [Team]"},
        {"[Team]\r\nSeniorMinage=32767", [](const Setupdata &s) { return QString::number(s.SrMinage()); }, "15", "SeniorMinage under [Team]"},
        {"[Printer]\r\nLeftMargin=50", [](const Setupdata &s) { return QString::number(s.leftMargin()); }, "0.5", "LeftMargin under [Printer]"},
        {"[Printer]\r\nLeftMargin=-2", [](const Setupdata &s) { return QString::number(s.leftMargin()); }, "0.5", "LeftMargin under [Printer]"},
        {"[Printer]\r\nLeftMargin=1e30", [](const Setupdata &s) { return QString::number(s.leftMargin()); }, "0.5", "LeftMargin under [Printer]"},
        {"[Printer]\r\nNameColumnWidth=-3", [](const Setupdata &s) { return QString::number(s.NameColumnWidth()); }, "1.5", "NameColumnWidth under [Printer]"},
        {"[Printer]\r\nNameColumnWidth=100", [](const Setupdata &s) { return QString::number(s.NameColumnWidth()); }, "1.5", "NameColumnWidth under [Printer]"},
        // Good and empty values read as ever, and nothing is said.
        {"[Team]\r\nMax25s= 12", [](const Setupdata &s) { return QString::number(s.getAge25s()); }, "12", nullptr},
        {"[Team]\r\nMin100= 1.234568E+07", [](const Setupdata &s) { return QString::number(s.getMin100()); }, "1.23457e+07", nullptr},
        {"[Printer]\r\nLeftMargin=", [](const Setupdata &s) { return QString::number(s.leftMargin()); }, "0", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.constData());
        // Each case installs its own ScriptedUi, so the message count covers only this case's
        // file.
        ScriptedUi &ui = ScriptedUi::install();
        team(c.stored + "\r\n");
        const Setupdata s;
        // The value is read twice from one object, so a second message on the second read would
        // fail the size check below.
        EXPECT_EQ(c.get(s), c.expected);
        EXPECT_EQ(c.get(s), c.expected);
        if (!c.said) {
            EXPECT_TRUE(ui.messages().isEmpty());
            continue;
        }
        ASSERT_EQ(ui.messages().size(), 1);
        const QString told = ui.messages().front();
        // The raw text after '=' is trimmed, so "SeniorMinage= 1 6" must be quoted in the message
        // as "1 6".
        const QString stored = QString::fromLatin1(c.stored.mid(c.stored.indexOf('=') + 1)).trimmed();
        EXPECT_TRUE(told.contains(valin6()) && told.contains(c.said) && told.contains('"' + stored + '"'))
            << told.toStdString();
    }
}

// A folder where Valin6.ini belongs is said once, never passed over; every
// setting then has its default.
TEST_F(SetupdataTest, AFolderNamedAsTheSettingsFileIsSaid)
{
    ScriptedUi &ui = ScriptedUi::install();
    // Makes a directory with the settings file's name, in the place where the file would be.
    QDir().mkpath(valin6());
    const Setupdata s;
    EXPECT_EQ(s.SrMinage(), 15);
    EXPECT_EQ(s.LSC(), "CT");
    // Only one message, although two different settings were read.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().startsWith("The file " + valin6() + " is not read: it is a folder, not a file"))
        << ui.messages().front().toStdString();
}

// LSC is cut to two letters when written but keeps its case; label columns 2 write 5161, and every
// other count writes 5160. Number values get a leading space, and 0.5 is written as ".5". The
// landscape and USS flags are written True/False, the mid-initial and arrears flags Yes/No, and
// the team name untrimmed.
TEST_F(SetupdataTest, SettersWriteTheirForms)
{
    using Set = std::function<void(const Setupdata &)>;
    struct Case { Set set; const char *line; };
    const Case cases[] = {
        {[](const Setupdata &s) { s.putAge25s(12); }, "Max25s= 12"},
        {[](const Setupdata &s) { s.setSrMinage(0); }, "SeniorMinage= 0"},
        {[](const Setupdata &s) { s.setMin100(4000); }, "Min100= 4000"},
        {[](const Setupdata &s) { s.setNameColumnWidth(2); }, "NameColumnWidth= 2"},
        {[](const Setupdata &s) { s.setLeftMargin(0.5f); }, "LeftMargin= .5"},
        {[](const Setupdata &s) { s.setLSC("NCX"); }, "LSC=NC"},
        {[](const Setupdata &s) { s.setLSC("nc"); }, "LSC=nc"},
        {[](const Setupdata &s) { s.setLabelColumns(2); }, "Type=5161"},
        {[](const Setupdata &s) { s.setLabelColumns(1); }, "Type=5160"},
        {[](const Setupdata &s) { s.setLabelColumns(3); }, "Type=5160"},
        {[](const Setupdata &s) { s.setLandscape(false); }, "EntryLandscape=False"},
        {[](const Setupdata &s) { s.setUSSOnly(true); }, "BillUSSOnly=True"},
        {[](const Setupdata &s) { s.setRequireMidInitial(false); }, "requireMidInitial=No"},
        {[](const Setupdata &s) { s.setOmitArrears(true); }, "omitArrears=Yes"},
        {[](const Setupdata &s) { s.setTeamname("  Blue Fins "); }, "TeamName=  Blue Fins "},
        {[](const Setupdata &s) { s.setContactState("CT"); }, "State=CT"},
    };
    for (const Case &c : cases) {
        // Removed before each setter, so the file holds only what that one setter wrote.
        QFile::remove(valin6());
        c.set(Setupdata());
        // The CRLF is part of the match, so "Max25s= 12" cannot be matched inside a longer line
        // such as "Max25s= 120".
        EXPECT_TRUE(readFile(valin6()).contains(QByteArray(c.line) + "\r\n")) << c.line << " in " << readFile(valin6()).constData();
    }
}

TEST_F(SetupdataTest, ValuesRoundTripThroughTheFile)
{
    const Setupdata s;
    // The full 100 characters are written; only the getter cuts the message to 79.
    s.setBillingMessage(QString(100, 'm'));
    EXPECT_TRUE(readFile(valin6()).contains("Billmesg=" + QByteArray(100, 'm') + "\r\n"));
    EXPECT_EQ(s.getBillingMessage(), QString(79, 'm'));
    s.setLeftMargin(0.75f);
    // The key is found although it is given upper-cased, and getProfile returns the stored text
    // ".75" unchanged.
    EXPECT_EQ(s.getProfile("Printer", "LEFTMARGIN", ""), ".75");
    s.setContactState("NY");
    s.setDefaultState("CT");
    // Contact and default state are separate keys: setting one leaves the other as it was.
    EXPECT_EQ(s.ContactState(), "NY");
    EXPECT_EQ(s.defaultState(), "CT");
    // Another object sees the write at once: nothing is cached.
    s.setTeamInitials("BF");
    EXPECT_EQ(Setupdata().TeamInitials(), "BF");
}

// The number settings at both ends of their declared ranges read back as
// written; a value beyond them is never stored, and the write is said with
// the key, the file and the range.
TEST_F(SetupdataTest, NumberSettingsAtTheEndsOfTheirRangesReadBackAndNoOtherIsStored)
{
    // Declared ranges: senior age 0 to 120, name column width 1 to 4, left margin 0 to 3; each end
    // is written and read back through a new object.
    ScriptedUi &ui = ScriptedUi::install();
    const Setupdata s;
    for (qint16 age : {0, 120}) {
        s.setSrMinage(age);
        EXPECT_EQ(Setupdata().SrMinage(), age);
    }
    for (float width : {1.0f, 4.0f}) {
        s.setNameColumnWidth(width);
        EXPECT_EQ(Setupdata().NameColumnWidth(), width);
    }
    for (float margin : {0.0f, 3.0f}) {
        s.setLeftMargin(margin);
        EXPECT_EQ(Setupdata().leftMargin(), margin);
    }
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    // All four writes are refused, so the values from the last passes of the loops remain: 120,
    // 4.0 and 3.0.
    s.setSrMinage(121);
    s.setSrMinage(-5);
    s.setNameColumnWidth(100);
    s.setLeftMargin(50);
    EXPECT_EQ(Setupdata().SrMinage(), 120);
    EXPECT_EQ(Setupdata().NameColumnWidth(), 4.0f);
    EXPECT_EQ(Setupdata().leftMargin(), 3.0f);
    // One message for each refused write, in call order; the first names the key, the file with
    // native separators, the quoted value and the range.
    ASSERT_EQ(ui.messages().size(), 4);
    EXPECT_TRUE(ui.messages().at(0).contains("[Team] SeniorMinage of " + QDir::toNativeSeparators(valin6())
                                             + ": \"121\" is not a senior minimum age: it is a whole number from 0 to 120"))
        << ui.messages().at(0).toStdString();
    EXPECT_TRUE(ui.messages().at(3).contains("\"50\" is not a left margin in inches")) << ui.messages().at(3).toStdString();
}

// A drive path such as d:\club\team.mdb is mapped under the home folder. A bare name keeps an
// empty path, and its data folder is "/". With no Ledra6.ini, the database is Corvalin.mdb in the
// data folder. Each path ends in a slash.
TEST_F(SetupdataTest, TheDataFolderFollowsTheDatabasePath)
{
    struct Case { QByteArray stored; QString database, path, dataFolder; };
    const QString home = folders.home();
    const Case cases[] = {
        {"d:\\club\\team.mdb", home + "/club/team.mdb", home + "/club/", home + "/club/"},
        {"/srv/swim/Corvalin.mdb", "/srv/swim/Corvalin.mdb", "/srv/swim/", "/srv/swim/"},
        {"team.mdb", "team.mdb", "", "/"},
        {QByteArray(), folders.data() + "/Corvalin.mdb", folders.data() + "/", folders.data() + "/"},
    };
    for (const Case &c : cases) {
        // Removed on every pass so the null case runs with no Ledra6.ini at all.
        QFile::remove(ledra6());
        if (!c.stored.isNull())
            writeFile(ledra6(), "[Directory]\r\nDatabase=" + c.stored + "\r\n");
        Setupdata s;
        EXPECT_EQ(s.dataFolder(), c.dataFolder) << c.stored.constData();
        EXPECT_EQ(s.getDatabase(), c.database) << c.stored.constData();
        EXPECT_EQ(s.getPath(), c.path) << c.stored.constData();
    }

    // The drive path maps to the fixture's club folder, so the team settings come from the same
    // Valin6.ini that team() writes.
    writeFile(ledra6(), "[Directory]\r\nDatabase=d:\\club\\team.mdb\r\n");
    team("[Team]\r\nLSC=NC\r\n");
    EXPECT_EQ(Setupdata().LSC(), "NC");
}

TEST_F(SetupdataTest, SetDatabaseMovesOnlyLaterReaders)
{
    team("[Team]\r\nLSC=NC\r\n");
    writeFile(folders.home() + "/other/Valin6.ini", "[Team]\r\nLSC=PV\r\n");
    Setupdata early;
    early.setDatabase(folders.home() + "/other/Corvalin.mdb");
    // The Database value is replaced in the user's Ledra6.ini, and the file holds only that
    // section.
    EXPECT_EQ(readFile(ledra6()), "[Directory]\r\nDatabase=" + folders.home().toUtf8() + "/other/Corvalin.mdb\r\n");
    // An object made before setDatabase keeps reading the team file beside the old database.
    EXPECT_EQ(early.LSC(), "NC");
    EXPECT_EQ(Setupdata().LSC(), "PV");
    // getDatabase reads the path again, so later reads by this object use the file beside the new
    // database.
    early.getDatabase();
    EXPECT_EQ(early.LSC(), "PV");
}

TEST_F(SetupdataTest, ReadSetupUsesTheProgramFolder)
{
    Setupdata s;
    // After read_setup, team settings go to Valin6.ini in the data folder, and nothing is written
    // beside the database.
    s.read_setup();
    s.setTeamInitials("BF");
    EXPECT_EQ(readFile(folders.data() + "/Valin6.ini"), "[Team]\r\nInitials=BF\r\n");
    EXPECT_FALSE(QFile::exists(valin6()));
    // getPath points the data folder back at the database's folder after read_setup moved it.
    s.getPath();
    EXPECT_EQ(s.dataFolder(), dataFolder());
}

TEST_F(SetupdataTest, ProgramFolderSettingsAreWrittenInTheUsersDataFolder)
{
    // Only the file shipped beside the executable: it is read, never written.
    QFile::remove(ledra6());
    const QString shipped = folders.program() + "/Ledra6.ini";
    const QByteArray shippedLines = "[Directory]\r\nDatabase=" + dataFolder().toUtf8() + "Corvalin.mdb\r\n";
    writeFile(shipped, shippedLines);
    Setupdata s;
    // With no user copy, the database comes from the Ledra6.ini shipped in the program folder.
    EXPECT_EQ(s.getDatabase(), dataFolder() + "Corvalin.mdb");
    s.setDatabase(folders.home() + "/other/Corvalin.mdb");
    EXPECT_EQ(s.getDatabase(), folders.home() + "/other/Corvalin.mdb");
    // The new value lands in the user's Ledra6.ini, and the shipped file keeps its bytes.
    EXPECT_EQ(readFile(ledra6()), "[Directory]\r\nDatabase=" + folders.home().toUtf8() + "/other/Corvalin.mdb\r\n");
    EXPECT_EQ(readFile(shipped), shippedLines);
    // "Import setup" reads and writes Valin6.ini there too.
    s.read_setup();
    s.setTeamInitials("BF");
    EXPECT_EQ(readFile(folders.data() + "/Valin6.ini"), "[Team]\r\nInitials=BF\r\n");
    EXPECT_FALSE(QFile::exists(folders.program() + "/Valin6.ini"));
}

TEST_F(SetupdataTest, AWriteIntoAMissingFolderRaisesNothingButIsToldToTheWatchers)
{
    // The database names a folder that is never created, so every team write fails.
    writeFile(ledra6(), "[Directory]\r\nDatabase=" + folders.home().toUtf8() + "/gone/Corvalin.mdb\r\n");
    const Setupdata s;
    SettingsWrites outer;
    {
        SettingsWrites inner;
        s.setTeamInitials("BF");
        s.setTeamname("Dolphins");
        // The innermost watcher gets the failure, and it names the file that could not be written.
        EXPECT_TRUE(inner.failure().contains(folders.home() + "/gone/Valin6.ini")) << inner.failure().toStdString();
    }
    // createTable does not create the missing folder either.
    s.createTable();
    EXPECT_FALSE(QFile::exists(folders.home() + "/gone"));
    // Nothing was written, so the initials read back empty.
    EXPECT_EQ(s.TeamInitials(), "");
    // The outer watcher also holds a failure after the inner one has gone.
    EXPECT_FALSE(outer.failure().isEmpty());
    // A write that is made tells nothing.
    SettingsWrites fresh;
    writeFile(ledra6(), "[Directory]\r\nDatabase=" + dataFolder().toUtf8() + "Corvalin.mdb\r\n");
    Setupdata().setTeamname("Dolphins");
    // A watcher made before a successful write reports an empty failure.
    EXPECT_EQ(fresh.failure(), "");
}

// A write that no window watches is said to the user, not only logged.
TEST_F(SetupdataTest, AFailedWriteNoWindowWatchesIsSaid)
{
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(ledra6(), "[Directory]\r\nDatabase=" + folders.home().toUtf8() + "/gone/Corvalin.mdb\r\n");
    // No SettingsWrites exists here, so the failure goes to the user through ScriptedUi.
    Setupdata().setTeamname("Dolphins");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().startsWith("Could not save the settings: ")) << ui.messages().front().toStdString();
    EXPECT_TRUE(ui.messages().front().contains(folders.home() + "/gone/Valin6.ini")) << ui.messages().front().toStdString();
}

// Paths are stored and read whole: a database under a long folder name opens
// at the next start, and the team settings stay beside it. Other values are
// still cut to 79 characters. A path the settings files cannot hold is said.
TEST_F(SetupdataTest, PathsAreReadWhole)
{
    const QString folder = folders.home() + "/Swim Club Records/Season 2026-2027 Registrations/Database/";
    // The folder alone is longer than 79 characters, so any path cut to the text limit would fail
    // the checks below.
    ASSERT_GT(folder.size(), 79);
    QDir().mkpath(folder);
    const QString longText = QString(100, 'x');
    Setupdata s;
    s.setDatabase(folder + "Corvalin.mdb");
    Setupdata next;
    EXPECT_EQ(next.getDatabase(), folder + "Corvalin.mdb");
    EXPECT_EQ(next.dataFolder(), folder);
    // Each path is stored in full beside the database, while the team name is still cut to 79
    // characters.
    SetupdataTestAccess::setMeetFile(next, folder + "Meets/Summer Open/Summer Open.vs6");
    next.setTimeStandards(folder + "Times2026.mdb");
    next.setEntryCopyFolder(folder + "Copies");
    next.setTeamname(longText);
    EXPECT_TRUE(QFile::exists(folder + "Valin6.ini"));
    EXPECT_EQ(next.getMeetFile(), folder + "Meets/Summer Open/Summer Open.vs6");
    EXPECT_EQ(next.TimeStandards(), folder + "Times2026.mdb");
    EXPECT_EQ(next.getPathProfile("Team", "EntryCopyFolder", ""), folder + "Copies");
    EXPECT_EQ(next.Teamname(), longText.left(79));
    // The family file's team Path is read whole as well.
    writeFile(folders.config() + "/corv4.ini", "[Team]\r\nPath=" + folder.toUtf8() + "\r\n");
    EXPECT_EQ(next.getTeamsPath(), folder);

    SettingsWrites watch;
    // This path is refused: the failure names it, and the meet file stays as it was before.
    SetupdataTestAccess::setMeetFile(next, folders.home() + QString::fromUtf8("/Łódź/Summer.vs6"));
    EXPECT_TRUE(watch.failure().contains(QString::fromUtf8("Łódź"))) << watch.failure().toStdString();
    EXPECT_EQ(next.getMeetFile(), folder + "Meets/Summer Open/Summer Open.vs6");

    // A folder name may hold a line break: written, it would read back as
    // another path (the break a blank) or end the value there.
    for (const char *broken : {"/Club\nRecords/Corvalin.mdb", "/Club\rRecords/Corvalin.mdb"}) {
        SettingsWrites breaks;
        // Each refused database path leaves the stored one in place, as a fresh Setupdata shows.
        next.setDatabase(folders.home() + QString::fromLatin1(broken));
        EXPECT_TRUE(breaks.failure().contains("line break")) << breaks.failure().toStdString();
        EXPECT_EQ(Setupdata().getDatabase(), folder + "Corvalin.mdb");
    }
}

TEST_F(SetupdataTest, AppProfileAndTheFamilyFile)
{
    const Setupdata s;
    SetupdataTestAccess::putAppProfile(s, "F LCM", "50 1", " 1.11");
    // Section names match in any case, and the stored " 1.11" reads back trimmed.
    EXPECT_EQ(s.getAppProfile("f lcm", "50 1", ""), "1.11");
    writeFile(folders.config() + "/corv4.ini", "[Team]\r\nPath=c:\\swim\\\r\n[Meets]\r\nPath=/srv/meets/\r\n");
    EXPECT_EQ(s.getTeamsPath(), folders.home() + "/swim/");
    EXPECT_EQ(s.getMeetsPath(), "/srv/meets/");
}

// A settings file beyond the size rule is read as missing: the defaults hold,
// the file is named once in a message, and it is never written over.
TEST_F(SetupdataTest, ASettingsFileTooLargeIsToldOnceReadAsMissingAndNeverWrittenOver)
{
    // name labels the trace and fallback is what read must give; write is null for corv4.ini,
    // which these tests only read.
    struct Case
    {
        const char *name;
        QString path;
        Text read;
        QString fallback;
        std::function<void(const Setupdata &)> write;
    };
    const Case cases[] = {
        {"Valin6.ini", valin6(), [](const Setupdata &s) { return s.Teamname(); }, "",
         [](const Setupdata &s) { s.setTeamname("Dolphins"); }},
        {"Ledra6.ini", ledra6(), [](const Setupdata &s) { return s.getAppProfile("F LCM", "50 1", "none"); }, "none",
         [](const Setupdata &s) { SetupdataTestAccess::putAppProfile(s, "F LCM", "50 1", " 1.11"); }},
        {"corv4.ini", folders.config() + "/corv4.ini", [](const Setupdata &s) { return s.getMeetsPath(); },
         folders.data() + "/Meets/", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUi &ui = ScriptedUi::install();
        // A real section at its head, then far more than any settings file holds.
        writeFile(c.path, "[Team]\r\nTeamname=Sharks\r\n[F LCM]\r\n50 1= 2.22\r\n[Meets]\r\nPath=/srv/meets/\r\n");
        {
            QFile grown(c.path);
            // One byte past SizeLimitedFile::largest; the sections at the head would still be
            // readable if the limit were not applied.
            ASSERT_TRUE(grown.resize(SizeLimitedFile::largest + 1));
        }
        // The modification time is taken before any read, so a rewrite of the same size would
        // still show.
        const QDateTime written = QFileInfo(c.path).lastModified();
        const Setupdata s;
        EXPECT_EQ(c.read(s), c.fallback);
        EXPECT_EQ(c.read(s), c.fallback);
        // Counts the shown messages that name this file and its size, so a message for each read
        // would give 2.
        const auto told = std::count_if(ui.shown().begin(), ui.shown().end(), [&](const ScriptedUi::Shown &shown) {
            return shown.text.contains(c.path) && shown.text.contains("larger than 32 MB");
        });
        EXPECT_EQ(told, 1);
        // A write to an oversized file fails, and the failure names that file.
        if (c.write) {
            SettingsWrites watch;
            c.write(s);
            EXPECT_TRUE(watch.failure().contains(c.path)) << watch.failure().toStdString();
        }
        // Size and time unchanged show that the file was neither rewritten nor truncated.
        EXPECT_EQ(QFileInfo(c.path).size(), SizeLimitedFile::largest + 1);
        EXPECT_EQ(QFileInfo(c.path).lastModified(), written);
        QFile::remove(c.path);
    }
    // The Ledra6.ini case removed the fixture's file, so it is written again for the fixture's
    // state.
    writeFile(ledra6(), "[Directory]\r\nDatabase=" + dataFolder().toUtf8() + "Corvalin.mdb\r\n");
}

TEST(Setupdata, StripendTrimsAroundTheNul)
{
    // The explicit length 9 keeps the NUL in the string; everything from the NUL on is dropped,
    // and then the ends are trimmed, which leaves "ab".
    EXPECT_EQ(Setupdata::stripend(QString::fromLatin1("  ab \0 cd", 9)), "ab");
    EXPECT_EQ(Setupdata::stripend(" x y "), "x y");
}

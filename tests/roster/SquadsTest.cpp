#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "roster/Squads.h"
#include "roster/TeamList.h"
#include "support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

QStringList names(const QList<TeamListRecord> &records)
{
    QStringList list;
    for (const TeamListRecord &r : records)
        list << r.name;
    return list;
}

} // namespace

TEST(TeamList, ReadsValuesAsTheWindowsVersionDid)
{
    struct Case
    {
        const char *text;
        QStringList names;
    };
    const Case cases[] = {
        {"\"Gold\",1,2\r\n\"Silver\",3,4\r\n", {"Gold", "Silver"}},
        {"  \"Gold\" , 1, 2\nSilver   ,3,4", {"Gold", "Silver"}},     // blanks around values
        {"\"Gold, Senior\",1,2\n", {"Gold, Senior"}},                // a comma inside quotes
        {"\"O\"Brien\",1,2\nO'Brien,1,2\n", {"O", "O'Brien"}},       // a quote ends a quoted value
        {"Gold\r\n1\r\n2\r\nSilver,3,4\n", {"Gold", "Silver"}},      // one value a line
        {"Gold,1,2\n\n   \r\nSilver,3,4\n\n\n", {"Gold", "Silver"}}, // blank lines between and after
        {"Gold,1,2,Silver,3,4", {"Gold", "Silver"}},                 // no line end at all
        {"\"\",1,2\n", {""}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(names(TeamList::parse(QString::fromLatin1(c.text))), c.names);
    }
}

TEST(TeamList, NumbersAndARecordCutShort)
{
    // A number is wholly one number, never the digits at the start of a text;
    // the squad stays either way.
    const QList<TeamListRecord> records = TeamList::parse("Gold, 12 , 3.5\nBlue,12abc,NaN\nSilver,x\n");
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].first, 12.0);
    EXPECT_EQ(records[0].second, 3.5);
    EXPECT_EQ(records[1].name, "Blue");
    EXPECT_EQ(records[1].first, std::nullopt);
    EXPECT_EQ(records[1].second, std::nullopt);
    EXPECT_EQ(records[2].name, "Silver");
    EXPECT_EQ(records[2].first, std::nullopt);
    EXPECT_EQ(records[2].second, std::nullopt);
}

TEST(TeamList, FileIsWindows1252AndFoundWhateverItsCase)
{
    TestFolders folders;
    writeFile(folders.path("TEAMLIST.DAT"), "\"Ni\xF1os\",1,2\r\n");
    EXPECT_EQ(names(TeamList::read(folders.path("teamlist.dat"))), QStringList{QString::fromUtf8("Niños")});
    EXPECT_TRUE(TeamList::read(folders.path("missing.dat")).isEmpty());
}

class SquadsTest : public ::testing::Test
{
protected:
    void SetUp() override { db.create(folders.path("club.db")); }

    // A new database's squads from a teamlist.dat of these names.
    void importSquads(const QStringList &squadNames)
    {
        QByteArray content;
        for (const QString &name : squadNames)
            content += "\"" + name.toLatin1() + "\",1,2\r\n";
        writeFile(folders.path("teamlist.dat"), content);
        Squads maker;
        maker.setFile(folders.path("teamlist.dat"));
        maker.setDB(db);
        maker.ImportSquads();
    }

    // The file written by importSquads read into a new database of its own.
    void importInto(Squads &maker, Database &other)
    {
        maker.setFile(folders.path("teamlist.dat"));
        other.create(folders.path("other.db"));
        maker.setDB(other);
        maker.ImportSquads();
    }

    QStringList walk(Squads &squads)
    {
        QStringList list;
        for (squads.MoveFirst(); !squads.endFile(); squads.moveNext())
            list << QString::number(squads.squadkey()) + " " + squads.SquadName();
        return list;
    }

    TestFolders folders;
    Database db;
    Squads squads;
};

TEST_F(SquadsTest, NewDatabaseTakesTheFileInOrder)
{
    importSquads({"Gold", "Silver", "Bronze"});
    squads.buildTable(db);
    EXPECT_EQ(walk(squads), (QStringList{"1 Gold", "2 Silver", "3 Bronze"}));

    const TableDef def = db.tableDef("Squads");
    EXPECT_EQ(def.field("SquadName").size, 20);
    EXPECT_FALSE(def.field("SquadName").allowZeroLength);
    EXPECT_TRUE(def.index("SquadKey").primary);
    EXPECT_FALSE(def.index("Squadname").unique);
}

TEST_F(SquadsTest, MissingFileGivesAnEmptyTable)
{
    squads.setFile(folders.path("teamlist.dat"));
    squads.setDB(db);
    squads.ImportSquads();
    EXPECT_EQ(squads.count(), 0);
    EXPECT_TRUE(squads.endFile()); // no current recordset after the import
    EXPECT_EQ(squads.getSquadKey("Gold"), 0);
    EXPECT_EQ(squads.sqname(1), "");
}

TEST_F(SquadsTest, HoldsEverySquadBeyondTwenty)
{
    QStringList many;
    for (int i = 1; i <= 25; ++i)
        many << QStringLiteral("Squad %1").arg(i);
    importSquads(many);
    squads.setDB(db);
    squads.openFile();
    EXPECT_EQ(squads.count(), 25);
    EXPECT_EQ(squads.find("squad 21"), 21);
    EXPECT_EQ(squads.sqname(25), "Squad 25");
    EXPECT_EQ(squads.getSquadKey("Squad 24"), 24);
}

TEST_F(SquadsTest, NamesTheColumnCannotHold)
{
    // Too long: no squad, never a cut one. Empty or blank: no squad without
    // a name (its entry file would be named by no name). Each named.
    importSquads({"Gold", "", "Twenty-five characters xx", "  ", "Twenty characters xx", "Bronze"});
    Squads maker;
    Database other;
    importInto(maker, other);
    squads.buildTable(other);
    EXPECT_EQ(walk(squads), (QStringList{"1 Gold", "2 Twenty characters xx", "3 Bronze"}));
    EXPECT_EQ(maker.loadNotes(),
              (QStringList{"A line without a squad name makes no squad: each squad needs a name",
                           "\"Twenty-five characters xx\" makes no squad: a squad name has at most 20 characters; add "
                           "it under a shorter name in Setup",
                           "A line without a squad name makes no squad: each squad needs a name"}));
}

// One squad to a name whatever its letter case; the later lines and the
// names too long are what Create says it did not take.
TEST_F(SquadsTest, ANameTakenOrTooLongMakesNoSquadAndIsNamed)
{
    importSquads({"Gold", "GOLD", "Silver", "Gold", "Gold Senior Performance Group", " silver"});
    Squads maker;
    Database other;
    importInto(maker, other);
    EXPECT_EQ(maker.loadNotes(),
              (QStringList{"\"GOLD\" makes no squad: the squad \"Gold\" has that name already",
                           "\"Gold\" makes no squad: the squad \"Gold\" has that name already",
                           "\"Gold Senior Performance Group\" makes no squad: a squad name has at most 20 characters; "
                           "add it under a shorter name in Setup",
                           "\" silver\" makes no squad: the squad \"Silver\" has that name already"}));
    EXPECT_TRUE(maker.loadNotesText(folders.path("teamlist.dat"))
                    .startsWith("Some squad names of " + QDir::toNativeSeparators(folders.path("teamlist.dat"))
                                + " were not taken:\r\"GOLD\""));
    squads.buildTable(other);
    EXPECT_EQ(walk(squads), (QStringList{"1 Gold", "2 Silver"}));
    // A file read into a table that holds its names already adds none.
    maker.addSquadList();
    EXPECT_EQ(maker.loadNotes().size(), 6);
    squads.buildTable(other);
    EXPECT_EQ(walk(squads), (QStringList{"1 Gold", "2 Silver"}));
}

TEST_F(SquadsTest, LookUpsByNameAndKey)
{
    importSquads({"Gold", "Silver", "Bronze"});
    squads.setDB(db);
    EXPECT_EQ(squads.getSquadKey("Silver"), 2);
    EXPECT_EQ(squads.getSquadKey("silver"), 0); // letter case counts
    EXPECT_EQ(squads.getSquadKey(" Silver"), 0); // no trimming
    EXPECT_FALSE(squads.isSquad("gold"));
    EXPECT_TRUE(squads.isSquad("Gold"));

    squads.openFile();
    EXPECT_EQ(squads.find("  bronze "), 3);
    EXPECT_EQ(squads.find("Purple"), 1); // the same as the first squad
    EXPECT_EQ(squads.sqname(3), "Bronze");
    db.execute("DELETE FROM Squads WHERE SquadKey = 3");
    EXPECT_EQ(squads.sqname(3), "");
    EXPECT_EQ(squads.count(), 2); // every look-up reloads the names
}

TEST_F(SquadsTest, OpenFileLoadsEverySquadWhateverCameBefore)
{
    importSquads({"Gold", "Silver", "Bronze"});
    squads.setDB(db);
    const std::function<void()> before[] = {
        [&] { squads.openFile(); },
        [&] { squads.sqname(2); },
        [&] { squads.getSquadKey("Bronze"); },
        [&] { walk(squads); },
        [&] { squads.buildTable(db); }, // replaces the open table by the squad list
    };
    for (const auto &step : before) {
        step();
        squads.openFile();
        EXPECT_EQ(squads.count(), 3);
        EXPECT_EQ(squads.SquadName(), "Gold");
    }
    // The squad list in place of the table still finds keys.
    EXPECT_EQ(squads.sqname(3), "Bronze");
    EXPECT_EQ(squads.getSquadKey("Silver"), 2);
}

TEST_F(SquadsTest, WalkIsSafeWithoutRecordset)
{
    squads.MoveFirst();
    squads.moveNext();
    EXPECT_EQ(squads.SquadName(), "");
    EXPECT_TRUE(squads.endFile());
    EXPECT_THROW(squads.squadkey(), DbError);
    EXPECT_THROW(squads.openFile(), DbError); // no database given
}

TEST_F(SquadsTest, ChosenSquadsBecomeACondition)
{
    importSquads({"Red", "Blue", "Gold", "White", "Silver"});
    squads.setDB(db);
    EXPECT_EQ(squads.getQueryString(), "");

    squads.addToSquadList("Gold");
    EXPECT_EQ(squads.getQueryString(), "((Kids.squadkey= 3))");
    squads.addToSquadList("Silver");
    EXPECT_EQ(squads.getQueryString(), "((Kids.squadkey= 3) or (Kids.squadkey= 5))");
    EXPECT_EQ(squads.getSquadList(), "Gold, Silver");

    // Pieces are not trimmed, and the list stops at an empty piece.
    squads.setSquadList("Gold, Silver,,Red");
    EXPECT_EQ(squads.getSquadList(), "Gold,  Silver");
    EXPECT_EQ(squads.getQueryString(), "((Kids.squadkey= 3) or (Kids.squadkey= 0))");

    squads.clearSquadList();
    EXPECT_EQ(squads.getSquadList(), "");
    squads.addToSquadList("Red");
    squads.clearSquads();
    EXPECT_EQ(squads.getQueryString(), "");
}

TEST_F(SquadsTest, AddSquadListAppendsToTheTable)
{
    importSquads({"Gold"});
    writeFile(folders.path("more.dat"), "Silver,0,0\nBronze,0,0\n");
    squads.setDB(db);
    squads.buildTable(db);
    squads.setFile(folders.path("more.dat"));
    squads.addSquadList();
    EXPECT_EQ(walk(squads), QStringList{"1 Gold"}); // the current recordset is untouched
    squads.buildTable(db);
    EXPECT_EQ(walk(squads), (QStringList{"1 Gold", "2 Silver", "3 Bronze"}));
}

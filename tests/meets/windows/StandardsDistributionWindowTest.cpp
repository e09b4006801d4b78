/*
 * Tests the window that counts a club's swims by time standard class: each test fills a club
 * database with ClubSwims, hands it to TimeStdsDist with setDB, answers the file dialog through
 * the scripted ui, then clicks seltimes and Compute and reads the tlist lines and the messages
 * told. Saveas is checked for the name it proposes, the bytes it writes and the files it refuses.
 * The last test swaps in a ui whose file dialog throws, and puts the scripted one back when it
 * ends.
 */
#include "StandardsWindowsFixture.h"

namespace {

class StandardsDistributionWindowTest : public StandardsWindowsFixture
{
};

} // namespace

TEST_F(StandardsDistributionWindowTest, DistributionOfASmallClub)
{
    const QString standards = standardsFile();
    ClubSwims club(folders.path("club.mdb"));
    const qint32 meet = club.addMeet({2024, 6, 15});
    const qint32 ann = club.addSwimmer("Ann", "F", {2012, 1, 1});
    club.addSwim(ann, meet, 1, 50, 32.5f, 1);
    club.addSwim(ann, meet, 1, 50, 45.0f, 1);
    club.addSwimmer("Bob", "M", {});
    TimeStdsDist dialog;
    dialog.setDB(&club.db);
    dialog.show();
    // Compute waits for a standards file: with none chosen yet it is disabled.
    EXPECT_FALSE(control(dialog, "Compute")->isEnabled());
    ui.answerWith(standards);
    click(dialog, "seltimes");
    EXPECT_EQ(control<QLabel>(dialog, "lbtstd")->text(), standards);
    click(dialog, "Compute");
    // With the fixture's girls' B cut of 33.00, Ann's 32.50 counts under B and her 45.00 under the
    // blank class, leaving class A at 0.
    EXPECT_EQ(lines(dialog, "tlist"), QStringList({"A\t 0", "B\t 1", " \t 1"}));
    EXPECT_EQ(control<QLabel>(dialog, "lbName")->text(), "Bob Fish");
    ui.answerWith(folders.path("dist.txt"));
    click(dialog, "Saveas");
    // The proposed name is the standards file's name with .txt in place of .mdb.
    EXPECT_EQ(ui.shown().back().request.proposedName, "TimesTest.txt");
    // Each list line is written with a CR LF ending.
    EXPECT_EQ(readFile(folders.path("dist.txt")), "A\t 0\r\nB\t 1\r\n \t 1\r\n");

    // Neither the open database nor another club's is written over; another
    // file only after a question.
    QDir().mkpath(folders.path("other"));
    const QString otherClub = folders.path("other/Corvalin.mdb");
    { ClubSwims other(otherClub); }
    const QByteArray otherBytes = readFile(otherClub);
    ui.clear();
    ui.answerWith(folders.path("club.mdb"));
    click(dialog, "Saveas");
    ui.answerWith(otherClub);
    click(dialog, "Saveas");
    // Both refusals are told in order, and neither file is touched.
    EXPECT_EQ(ui.messages(), QStringList({folders.path("club.mdb") + " is the open database. It is not written over: choose another file.",
                                          otherClub + " is a club database. It is not written over: choose another file."}));
    EXPECT_EQ(readFile(otherClub), otherBytes);
    // The open database still holds its two swimmers, Ann and Bob.
    EXPECT_EQ(club.db.scalar("SELECT COUNT(*) FROM Kids").toInt(), 2);
    writeFile(folders.path("dist.txt"), "kept");
    ui.answerWith(folders.path("dist.txt"));
    // No declines the question about replacing dist.txt, so it keeps its text.
    ui.answerNo();
    click(dialog, "Saveas");
    EXPECT_EQ(readFile(folders.path("dist.txt")), "kept");

    // A file that cannot be written is said with the system's reason.
    ui.clear();
    // The folder does not exist, so the write must fail.
    const QString nowhere = folders.path("no such folder/dist.txt");
    ui.answerWith(nowhere);
    click(dialog, "Saveas");
    ASSERT_EQ(ui.messages().size(), 1);
    const QString said = ui.messages().first();
    EXPECT_TRUE(said.startsWith("Could not write the file " + nowhere + ": ")) << said.toStdString();
    // Something must follow the colon: the system's reason is never empty.
    EXPECT_GT(said.size(), QString("Could not write the file " + nowhere + ": ").size()) << said.toStdString();
}

// A swimmer without a birthday (here the 1-1-1900 an import stores) is no
// age: the swims go uncounted and the swimmer is named.
TEST_F(StandardsDistributionWindowTest, DistributionNamesTheSwimmersWithoutABirthday)
{
    const QString standards = standardsFile();
    ClubSwims club(folders.path("club.mdb"));
    const qint32 meet = club.addMeet({2024, 6, 15});
    // The stored 1-1-1900 birthday gives no age, so the 45.00 swim is not counted.
    club.addSwim(club.addSwimmer("Gus", "F", {1900, 1, 1}), meet, 1, 50, 45.0f, 1);
    TimeStdsDist dialog;
    dialog.setDB(&club.db);
    dialog.show();
    ui.answerWith(standards);
    click(dialog, "seltimes");
    click(dialog, "Compute");
    EXPECT_EQ(lines(dialog, "tlist"), QStringList({"A\t 0", "B\t 0", " \t 0"}));
    EXPECT_EQ(ui.messages(), QStringList({"No birthday is stored for Gus Fish: their swims are not counted "
                                          "until the swimmer's birthday is entered."}));
}

// A 14-letter class name leaves every count in the one column after the
// longest name, as the list draws them.
TEST_F(StandardsDistributionWindowTest, DistributionKeepsItsCountsInOneColumnBesideALongClassName)
{
    const QString path = folders.path("TimesLong.mdb");
    {
        TimeStandards maker;
        AgeGroup group;
        group.setMinage(11);
        group.setMaxage(12);
        // One class name is 14 letters long; there is a single 11-12 group, course 1 only.
        StandardsBuilder::buildDatabase(*maker.createDb(path), {{"A", "Junior Olympic"}, {group}, {1}, {"F", "M"}});
    }
    ClubSwims club(folders.path("club.mdb"));
    // Ann has no swims, yet every class still gets its line.
    club.addSwimmer("Ann", "F", {2012, 1, 1});
    TimeStdsDist dialog;
    dialog.setDB(&club.db);
    dialog.show();
    ui.answerWith(path);
    click(dialog, "seltimes");
    click(dialog, "Compute");
    const QStringList shown = lines(dialog, "tlist");
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[1].startsWith("Junior Olympic\t")) << shown[1].toStdString();
    auto *list = control<QListWidget>(dialog, "tlist");
    auto *columns = dynamic_cast<TabColumns *>(list->itemDelegate());
    ASSERT_NE(columns, nullptr) << "the list draws its tabs as columns";
    const QFontMetrics metrics(list->font());
    // The count column starts past the drawn width of the longest name.
    EXPECT_GT(columns->partStart(1), metrics.horizontalAdvance("Junior Olympic"));
    const int room = list->viewport()->width();
    for (const QString &line : shown)
        EXPECT_EQ(columns->shownPart(line, 0, room), line.section('\t', 0, 0)) << line.toStdString();
}

TEST_F(StandardsDistributionWindowTest, DistributionWithoutADatabaseSaysSo)
{
    // No setDB call, so Compute has no database to count from.
    TimeStdsDist dialog;
    dialog.show();
    ui.answerWith(standardsFile());
    click(dialog, "seltimes");
    click(dialog, "Compute");
    EXPECT_EQ(ui.messages(), QStringList({"Must open a database first"}));
}

// A file dialog that fails as it opens.
class FailingDialogUi : public ScriptedUi
{
public:
    // Throws instead of returning a path.
    QString openFile(const FileDialogRequest &) override { throw std::runtime_error("the file dialog could not open"); }
};

// What the toolkit calls runs behind the command guard: a failure in a
// button that had no guard of its own is told, and the window goes on.
TEST_F(StandardsDistributionWindowTest, AFailedChoiceOfTheFileIsToldAndTheWindowGoesOn)
{
    auto failing = std::make_unique<FailingDialogUi>();
    // Kept before the move so the messages it records can still be read.
    const FailingDialogUi &told = *failing;
    // install hands back the ui it replaced; the guard below puts it back when the test ends.
    std::unique_ptr<Ui> scripted = Ui::install(std::move(failing));
    const auto restore = qScopeGuard([&scripted] { Ui::install(std::move(scripted)); });
    TimeStdsDist dialog;
    dialog.show();
    click(dialog, "seltimes");
    EXPECT_EQ(told.messages(), QStringList({"Could not choose the time standards: the file dialog could not open"}));
    // The failed choice leaves no file chosen: Compute stays off and the label says so.
    EXPECT_FALSE(control<QPushButton>(dialog, "Compute")->isEnabled());
    EXPECT_EQ(control<QLabel>(dialog, "lbtstd")->text(), "No time standards selected");
}

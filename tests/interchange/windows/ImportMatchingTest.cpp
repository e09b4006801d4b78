/*
 * Drives the meet import through swimmer matching. It covers an import whose unmatched swimmers
 * are assigned or skipped and then a second import of the same file, and the unmatched dialog's
 * delete, partial-name search and way-out questions. It also covers the boxes ticked when the
 * team-results window opens, the summary's squad and seed-time wording, and a file with many
 * unreadable times. Answers queued on ui before a click are used by the questions that click asks,
 * in order.
 */
#include "ImportWindowsFixture.h"

namespace {

class ImportMatchingWindows : public ImportWindowsFixture
{
};

} // namespace

TEST_F(ImportMatchingWindows, ImportingAFileTwiceWithTheUnmatchedSwimmersAssigned)
{
    // Anna matches the file's "Lee, Anna M" line and is not among the unmatched entries. Kate's
    // roster name differs from the file's, so she is listed unmatched beside John.
    const qint32 anna = addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    const qint32 kate = addSwimmer("O'Neil", "Katherine", "", QDate(2001, 1, 1));
    writeSdif("fall.sd3");
    dialog.showFolder(meets);
    dialog.pickFile("fall.sd3");

    // Kate is assigned by hand; John is left, and the close box skips him.
    whenUnmatchedOpens([&](QWidget &unmatched) {
        auto *entries = control<QListWidget>(unmatched, "unmatchedlist");
        ASSERT_EQ(entries->count(), 2);
        EXPECT_EQ(entries->item(0)->text(), "O'Neil, Kate - ABC");
        clickLine(entries, 0);
        auto *found = control<QListWidget>(unmatched, "swmrlist");
        ASSERT_EQ(found->count(), 1);
        EXPECT_EQ(found->item(0)->text(), "Katherine O'Neil");
        found->setCurrentRow(0);
        // This Yes answers the "Store events … as Katherine O'Neil" question that Assign asks. The
        // second Yes, before the close, answers the skip question.
        ui.answerYes();
        control<QPushButton>(unmatched, "Assign")->click();
        settle();
        EXPECT_EQ(entries->count(), 1);
        ui.answerYes();
        unmatched.close();
    });
    click("Import");
    EXPECT_EQ(ui.questions(), QStringList({"Store events for O'Neil, Kate - ABC\ras Katherine O'Neil",
                                           "Some swimmers are still unmatched.\rDo you want to skip them for now?"}));
    // The import ends with what it stored.
    EXPECT_EQ(ui.messages(),
              QStringList({"Fall Classic (10-05-2024) imported: 2 swims, 0 splits and 0 relays stored, 0 swimmers added."}));
    // Only Anna and Kate get swims, both under course key 2. John was skipped and has none.
    EXPECT_EQ(rows("SELECT kidKey, swimtime, courseKey FROM SwimEvents ORDER BY eventKey"),
              QStringList({QString::number(anna) + "|101|2", QString::number(kate) + "|59|2"}));
    // Assigning stores the file's first name as the swimmer's nickname, upper-cased: "Kate"
    // becomes "KATE".
    EXPECT_EQ(rows("SELECT Nickname FROM Kids WHERE KidKey = " + QString::number(kate)), QStringList({"KATE"}));
    EXPECT_EQ(statuses.last(), "Stored 2 swims, 0 splits, 0 relays");

    // The second import asks about the duplicate meet; No stores nothing.
    ui.clear();
    ui.answerNo();
    click("Import");
    EXPECT_EQ(ui.questions(), QStringList({"A meet with this name and date has already been imported.\r"
                                           "Do you want to continue anyway?"}));
    // Return answers No: the meet is not imported twice by a slip.
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    // The counts are those of the first import: answering No stored neither a swim nor a meet.
    EXPECT_EQ(count("SwimEvents"), 2);
    EXPECT_EQ(count("Meets"), 1);
}

TEST_F(ImportMatchingWindows, UnmatchedSwimmersDialogDeletesAndAsksBeforeSkipping)
{
    // The last argument becomes the Nickname, which the final check of Kids finds unchanged as
    // "Tee".
    addSwimmer("Moe", "Tia", "", QDate(2001, 1, 1), {}, "F", "Tee");
    UnmatchedSwmrs unmatched;
    unmatched.setDB(db);
    unmatched.setCollection({"Moe, Tia - ABC", "Zed, Olga - ABC"});
    // "Partial last name match" showed cut on both sides.
    unmatched.show();
    keepScreenshot(unmatched);
    auto *part = control<QPushButton>(unmatched, "part");
    // The button is at least as wide as its size hint and lies inside the dialog. The name box
    // ends left of it, so the caption is not cut.
    EXPECT_GE(part->width(), part->sizeHint().width());
    EXPECT_LE(part->geometry().right(), unmatched.width());
    EXPECT_LT(control<QLineEdit>(unmatched, "fuzzName")->geometry().right(), part->x());
    auto *entries = control<QListWidget>(unmatched, "unmatchedlist");
    auto *remove = control<QPushButton>(unmatched, "delete");
    EXPECT_FALSE(remove->isEnabled());
    // Row 1 is "Zed, Olga - ABC", who has no roster swimmer, so the found list stays empty.
    // Deleting her leaves one entry and turns delete off again.
    clickLine(entries, 1);
    EXPECT_EQ(control<QListWidget>(unmatched, "swmrlist")->count(), 0);
    remove->click();
    settle();
    EXPECT_EQ(entries->count(), 1);
    EXPECT_FALSE(remove->isEnabled());

    // A partial last name lists the swimmers it begins; No to the question
    // stores nothing and leaves Assign off.
    typeInto(*control<QLineEdit>(unmatched, "fuzzName"), "mo");
    control<QPushButton>(unmatched, "part")->click();
    auto *found = control<QListWidget>(unmatched, "swmrlist");
    ASSERT_EQ(found->count(), 1);
    entries->setCurrentRow(0);
    found->setCurrentRow(0);
    // No to the store question keeps the entry and Tia's nickname "Tee".
    ui.answerNo();
    control<QPushButton>(unmatched, "Assign")->click();
    settle();
    EXPECT_FALSE(control<QPushButton>(unmatched, "Assign")->isEnabled());
    EXPECT_EQ(entries->count(), 1);
    EXPECT_EQ(rows("SELECT Nickname FROM Kids"), QStringList({"Tee"}));

    // Escape with an entry left asks, with the warning icon and No on
    // Return, since Yes drops that swimmer's swims; No keeps the dialog.
    ui.answerNo();
    QTest::keyClick(&unmatched, Qt::Key_Escape);
    settle();
    EXPECT_EQ(entries->count(), 1);
    EXPECT_TRUE(unmatched.isVisible());
    // Two questions: the one Assign asked above and the one Escape asked.
    ASSERT_EQ(ui.questions().size(), 2);
    EXPECT_EQ(ui.shown().back().title, "Unmatched Swimmers");
    EXPECT_TRUE(ui.shown().back().warning);
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    // So do Close and the close box.
    EXPECT_EQ(ownWayOutFaults(unmatched, ui, "Some swimmers are still unmatched.\rDo you want to skip them for now?", {"Closit"}),
              QStringList());
}

TEST_F(ImportMatchingWindows, TeamResultsOpenWithSeedTimesAndNewSwimmersTicked)
{
    // One squad exists, so the team-results window can open.
    db.execute("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)");
    db.execute("INSERT INTO Squads (SquadName) VALUES ('Gold')");
    QStringList ticked;
    // The checks run inside the modal window that showForTeamResults opens, recording each box's
    // state as name=1 or name=0.
    whenModalOpens([&](QWidget &import) {
        for (const char *box : {"use_seed", "ckAddUnmatched", "includeSplits"})
            ticked << QString::fromLatin1(box) + "=" + (control<QCheckBox>(import, box)->isChecked() ? "1" : "0");
        EXPECT_TRUE(control<QRadioButton>(import, "Better")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(import, "opCourse0")->isChecked());
    });
    EXPECT_TRUE(ImportMeet::showForTeamResults(nullptr, db, {}));
    EXPECT_EQ(ticked, QStringList({"use_seed=1", "ckAddUnmatched=1", "includeSplits=0"}));
}

TEST_F(ImportMatchingWindows, TheSummaryNamesTheSquadOfTheSwimmersAdded)
{
    // Gold has key 4, so a SquadKey of 4 on every Kids row shows that all the added swimmers went
    // into it.
    addSquads({{4, "Gold"}});
    writeSdif("fall.sd3");
    dialog.showFolder(meets);
    dialog.pickFile("fall.sd3");
    // Adding unmatched swimmers takes in all three of the file's swimmers, so there is no
    // unmatched entry left to show.
    control<QCheckBox>(dialog, "ckAddUnmatched")->setChecked(true);
    // Everyone is added: no empty unmatched-swimmers window is shown.
    click("Import");
    EXPECT_EQ(ui.messages(), QStringList({"Fall Classic (10-05-2024) imported: 3 swims, 0 splits and 0 relays stored, "
                                          "3 swimmers added to squad Gold."}));
    EXPECT_EQ(rows("SELECT DISTINCT SquadKey FROM Kids"), QStringList({"4"}));
}

TEST_F(ImportMatchingWindows, SeedTimesStoredAsResultsAreSaidToBeEntryTimes)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    // The entry line holds only a seed time, 1:01.00 in course L, and no finals time.
    writeLines("meets/entry.sd3", {a0(), b1("Fall Classic", "Avon", "CT", "10052024"), c1("ABC"),
                                   d0({.name = "Lee, Anna M", .initials = "LAM", .birth = "050412", .seed = "1:01.00",
                                       .seedCourse = "L"})});
    dialog.showFolder(meets);
    dialog.pickFile("entry.sd3");
    // Ticked, this box stores the seed time as the swim, and the summary then says the swims are
    // entry times.
    control<QCheckBox>(dialog, "use_seed")->setChecked(true);
    click("Import");
    EXPECT_EQ(ui.messages(), QStringList({"Fall Classic (10-05-2024) imported: 1 swim, 0 splits and 0 relays stored, "
                                          "0 swimmers added. The swims stored hold the file's entry (seed) times, not "
                                          "results: \"Use seed times as results\" was ticked."}));
    EXPECT_EQ(count("SwimEvents"), 1);
}

// Every problem of a file is in its message (the box keeps what it cannot
// show under Show Details), and the status tells this import's outcome
// while that message is up.
TEST_F(ImportMatchingWindows, EveryProblemIsInTheMessageAndTheStatusIsThisImports)
{
    addSwimmer("Lee", "Anna", "LAM", QDate(2012, 5, 4));
    std::vector<SdifRecord> lines{a0(), b1("Fall Classic", "Avon", "CT", "10052024"), c1("ABC")};
    for (int i = 0; i < 25; ++i)
        lines.push_back(d0({.name = "Lee, Anna M", .initials = "LAM", .birth = "050412", .finals = "1:xx.00", .finalsCourse = "L"}));
    lines.push_back(d0({.name = "Lee, Anna M", .initials = "LAM", .birth = "050412", .finals = "1:01.00", .finalsCourse = "L"}));
    writeLines("meets/many.sd3", lines);
    // A status left by an earlier import: the last status must be replaced by this import's own.
    statuses << "Stored 9 swims, 0 splits, 0 relays"; // the import before
    qsizetype messagesAtStatus = -1;
    // This records how many messages were up when the status came. Zero means the status was set
    // before the message box was shown.
    dialog.setStatusSink([&](const QString &text) {
        statuses << text;
        messagesAtStatus = ui.messages().size();
    });
    dialog.showFolder(meets);
    dialog.pickFile("many.sd3");
    click("Import");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains("25 times could not be read"));
    EXPECT_TRUE(ui.messages().first().contains("many.sd3, line 28: finals time")) << ui.messages().first().toStdString();
    // No "more" means all 25 problems are in the message rather than cut short with a count of the
    // rest.
    EXPECT_FALSE(ui.messages().first().contains("more")) << ui.messages().first().toStdString();
    EXPECT_EQ(messagesAtStatus, 0);
    EXPECT_EQ(statuses.last(), "Stored 1 swims, 0 splits, 0 relays");
}

#include "EntryWizardFixture.h"
#include "support/windows/Settle.h"

// The wizard enters the squads step 2 shows, on every pass.
namespace {

class entryWizardSquadsTest : public EntryWizardFixture
{
protected:
    QByteArray squadFile(const char *squad) { return readFile(SquadEntryFile::pathFor(meetFolder, squad)); }
};

} // namespace

// No squad chosen: nothing is built or written, on a first pass and after an
// entry was built, so no empty entry can be finalized over the meet's own.
TEST_F(entryWizardSquadsTest, NoSquadChosenIsRefusedAndWritesNothing)
{
    saveGoldEntry();
    const QByteArray gold = squadFile("Gold");
    const QByteArray relaysFile = readFile(meetFolder + "relays.ini");
    open();
    next();
    next();
    next();
    EXPECT_EQ(wizard.currentStep(), 3);
    EXPECT_EQ(ui.messages(), QStringList({"Choose the squads to enter on step 2"}));
    EXPECT_EQ(squadFile("Gold"), gold);
    EXPECT_EQ(readFile(meetFolder + "relays.ini"), relaysFile);

    back();
    chooseSquads({0});
    next();
    next();
    ASSERT_EQ(wizard.currentStep(), 4);
    back();
    back();
    chooseSquads({0});  // Gold chosen no more
    next();
    next();
    EXPECT_EQ(wizard.currentStep(), 3);
    EXPECT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().last(), "Choose the squads to enter on step 2");
    EXPECT_EQ(entryCountOf(meetFolder, "Gold"), 3);
}

// Squads chosen or dropped on a later pass through step 2 are entered or
// left out; the edits made in step 4 to a squad kept stay.
TEST_F(entryWizardSquadsTest, SquadsChosenOnALaterPassAreBuiltAndTheEditsKept)
{
    open();
    throughOptions({0});
    ASSERT_EQ(wizard.currentStep(), 4);
    EXPECT_FALSE(QFile::exists(SquadEntryFile::pathFor(meetFolder, "Silver")));
    const qsizetype attachedBefore = squadFile("Gold").count("Attached=True");
    child<QCheckBox>(wizard, "Showall")->click();  // built from the database: no swimmer has events yet
    auto *attached = child<QCheckBox>(wizard, "ckAttached");
    ASSERT_TRUE(attached->isEnabled());
    attached->click();
    const qsizetype attachedAfter = attachedBefore + (attached->isChecked() ? 1 : -1);

    back();
    back();
    chooseSquads({1});  // Silver as well
    next();
    next();
    ASSERT_EQ(wizard.currentStep(), 4) << ui.messages().join('\n').toStdString();
    EXPECT_EQ(items(child<QListWidget>(wizard, "subsqdlist")), QStringList({"Gold", "Silver"}));
    EXPECT_EQ(entryCountOf(meetFolder, "Silver"), 1);
    EXPECT_EQ(entryCountOf(meetFolder, "Gold"), 3);
    EXPECT_EQ(squadFile("Gold").count("Attached=True"), attachedAfter);

    back();
    back();
    chooseSquads({0});  // Gold dropped
    next();
    next();
    ASSERT_EQ(wizard.currentStep(), 4);
    EXPECT_EQ(items(child<QListWidget>(wizard, "subsqdlist")), QStringList({"Silver"}));
    EXPECT_EQ(entryCountOf(meetFolder, "Gold"), 3);
    EXPECT_EQ(squadFile("Gold").count("Attached=True"), attachedAfter);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
}

// Squads chosen with no active swimmer make an entry of nobody: finalizing it
// over the meet's entry files asks first, and No keeps them.
TEST_F(entryWizardSquadsTest, AnEntryOfNobodyReplacesTheEntryFilesOnlyWhenAskedTo)
{
    saveGoldEntry();
    openAtFinalizing();
    next();
    ASSERT_EQ(wizard.currentStep(), 7);
    const QByteArray sdif = readFile(meetFolder + "CTABC.sd3");
    ASSERT_TRUE(sdif.contains("Lee"));

    db.execute("UPDATE Kids SET Active = 0 WHERE KidKey = ?", {dan});
    writeFile(meetFolder + "relays.ini", "[Meet]\r\nRelays= 0\r\n");
    entryWizard again;
    again.setDB(db);
    again.setMeet(meet);
    again.show();
    QPushButton *forward = child<QPushButton>(again, "btNext");
    forward->click();
    chooseSquads(again, {1});  // Silver: Dan only, inactive now
    forward->click();
    forward->click();
    settle();
    ASSERT_EQ(again.currentStep(), 4);
    forward->click();
    forward->click();
    child<QRadioButton>(again, "finalize")->click();
    ui.answerNo();
    forward->click();
    settle();
    ASSERT_EQ(ui.questions().size(), 1);
    EXPECT_TRUE(ui.questions().first().startsWith("This entry holds no swimmer and no relay team."))
        << ui.questions().first().toStdString();
    EXPECT_TRUE(ui.questions().first().contains("(ABC.Ent, cfile01.cl2, CTABC.sd3)"));
    EXPECT_EQ(readFile(meetFolder + "CTABC.sd3"), sdif);
    EXPECT_TRUE(child<QLabel>(again, "lbFinished")->text().isEmpty());
}

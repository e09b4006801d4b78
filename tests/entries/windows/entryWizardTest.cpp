#include "EntryWizardFixture.h"

#include "meets/EntryFileOwner.h"
#include "meets/ExchangeFiles.h"
#include "meets/windows/MeetChange.h"
#include "platform/printer/RecordingPrinter.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QCheckBox>
#include <QFileInfo>

namespace {

class entryWizardTest : public EntryWizardFixture
{
};

} // namespace

TEST_F(entryWizardTest, FinalizingTheSavedEntryWritesTheThreeFiles)
{
    saveGoldEntry();
    open();
    EXPECT_EQ(wizard.windowTitle(), "Summer Open");
    EXPECT_EQ(child<QLabel>(wizard, "lbMeetDate")->text(), " 07-04-2024");
    EXPECT_EQ(child<QLineEdit>(wizard, "txageDate")->text(), "07-04-2024");
    EXPECT_EQ(items(child<QListWidget>(wizard, "sqdlist")), QStringList({"Gold", "Silver"}));
    throughOptions({0});
    ASSERT_EQ(wizard.currentStep(), 4) << ui.messages().join('\n').toStdString();
    next();
    next();
    ASSERT_EQ(wizard.currentStep(), 6);
    choose("finalize");
    EXPECT_TRUE(child<QCheckBox>(wizard, "diskette")->isEnabled());
    next();
    ASSERT_EQ(wizard.currentStep(), 7);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
    EXPECT_FALSE(ui.busy());

    // The entry read back from Gold's file and relays.ini gives the bytes the
    // writers give for the entry it was saved from.
    EXPECT_EQ(readFile(meetFolder + "CTABC.sd3"), expectedSdif(false));
    EXPECT_EQ(readFile(meetFolder + "cfile01.cl2"), expectedSdif(true));
    EXPECT_EQ(readFile(meetFolder + "ABC.Ent"), expectedEnt());
    QByteArray codes;
    for (const QByteArray &record : records(readFile(meetFolder + "CTABC.sd3")))
        codes += record.left(2) + ' ';
    // The team's fourth slot names nobody: it has no F0.
    EXPECT_EQ(codes, "A0 B1 C1 C2 D0 D3 D0 D3 E0 F0 F0 F0 D0 D3 Z0 ");
    EXPECT_TRUE(child<QLabel>(wizard, "lbFinished")->text().contains("ABC.Ent, cfile01.cl2, CTABC.sd3"));
    // The fees go into the meet file as the wizard closes.
    // A price that is not an amount is named and keeps the wizard open.
    typeInto(*child<QLineEdit>(wizard, "txSplashpr"), " 12,345.67");
    typeInto(*child<QLineEdit>(wizard, "txrelaypr"), "x");
    next();
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(ui.messages().last(), "The price per relay: \"x\" is not an amount of money such as 1,250.00 or 12.50. "
                                    "Nothing was stored or printed.");
    typeInto(*child<QLineEdit>(wizard, "txrelaypr"), "");
    next();
    EXPECT_FALSE(wizard.isVisible());
    Meet stored;
    ASSERT_TRUE(stored.readMeet(meetFolder + "Summer.vs6"));
    EXPECT_EQ(stored.eventPrice().toString(2), "12345.67");
    EXPECT_EQ(stored.relayprice().toString(2), "0.00");
}

// Cancel asks at every step; the close box asks while something is not saved:
// the entry of steps 4 to 6, and a price typed at step 7, which only Finish
// stores.
TEST_F(entryWizardTest, TheCloseBoxAsksAndAPriceTypedAtStepSevenIsUnsavedWork)
{
    saveGoldEntry();
    open();
    ui.answerNo();
    child<QPushButton>(wizard, "Cancel")->click();
    settle();
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_TRUE(wizard.unsavedWork().isEmpty());
    wizard.close();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(ui.questions(), QStringList({"Cancel this meet entry"}));
    wizard.show();
    throughOptions({0});
    ASSERT_EQ(wizard.currentStep(), 4);
    const QString unsaved = "The meet entry has not been saved.\rClose the window and drop it?";
    EXPECT_EQ(wizard.unsavedWork(), unsaved);
    ui.answerNo();
    wizard.close();
    EXPECT_TRUE(wizard.isVisible());
    next();
    next();
    choose("finalize");
    next();
    ASSERT_EQ(wizard.currentStep(), 7);
    EXPECT_TRUE(wizard.unsavedWork().isEmpty());
    QTest::keyClicks(child<QLineEdit>(wizard, "txSplashpr"), "5");
    settle();
    EXPECT_EQ(wizard.unsavedWork(), unsaved);
    EXPECT_EQ(ui.questions(), QStringList(2, "Cancel this meet entry"));
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    ui.answerYes();
    wizard.close();
    EXPECT_FALSE(wizard.isVisible());
}

// Swimmers edited or deleted after the entry was saved: every file of the
// finalize names them as the roster does now, and a deleted swimmer is in
// none of them, neither as a swimmer nor as a relay leg. A swimmer moved to a
// squad outside the entry stays in the file they came from.
TEST_F(entryWizardTest, FinalizingFollowsTheRosterEditedSinceTheEntryWasSaved)
{
    saveGoldEntry();
    db.execute("UPDATE Kids SET Frname = 'Annabel', Lname = 'Lee-Ross' WHERE KidKey = ?", {ann});
    db.execute("UPDATE Kids SET SquadKey = 3 WHERE KidKey = ?", {bea});
    db.execute("DELETE FROM Kids WHERE KidKey = ?", {cal});
    openAtFinalizing();
    next();
    ASSERT_EQ(wizard.currentStep(), 7);
    ASSERT_EQ(ui.messages().size(), 1) << ui.messages().join('\n').toStdString();
    EXPECT_TRUE(ui.messages().first().contains("No longer in the database, so left out of the entry: Cal Roe."));
    EXPECT_TRUE(ui.messages().first().contains("Relay team A of event 3 named a swimmer who is no longer in the "
                                                "database"));

    for (const QString name : {"CTABC.sd3", "cfile01.cl2", "ABC.Ent"}) {
        const QByteArray written = readFile(meetFolder + name);
        EXPECT_FALSE(written.contains("Roe")) << name.toStdString();
        EXPECT_FALSE(written.contains("Lee, Ann")) << name.toStdString();
        EXPECT_EQ(written.count("Lee-Ross"), name.endsWith("Ent") ? 1 : 2) << name.toStdString(); // D0 and F0
    }
    QByteArray team;
    for (const QByteArray &record : records(readFile(meetFolder + "CTABC.sd3")))
        if (record.startsWith("E0"))
            team = record;
    EXPECT_EQ(team.mid(45, 8).trimmed(), "NT");
    EXPECT_EQ(entryCountOf(meetFolder, "Gold"), 2);
    EXPECT_TRUE(readFile(SquadEntryFile::pathFor(meetFolder, "Gold")).contains("FirstName=Annabel\r\n"));
}

// The files of a finalize under other initials and LSC stay beside the new
// ones only if the user wants them; files of other programs are not offered.
TEST_F(entryWizardTest, FinalizingOffersToRemoveTheEntryFilesOfOtherInitials)
{
    saveGoldEntry();
    const Setupdata setup;
    setup.setLSC("IL");
    setup.setTeamInitials("OLD");
    writeFile(meetFolder + "ILOLD.sd3", expectedSdif(false));
    writeFile(meetFolder + "OLD.Ent", expectedEnt());
    writeFile(meetFolder + "results.sd3", sdifLine({{1, "A01"}, {64, "Hy-Tek, Ltd"}}));
    setup.setLSC("CT");
    setup.setTeamInitials("ABC");
    openAtFinalizing();
    ui.answerYes();
    next();
    ASSERT_EQ(wizard.currentStep(), 7);
    ASSERT_EQ(ui.questions().size(), 1);
    EXPECT_TRUE(ui.questions().first().contains("\nILOLD.sd3, OLD.Ent\n")) << ui.questions().first().toStdString();
    EXPECT_FALSE(QFile::exists(meetFolder + "ILOLD.sd3"));
    EXPECT_FALSE(QFile::exists(meetFolder + "OLD.Ent"));
    for (const char *kept : {"results.sd3", "CTABC.sd3", "ABC.Ent", "cfile01.cl2"})
        EXPECT_TRUE(QFile::exists(meetFolder + kept)) << kept;
}

// Another club with the same initials and LSC entered the meet from this
// folder: its files are replaced only when the user says so (No by default),
// this entry's go beside them, and its files of other initials are named,
// never offered for removal.
TEST_F(entryWizardTest, AnotherClubsEntryFilesAreReplacedOnlyWhenAsked)
{
    saveGoldEntry();
    const QStringList clubAs = {"ABC.Ent", "cfile01.cl2", "CTABC.sd3", "OLD.Ent"};
    const QList<QByteArray> bytes = {expectedEnt() + "A", expectedSdif(true) + "A", expectedSdif(false) + "A",
                                     expectedEnt() + "A"};
    for (int i = 0; i < clubAs.size(); ++i)
        writeFile(meetFolder + clubAs[i], bytes[i]);
    QString error;
    ASSERT_TRUE(ExchangeFiles(meetFolder, EntryFileOwner::of(meet, "club-a")).record(clubAs, error));
    openAtFinalizing();
    ui.answerNo();
    next();
    ASSERT_EQ(wizard.currentStep(), 7) << ui.messages().join('\n').toStdString();
    ASSERT_EQ(ui.questions().size(), 1) << ui.questions().join('\n').toStdString();
    EXPECT_TRUE(ui.questions().first().contains("\nABC.Ent (it is another club's entry (another club database))\n"))
        << ui.questions().first().toStdString();
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    for (int i = 0; i < clubAs.size(); ++i)
        EXPECT_EQ(readFile(meetFolder + clubAs[i]), bytes[i]) << clubAs[i].toStdString();
    const QString finished = child<QLabel>(wizard, "lbFinished")->text();
    EXPECT_TRUE(finished.contains("ABC~")) << finished.toStdString();
    EXPECT_TRUE(finished.contains("not this entry's: ")) << finished.toStdString();
    EXPECT_TRUE(finished.contains("OLD.Ent (it is another club's entry")) << finished.toStdString();
}

// The buttons shown at once each have an access key of their own.
TEST_F(entryWizardTest, EveryStepsButtonsHaveTheirOwnAccessKeys)
{
    saveGoldEntry();
    open();
    for (int step = 1; step <= 5; ++step) {
        QStringList keys;
        for (QPushButton *button : wizard.findChildren<QPushButton *>()) {
            if (!button->isVisible())
                continue;
            const qsizetype mark = button->text().indexOf('&');
            EXPECT_GE(mark, 0) << step << button->text().toStdString();
            keys << button->text().mid(mark + 1, 1).toLower();
        }
        const QStringList unique(QSet<QString>(keys.begin(), keys.end()).values());
        EXPECT_EQ(unique.size(), keys.size()) << step << keys.join(',').toStdString();
        if (step == 1)
            next();
        else if (step == 2) {
            chooseSquads({0});
            next();
        } else
            next();
        ASSERT_EQ(wizard.currentStep(), step + 1) << ui.messages().join('\n').toStdString();
    }
}

TEST_F(entryWizardTest, StepsAndTheirRules)
{
    Setupdata().setTeamInitials("");
    Setupdata().setSrMinage(15);
    meet.setMeetname("");
    open();
    QPushButton *nextButton = child<QPushButton>(wizard, "btNext");
    EXPECT_EQ(wizard.currentStep(), 1);
    EXPECT_FALSE(nextButton->isEnabled());
    EXPECT_FALSE(child<QPushButton>(wizard, "btBack")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(wizard, "btFinish")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(wizard, "txMinage")->text(), " 15");
    EXPECT_TRUE(db.tableNames().contains("tmpStrokeTime"));

    // Another meet file: a cancelled choice changes nothing, a chosen one is read.
    ui.answerWith("");
    child<QPushButton>(wizard, "SelNewMeet")->click();
    settle();
    EXPECT_FALSE(nextButton->isEnabled());
    EXPECT_EQ(ui.shown().back().request.filter, "Meet files|*.vs6;*.vs4");
    EXPECT_EQ(ui.shown().back().request.initialFolder, meetFolder);
    const QString otherFolder = winterMeetFolder();
    ui.answerWith(otherFolder + "Winter.vs6");
    child<QPushButton>(wizard, "SelNewMeet")->click();
    settle();
    EXPECT_EQ(wizard.windowTitle(), "Winter Open");
    EXPECT_EQ(child<QLabel>(wizard, "lbMeetName")->text(), "Winter Open");
    EXPECT_EQ(Setupdata().getMeetFile(), otherFolder + "Winter.vs6");
    ASSERT_TRUE(nextButton->isEnabled());

    next();
    EXPECT_EQ(ui.messages(), QStringList({"You must use Setup to enter your team initials"}));
    EXPECT_EQ(wizard.currentStep(), 1);
    Setupdata().setTeamInitials("ABC");
    next();
    EXPECT_EQ(wizard.currentStep(), 2);
    child<QCheckBox>(wizard, "allSquads")->click();
    settle();
    EXPECT_EQ(child<QListWidget>(wizard, "sqdlist")->selectedItems().size(), 2);
    child<QCheckBox>(wizard, "allSquads")->click();
    settle();
    EXPECT_TRUE(child<QListWidget>(wizard, "sqdlist")->selectedItems().isEmpty());

    const char *buildOptions[] = {"ckNoTime", "ckOvercut", "allScratched", "noConv", "yesConv", "nonConform"};
    const auto buildOptionsEnabled = [&] {
        int enabled = 0;
        for (const char *name : buildOptions)
            enabled += wizard.findChild<QWidget *>(name)->isEnabled();
        return enabled;
    };
    // No entry of the chosen squads yet: step 3 opens on building one.
    chooseSquads({0});
    next();
    EXPECT_TRUE(child<QRadioButton>(wizard, "replacePrev")->isChecked());
    EXPECT_EQ(buildOptionsEnabled(), 6);
    choose("editPrev");
    EXPECT_EQ(buildOptionsEnabled(), 0);
    choose("replacePrev");
    EXPECT_EQ(buildOptionsEnabled(), 6);

    // A senior age that is no whole number stays on step 3 and stores nothing.
    const qint16 seniorBefore = Setupdata().SrMinage();
    for (const char *typed : {"16x", "1 6", "99999", "16.5", "-1", "121"}) {
        typeInto(*child<QLineEdit>(wizard, "txMinage"), typed);
        next();
        settle();
        EXPECT_EQ(wizard.currentStep(), 3);
        EXPECT_EQ(ui.messages().last(), QString("\"%1\" is not an age. Type the minimum age for senior events in "
                                                "whole years, such as 15.").arg(typed));
        EXPECT_EQ(Setupdata().SrMinage(), seniorBefore);
    }
    // A date that is none, or no day of its kind, stays on step 3, said in
    // words naming it; the senior age is stored first.
    typeInto(*child<QLineEdit>(wizard, "txMinage"), "16");
    const QString sinceHint = " Type the first day of the swims to use as mm-dd-yyyy, or 0 for every swim.";
    const QString ageHint = " Type the day ages are counted on as mm-dd-yyyy.";
    const struct
    {
        const char *since;
        const char *ageDate;
        QString said;
    } refused[] = {
        {"soon", "07-04-2024", "\"soon\" is not a date." + sinceHint},
        {"45000", "07-04-2024", "\"45000\" is not a date." + sinceHint},
        {"02-30-2008", "07-04-2024", "\"02-30-2008\" is not a date." + sinceHint},
        {"1-1-2100", "07-04-2024", "\"1-1-2100\" is not a date: a date is a day from 01-01-1900 to 12-31-2099." + sinceHint},
        {"0", "0", "\"0\" is not a date." + ageHint},
        {"0", "", "\"\" is not a date." + ageHint},
        {"1-1-2000", "1-1-1899",
         "\"1-1-1899\" is not a meet date: a meet date is a day from 01-01-1900 to 12-31-2099." + ageHint},
    };
    for (const auto &c : refused) {
        typeInto(*child<QLineEdit>(wizard, "txSinceDate"), c.since);
        typeInto(*child<QLineEdit>(wizard, "txageDate"), c.ageDate);
        next();
        EXPECT_EQ(wizard.currentStep(), 3) << c.since << " " << c.ageDate;
        EXPECT_EQ(ui.messages().last(), c.said);
        EXPECT_EQ(Setupdata().SrMinage(), 16);
    }
    typeInto(*child<QLineEdit>(wizard, "txageDate"), "07-04-2024");

    // Back one step at a time, Back off on step 1.
    back();
    back();
    EXPECT_EQ(wizard.currentStep(), 1);
    EXPECT_FALSE(child<QPushButton>(wizard, "btBack")->isEnabled());

    // Cancel asks; No keeps the wizard open.
    ui.answerNo();
    child<QPushButton>(wizard, "Cancel")->click();
    settle();
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(ui.shown().back().title, "Cancel entry");
    // Esc, like the close box, asks only while something is not saved.
    QTest::keyClick(&wizard, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(ui.questions(), QStringList({"Cancel this meet entry"}));
}

TEST_F(entryWizardTest, StepThreeOpensOnANewEntryOnlyWhenTheSquadsHaveNone)
{
    const auto buildOptionsEnabled = [](const entryWizard &window) {
        int enabled = 0;
        for (const char *name : {"ckNoTime", "ckOvercut", "allScratched", "noConv", "yesConv", "nonConform"})
            enabled += window.findChild<QWidget *>(name)->isEnabled();
        return enabled;
    };
    open();
    next();
    chooseSquads({0});
    next();
    EXPECT_TRUE(child<QRadioButton>(wizard, "replacePrev")->isChecked());
    EXPECT_EQ(buildOptionsEnabled(wizard), 6);
    next();
    ASSERT_EQ(wizard.currentStep(), 4);
    // Built and saved: passing step 3 again edits it and keeps its edits.
    back();
    EXPECT_TRUE(child<QRadioButton>(wizard, "editPrev")->isChecked());
    EXPECT_EQ(buildOptionsEnabled(wizard), 0);
    back();
    next();
    EXPECT_TRUE(child<QRadioButton>(wizard, "editPrev")->isChecked());
    EXPECT_EQ(buildOptionsEnabled(wizard), 0);

    // Opened again: Gold has its entry file now, so step 3 opens on editing
    // it; Back and Next keep the user's own choice of a new build, its
    // options off until it is chosen again.
    entryWizard again;
    again.setDB(db);
    again.setMeet(meet);
    again.show();
    child<QPushButton>(again, "btNext")->click();
    chooseSquads(again, {0});
    child<QPushButton>(again, "btNext")->click();
    settle();
    EXPECT_TRUE(child<QRadioButton>(again, "editPrev")->isChecked());
    EXPECT_EQ(buildOptionsEnabled(again), 0);
    child<QRadioButton>(again, "replacePrev")->click();
    settle();
    EXPECT_EQ(buildOptionsEnabled(again), 6);
    child<QPushButton>(again, "btBack")->click();
    child<QPushButton>(again, "btNext")->click();
    settle();
    EXPECT_TRUE(child<QRadioButton>(again, "replacePrev")->isChecked());
    EXPECT_EQ(buildOptionsEnabled(again), 0);
}

TEST_F(entryWizardTest, OnePrintingOptionIsAlwaysChosen)
{
    saveGoldEntry();
    open();
    throughOptions({0});
    next();
    next();
    next();
    ASSERT_EQ(wizard.currentStep(), 7);
    auto *noPrint = child<QRadioButton>(wizard, "noPrint");
    auto *idNumbers = child<QRadioButton>(wizard, "IDnumbers");
    // Proofs print under the ID numbers: the box is on with them alone.
    auto *proofs = child<QCheckBox>(wizard, "showproofs");
    choose("toWebpage");
    choose("noPrint"); // chosen already: stays chosen
    EXPECT_TRUE(noPrint->isChecked());
    EXPECT_FALSE(proofs->isEnabled());
    choose("IDnumbers");
    choose("IDnumbers");
    EXPECT_TRUE(idNumbers->isChecked());
    EXPECT_FALSE(noPrint->isChecked());
    EXPECT_TRUE(proofs->isEnabled());
    choose("noProofs");
    EXPECT_FALSE(proofs->isEnabled());
    choose("IDnumbers");
    choose("toPrinter");
    choose("toPrinter");
    EXPECT_TRUE(child<QRadioButton>(wizard, "toPrinter")->isChecked());
    EXPECT_TRUE(idNumbers->isChecked());
    choose("toWebpage");
    choose("noPrint");
    choose("noPrint");
    EXPECT_TRUE(noPrint->isChecked());
    // A web page of nothing is said, and the step stays for a choice.
    next();
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(ui.messages(), QStringList({"No web page is written while \"Do not print out entry\" is chosen: choose "
                                          "how to print the entry for the web page, or choose \"printer\" to finish "
                                          "without printing."}));
    // "Do not print out entry": the wizard closes without a page or a file.
    choose("toPrinter");
    next();
    EXPECT_FALSE(wizard.isVisible());
    for (const ScriptedUi::Shown &shown : ui.shown())
        EXPECT_NE(shown.kind, "saveFile") << shown.text.toStdString();
}

TEST_F(entryWizardTest, LeavingTheOptionsStepSavesAndEditsThePreviousEntry)
{
    open();
    throughOptions({0, 1});
    ASSERT_EQ(wizard.currentStep(), 4);
    // Built from the database: Ann, Bea and Cal in Gold, Dan in Silver.
    EXPECT_EQ(entryCountOf(meetFolder, "Gold"), 3);
    EXPECT_EQ(entryCountOf(meetFolder, "Silver"), 1);
    EXPECT_TRUE(QFile::exists(meetFolder + "relays.ini"));

    // A new Gold swimmer reaches the entry only through a rebuild.
    addKid("Eve", "Ray", "F", QDate(2013, 1, 1), 1);
    QFile::remove(SquadEntryFile::pathFor(meetFolder, "Gold"));
    back();
    next();
    EXPECT_EQ(entryCountOf(meetFolder, "Gold"), 3);  // written again, not rebuilt
    back();
    choose("replacePrev");
    next();
    EXPECT_EQ(entryCountOf(meetFolder, "Gold"), 4);
    back();
    next();
    EXPECT_EQ(entryCountOf(meetFolder, "Gold"), 4);  // no swimmer twice

    // A new opening with "Edit previous entry" reads Gold's file, so a swimmer
    // who joined since stays out; Silver without its file comes from the database.
    addKid("Fay", "Ray", "F", QDate(2013, 1, 1), 1);
    QFile::remove(SquadEntryFile::pathFor(meetFolder, "Silver"));
    db.execute("UPDATE Kids SET Active = 0 WHERE KidKey = ?", {dan});
    entryWizard again;
    again.setDB(db);
    again.setMeet(meet);
    again.show();
    child<QPushButton>(again, "btNext")->click();
    chooseSquads(again, {0, 1});
    child<QPushButton>(again, "btNext")->click();
    child<QPushButton>(again, "btNext")->click();
    settle();
    ASSERT_EQ(again.currentStep(), 4);
    EXPECT_EQ(entryCountOf(meetFolder, "Gold"), 4);
    EXPECT_EQ(entryCountOf(meetFolder, "Silver"), 0);  // Dan is inactive now
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join('\n').toStdString();
}

TEST_F(entryWizardTest, AnotherMeetAfterTheBuildIsBuiltForItsOwnFolder)
{
    open();
    throughOptions({0});
    ASSERT_EQ(wizard.currentStep(), 4);
    const QByteArray summerGold = readFile(SquadEntryFile::pathFor(meetFolder, "Gold"));

    const QString otherFolder = winterMeetFolder();
    back();
    back();
    back();
    ui.answerWith(otherFolder + "Winter.vs6");
    ui.answerYes(); // the list shown at step 4 is let go
    child<QPushButton>(wizard, "SelNewMeet")->click();
    next();
    next();
    next();
    ASSERT_EQ(wizard.currentStep(), 4);
    const QString winterGold = QString::fromLatin1(readFile(SquadEntryFile::pathFor(otherFolder, "Gold")));
    EXPECT_TRUE(winterGold.contains("Name=Winter Open")) << winterGold.toStdString();
    EXPECT_EQ(entryCountOf(otherFolder, "Gold"), 3);
    EXPECT_EQ(readFile(SquadEntryFile::pathFor(meetFolder, "Gold")), summerGold);
}

TEST_F(entryWizardTest, AFileNotWrittenIsSaidAndNothingIsFinished)
{
    saveGoldEntry();
    QDir().mkpath(meetFolder + "CTABC.sd3");  // a folder where the file should go
    openAtFinalizing();
    next();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages().first(), "Could not write the entry files in " + QDir::toNativeSeparators(meetFolder)
                                         + ": a folder has the name CTABC.sd3. The files there are as they were.");
    for (const char *name : {"ABC.Ent", "cfile01.cl2"})
        EXPECT_FALSE(QFile::exists(meetFolder + name)) << name;
    EXPECT_TRUE(child<QLabel>(wizard, "lbFinished")->text().isEmpty());
}

TEST_F(entryWizardTest, CopiesToARememberedFolderAndTheWebPageOnlyWhenNamed)
{
    saveGoldEntry();
    openAtFinalizing();
    child<QCheckBox>(wizard, "diskette")->setChecked(true);
    const QString stick = folders.path("stick");
    QDir().mkpath(stick);
    ui.answerWith(folders.path("nowhere"));
    ui.answerYes();
    ui.answerWith(stick);
    next();
    ASSERT_EQ(wizard.currentStep(), 7);
    ASSERT_EQ(ui.questions().size(), 1);
    EXPECT_TRUE(ui.questions().first().startsWith("Could not copy the entry files to "));
    EXPECT_EQ(readFile(stick + "/CTABC.sd3"), readFile(meetFolder + "CTABC.sd3"));
    EXPECT_TRUE(QFile::exists(stick + "/cfile01.cl2"));
    EXPECT_EQ(Setupdata().getProfile("Team", "EntryCopyFolder", ""), stick);

    // Back and Next again: the remembered folder is proposed; cancel copies nothing.
    QFile::remove(stick + "/CTABC.sd3");
    back();
    ui.answerWith("");
    next();
    EXPECT_EQ(ui.shown().back().kind, "chooseFolder");
    EXPECT_EQ(ui.shown().back().text, stick);
    EXPECT_FALSE(QFile::exists(stick + "/CTABC.sd3"));

    choose("IDnumbers");
    choose("toWebpage");
    choose("Landscape");
    ui.answerWith("");
    next();
    EXPECT_TRUE(wizard.isVisible());  // nothing produced, still on step 7
    EXPECT_EQ(wizard.currentStep(), 7);
    const QString page = meetFolder + "ABCEntries.htm";
    ui.answerWith(page);
    next();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(readFile(page).contains("Lee")) << readFile(page).left(400).toStdString();
    EXPECT_TRUE(Setupdata().Landscape());
}

// The long form of step 7, here as the web page, lists the relay teams of
// the entry and charges them in the fee table.
TEST_F(entryWizardTest, TheLongFormCarriesTheRelayTeams)
{
    saveGoldEntry();
    // A women's relay of the two girls, charged as one.
    meet.getEvent(3)->setSex("F");
    ASSERT_TRUE(meet.saveMeet());
    writeFile(meetFolder + "relays.ini", QStringLiteral("[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 3\r\nTeams= 1\r\n"
                                                        "A= 150.5;\r\nANames= %1, 0, %2, 0\r\n").arg(ann).arg(bea).toLatin1());
    openAtFinalizing();
    next();
    ASSERT_EQ(wizard.currentStep(), 7);
    choose("Longform");
    choose("toWebpage");
    const QString page = meetFolder + "ABCLongForm.htm";
    ui.answerWith(page);
    next();
    EXPECT_FALSE(wizard.isVisible());
    const QString html = QString::fromLatin1(readFile(page));
    EXPECT_TRUE(html.contains("A. 1:50.50")) << html.toStdString();
    EXPECT_TRUE(html.contains("<tr><td>Women's Relays</td><td>-</td><td> 1</td>")) << html.toStdString();
}

TEST_F(entryWizardTest, EveryStepShowsItsCaptionsWhole)
{
    saveGoldEntry();
    open();
    wizard.resize(wizard.sizeHint());
    for (int step = 1; step <= 7; ++step) {
        ASSERT_EQ(wizard.currentStep(), step);
        EXPECT_EQ(cutCaptions(wizard), QStringList()) << "step " << step;
        wizard.setObjectName(QStringLiteral("entryWizard_step%1").arg(step));
        keepScreenshot(wizard);
        if (step == 2)
            chooseSquads({0});
        if (step < 7)
            next();
    }
}

TEST_F(entryWizardTest, TheSwimmerAndRelayGridsGrowWithTheWindow)
{
    saveGoldEntry();
    open();
    throughOptions({0});
    ASSERT_EQ(wizard.currentStep(), 4);
    wizard.setObjectName(QStringLiteral("entryWizard_swimmers"));
    EXPECT_EQ(growthFaults(wizard, {"grdentry"}), QStringList());
    wizard.show();
    next();
    ASSERT_EQ(wizard.currentStep(), 5);
    wizard.setObjectName(QStringLiteral("entryWizard_relays"));
    EXPECT_EQ(growthFaults(wizard, {"relayGrid", "lsrelEvents"}), QStringList());
}

// Back at step 1 with the edits of step 4 not saved, choosing another meet
// asks first, default No: No keeps the meet and the edits (leaving step 3
// saves them into this meet's folder); Yes turns the wizard to the other
// meet, building anew for it. Esc asks too while the edits are not saved.
TEST_F(entryWizardTest, AnotherMeetChosenInStepOneAsksAboutTheEditsOfStepFour)
{
    open();
    throughOptions({0});
    ASSERT_EQ(wizard.currentStep(), 4);
    const QString goldFile = SquadEntryFile::pathFor(meetFolder, "Gold");
    const QByteArray saved = readFile(goldFile);
    // Every swimmer of the first squad listed, the first one shown.
    child<QCheckBox>(wizard, "Showall")->click();
    const QListWidgetItem *shown = child<QListWidget>(wizard, "swmrList")->currentItem();
    ASSERT_NE(shown, nullptr);
    const QByteArray nickname = "NickName=" + shown->text().section(", ", 1).toLatin1() + "\r";
    const auto attached = [&] {
        for (const QByteArray &section : readFile(goldFile).split('['))
            if (section.contains(nickname))
                return section.contains("Attached=True") ? "True" : section.contains("Attached=False") ? "False" : "?";
        return "not in the file";
    };
    ASSERT_STREQ(attached(), "True");
    child<QCheckBox>(wizard, "ckAttached")->click();
    back();
    back();
    back();
    ASSERT_EQ(wizard.currentStep(), 1);
    EXPECT_EQ(wizard.unsavedWork(), "The meet entry has not been saved.\rClose the window and drop it?");

    const QString otherFolder = winterMeetFolder();
    const QString question = "The meet entry has not been saved.\rChange the meet and drop it?";
    ui.clear();
    ui.answerWith(otherFolder + "Winter.vs6");
    ui.answerNo();
    child<QPushButton>(wizard, "SelNewMeet")->click();
    settle();
    EXPECT_EQ(ui.questions(), QStringList{question});
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    EXPECT_EQ(wizard.windowTitle(), "Summer Open");
    EXPECT_EQ(meet.Meetname(), "Summer Open");
    EXPECT_EQ(readFile(goldFile), saved);
    next();
    next();
    next();
    ASSERT_EQ(wizard.currentStep(), 4);
    EXPECT_STREQ(attached(), "False") << "the edit kept and saved";
    EXPECT_FALSE(QFile::exists(SquadEntryFile::pathFor(otherFolder, "Gold")));

    back();
    back();
    back();
    ui.clear();
    ui.answerWith(otherFolder + "Winter.vs6");
    ui.answerYes();
    child<QPushButton>(wizard, "SelNewMeet")->click();
    settle();
    EXPECT_EQ(ui.questions(), QStringList{question});
    EXPECT_EQ(wizard.windowTitle(), "Winter Open");
    EXPECT_TRUE(wizard.unsavedWork().isEmpty());
    next();
    next();
    next();
    ASSERT_EQ(wizard.currentStep(), 4);
    EXPECT_EQ(entryCountOf(otherFolder, "Gold"), 3);
}

// Whichever step the meet changes at, the wizard goes on from step 1 and
// every step then shows the meet now current: its name, its age date, an
// entry built for its own folder, and its own prices at step 7 (never the
// earlier meet's, which printing would store into it).
TEST_F(entryWizardTest, EveryStepShowsTheMeetNowCurrentAfterAChangeAtAnyStep)
{
    const QString summer = meetFolder + "Summer.vs6";
    meet.setPerSwimmerPrice(Currency::fromUnits(3));
    ASSERT_TRUE(meet.saveMeet());
    const QString winterFolder = winterMeetFolder();
    const QString winter = winterFolder + "Winter.vs6";
    {
        Meet other;
        ASSERT_TRUE(other.readMeet(winter));
        other.setPerSwimmerPrice(Currency::fromUnits(5));
        ASSERT_TRUE(other.saveMeet());
    }
    MeetChange change(meet);
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE(step);
        ui.clear();
        ASSERT_TRUE(change.select(summer, &db));
        QFile::remove(SquadEntryFile::pathFor(winterFolder, "Gold"));
        entryWizard w;
        w.setDB(db);
        w.setMeet(change);
        w.show();
        const auto next = [&w] { child<QPushButton>(w, "btNext")->click(); };
        for (int at = 1; at < step; ++at) {
            if (at == 2)
                chooseSquads(w, {0});
            next();
        }
        ASSERT_EQ(w.currentStep(), step);
        ASSERT_EQ(child<QLineEdit>(w, "txSwimmerpr")->text(), "3.00");
        if (step == 7)
            typeInto(*child<QLineEdit>(w, "txSwimmerpr"), " 9");
        // The edits and prices of the earlier meet are let go.
        ui.answerYes();
        ASSERT_TRUE(change.select(winter, &db));
        EXPECT_EQ(ui.questions().size(), step >= 4 ? 1 : 0);
        ui.clear();

        EXPECT_EQ(w.currentStep(), 1);
        EXPECT_EQ(w.windowTitle(), "Winter Open");
        EXPECT_EQ(child<QLabel>(w, "lbMeetName")->text(), "Winter Open");
        EXPECT_EQ(child<QLineEdit>(w, "txSwimmerpr")->text(), "5.00");
        EXPECT_TRUE(child<QLabel>(w, "lbFinished")->text().isEmpty());
        next();
        if (child<QListWidget>(w, "sqdlist")->selectedItems().isEmpty())
            chooseSquads(w, {0});
        next();
        EXPECT_EQ(child<QLineEdit>(w, "txageDate")->text(), "01-18-2025");
        next();
        ASSERT_EQ(w.currentStep(), 4);
        EXPECT_TRUE(QString::fromLatin1(readFile(SquadEntryFile::pathFor(winterFolder, "Gold"))).contains("Name=Winter Open"));
        next();
        next();
        next();
        ASSERT_EQ(w.currentStep(), 7);
        EXPECT_EQ(child<QLineEdit>(w, "txSwimmerpr")->text(), "5.00");
    }
}

// A printout to the printer finishes the wizard.
TEST_F(entryWizardTest, TheLongFormToThePrinterFinishesTheWizard)
{
    saveGoldEntry();
    openAtFinalizing();
    next();
    ASSERT_EQ(wizard.currentStep(), 7);
    RecordingPrinter printer;
    choose("Longform");
    choose("toPrinter");
    next();
    QCoreApplication::processEvents();
    EXPECT_FALSE(printer->primitives(PrintPrimitive::Text).isEmpty());
    EXPECT_FALSE(wizard.isVisible()) << ui.messages().join("|").toStdString();
}

// What the files could not hold as the roster has it is said once the files
// are written: a name of no plain-letter form, a swimmer without a birthday.
TEST_F(entryWizardTest, FinalizingNamesTheSwimmersTheFilesCouldNotHoldWhole)
{
    saveGoldEntry();
    db.execute("UPDATE Kids SET Lname = ? WHERE KidKey = ?", {QString::fromUtf8("\u5c71\u7530"), ann});
    db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {QDate(1900, 1, 1), bea});
    openAtFinalizing();
    next();
    ASSERT_EQ(wizard.currentStep(), 7);
    const QString said = ui.messages().join('\n');
    EXPECT_TRUE(said.contains("The entry files are written; they could not hold everything as the roster and the settings have it:\n"))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromUtf8("no plain-letter form for \u5c71 \u7530"))) << said.toStdString();
    EXPECT_TRUE(said.contains("No birthday is stored for Bea ")) << said.toStdString();
    EXPECT_FALSE(readFile(meetFolder + "CTABC.sd3").contains("1900"));
}

// A pass cancelled leaves nothing behind: the entry files it wrote on
// leaving step 3 go, or are put back as they stood before it, so the next
// pass builds from the times stored since and not from the cancelled build.
TEST_F(entryWizardTest, ACancelledPassLeavesTheEntryFilesAsItFoundThem)
{
    const QString gold = SquadEntryFile::pathFor(meetFolder, "Gold");
    open();
    throughOptions({0});
    ASSERT_EQ(wizard.currentStep(), 4) << ui.messages().join('\n').toStdString();
    ASSERT_TRUE(QFileInfo::exists(gold));
    ui.answerYes();
    child<QPushButton>(wizard, "Cancel")->click();
    settle();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_FALSE(QFileInfo::exists(gold));
    EXPECT_FALSE(QFileInfo::exists(meetFolder + "relays.ini"));
    // The next pass is a first entry again: "Replace" chosen by itself.
    open();
    next();
    chooseSquads({0});
    next();
    EXPECT_EQ(wizard.currentStep(), 3);
    EXPECT_TRUE(child<QRadioButton>(wizard, "replacePrev")->isChecked());
    ui.answerYes();
    child<QPushButton>(wizard, "Cancel")->click();
    settle();

    // An entry saved before: a cancelled "Replace" puts its files back.
    saveGoldEntry();
    const QByteArray goldBefore = readFile(gold);
    const QByteArray relaysBefore = readFile(meetFolder + "relays.ini");
    open();
    next();
    chooseSquads({0});
    next();
    choose("replacePrev");
    next();
    ASSERT_EQ(wizard.currentStep(), 4) << ui.messages().join('\n').toStdString();
    ui.answerYes();
    child<QPushButton>(wizard, "Cancel")->click();
    settle();
    EXPECT_EQ(readFile(gold), goldBefore);
    EXPECT_EQ(readFile(meetFolder + "relays.ini"), relaysBefore);
}

// The since date typed is the day after which swims count: "0" takes every
// swim, a day of the kind only those of later meets.
TEST_F(entryWizardTest, TheSinceDateTypedDecidesWhichSwimsCount)
{
    addSwim(dan, oldMeet, 3, 100, 54.21f, 1);
    addSwim(dan, yardsMeet, 3, 100, 57.43f, 1);
    const QString silver = SquadEntryFile::pathFor(meetFolder, "Silver");
    for (const auto &[since, best] : {std::pair{"0", "54.21"}, std::pair{" 12-31-2023 ", "57.43"}}) {
        SCOPED_TRACE(since);
        QFile::remove(silver);
        entryWizard pass;
        pass.setDB(db);
        pass.setMeet(meet);
        pass.show();
        const auto step = [&pass] { child<QPushButton>(pass, "btNext")->click(); };
        step();
        chooseSquads(pass, {1});
        step();
        typeInto(*child<QLineEdit>(pass, "txSinceDate"), since);
        step();
        ASSERT_EQ(pass.currentStep(), 4) << ui.messages().join('\n').toStdString();
        const QString file = QString::fromLatin1(readFile(silver));
        EXPECT_TRUE(file.contains(best)) << file.toStdString();
        // The old meet's swim counts only with every swim: a meet on the day typed does not.
        EXPECT_EQ(file.contains("54.21"), best == QString("54.21")) << file.toStdString();
        pass.closeDropping();
    }
}

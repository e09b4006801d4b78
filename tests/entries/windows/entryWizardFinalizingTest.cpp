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

class entryWizardFinalizingTest : public EntryWizardFixture
{
};

} // namespace

TEST_F(entryWizardFinalizingTest, FinalizingTheSavedEntryWritesTheThreeFiles)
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

// Swimmers edited or deleted after the entry was saved: every file of the
// finalize names them as the roster does now, and a deleted swimmer is in
// none of them, neither as a swimmer nor as a relay leg. A swimmer moved to a
// squad outside the entry stays in the file they came from.
TEST_F(entryWizardFinalizingTest, FinalizingFollowsTheRosterEditedSinceTheEntryWasSaved)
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
TEST_F(entryWizardFinalizingTest, FinalizingOffersToRemoveTheEntryFilesOfOtherInitials)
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
TEST_F(entryWizardFinalizingTest, AnotherClubsEntryFilesAreReplacedOnlyWhenAsked)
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

TEST_F(entryWizardFinalizingTest, AnotherMeetAfterTheBuildIsBuiltForItsOwnFolder)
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

TEST_F(entryWizardFinalizingTest, AFileNotWrittenIsSaidAndNothingIsFinished)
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

TEST_F(entryWizardFinalizingTest, CopiesToARememberedFolderAndTheWebPageOnlyWhenNamed)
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
TEST_F(entryWizardFinalizingTest, TheLongFormCarriesTheRelayTeams)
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

// A printout to the printer finishes the wizard.
TEST_F(entryWizardFinalizingTest, TheLongFormToThePrinterFinishesTheWizard)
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
TEST_F(entryWizardFinalizingTest, FinalizingNamesTheSwimmersTheFilesCouldNotHoldWhole)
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
TEST_F(entryWizardFinalizingTest, ACancelledPassLeavesTheEntryFilesAsItFoundThem)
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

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

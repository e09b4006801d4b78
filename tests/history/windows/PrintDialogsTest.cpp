/*
 * Tests the printing dialogs for swimmer times by squad, fastest swims, times at one meet and the
 * progress chart, together with their refusals. Output goes to a recording printer whose texts
 * printed() collects. ScriptedUi records messages and questions and gives each chooser the answer
 * queued with answerWith, a printer name or a file path; an empty answer cancels. Each test stores
 * its own squads, swimmers and swims before it makes the dialog. A refusal is checked by its one
 * message, which names what was typed, and by nothing printed.
 */
#include "history/HistoryDb.h"

#include "history/windows/Improved.h"
#include "history/windows/PrintTimes.h"
#include "history/windows/fastSwims.h"
#include "history/windows/myPlot.h"
#include "history/windows/newMeet.h"
#include "foundation/Setupdata.h"
#include "meets/TimeStandards.h"
#include "platform/db/Database.h"
#include "platform/printer/RecordingPrinter.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/ListClicks.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class PrintDialogsTest : public HistoryDb
{
protected:
    // Texts are trimmed and blank ones dropped, in the order recorded, so tests match words
    // without their padding.
    QStringList printed()
    {
        QStringList out;
        for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
            if (!p.text.trimmed().isEmpty())
                out << p.text.trimmed();
        return out;
    }
    // Ann Lee of the squad Juniors (key 9, listed after Seniors, key 4), with
    // one swim of 31.50.
    void annOfJuniorsWithASwim()
    {
        db.execute("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)");
        db.execute("INSERT INTO Squads VALUES (4, 'Seniors'), (9, 'Juniors')");
        const qint32 ann = addKid("Ann", "Lee");
        // This sets every swimmer's squad, and Ann is the only swimmer.
        db.execute("UPDATE Kids SET SquadKey = 9");
        addSwim(ann, addMeet("Open", QDate(2024, 3, 9)), 1, 50, 31.5f);
    }

    ScriptedUi &ui = ScriptedUi::install();
    RecordingPrinter rec;
};

TEST_F(PrintDialogsTest, SwimmerTimesPrintTheChosenSquadByItsKey)
{
    annOfJuniorsWithASwim();

    PrintTimes dialog;
    dialog.setDB(db);
    auto *squads = dialog.findChild<QListWidget *>("squadlist");
    ASSERT_EQ(squads->count(), 2);
    clickLine(squads, 1);
    dialog.findChild<QPushButton *>("Printit")->click();
    settle();
    // A squad alone is refused: a course must be ticked too.
    EXPECT_EQ(ui.messages(), QStringList({"Choose at least one squad and one course."}));
    dialog.findChild<QCheckBox *>("opYDS")->setChecked(true);
    // The next printer choice gets the recording printer.
    ui.answerWith("Recording");
    dialog.findChild<QPushButton *>("Printit")->click();
    const QStringList texts = printed();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts[0].startsWith("Best times -Juniors "));
    // The title names the chosen squad, and Ann's swim is printed.
    EXPECT_TRUE(texts.contains("31.50"));
}

// All times since a day: a since date that is no date, or a day outside its
// range, is refused in words naming it and nothing is printed (it printed
// every swim since 1980 unsaid).
TEST_F(PrintDialogsTest, SwimmerTimesRefuseASinceDateThatIsNoDay)
{
    annOfJuniorsWithASwim();
    // Text that is no date, and the days in the years 0001 and 9999, must each be refused. A fresh
    // dialog for each case keeps one case from touching the next.
    for (const QString typed : {"12abc", "1-1-0001", "12-31-9999"}) {
        SCOPED_TRACE(typed.toStdString());
        PrintTimes dialog;
        dialog.setDB(db);
        dialog.show();
        clickLine(dialog.findChild<QListWidget *>("squadlist"), 1);
        dialog.findChild<QCheckBox *>("opYDS")->setChecked(true);
        // The "Show all events" choice is found by its text; it is the one that prints all times
        // since a day.
        for (QRadioButton *button : dialog.findChildren<QRadioButton *>())
            if (button->text() == "Show all events")
                button->click();
        typeInto(*dialog.findChild<QLineEdit *>("sinceDate"), typed);
        ui.clear();
        dialog.findChild<QPushButton *>("Printit")->click();
        settle();
        ASSERT_EQ(ui.messages().size(), 1);
        // The message starts with the typed text in quotes and ends by saying how to type the
        // date.
        EXPECT_TRUE(ui.messages()[0].startsWith("\"" + typed + "\" is not a")) << ui.messages()[0].toStdString();
        EXPECT_TRUE(ui.messages()[0].endsWith("Type the first day of the swims to print as mm-dd-yyyy."));
        EXPECT_TRUE(printed().isEmpty());
        // A refused dialog stays open for another try.
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(PrintDialogsTest, FastestSwimsRefuseABadCountAndABadAgeDate)
{
    fastSwims dialog;
    dialog.setDB(db);
    auto *top = dialog.findChild<QComboBox *>("topCount");
    // Each count refused names the text typed into the box.
    for (const QString typed : {"ten", "0", "1000", "12abc", "-5", ""}) {
        typeInto(*top->lineEdit(), typed);
        dialog.findChild<QPushButton *>("Printit")->click();
        settle();
        ASSERT_EQ(ui.messages().size(), 1) << typed.toStdString();
        // Only whole numbers from 1 to 999 pass. 0, 1000, -5, a word, mixed text and an empty box
        // are each refused.
        EXPECT_EQ(ui.messages()[0], "\"" + typed + "\" is not a count of swimmers. Type how many swimmers to print in each list: "
                                    "a whole number from 1 to 999.");
        ui.clear();
    }
    // No refused count printed anything.
    EXPECT_TRUE(printed().isEmpty());
    typeInto(*top->lineEdit(), "5");
    dialog.findChild<QCheckBox *>("byAge")->click();
    // Month 13 makes the age date no date.
    typeInto(*dialog.findChild<QLineEdit *>("ageDate"), "13-45-2003");
    dialog.findChild<QPushButton *>("Printit")->click();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0], "\"13-45-2003\" is not a date. Type the day ages are counted on as mm-dd-yyyy.");
    EXPECT_TRUE(printed().isEmpty());

    // Born on 2014-05-01, Ann is 10 on 2024-06-01, so she goes in the girls' 10&U list.
    addSwim(addKid("Ann", "Lee", "F", QDate(2014, 5, 1)), addMeet("Open", QDate(2024, 3, 9)), 1, 50, 31.5f);
    typeInto(*dialog.findChild<QLineEdit *>("ageDate"), "6/1/2024"); // any form the date boxes take
    dialog.findChild<QPushButton *>("Printit")->click();
    settle();
    // This is still the one message from before, so the Print added none.
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(printed().first(), "Top 5 Times");
    EXPECT_TRUE(printed().contains("Girls  10&U 50 Yd Free"));
}

// By age group with every group cleared: a word, and no document at all.
TEST_F(PrintDialogsTest, FastestSwimsByAgeGroupWithNoGroupChosenSaysSoAndWritesNothing)
{
    addSwim(addKid("Ann", "Lee", "F", QDate(2014, 5, 1)), addMeet("Open", QDate(2024, 3, 9)), 1, 50, 31.5f);
    fastSwims dialog;
    dialog.setDB(db);
    dialog.findChild<QCheckBox *>("byAge")->click();
    auto *groups = dialog.findChild<QListWidget *>("lsagrps");
    ASSERT_GT(groups->count(), 0);
    // Clicking every line once leaves none chosen, as the assertion checks.
    for (int row = 0; row < groups->count(); ++row)
        clickLine(groups, row);
    ASSERT_TRUE(groups->selectedItems().isEmpty());
    dialog.findChild<QPushButton *>("Printit")->click();
    settle();
    EXPECT_EQ(ui.messages(), QStringList({"Choose the age groups to print."}));
    // No EndDoc was recorded, so no document was written.
    EXPECT_TRUE(rec->primitives(PrintPrimitive::EndDoc).isEmpty());
    EXPECT_EQ(printed(), QStringList());
}

// A course in which nobody swam (or no swimmer of the lists chosen) writes no
// pages of empty headings: it says there is nothing to print.
TEST_F(PrintDialogsTest, FastestSwimsOfACourseWithoutSwimsSaysThereIsNothingToPrint)
{
    addSwim(addKid("Ann", "Lee", "F", QDate(2014, 5, 1)), addMeet("Open", QDate(2024, 3, 9)), 1, 50, 31.5f);
    fastSwims dialog;
    dialog.setDB(db);
    // Ann swam only in yards, so the LCM course has nothing to rank, first for the whole list.
    dialog.findChild<QRadioButton *>("opLCM")->click();
    dialog.findChild<QPushButton *>("Printit")->click();
    settle();
    dialog.findChild<QCheckBox *>("byAge")->click();
    // With byAge ticked, the second Print is by age group and gets its own message.
    dialog.findChild<QPushButton *>("Printit")->click();
    settle();
    EXPECT_EQ(ui.messages(), QStringList({"No swimmer has a Lcm time to rank: there is nothing to print.",
                                          "No active swimmer of the chosen age groups has a Lcm time to rank: there is "
                                          "nothing to print."}));
    EXPECT_TRUE(rec->primitives(PrintPrimitive::EndDoc).isEmpty());
    EXPECT_EQ(printed(), QStringList());
    // The course she swam prints.
    dialog.findChild<QRadioButton *>("opYds")->click();
    // Yards, the course she swam, prints one document and adds no message.
    dialog.findChild<QPushButton *>("Printit")->click();
    settle();
    EXPECT_EQ(ui.messages().size(), 2);
    // The one EndDoc is this print's, since the two refused prints wrote none.
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);
}

TEST_F(PrintDialogsTest, TimesAtOneMeetPrintsTheChosenMeetForTheChosenSquads)
{
    db.execute("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)");
    db.execute("INSERT INTO Squads VALUES (4, 'Seniors')");
    const qint32 ann = addKid("Ann", "Lee");
    db.execute("UPDATE Kids SET SquadKey = 4");
    // Older has no swims yet is still listed. Open, the later meet, comes first.
    addMeet("Older", QDate(2023, 1, 1));
    addSwim(ann, addMeet("Open", QDate(2024, 3, 9)), 1, 50, 31.5f);

    Improved dialog;
    dialog.setDB(db);
    auto *meets = dialog.findChild<QListWidget *>("lsMeets");
    ASSERT_EQ(meets->count(), 2);
    EXPECT_TRUE(meets->item(0)->text().endsWith(" Open"));
    clickLine(meets, 0);
    dialog.findChild<QListWidget *>("lsSquads")->item(0)->setSelected(true);
    EXPECT_EQ(dialog.findChild<QLabel *>("Status")->text(), "");
    dialog.findChild<QPushButton *>("Printit")->click();
    // The status names the swimmer processed last.
    EXPECT_EQ(dialog.findChild<QLabel *>("Status")->text(), "Ann Lee");
    const QStringList texts = printed();
    ASSERT_GE(texts.size(), 3);
    // The report's title is the first text printed.
    EXPECT_EQ(texts[0], "Swimmers achieving best times");
    // Dates as on every other report, whatever the machine's language.
    EXPECT_EQ(meets->item(0)->text(), "3/9/2024 Open");
    EXPECT_TRUE(texts.contains("Ann Lee"));
    EXPECT_TRUE(texts.contains("31.50"));
}

// A meet chosen with no squad, or with squads that swam nothing there, writes
// nothing and says so; the dialog stays for another choice.
TEST_F(PrintDialogsTest, TimesAtOneMeetWithNothingToPrintSaysSoAndPrintsNothing)
{
    db.execute("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)");
    db.execute("INSERT INTO Squads VALUES (4, 'Seniors'), (5, 'Juniors')");
    const qint32 ann = addKid("Ann", "Lee");
    db.execute("UPDATE Kids SET SquadKey = 4");
    addSwim(ann, addMeet("Open", QDate(2024, 3, 9)), 1, 50, 31.5f);

    Improved dialog;
    dialog.setDB(db);
    // A meet chosen with no squad is refused first.
    clickLine(dialog.findChild<QListWidget *>("lsMeets"), 0);
    dialog.findChild<QPushButton *>("Printit")->click();
    EXPECT_EQ(ui.messages(), QStringList({"Choose the squads to print."}));
    auto *squads = dialog.findChild<QListWidget *>("lsSquads");
    // Juniors has no swimmer, so even btAll finds no time of theirs at this meet.
    for (int row = 0; row < squads->count(); ++row)
        if (squads->item(row)->text() == "Juniors")
            clickLine(squads, row);
    dialog.findChild<QRadioButton *>("btAll")->click();
    dialog.findChild<QPushButton *>("Printit")->click();
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages().last(),
              "No swimmer of the chosen squads has a time at this meet: there is nothing to print.");
    EXPECT_EQ(printed(), QStringList());
    EXPECT_TRUE(rec->primitives(PrintPrimitive::EndDoc).isEmpty());
}

TEST_F(PrintDialogsTest, SwimmerTimesNameTheClassesOfTheChosenStandardsAndShowAllEventsInLandscape)
{
    db.execute("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)");
    db.execute("INSERT INTO Squads VALUES (9, 'Juniors')");
    // The club's settings live beside the database.
    writeFile(folders.program() + "/Ledra6.ini", "[Directory]\nDatabase=" + dbPath().toUtf8() + "\n");
    const qint32 ann = addKid("Ann", "Lee", "F", QDate(2012, 1, 1));
    db.execute("UPDATE Kids SET SquadKey = 9");
    addSwim(ann, addMeet("Open", QDate(2024, 3, 9)), 1, 50, 31.5f);
    const QString standardsPath = folders.path("TimesClub.mdb");
    {
        // The standards file gets two classes, B with a 33.0 cut and A with 31.0, for girls aged 0
        // to 99 in course 1, stroke 1, 50.
        TimeStandards maker;
        Database *standards = maker.createDb(standardsPath);
        standards->execute("INSERT INTO TimeClass (className) VALUES ('B'), ('A')");
        standards->execute("INSERT INTO Times (Minage, Maxage, Sex, Distance, CourseKey, StrokeKey, Time, ClassKey) "
                           "VALUES (0, 99, 'F', 50, 1, 1, 33.0, 1), (0, 99, 'F', 50, 1, 1, 31.0, 2)");
    }
    const auto chooseSquadAndYards = [](PrintTimes &dialog) {
        auto *squads = dialog.findChild<QListWidget *>("squadlist");
        clickLine(squads, 0);
        dialog.findChild<QCheckBox *>("opYDS")->setChecked(true);
    };

    PrintTimes best;
    best.setDB(db);
    EXPECT_EQ(best.findChild<QLabel *>("lbTmstd")->text(), "no time standards");
    // A file that cannot be opened is refused with a message, and the label keeps its text.
    ui.answerWith(folders.path("missing.mdb"));
    best.findChild<QPushButton *>("btTimestds")->click();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("Could not open the time standards: "));
    EXPECT_EQ(best.findChild<QLabel *>("lbTmstd")->text(), "no time standards");
    ui.answerWith(standardsPath);
    best.findChild<QPushButton *>("btTimestds")->click();
    settle();
    EXPECT_EQ(best.findChild<QLabel *>("lbTmstd")->text(), standardsPath);
    // The chosen file is remembered in the settings, so the second dialog below starts with it.
    EXPECT_EQ(Setupdata().TimeStandards(), standardsPath);
    chooseSquadAndYards(best);
    // Print asks for the printer first; a cancel prints nothing and closes.
    best.show();
    // The empty answer cancels the printer choice. Nothing is printed, the dialog hides with
    // Rejected and the status is blank.
    ui.answerWith("");
    best.findChild<QPushButton *>("Printit")->click();
    settle();
    EXPECT_TRUE(rec->primitives().isEmpty());
    EXPECT_FALSE(best.isVisible());
    EXPECT_EQ(best.result(), QDialog::Rejected);
    EXPECT_EQ(best.findChild<QLabel *>("status")->text(), " ");
    ui.answerWith("Recording");
    // Hidden after the cancel, the same dialog still prints when asked again.
    best.findChild<QPushButton *>("Printit")->click();
    settle();
    EXPECT_EQ(best.findChild<QLabel *>("status")->text(), "Ann Lee");
    EXPECT_EQ(ui.shown().back().kind, "choosePrinter");
    const QStringList bestTexts = printed();
    ASSERT_TRUE(bestTexts.contains("31.50"));
    // 31.50 makes the B cut of 33.00 but not the A cut of 31.00.
    EXPECT_EQ(bestTexts[bestTexts.indexOf("31.50") + 1], "B");

    // The recorder holds both jobs, so the second job's texts are the ones after this count.
    const qsizetype before = bestTexts.size();
    PrintTimes all;
    all.setDB(db);
    // The remembered file is in use without being chosen again.
    EXPECT_EQ(all.findChild<QLabel *>("lbTmstd")->text(), standardsPath);
    auto *landscape = all.findChild<QCheckBox *>("ckLandscape");
    // Landscape is off until all meets is chosen.
    EXPECT_FALSE(landscape->isEnabled());
    all.findChild<QRadioButton *>("allMeets")->click();
    settle();
    ASSERT_TRUE(landscape->isEnabled());
    landscape->setChecked(true);
    typeInto(*all.findChild<QLineEdit *>("sinceDate"), "1-1-2024");
    chooseSquadAndYards(all);
    ui.answerWith("Recording");
    all.findChild<QPushButton *>("Printit")->click();
    settle();
    EXPECT_EQ(all.findChild<QLabel *>("status")->text(), "Ann Lee");
    const QStringList allTexts = printed().mid(before);
    ASSERT_FALSE(allTexts.isEmpty());
    EXPECT_TRUE(allTexts[0].startsWith("Time records for -- Juniors "));
    // 030924Y is the Open meet's date, 03-09-24, written with no separators and followed by Y.
    EXPECT_TRUE(allTexts.contains("030924Y"));
    ASSERT_FALSE(rec->pages().isEmpty());
    // The pages of this job are laid out landscape.
    EXPECT_EQ(rec->pages().last().layout.orientation(), QPageLayout::Landscape);
}

TEST_F(PrintDialogsTest, ChartPrintsOnTheChosenPrinterInTheChosenStyle)
{
    myPlot chart;
    chart.setName("Ann Lee");
    chart.setStrokeName(" 100 YDS Free");
    strokeset series;
    series.add(QDate(2003, 10, 10), 112.5f);
    series.add(QDate(2004, 10, 12), 105.32f);
    chart.add(series);
    // plotit_Click draws the chart, and colour is the style chosen at first.
    chart.plotit_Click();
    EXPECT_TRUE(chart.findChild<QRadioButton *>("Colorprinter")->isChecked());

    // A cancelled printer choice prints nothing.
    ui.answerWith("");
    chart.findChild<QPushButton *>("Printit")->click();
    settle();
    EXPECT_TRUE(rec->primitives().isEmpty());

    // In black and white, at least one line must be drawn with style 1, which the loop below looks
    // for.
    chart.findChild<QRadioButton *>("bwPrinter")->click();
    ui.answerWith("Recording");
    chart.findChild<QPushButton *>("Printit")->click();
    const QStringList texts = printed();
    ASSERT_GE(texts.size(), 2);
    // The swimmer's name and then the chart's title head the page.
    EXPECT_EQ(texts.mid(0, 2), QStringList({"Ann Lee", "Yearly progress chart"}));
    bool dashed = false;
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Line))
        dashed = dashed || p.drawStyle == 1;
    EXPECT_TRUE(dashed);
    // The chart is one document.
    EXPECT_EQ(rec->primitives(PrintPrimitive::EndDoc).size(), 1);
}

TEST_F(PrintDialogsTest, SwimmerTimesAndChartCaptionsShowWhole)
{
    // The Squads table exists but is empty, so the dialog can open with no squad to list.
    db.execute("CREATE TABLE Squads (SquadKey INTEGER PRIMARY KEY, SquadName TEXT)");
    PrintTimes dialog;
    dialog.setDB(db);
    dialog.show();
    keepScreenshot(dialog);
    // No caption is cut short.
    EXPECT_EQ(cutCaptions(dialog), QStringList());

    myPlot chart;
    strokeset series;
    series.add(QDate(2003, 10, 10), 112.5f);
    series.add(QDate(2004, 10, 12), 105.32f);
    chart.add(series);
    chart.show();
    // The chart is drawn before its captions are checked.
    chart.plotit_Click();
    keepScreenshot(chart);
    EXPECT_EQ(cutCaptions(chart), QStringList());
}

TEST_F(PrintDialogsTest, ChartAndNewMeetGiveEachButtonItsOwnAccessKey)
{
    myPlot chart;
    // newMeet takes the Meets table's definition, and its name and location boxes are bounded by
    // those column sizes.
    newMeet meet(db.tableDef("Meets"));
    EXPECT_EQ(accessKeyFaults(chart), QStringList());
    EXPECT_EQ(accessKeyFaults(meet), QStringList());
}

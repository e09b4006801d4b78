#include "EntryWindowTest.h"
#include "../EntryClub.h"

#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "entries/wizard/RelayStep.h"
#include "relays/RelayEntries.h"
#include "support/ScriptedUi.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/Controls.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace EntryWindowTest;

namespace {

// Age groups 9-10 and 11-12. Nine girls of 10 with an entry in the 100
// free; one more girl of 10 without entries; two boys of 12 with an entry in
// the 100 back.
class RelayStepTest : public EntryClub
{
protected:
    RelayStepTest() : ui(ScriptedUi::install()) {}

    void SetUp() override
    {
        EntryClub::SetUp();
        addEvent("F", 9, 10, 100, 1);
        addEvent("F", 9, 10, 200, 6);
        addEvent("M", 11, 12, 200, 7);
        addEvent("F", 9, 10, 200, 7);
        addEvent("M", 11, 12, 100, 2);
        entries.setDB(db);
        entries.setMeet(meet);
        for (int i = 1; i <= 9; ++i)
            add(QStringLiteral("Girl%1").arg(i), "F", QDate(2014, 1, 1), true);
        add("Zoe", "F", QDate(2014, 1, 1), false);
        add("Bob", "M", QDate(2012, 1, 1), true);
        add("Tom", "M", QDate(2012, 1, 1), true);
        relays.setDB(db);
        relays.setMeet(meet);

        step.resize(640, 400);
        step.prepareGrid();
        step.setModel(relays, entries, meet);
        step.show();
    }

    void add(const QString &first, const QString &sex, const QDate &birthday, bool withEvents)
    {
        auto swimmer = std::make_unique<Swimmer>();
        swimmer->setDB(db);
        swimmer->setMeet(meet, withEvents);
        swimmer->setKid(addKid(first, "Lee", sex, birthday), since, ageDate);
        entries.add(std::move(swimmer));
    }

    QListWidget *ageGroups() { return control<QListWidget>(step, "lsAgeGrp"); }
    QListWidget *events() { return control<QListWidget>(step, "lsrelEvents"); }
    QTableView *grid() { return control<QTableView>(step, "relayGrid"); }
    QString label(const char *name) { return control<QLabel>(step, name)->text(); }
    QStringList teams()
    {
        QStringList rows;
        for (int row = 0; row < grid()->model()->rowCount(); ++row)
            rows << grid()->model()->index(row, 0).data().toString() + " "
                        + grid()->model()->index(row, 1).data().toString();
        return rows;
    }
    void enterTeams(const QString &typed)
    {
        typeInto(*control<QLineEdit>(step, "txRelayTotal"), typed);
        control<QPushButton>(step, "relEnter")->click();
    }
    // The titles of the modal windows a click opens (each is closed).
    QStringList windowsOpenedBy(const char *button)
    {
        QStringList titles;
        auto *pushButton = control<QPushButton>(step, button);
        QTimer::singleShot(0, [&titles] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                titles << modal->windowTitle();
                modal->close();
            }
        });
        pushButton->click();
        QCoreApplication::processEvents();
        return titles;
    }

    ScriptedUi &ui;
    clsEntries entries;
    RelayEntries relays;
    RelayStep step;
};

} // namespace

TEST_F(RelayStepTest, ListsAgeGroupsOnceAndCountsTheEntrants)
{
    step.enter(true);
    step.enter(true); // a second pass from step 4
    ASSERT_EQ(ageGroups()->count(), 2);
    click(ageGroups(), 0);
    ASSERT_EQ(events()->count(), 2);
    EXPECT_TRUE(events()->item(0)->text().endsWith("Free Relay"));
    click(events(), 0);
    EXPECT_EQ(label("lbTotSwimage"), " 9");
    EXPECT_EQ(label("lbtotrelays"), " 2");
    EXPECT_EQ(control<QLineEdit>(step, "txRelayTotal")->text(), " 0");
    EXPECT_EQ(grid()->model()->rowCount(), 0);
    // The number of teams is selected whole when the box gets the focus.
    step.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&step));
    control<QLineEdit>(step, "txRelayTotal")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(control<QLineEdit>(step, "txRelayTotal")->selectedText(), " 0");

    // The other group lists its events; the current event stays.
    click(ageGroups(), 1);
    EXPECT_EQ(events()->count(), 1);
    EXPECT_EQ(relays.getEvent()->eventnumber(), 2);
    click(events(), 0);
    EXPECT_EQ(label("lbTotSwimage"), " 2");
    EXPECT_EQ(label("lbtotrelays"), " 0");

    // A swimmer made relay-only counts at once.
    click(ageGroups(), 0);
    click(events(), 0);
    whenModalOpens([](QWidget &chooser) {
        click(control<QListWidget>(chooser, "lsNoEvents"), 0);
        control<QPushButton>(chooser, "cmdAdd")->click();
        control<QPushButton>(chooser, "OK")->click();
    });
    control<QPushButton>(step, "addRelayOnly")->click();
    settle();
    EXPECT_TRUE(entries.getSwimmer(10).relayOnly());
    EXPECT_EQ(label("lbTotSwimage"), " 10");
}

TEST_F(RelayStepTest, EnterReplacesTheTeamsAndSeedTimesAreStored)
{
    step.enter(true);
    click(ageGroups(), 0);
    click(events(), 0);
    enterTeams("2");
    EXPECT_EQ(teams(), (QStringList{"A NT", "B NT"}));
    const QModelIndex seed = grid()->model()->index(1, 1);
    grid()->setCurrentIndex(seed);
    grid()->edit(seed);
    auto *editor = grid()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    typeInto(*editor, "2:05.32");
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(teams(), (QStringList{"A NT", "B 2:05.32"}));
    EXPECT_FLOAT_EQ(relays.getRelayEventEntry().getRelayEntry(2)->getTime(), 205.32f);
    // A seed cleared and left is NT, as "NT" typed is.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the editor of 2:05.32
    grid()->edit(seed);
    editor = grid()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    typeInto(*editor, "");
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(teams(), (QStringList{"A NT", "B NT"}));
    EXPECT_FLOAT_EQ(relays.getRelayEventEntry().getRelayEntry(2)->getTime(), 0);
    EXPECT_EQ(ui.messages(), QStringList());

    enterTeams("3");
    EXPECT_EQ(teams(), (QStringList{"A NT", "B NT", "C NT"}));
    EXPECT_EQ(relays.getEntryCount(), 3);

    // Nothing for no number, 0 or less; a text that is no whole number is
    // said, never read as the number at its start, and so is more than A to Z.
    const QString notRelays = "\"%1\" is not a number of relays. Type a whole number, such as 3.";
    for (const char *typed : {"", " ", "0", "-2", "abc", "2x", " 4 5", "0.2", "2.5", "27"})
        enterTeams(typed);
    EXPECT_EQ(teams(), (QStringList{"A NT", "B NT", "C NT"}));
    EXPECT_EQ(ui.messages(), (QStringList{notRelays.arg("abc"), notRelays.arg("2x"), notRelays.arg("4 5"),
                                          notRelays.arg("0.2"), notRelays.arg("2.5"),
                                          "Enter at most 26 relays: their names run from A to Z."}));

    // Delete in the grid removes that row's team.
    grid()->setCurrentIndex(grid()->model()->index(1, 0));
    QTest::keyClick(grid(), Qt::Key_Delete);
    settle();
    EXPECT_EQ(teams(), (QStringList{"A NT", "C NT"}));

    // Another age group with no event chosen shows no teams or counts, and
    // Enter leaves the event of the group before alone.
    click(ageGroups(), 1);
    EXPECT_TRUE(teams().isEmpty());
    EXPECT_EQ(label("lbTotSwimage"), "");
    EXPECT_EQ(label("lbtotrelays"), "");
    EXPECT_EQ(control<QLineEdit>(step, "txRelayTotal")->text(), "");
    enterTeams("4");
    EXPECT_EQ(relays.getEntryCount(), 2);
    EXPECT_TRUE(teams().isEmpty());

    // Back on the event later: its count and teams.
    click(events(), 0);
    EXPECT_EQ(control<QLineEdit>(step, "txRelayTotal")->text(), " 0");
    click(ageGroups(), 0);
    click(events(), 0);
    EXPECT_EQ(control<QLineEdit>(step, "txRelayTotal")->text(), " 2");
    EXPECT_EQ(teams(), (QStringList{"A NT", "C NT"}));

    // Back from step 4: the same group and event chosen, with their teams.
    control<QLineEdit>(step, "txRelayTotal")->clear();
    step.enter(true);
    EXPECT_EQ(ageGroups()->currentRow(), 0);
    EXPECT_EQ(events()->currentRow(), 0);
    EXPECT_EQ(control<QLineEdit>(step, "txRelayTotal")->text(), " 2");
    EXPECT_EQ(teams(), (QStringList{"A NT", "C NT"}));
    // Other age groups (another meet): no event is listed any more.
    addEvent("F", 13, 14, 200, 6);
    step.enter(true);
    EXPECT_EQ(ageGroups()->count(), 3);
    EXPECT_EQ(events()->count(), 0);
    EXPECT_EQ(label("lbTotSwimage"), "");
}

TEST_F(RelayStepTest, ComputeSaysWhatIsMissingAndEntersTeamsWhenThereAreNone)
{
    step.enter(true);
    control<QPushButton>(step, "computeRelays")->click();
    settle();
    EXPECT_EQ(ui.messages(), QStringList{"Choose the relay event to compute first."});
    ui.clear();
    click(ageGroups(), 0);
    click(events(), 0); // no team entered yet: one
    control<QPushButton>(step, "computeRelays")->click();
    settle();
    EXPECT_EQ(teams(), QStringList{"A NT"});
    EXPECT_EQ(control<QLineEdit>(step, "txRelayTotal")->text(), " 1");
    // The number typed, Enter not pressed.
    click(events(), 1);
    typeInto(*control<QLineEdit>(step, "txRelayTotal"), "3");
    control<QPushButton>(step, "computeRelays")->click();
    settle();
    EXPECT_EQ(teams(), (QStringList{"A NT", "B NT", "C NT"}));
    EXPECT_EQ(control<QLineEdit>(step, "txRelayTotal")->text(), " 3");
    // No swimmer has a time: each computation says why its teams have none.
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_TRUE(ui.messages()[0].startsWith("Team A of event 2 (Girls 9- 10 200 Free Relay) could not be given four "
                                            "swimmers and has no entry time: no swimmer of the chosen squads qualifies."))
        << ui.messages()[0].toStdString();
    EXPECT_TRUE(ui.messages()[1].startsWith("Teams A, B, C of event 4")) << ui.messages()[1].toStdString();
    ui.clear();
    click(ageGroups(), 1);
    click(events(), 0);
    typeInto(*control<QLineEdit>(step, "txRelayTotal"), "27");
    control<QPushButton>(step, "computeRelays")->click();
    settle();
    EXPECT_EQ(teams(), QStringList());
    EXPECT_EQ(ui.messages(), QStringList{"Enter at most 26 relays: their names run from A to Z."});
}

TEST_F(RelayStepTest, ComputeAndPickNeedTheirEventAndSquads)
{
    step.enter(false); // no squad chosen in step 2
    EXPECT_TRUE(windowsOpenedBy("RelaySwimmers").isEmpty()); // no event has teams
    click(ageGroups(), 0);
    click(events(), 0);
    EXPECT_TRUE(windowsOpenedBy("RelaySwimmers").isEmpty());
    enterTeams("1");
    grid()->model()->setData(grid()->model()->index(0, 1), "1:50.00");

    control<QPushButton>(step, "computeRelays")->click();
    settle();
    EXPECT_EQ(teams(), QStringList{"A 1:50.00"});
    EXPECT_EQ(ui.messages(), QStringList{"No squad was chosen in step 2: relay swimmers come from the chosen squads."});
    EXPECT_FALSE(control<QPushButton>(step, "Command3")->isEnabled());

    // With a squad chosen the selection runs: none of the chosen squads'
    // swimmers has a time, so the team is left without swimmers at NT.
    step.enter(true);
    ASSERT_TRUE(events()->currentItem() != nullptr);
    control<QPushButton>(step, "computeRelays")->click();
    settle();
    EXPECT_EQ(teams(), QStringList{"A NT"});
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_TRUE(ui.messages()[1].startsWith("Team A of event 2")) << ui.messages()[1].toStdString();

    EXPECT_EQ(windowsOpenedBy("RelaySwimmers"), QStringList{"Select relay swimmers"});
    click(events(), 1); // the girls' medley relay
    EXPECT_EQ(windowsOpenedBy("RelaySwimmers").size(), 1);
    EXPECT_EQ(windowsOpenedBy("addRelayOnly"), QStringList{"Choose Relay Only Swimmers"});
}

TEST_F(RelayStepTest, ShowsItsCaptionsWhole)
{
    step.enter(true);
    click(ageGroups(), 0);
    click(events(), 0);
    enterTeams("2");
    keepScreenshot(step);
    EXPECT_EQ(cutCaptions(step), QStringList());
}

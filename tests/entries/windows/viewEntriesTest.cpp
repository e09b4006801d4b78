/*
 * Tests the entries viewer over two squad files, Gold with Ann and Bea and Silver with Cal, in a
 * meet of a 100 free and a 200 free relay. A test reads the chosen squads with Read, picks an
 * event to list its entries sorted by time, scratches or unscratches entries and saves. The checks
 * cover the listed lines, the bytes written to each squad file and what the scripted UI said or
 * asked. The squad files are built through Swimmer objects and SquadEntryFile::save. Failures are
 * forced by renaming or deleting tables, by editing files on disk and by a ReplacingFile step
 * hook.
 */
#include "EntryWindowTest.h"
#include "../EntryClub.h"

#include "entries/SquadEntryFile.h"
#include "entries/Swimmer.h"
#include "entries/windows/viewEntries.h"
#include "foundation/windows/TabColumns.h"
#include "platform/ReplacingFile.h"
#include "support/ScriptedUi.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/Settle.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionViewItem>
#include <QTest>

#include <cerrno>

using namespace EntryWindowTest;

namespace {

class ViewEntriesTest : public EntryClub
{
protected:
    // Installing the scripted UI in the constructor puts it in place before SetUp and before any
    // window exists.
    ViewEntriesTest() : ui(ScriptedUi::install()) {}

    void SetUp() override
    {
        EntryClub::SetUp();
        addEvent("F", 0, 99, 100, 1);
        // The second event is the relay, listed as a Swimmers event of 200 Free Relay.
        addEvent("N", 0, 99, 200, 6);
        ann = addKid("Ann", "Lee", "F", QDate(2012, 5, 1), 1);
        bea = addKid("Bea", "Ng", "F", QDate(2012, 5, 1), 1);
        cal = addKid("Cal", "Ott", "F", QDate(2012, 5, 1), 2);
        // Ann's 110 seconds show as 1:10.00 and Cal's 105 as 1:05.00; Bea has no swim and shows
        // NT, so the list sorts Cal, Ann, Bea.
        addSwim(ann, yardsMeet, 1, 100, 110.0f, 1);
        addSwim(cal, yardsMeet, 1, 100, 105.0f, 1);
        saveSquad("Gold", {ann, bea});
        saveSquad("Silver", {cal});
        // Written so the tests can check that Save leaves relays.ini byte for byte as it was.
        writeFile(meetFolder + "relays.ini", "[Relay 1]\r\nTeam=A\r\n");
    }
    // The swimmers vector owns each Swimmer until save returns, while pointers hands the same
    // objects to SquadEntryFile::save in the order of keys.
    void saveSquad(const QString &squad, const std::vector<qint32> &keys)
    {
        std::vector<std::unique_ptr<Swimmer>> swimmers;
        std::vector<Swimmer *> pointers;
        for (const qint32 key : keys) {
            swimmers.push_back(std::make_unique<Swimmer>());
            swimmers.back()->setDB(db);
            swimmers.back()->setMeet(meet, true);
            swimmers.back()->setKid(key, since, ageDate);
            // The squad key comes from the name alone: 1 for Gold and 2 for any other squad.
            swimmers.back()->setSquadkey(squad == "Gold" ? 1 : 2);
            pointers.push_back(swimmers.back().get());
        }
        SquadEntryFile::save(SquadEntryFile::pathFor(meetFolder, squad), squad, meet, pointers);
    }
    void open(viewEntries &window, const QStringList &squads)
    {
        window.setDB(&db);
        window.setMeet(meet);
        QListWidget *list = child<QListWidget>(window, "lsSquads");
        // Every listed squad is set, so only the named ones stay selected and any earlier
        // selection is cleared.
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(squads.contains(list->item(i)->text()));
        child<QPushButton>(window, "cmdRead")->click();
    }
    static void chooseEvent(viewEntries &window, int row) { click(child<QListWidget>(window, "lsEvents"), row); }
    // Reads Gold, lists event 1 and scratches its first entry; gives the entries list.
    QListWidget *scratchFirstOfGold(viewEntries &window)
    {
        open(window, {"Gold"});
        chooseEvent(window, 0);
        QListWidget *entries = child<QListWidget>(window, "lsEntries");
        click(entries, 0);
        child<QPushButton>(window, "cmdScratch")->click();
        return entries;
    }

    ScriptedUi &ui;
    qint32 ann = 0, bea = 0, cal = 0;
};

} // namespace

TEST_F(ViewEntriesTest, ListsEventsSquadsAndEntriesByTime)
{
    viewEntries window;
    window.setMeet(meet);
    EXPECT_EQ(items(child<QListWidget>(window, "lsSquads")), (QStringList{"Gold", "Silver"}));
    EXPECT_EQ(items(child<QListWidget>(window, "lsEvents")), (QStringList{" 1 Women Senior \t 100 Free", " 2 Swimmers Senior \t 200 Free Relay"}));
    // Events stay disabled until squads have been read.
    EXPECT_FALSE(child<QListWidget>(window, "lsEvents")->isEnabled());
    open(window, {"Gold", "Silver"});
    // After a good read, Read is disabled and the events open up.
    EXPECT_FALSE(child<QPushButton>(window, "cmdRead")->isEnabled());
    EXPECT_TRUE(child<QListWidget>(window, "lsEvents")->isEnabled());
    chooseEvent(window, 0);
    QListWidget *entries = child<QListWidget>(window, "lsEntries");
    EXPECT_EQ(items(entries), (QStringList{"Cal Ott\t1:05.00", "Ann Lee\t1:10.00", "Bea Ng\tNT"}));

    // Scratch stays disabled until an entry is chosen.
    EXPECT_FALSE(child<QPushButton>(window, "cmdScratch")->isEnabled());
    click(entries, 1);
    child<QPushButton>(window, "cmdScratch")->click();
    settle();
    // A scratched entry shows SCR in place of its time, and the current row moves on to the next
    // entry.
    EXPECT_EQ(items(entries), (QStringList{"Cal Ott\t1:05.00", "Ann Lee\tSCR", "Bea Ng\tNT"}));
    EXPECT_EQ(entries->currentRow(), 2);
    child<QPushButton>(window, "cmdScratch")->click();
    settle();
    // Scratching the last row leaves no current row.
    EXPECT_EQ(entries->currentRow(), -1);
    entries->setCurrentRow(1);
    // The U key unscratches the current entry, restoring its time and keeping it current.
    QTest::keyClick(entries, Qt::Key_U);
    settle();
    EXPECT_EQ(items(entries)[1], "Ann Lee\t1:10.00");
    EXPECT_EQ(entries->currentRow(), 1);
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A long name pushed its time out of the list.
// A button's failure is told where it was pressed and leaves the window
// working: here the roster cannot be read while the squads are.
TEST_F(ViewEntriesTest, AFailedReadIsToldAndTheSquadsMayBeReadAgain)
{
    viewEntries window;
    // Renaming Kids makes the roster unreadable while the squad files can still be read.
    db.execute("ALTER TABLE Kids RENAME TO KidsAway");
    open(window, {"Gold"});
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith("Could not read the squads: ")) << ui.messages().first().toStdString();
    // After the failure, Read stays enabled for another try and the events stay closed.
    EXPECT_TRUE(child<QPushButton>(window, "cmdRead")->isEnabled());
    EXPECT_FALSE(child<QListWidget>(window, "lsEvents")->isEnabled());

    db.execute("ALTER TABLE KidsAway RENAME TO Kids");
    child<QPushButton>(window, "cmdRead")->click();
    chooseEvent(window, 0);
    // Only Gold was chosen, so Cal is absent from the list.
    EXPECT_EQ(items(child<QListWidget>(window, "lsEntries")), (QStringList{"Ann Lee\t1:10.00", "Bea Ng\tNT"}));
    // The second read adds no message.
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(ViewEntriesTest, EveryTimeShowsWholeInOneColumnBesideLongNames)
{
    const qint32 longName = addKid("Maximiliana-Jo", "Featherstonehaug", "F", QDate(2012, 5, 1), 1);
    // 1234.56 seconds shows as 12:34.56, the widest time in the list.
    addSwim(longName, yardsMeet, 1, 100, 1234.56f, 1);
    // Gold is saved again so that it holds the long-named kid as its third swimmer.
    saveSquad("Gold", {ann, bea, longName});
    viewEntries window;
    open(window, {"Gold", "Silver"});
    window.show();
    chooseEvent(window, 0);
    QListWidget *entries = child<QListWidget>(window, "lsEntries");
    ASSERT_EQ(items(entries).size(), 4);
    const QStringList longLines = items(entries).filter("Maximiliana");
    ASSERT_EQ(longLines, QStringList({"Maximiliana-Jo Featherstonehaug\t12:34.56"}));
    click(entries, int(items(entries).indexOf(longLines[0])));
    keepScreenshot(window);
    auto *columns = dynamic_cast<TabColumns *>(entries->itemDelegate());
    ASSERT_NE(columns, nullptr);
    const QFontMetrics metrics(entries->font());
    QSet<int> timeColumns;
    for (int row = 0; row < entries->count(); ++row) {
        const QString line = entries->item(row)->text();
        SCOPED_TRACE(line.toStdString());
        // The style option is filled as the list fills it for drawing, with the viewport's full
        // width, so textRect gives the room the delegate really has.
        QStyleOptionViewItem option;
        option.initFrom(entries->viewport());
        // The row as the list draws it.
        option.widget = entries;
        option.font = entries->font();
        option.displayAlignment = Qt::AlignLeading | Qt::AlignVCenter;
        option.decorationSize = entries->iconSize();
        option.decorationAlignment = Qt::AlignCenter;
        option.showDecorationSelected = true;
        option.rect = entries->visualItemRect(entries->item(row));
        option.rect.setWidth(entries->viewport()->width());
        const int room = columns->textRect(option, entries->model()->index(row, 0)).width();
        // The time whole, in the one column, inside the list; the name cut before it.
        const QString time = line.section('\t', 1);
        // The time part is shown whole, never cut.
        EXPECT_EQ(columns->shownPart(line, 1, room), time);
        EXPECT_LE(columns->partStart(1, room) + metrics.horizontalAdvance(time), room);
        // Each row's time start is recorded in viewport coordinates; one value across all rows at
        // 396 proves the times share a single column.
        timeColumns.insert(option.rect.left() + columns->partStart(1, room));
        // The name part, cut if it has to be, stays narrower than the start of the time column.
        EXPECT_LT(metrics.horizontalAdvance(columns->shownPart(line, 0, room)), columns->partStart(1, room));
    }
    EXPECT_EQ(timeColumns.size(), 1);
    // At 100 pixels the long name is cut and ends with an ellipsis.
    EXPECT_TRUE(columns->shownPart(longLines[0], 0, 100).endsWith(QChar(0x2026)));
    EXPECT_EQ(entries->horizontalScrollBar()->maximum(), 0) << "nothing to scroll to";
}

TEST_F(ViewEntriesTest, SaveWritesEachFileReadWithItsOwnSwimmers)
{
    // Ann has moved to Silver since the entry was made.
    db.execute("UPDATE Kids SET SquadKey = 2 WHERE KidKey = ?", {ann});
    {
        viewEntries window;
        scratchFirstOfGold(window);
        child<QPushButton>(window, "cmdSave")->click();
    }
    const QByteArray gold = readFile(meetFolder + "Gold.ini");
    // Gold keeps both of its read swimmers, Ann included, despite her new squad.
    EXPECT_TRUE(gold.contains("EntryCount= 2\r\n"));
    // Ann's scratched entry keeps her 110 seed and the course value yardsMeet.
    EXPECT_TRUE(gold.contains("Event 1= 1,  110,  " + QByteArray::number(yardsMeet) + ", Scratched\r\n"));
    EXPECT_TRUE(gold.contains("Date=07-04-2024\r\n"));
    EXPECT_EQ(readFile(meetFolder + "relays.ini"), "[Relay 1]\r\nTeam=A\r\n");
    // Silver was not read, and its file still holds Cal.
    EXPECT_TRUE(readFile(meetFolder + "Silver.ini").contains("NickName=Cal\r\n"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("\n").toStdString();
}

// A swimmer deleted after the squads were read: Save names her, writes the
// file without her and lists the event without her. A disk with no room is
// said with the file and the system's reason, and the scratches stay unsaved.
TEST_F(ViewEntriesTest, SaveNamesASwimmerDeletedSinceTheReadAndSaysWhyAFileWasNotWritten)
{
    viewEntries window;
    QListWidget *entries = scratchFirstOfGold(window);
    // Bea is deleted after the read but before the save.
    db.execute("DELETE FROM Kids WHERE KidKey = ?", {bea});
    child<QPushButton>(window, "cmdSave")->click();
    settle();
    EXPECT_EQ(ui.messages(), QStringList({"No longer in the database, so left out of the entry: Bea Ng."}));
    EXPECT_EQ(items(entries), QStringList({"Ann Lee\tSCR"}));
    const QByteArray gold = readFile(meetFolder + "Gold.ini");
    EXPECT_TRUE(gold.contains("EntryCount= 1\r\n")) << gold.toStdString();
    EXPECT_FALSE(gold.contains("Bea"));
    // A save that succeeds clears the unsaved state.
    EXPECT_FALSE(window.hasUnsavedScratches());

    // The guard clears the hook on every exit from the test, so later tests write normally.
    const auto noHook = qScopeGuard([] { ReplacingFile::setStepHook(nullptr); });
    // Only the Sync step fails, with ENOSPC; every other step reports success.
    ReplacingFile::setStepHook([](ReplacingFile::Step step, const QString &) { return step == ReplacingFile::Step::Sync ? ENOSPC : 0; });
    click(entries, 0);
    child<QPushButton>(window, "cmdScratch")->click();
    child<QPushButton>(window, "cmdSave")->click();
    settle();
    // The message gives the file's native path and the system's text for ENOSPC.
    EXPECT_TRUE(ui.messages().last().startsWith("Could not save the entries: " + QDir::toNativeSeparators(meetFolder + "Gold.ini")
                                                + ": No space left on device"))
        << ui.messages().last().toStdString();
    EXPECT_TRUE(window.hasUnsavedScratches());
    // The failed save leaves Gold.ini as the last good save wrote it.
    EXPECT_EQ(readFile(meetFolder + "Gold.ini"), gold);
}

// An event deleted from the meet since the entry was made, and a swimmer
// section that cannot be read: Save loses neither Bea nor Dee.
TEST_F(ViewEntriesTest, SaveKeepsSwimmersWithAnEventGoneOrASectionItCannotRead)
{
    QByteArray gold = readFile(meetFolder + "Gold.ini");
    // The last EventCount line belongs to Bea, the file's last swimmer; the 15 bytes replaced are
    // exactly "EventCount= 1\r\n".
    const qsizetype beaCount = gold.lastIndexOf("EventCount= 1\r\n");
    ASSERT_GT(beaCount, 0);
    gold.replace(beaCount, 15, "EventCount= 2\r\n");
    gold.replace("EntryCount= 2\r\n", "EntryCount= 3\r\n");
    // This appends a second entry for Bea in event 7, which the meet lacks, and a third swimmer
    // whose SquadKey is not a number.
    gold += "Event 2= 7,  50,  0, OK\r\n[Swimmer 3]\r\nNickName=Dee\r\nKidkey= 77\r\nSquadKey=x\r\n";
    writeFile(meetFolder + "Gold.ini", gold);
    {
        viewEntries window;
        open(window, {"Gold"});
        const QStringList said = ui.messages();
        ASSERT_EQ(said.size(), 2) << said.join("\n").toStdString();
        EXPECT_EQ(said[0], "The entry of Bea Ng in event 7 was left out: the meet has no event 7 now.");
        EXPECT_TRUE(said[1].startsWith("Swimmer 3 of ") && said[1].endsWith("It stays in the file as it is."))
            << said[1].toStdString();
        chooseEvent(window, 0);
        // Bea's entry in event 1 is still listed after her event 7 entry is dropped.
        EXPECT_EQ(items(child<QListWidget>(window, "lsEntries")), (QStringList{"Ann Lee\t1:10.00", "Bea Ng\tNT"}));
        child<QPushButton>(window, "cmdSave")->click();
    }
    const QByteArray saved = readFile(meetFolder + "Gold.ini");
    // The unreadable section still counts, so the count stays at three.
    EXPECT_TRUE(saved.contains("EntryCount= 3\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("[Swimmer 2]\r\nNickName=Bea\r\n")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("Event 2= 7,"));
    // Dee's section is written back unchanged at the end of the file.
    EXPECT_TRUE(saved.endsWith("[Swimmer 3]\r\nNickName=Dee\r\nKidkey= 77\r\nSquadKey=x\r\n")) << saved.toStdString();
    // Saving adds nothing to the two messages said on reading.
    EXPECT_EQ(ui.messages().size(), 2);
}

// The entry wizard scratched Bea and saved Gold.ini while the window had it
// read: Save wrote the window's old copy back, and Bea was entered again.
TEST_F(ViewEntriesTest, SaveNeverWritesOverAFileChangedSinceItWasRead)
{
    viewEntries window;
    QListWidget *entries = scratchFirstOfGold(window);
    ASSERT_EQ(items(entries), (QStringList{"Ann Lee\tSCR", "Bea Ng\tNT"}));

    QByteArray wizard = readFile(meetFolder + "Gold.ini");
    // Bea's entry is the last ", OK" in the file; the 6 bytes replaced are exactly ", OK\r\n".
    const qsizetype beaEntry = wizard.lastIndexOf(", OK\r\n");
    ASSERT_GT(beaEntry, 0);
    wizard.replace(beaEntry, 6, ", Scratched\r\n");
    // The file is changed on disk behind the window, as another window's save would change it.
    writeFile(meetFolder + "Gold.ini", wizard);

    ui.answerNo();
    child<QPushButton>(window, "cmdSave")->click();
    settle();
    ASSERT_EQ(ui.questions().size(), 1);
    EXPECT_EQ(ui.questions().first(), QDir::toNativeSeparators(meetFolder + "Gold.ini") +
                                          " changed since the squads were read here: nothing was saved.\r"
                                          "Read the squads again, dropping the scratches made here since?");
    // The question defaults to No, so the scratches made here are not dropped unless Yes is
    // chosen.
    EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
    EXPECT_EQ(readFile(meetFolder + "Gold.ini"), wizard);
    // Answering No keeps the window's scratches unsaved.
    EXPECT_TRUE(window.hasUnsavedScratches());

    // Read again, the window shows the file as it stands and saves over it.
    ui.answerYes();
    child<QPushButton>(window, "cmdSave")->click();
    settle();
    // Answering Yes rereads the file: Ann's scratch from here is dropped and Bea shows the scratch
    // from the file.
    EXPECT_EQ(items(entries), (QStringList{"Ann Lee\t1:10.00", "Bea Ng\tSCR"}));
    // Rereading writes nothing.
    EXPECT_EQ(readFile(meetFolder + "Gold.ini"), wizard);
    click(entries, 0);
    child<QPushButton>(window, "cmdScratch")->click();
    child<QPushButton>(window, "cmdSave")->click();
    settle();
    // The save after the reread asks nothing more, because the file is unchanged since it was
    // read.
    EXPECT_EQ(ui.questions().size(), 2);
    const QByteArray saved = readFile(meetFolder + "Gold.ini");
    // Both scratches are in the file: Bea's from disk and Ann's from here.
    EXPECT_EQ(saved.count(", Scratched\r\n"), 2) << saved.toStdString();
    EXPECT_FALSE(window.hasUnsavedScratches());
}

// Coming forward with nothing read, the window lists the meet as it is now.
TEST_F(ViewEntriesTest, ComingForwardWithNothingReadListsTheMeetOfNow)
{
    viewEntries window;
    window.setMeet(meet);
    ASSERT_EQ(child<QListWidget>(window, "lsEvents")->count(), 2);
    // The event is added to the meet after the window has listed the events.
    meet.Addevent("M", 0, 99, 50, 1, 0, 0, false);
    QEvent activate(QEvent::WindowActivate);
    // Activating the window with nothing read relists the events from the meet.
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(child<QListWidget>(window, "lsEvents")->count(), 3);
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Open, Varsity and JV events read apart from the sex as the ages do.
TEST_F(ViewEntriesTest, EveryEventReadsWithABlankBetweenSexAndAges)
{
    addEvent("F", 0, 120, 50, 1);
    addEvent("M", 0, 100, 50, 2);
    addEvent("M", 11, 12, 50, 3);
    viewEntries window;
    window.setMeet(meet);
    // The first two events are skipped; the expected lines show a blank between the sex word and
    // the age part for each of the three new events.
    EXPECT_EQ(items(child<QListWidget>(window, "lsEvents")).mid(2),
              (QStringList{" 3 Women Open\t 50 Free", " 4 Men Varsity\t 50 Back", " 5 Boys 11- 12\t 50 Breast"}));
}

TEST_F(ViewEntriesTest, NoMeetOrNoEventsIsSaidInsteadOfEmptyLists)
{
    // A meet with events gives an empty string, meaning there is something to view.
    EXPECT_EQ(viewEntries::nothingToView(meet), QString());
    EXPECT_EQ(viewEntries::nothingToView(Meet()),
              "No meet selected: open one with File > Open meet, then view its entries.");
    Meet empty;
    // The meet file is read into a separate Meet, so clearing its events leaves the fixture's meet
    // as it is.
    ASSERT_TRUE(empty.readMeet(meet.getFile().getFile()));
    empty.setMeetname("Winter Open");
    // Event 1 is deleted until none are left, whatever the number of events.
    while (empty.eventCount() > 0)
        empty.deleteEvent(1);
    EXPECT_EQ(viewEntries::nothingToView(empty), "The meet Winter Open has no events: there are no entries to view.");
}

/*
 * Tests the Print meet entries window on a meet whose squads Gold (Ann) and Silver (Cal) each
 * saved an entry file with one swim in the 100 free. Each test chooses squads in lstSquads, types
 * prices, picks an output radio button and clicks cmdPrint. It then reads the texts the
 * RecordingPrinter recorded, the files on disk, and the messages and questions ScriptedUi
 * collected. answerWith and answerNo queue the answers for a save dialog or question before the
 * click that asks them.
 */
#include "EntryWindowTest.h"
#include "../EntryClub.h"

#include "entries/SquadEntryFile.h"
#include "entries/Swimmer.h"
#include "entries/windows/PrintEntries.h"
#include "relays/RelayEntries.h"
#include "foundation/Setupdata.h"
#include "support/SetupdataTestAccess.h"
#include "platform/printer/RecordingPrinter.h"
#include "roster/RosterTables.h"
#include "support/ScriptedUi.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/OwnWaysOut.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace EntryWindowTest;

namespace {

// Squads Gold (Ann) and Silver (Cal) saved their entries; relays.ini and a
// file named like a squad in other letters lie beside them.
class PrintEntriesTest : public EntryClub
{
protected:
    // ui is declared before rec and window, so ScriptedUi is installed before the window is
    // constructed.
    PrintEntriesTest() : ui(ScriptedUi::install()) {}

    void SetUp() override
    {
        EntryClub::SetUp();
        SetupdataTestAccess::setMeetFile(Setupdata(), meetFolder + "Summer.vs6");
        // The initials give the default page name DOLEntries.htm in the meet folder, which the
        // refusing and cancelled prints expect never to appear.
        Setupdata().setTeamInitials("DOL");
        writeFile(folders.path("teamlist.dat"), "Gold,1,2\r\nSilver,1,2\r\n");
        RosterTables::createSquadsAndLedger(db, folders.path("teamlist.dat"));
        meet.saveMeet();
        addEvent("F", 0, 99, 100, 1);
        const qint32 ann = addKid("Ann", "Lee", "F", QDate(2012, 5, 1), 1);
        const qint32 cal = addKid("Cal", "Ott", "F", QDate(2012, 5, 1), 2);
        addSwim(ann, yardsMeet, 1, 100, 110.0f, 1);
        addSwim(cal, yardsMeet, 1, 100, 105.0f, 1);
        saveSquadEntry("Gold", 1, ann);
        saveSquadEntry("Silver", 2, cal);
        writeFile(meetFolder + "relays.ini", "[Meet]\r\nRelays=0\r\n");
        // A file named like Gold in lower case. lstSquads still lists only Gold and Silver, from
        // their saved entry files.
        writeFile(meetFolder + "gold.ini", "[Meet]\r\nEntryCount=0\r\n");
        window.setDB(db);
        window.setMeet(meet);
    }
    // The first row is clicked, so the window hears of it and Print turns on. The second row is
    // only added to the selection.
    void selectAll()
    {
        QListWidget *squads = child<QListWidget>(window, "lstSquads");
        click(squads, 0);
        squads->item(1)->setSelected(true);
    }
    // Collects every Text primitive recorded since SetUp, across all prints, which is why a second
    // print doubles the counts.
    QStringList printedTexts() const
    {
        QStringList texts;
        for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
            texts << p.text;
        return texts;
    }
    // The file's text, or an empty string if it cannot be opened, so a page that was never written
    // reads as empty.
    QString page(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    ScriptedUi &ui;
    RecordingPrinter rec;
    PrintEntries window;
};

} // namespace

TEST_F(PrintEntriesTest, ListsSquadFilesAndPrintsTheChosenSquads)
{
    EXPECT_EQ(items(child<QListWidget>(window, "lstSquads")), (QStringList{"Gold", "Silver"}));
    window.show();
    keepScreenshot(window);
    EXPECT_EQ(cutCaptions(window), QStringList());
    auto *print = child<QPushButton>(window, "cmdPrint");
    // Print stays off until a squad is chosen.
    EXPECT_FALSE(print->isEnabled());
    // txSplash shows the meet's event price. The price tests find it unchanged at 2.00 after a
    // refused print.
    EXPECT_EQ(child<QLineEdit>(window, "txSplash")->text(), "2.00");
    auto *proofs = child<QCheckBox>(window, "chkProofs");
    EXPECT_FALSE(proofs->isEnabled());
    child<QRadioButton>(window, "opWithIds")->setChecked(true);
    EXPECT_TRUE(proofs->isEnabled());
    // Proofs print under the ID numbers: without them the box is off.
    child<QRadioButton>(window, "opWithoutIds")->setChecked(true);
    EXPECT_FALSE(proofs->isEnabled());

    selectAll();
    typeInto(*child<QLineEdit>(window, "txSwimmer"), "3.5");
    settle();
    ASSERT_TRUE(print->isEnabled());
    print->click();
    QStringList texts = printedTexts();
    // The head names the chosen squads, joined by a comma.
    EXPECT_TRUE(texts.contains("Gold, Silver"));
    EXPECT_TRUE(texts.contains("Ann Lee"));
    EXPECT_TRUE(texts.contains("Cal Ott"));
    // Two swimmers at a per-swimmer price of 3.5 make 7.00.
    EXPECT_TRUE(texts.contains("$7.00")); // two swimmers at 3.5
    // Printing stores the typed per-swimmer price in the meet.
    EXPECT_EQ(meet.perSwimmerPrice().toString(2), "3.50");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("\n").toStdString();
}

// A squad made current and then unchosen leaves Print on: it says what to
// choose and neither prints nor writes a page of heads.
TEST_F(PrintEntriesTest, NoSquadChosenPrintsAndWritesNothing)
{
    QListWidget *squads = child<QListWidget>(window, "lstSquads");
    click(squads, 0);
    // The click made row 0 current and turned Print on. Unselecting it directly leaves Print on
    // with nothing chosen.
    squads->item(0)->setSelected(false);
    auto *print = child<QPushButton>(window, "cmdPrint");
    ASSERT_TRUE(print->isEnabled());
    for (const char *output : {"opWithIds", "opWebPage"}) {
        ui.clear();
        child<QRadioButton>(window, output)->setChecked(true);
        // A save path is queued in case the dialog asks. Neither it nor the default page may be
        // written.
        ui.answerWith(folders.path("entries.htm"));
        print->click();
        settle();
        EXPECT_EQ(ui.messages(), QStringList({"Choose the squads to print."})) << output;
    }
    EXPECT_FALSE(QFile::exists(folders.path("entries.htm")));
    EXPECT_FALSE(QFile::exists(meetFolder + "DOLEntries.htm"));
    EXPECT_TRUE(rec->primitives(PrintPrimitive::Text).isEmpty());
}

TEST_F(PrintEntriesTest, WebPageGoesWhereTheSaveDialogSaysAndCancelWritesNothing)
{
    selectAll();
    child<QRadioButton>(window, "opWebPage")->setChecked(true);
    // An empty answer stands for a cancelled save dialog: no page and no print.
    ui.answerWith(QString());
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    EXPECT_FALSE(QFile::exists(meetFolder + "DOLEntries.htm"));
    EXPECT_TRUE(rec->primitives(PrintPrimitive::Text).isEmpty());

    const QString chosen = folders.path("web/entries.htm");
    // The folder is made first, so the chosen path can be written.
    QDir().mkpath(folders.path("web"));
    ui.answerWith(chosen);
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    EXPECT_TRUE(page(chosen).contains("<td>Ann Lee</td>"));
    EXPECT_TRUE(page(chosen).endsWith("</html>\n"));
    // Written, it says where.
    EXPECT_EQ(ui.messages(), QStringList({"The entries web page was saved as " + QDir::toNativeSeparators(chosen) + "."}));

    ui.clear();
    // This folder is never made, so the write fails and a single message says so.
    ui.answerWith(folders.path("missing/entries.htm"));
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains("could not be written"));

    // Never over the club's database; over another page only when the user says so.
    ui.clear();
    // Answering the open database's own path is refused with a message, and its Kids table still
    // has rows.
    ui.answerWith(folders.path("Corvalin.mdb"));
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    EXPECT_EQ(ui.messages(), QStringList({folders.path("Corvalin.mdb") + " is the open database. It is not written over: choose another file."}));
    EXPECT_GT(db.scalar("SELECT COUNT(*) FROM Kids").toInt(), 0);
    writeFile(chosen, "kept");
    ui.answerWith(chosen);
    // The existing page is offered again and the user answers No to writing over it. The file
    // keeps its text, and the only message is still the database refusal.
    ui.answerNo();
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    EXPECT_EQ(readFile(chosen), "kept");
    EXPECT_EQ(ui.messages().size(), 1);
}

TEST_F(PrintEntriesTest, LongFormWithTheRelayTeamsOfRelaysIni)
{
    // The second event, whose number 2 is what relays.ini's Event=2 points at.
    addEvent("F", 0, 99, 200, 6); // 2
    RelayEntries relays;
    relays.setDB(db);
    // The test owns the RelayEntries, so it outlives both prints.
    window.setRelays(&relays);
    // The seed times are in seconds: 130.5 prints as 1:30.50 and 140 as 1:40.00.
    writeFile(meetFolder + "relays.ini", "[Meet]\r\nRelays=1\r\n[Relay 1]\r\nEvent=2\r\nTeams=2\r\nA=130.5\r\nB=140\r\n");
    selectAll();
    child<QRadioButton>(window, "opLongForm")->setChecked(true);
    typeInto(*child<QLineEdit>(window, "txRelay"), "7");
    child<QPushButton>(window, "cmdPrint")->click();
    QStringList texts = printedTexts();
    EXPECT_TRUE(texts.contains("Gold Girls"));
    EXPECT_TRUE(texts.contains("Silver Girls"));
    EXPECT_TRUE(texts.contains("A. 1:30.50"));
    EXPECT_TRUE(texts.contains("B. 1:40.00"));
    // Two teams at 7.00 each make 14.00.
    EXPECT_TRUE(texts.contains("$14.00")); // two teams at 7
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("\n").toStdString();

    // Each print reads relays.ini again.
    writeFile(meetFolder + "relays.ini", "[Meet]\r\nRelays=0\r\n");
    child<QPushButton>(window, "cmdPrint")->click();
    texts = printedTexts();
    // The squad heads print again, but no new relay line appears, because the second print read
    // Relays=0.
    EXPECT_EQ(texts.count("Gold Girls"), 2);
    EXPECT_EQ(texts.count("A. 1:30.50"), 1);
}

// A price typed as 12345.67 came back as 12345.7 and was saved into the meet
// file so; "12,50" was read as 12.
TEST_F(PrintEntriesTest, PricesAreKeptAsTypedAndAPriceThatIsNoAmountPrintsNothing)
{
    selectAll();
    // A thousands comma is accepted here. The relay price "12,50" below is not an amount.
    typeInto(*child<QLineEdit>(window, "txSplash"), "12,345.67");
    typeInto(*child<QLineEdit>(window, "txRelay"), "12,50");
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    // One bad price refuses the whole print, so even the valid event price is not stored.
    EXPECT_TRUE(printedTexts().isEmpty());
    EXPECT_EQ(ui.messages(), QStringList({"The price per relay: \"12,50\" is not an amount of money such as 1,250.00 or 12.50. "
                                          "Nothing was stored or printed."}));
    EXPECT_EQ(meet.eventPrice().toString(2), "2.00");
    typeInto(*child<QLineEdit>(window, "txRelay"), "-1");
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    EXPECT_TRUE(printedTexts().isEmpty());
    // ui was not cleared, so this is the second message, after the "12,50" one.
    EXPECT_EQ(ui.messages().value(1), "The price per relay: \"-1\" is below zero, and a price or fee is 0.00 or more. "
                                      "Nothing was stored or printed.");

    typeInto(*child<QLineEdit>(window, "txRelay"), "4");
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    // Two swims, one each for Ann and Cal, at 12345.67 make 24691.34.
    EXPECT_TRUE(printedTexts().contains("$24691.34")); // two swims at 12345.67
    EXPECT_EQ(meet.eventPrice().toString(2), "12345.67");
    // A new window on the same meet shows the stored price exactly as typed.
    PrintEntries again;
    again.setDB(db);
    again.setMeet(meet);
    EXPECT_EQ(child<QLineEdit>(again, "txSplash")->text(), "12345.67");
}

// Prices typed and not yet printed (so not written into the meet) are asked
// about by every way out, default No; once printed, Close asks nothing.
TEST_F(PrintEntriesTest, PricesTypedAndNotPrintedAreAskedAboutOnTheWayOut)
{
    EXPECT_TRUE(window.unsavedWork().isEmpty());
    selectAll();
    typeInto(*child<QLineEdit>(window, "txSplash"), "3");
    settle();
    // Each of the window's ways out, with cmdClose named as its own, must ask this question. An
    // empty fault list means they all did.
    EXPECT_EQ(ownWayOutFaults(window, ui,
                              "The prices typed in Print meet entries have not been saved.\r"
                              "Close the window and drop them?",
                              {"cmdClose"}),
              QStringList());
    child<QPushButton>(window, "cmdPrint")->click();
    settle();
    // The print wrote the typed price into the meet, so nothing is unsaved and Close hides the
    // window without a question.
    EXPECT_EQ(meet.eventPrice().toString(2), "3.00");
    child<QPushButton>(window, "cmdClose")->click();
    settle();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_FALSE(window.isVisible());
}

/*
 * Exercises the Help menu and the print commands of the main window. HelpOnValin reports missing
 * help files until Help/index.htm exists under the program folder; after that it shows the page in
 * one reused HelpWindow that follows links and goes back. A program folder under Projects/corvalin
 * reads its help from corv4 under home instead. The print tests start the window on a recorded
 * club with a RecordingPrinter alive and read the printed texts and primitives back from it, while
 * closeNextModal and whenModalOpens, armed before each trigger, handle the modal print and printer
 * dialogs.
 */
#include "Ledra6Fixture.h"
#include "support/windows/Controls.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"

#include "foundation/Setupdata.h"
#include "meets/Meet.h"
#include "platform/Folders.h"
#include "platform/db/Database.h"
#include "platform/printer/RecordingPrinter.h"
#include "shell/DatabaseCreator.h"
#include "shell/NewClub.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/HelpCommands.h"
#include "shell/windows/RelaysTab.h"
#include "shell/windows/SwimmersTab.h"
#include "shell/windows/HelpWindow.h"
#include "shell/windows/Ledra6Menus.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTableView>
#include <QTextBrowser>
#include <QUrl>
#include <QToolBar>

#include <sqlite3.h>

#include <functional>
#include <utility>
TEST_F(Ledra6Test, HelpMenu)
{
    Ledra6 &w = start();
    w.menus().action(Ledra6Menus::Command::GettingStarted)->trigger();
    w.menus().action(Ledra6Menus::Command::HelpOnValin)->trigger();
    settle();
    // Both commands report through ui messages in trigger order: GettingStarted's instructions
    // first, then the missing-help notice, since no help page has been written yet.
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages()[1], "Help files are not installed");
    EXPECT_TRUE(ui.messages()[0].startsWith("To get started you must first create a database\r\r1. "));

    // The page shows in the program's own window, its links followed there.
    writeFile(folders.program() + "/Help/index.htm",
              "<html><head><title>Club help</title></head><body><p>Welcome</p><a href=\"more.htm\">More</a></body></html>");
    writeFile(folders.program() + "/Help/more.htm", "<html><body><p>Second page</p></body></html>");
    EXPECT_EQ(HelpCommands::helpPage(), folders.program() + "/Help/index.htm");
    ui.clear();
    w.menus().action(Ledra6Menus::Command::HelpOnValin)->trigger();
    settle();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    HelpWindow *help = w.findChild<HelpWindow *>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Club help");
    EXPECT_TRUE(help->browser()->toPlainText().contains("Welcome"));
    // Emitting anchorClicked stands in for a click on the "More" link, whose relative href loads
    // more.htm from beside index.htm.
    emit help->browser()->anchorClicked(QUrl("more.htm"));
    EXPECT_TRUE(help->browser()->toPlainText().contains("Second page"));
    control<QPushButton>(*help, "btBack")->click();
    settle();
    EXPECT_TRUE(help->browser()->toPlainText().contains("Welcome"));
    // Chosen again: the same window, on the first page.
    w.menus().action(Ledra6Menus::Command::HelpOnValin)->trigger();
    settle();
    EXPECT_EQ(w.findChildren<HelpWindow *>().size(), 1);
    help->close();
    // A copy run from the developers' projects reads the installed help.
    const QString projects = folders.path("Projects/corvalin");
    QDir().mkpath(projects);
    Folders::setProgramFolder(projects);
    // With the program folder under Projects/corvalin and no help at home yet, no page is found
    // and helpPage returns empty; writing corv4/Help/index.htm under home then makes that the
    // page.
    EXPECT_EQ(HelpCommands::helpPage(), "");
    writeFile(folders.home() + "/corv4/Help/index.htm", "<html></html>");
    EXPECT_EQ(HelpCommands::helpPage(), folders.home() + "/corv4/Help/index.htm");
}

TEST_F(Ledra6Test, PrintCommandsPrintTheClubOnTheWindowsPagePrinter)
{
    Ledra6 &w = start();
    w.menus().action(Ledra6Menus::Command::RosterLists)->trigger();
    settle();
    EXPECT_EQ(w.panelText(4), "Must open a database first");
    // Destroys the first window so the next start() opens afresh on the club made below.
    window.reset();

    makeClub({{"Smith", "John", "Mary", true}, {"Brown", "Tom", "", false}});
    // The squad lists need a squad to list.
    {
        Database db;
        db.open(dbPath());
        db.execute("INSERT INTO Squads (SquadName) VALUES ('Seniors')");
    }
    // Records the database path so start() opens this club instead of reporting that no database
    // was found.
    recordDatabase(dbPath());
    // Created before start() so the printouts the commands make are read back through rec.
    RecordingPrinter rec;
    Ledra6 &club = start();
    club.menus().action(Ledra6Menus::Command::PrintInactiveFamilies)->trigger();
    const QStringList texts = rec->texts();
    EXPECT_TRUE(texts.contains("List of inactive families")) << texts.join("|").toStdString();
    // Only Brown, the inactive family, is listed; Smith, active, is left out.
    EXPECT_EQ(texts.filter("Brown").size(), 1);
    EXPECT_TRUE(texts.filter("Smith").isEmpty());

    QStringList titles;
    for (const Ledra6Menus::Command command : {Ledra6Menus::Command::RosterLists, Ledra6Menus::Command::SquadLists, Ledra6Menus::Command::AddressLabels}) {
        // Armed before each trigger, because the command's modal dialog runs until it closes;
        // closeNextModal appends that dialog's title to titles and closes it.
        closeNextModal(titles);
        club.menus().action(command)->trigger();
    }
    EXPECT_EQ(titles, QStringList({"Print roster and attendance sheets", "Print squad members", "Print labels"}));
}

TEST_F(Ledra6Test, PrintersSetUpThePagePrinterOfTheNextPrintout)
{
    makeClub({{"Brown", "Tom", "", false}});
    RecordingPrinter rec;
    Ledra6 &w = start();
    // Where the last family list printed the family.
    const auto brownAt = [&rec, &w] {
        w.menus().action(Ledra6Menus::Command::PrintInactiveFamilies)->trigger();
        const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
        for (auto text = texts.crbegin(); text != texts.crend(); ++text) {
            if (text->text.contains("Brown"))
                return text->from.x();
        }
        ADD_FAILURE() << "Brown not printed";
        return 0.0;
    };
    const double before = brownAt();
    double inchesMore = 0;
    // Handles the Printers dialog: notes how many inches the left margin in txLmargin must grow to
    // reach 2, types 2 and presses OK.
    whenModalOpens([&inchesMore](QWidget &dialog) {
        auto *margin = dialog.findChild<QLineEdit *>("txLmargin");
        inchesMore = 2 - margin->text().toDouble();
        typeInto(*margin, "2");
        dialog.findChild<QPushButton *>("OK")->click();
    });
    w.menus().action(Ledra6Menus::Command::Printers)->trigger();
    settle();
    // The margin must have been below 2 inches, or no shift would show.
    ASSERT_GT(inchesMore, 0);
    // Page positions run 1440 to the inch, so a margin raised from 0.5 to 2 inches moves Brown by
    // 1.5 × 1440 = 2160.
    EXPECT_DOUBLE_EQ(brownAt() - before, 1440.0 * inchesMore);
}

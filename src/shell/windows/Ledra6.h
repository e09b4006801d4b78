#pragma once

#include "foundation/Setupdata.h"
#include "meets/AgeGroup.h"
#include "meets/Meet.h"
#include "meets/windows/MeetChange.h"
#include "platform/windows/QtOpenWindows.h"
#include "shell/DatabaseLife.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/RosterCommands.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class BillSwim;
class BillingWindows;
class Categories;
class Database;
class EnterResults;
class Paybills;
class clsPrinters;
class FamiliesTab;
class HelpWindow;
class Parents;
class QCloseEvent;
class StatusPanel;
class QTabWidget;
class RelaysTab;
class SingleInstance;
class Squads;
class SwimmersTab;
class kids;
class viewEntries;

// The main window: it starts the program, holds the open club database and
// the objects the commands hand to their dialogs and shows the current meet
// in the status bar. Its command table (Ledra6Menus) runs every command and
// refuses those that need a database without one; the commands are
// dispatched to the subsystems that own them.
class Ledra6 : public QMainWindow
{
    Q_OBJECT

public:
    enum Tab { FamiliesPage = 0, SwimmersPage = 1, RelaysPage = 2 };

    explicit Ledra6(QWidget *parent = nullptr);
    ~Ledra6() override;

    // The start-up sequence. False when another copy of the program runs:
    // the user has been told and the program ends.
    bool Load();

    // Status panel 4, shown at once (also inside long loops).
    void setStatus(const QString &text);
    // Refills the family list.
    void Refresh_ps();

    bool dbOpen() const { return m_life.isOpen(); }
    // The database the window holds (also after Create database while
    // dbOpen stays False); none when none opened.
    Database *database() const { return m_life.database(); }
    const QList<AgeGroup> &relayAges() const { return m_relayAges; }
    const Meet &currentMeet() const { return m_meet; }
    // Text of status panel 1 to 4.
    QString panelText(int panel) const;
    QString panelToolTip(int panel) const;
    Ledra6Menus &menus() const { return *m_menus; }
    FamiliesTab &familiesTab() const { return *m_families; }
    SwimmersTab &swimmersTab() const { return *m_swimmers; }
    RelaysTab &relaysTab() const { return *m_relays; }
    QTabWidget &tabs() const { return *m_tabs; }

    // Commands of the File, Family, Meets and Help menus.
    void openDatabase();
    void createDatabase();
    // File > Maintenance > Compact database: the compacted database is open
    // again afterwards, and the user told so.
    void compactDatabase();
    void selectMeet();
    void viewFamilies(bool all);
    void helpOnValin();
    void gettingStarted();
    void about();
    void importSetup();
    void fillSquads();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    // Builds the menus from the command table (a table that misses a command
    // throws) and connects the tabs' buttons to their commands.
    void connectCommands();
    // The command table: the rows of Ledra6CommandTable, each with its
    // handler; the handlers a function per menu.
    using Handlers = QHash<Ledra6Menus::Command, std::function<void()>>;
    QList<Ledra6Command> menuCommands();
    Handlers fileCommands();
    Handlers familyCommands();
    Handlers meetsCommands();
    Handlers billCommands();
    Handlers swimmersCommands();
    Handlers viewCommands();
    Handlers printCommands();
    Handlers setupCommands();
    Handlers helpCommands();
    // An import command's handler: the import, then the one follow-up of
    // every import, so the lists show what it added or changed.
    std::function<void()> importing(std::function<void()> import);
    // A report window that lists the squads: a club without any is told
    // where squads are made, and no window of empty lists opens.
    template<typename Window>
    std::function<void()> bySquads(const QString &lacking);
    using Id = Ledra6Menus::Command;
    void editMeet();
    void moveToOtherFamily();
    void showEntriesByEvent();
    void printMeetEntries();
    // The Bill menu's commands (Ledra6Billing.cpp).
    void receiveFunds();
    void billMeetEntries();
    void billFixedFees();
    void printBalancesReport();
    void printStatements();
    template<typename Window>
    Window *heldBillingWindow(QPointer<Window> &window);
    void enterResults();
    // The family test: a family chosen in the family list, on which the
    // window's Parents then stands; else a beep and "First select a family".
    bool familyGuard();
    RosterCommands::Objects rosterObjects();
    // Shows a modeless window above the others; one already open is the one
    // brought forward.
    static void bringForward(QWidget &window);
    // Keeps a modeless window on the open database: it closes with it.
    void holdsDatabase(QWidget *window);
    // The page printer of the window's printouts and of Setup > Printers.
    clsPrinters &pagePrinter();

    // The database path recorded, which the team settings follow.
    QString readDatabasePath();
    void openAtStartup(const QString &recorded);
    // What start-up, Open database and Compact database do with the database
    // that opened.
    void useOpenedDatabase();
    void databaseChanged(DatabaseLife::Change change);
    // Hands the database the window now holds to its long-lived objects.
    void giveDatabaseToObjects();
    void tabChanged(int now);
    // Shows the families, squads, swimmers and best times as stored now,
    // after rows were committed (Ledra6Follow.cpp).
    void followDatabase();
    void familyClicked(qint32 parentKey);

    // The window's own part of closing the database: every object of the
    // window lets go of it.
    void beforeDatabaseCloses();
    // At start-up and after Open and Create database: the meet that the
    // settings now in use name, or none, through the one road of the meet.
    void showRecordedMeet();
    // Shows a text in status panel 1 to 4.
    void setPanel(int panel, const QString &text);
    // Caps the panels' least widths so that the status bar fits room pixels.
    void fitPanelsTo(int room);
    // Panels 1 to 3: the current meet, after each change.
    void showMeetPanels();
    // What the window shows while it holds no open database.
    void showNoDatabase();
    void showDatabasePanel();

    std::unique_ptr<SingleInstance> m_instance;
    Setupdata m_setup;
    QtOpenWindows m_openWindows;
    DatabaseLife m_life;
    std::unique_ptr<Parents> m_parents;
    std::unique_ptr<Squads> m_squads;
    std::unique_ptr<kids> m_kids;
    std::unique_ptr<Categories> m_categories;
    RosterCommands m_roster;
    // The page printer of the window's printouts, made on first use.
    std::unique_ptr<clsPrinters> m_printer;
    // The billing windows the roster's windows open.
    std::unique_ptr<BillingWindows> m_billing;
    Meet m_meet;
    // The one way the current meet changes (Select meet, the meet editor,
    // the entry wizard); the panels and View meet entries follow it.
    MeetChange m_meetChange{m_meet};
    QList<AgeGroup> m_relayAges;

    bool m_showAll = false;
    int m_tab = FamiliesPage;

    Ledra6Menus *m_menus = nullptr;
    QTabWidget *m_tabs = nullptr;
    FamiliesTab *m_families = nullptr;
    SwimmersTab *m_swimmers = nullptr;
    EnterResults *m_enterResults = nullptr;
    // The modeless windows, one of each while open.
    QPointer<Paybills> m_payBills;
    QPointer<BillSwim> m_billSwim;
    QPointer<viewEntries> m_viewEntries;
    QPointer<HelpWindow> m_help;
    RelaysTab *m_relays = nullptr;
    StatusPanel *m_panels[4] = {};
};

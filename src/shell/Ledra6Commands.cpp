// The main window's command table: every menu command with its caption,
// whether it needs a database and its handler, and what the tabs' buttons and
// the swimmer chosen do with the commands.
#include "shell/Ledra6.h"

#include "entries/windows/EditConversions.h"
#include "entries/windows/PrintEntries.h"
#include "entries/windows/seedCards.h"
#include "entries/windows/viewEntries.h"
#include "entries/wizard/entryWizard.h"
#include "foundation/clsPrinters.h"
#include "foundation/windows/pageFormat.h"
#include "history/SwimmerTimesPrintout.h"
#include "history/windows/EnterResults.h"
#include "history/windows/Improved.h"
#include "history/windows/PrintTimes.h"
#include "history/windows/editMeets.h"
#include "history/windows/fastSwims.h"
#include "history/windows/viewFastest.h"
#include "interchange/windows/ImportMeet.h"
#include "interchange/windows/ImportTimes.h"
#include "interchange/windows/RosterImports.h"
#include "meets/windows/MeetCommands.h"
#include "platform/CommandGuard.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "registration/windows/UssRegister.h"
#include "relays/EntryFilesRenumbering.h"
#include "relays/RelayEntries.h"
#include "shell/FamiliesTab.h"
#include "shell/Ledra6Menus.h"
#include "shell/SwimmersTab.h"
#include "shell/windows/MaintenanceCommands.h"
#include "shell/windows/Setupform.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

// Runs once while the window is set up. It builds the menus and toolbar from menuCommands() and
// then connects the Swimmers and Families tabs to the actions. Every connection below reads
// m_menus, so the menus are built first. If the command table has a fault, the Ledra6Menus
// constructor throws std::logic_error, and none of the connections are made.
void Ledra6::connectCommands()
{
    // Ledra6Menus checks the whole table against its menu layout before it builds anything, and it
    // takes the window as its QObject parent.
    m_menus = new Ledra6Menus(*this, menuCommands());
    setBillingHooks();
    connect(m_swimmers, &SwimmersTab::swimmerChosen, this, [this](bool chosen) {
        // The menu item follows every swimmerChosen signal both ways, on and off, unlike the
        // toolbar button below.
        m_menus->action(Ledra6Menus::Command::EnterResults)->setEnabled(chosen);
        // The toolbar's Results stays enabled once a swimmer was chosen.
        if (chosen)
            m_menus->button(Ledra6Menus::Button::Results)->setEnabled(true);
    });
    // The Print... submenu's own entry is greyed along with its two items, so an empty swimmer
    // selection leaves nothing in that branch to open.
    connect(m_swimmers, &SwimmersTab::printItemsAvailable, this, [this](bool available) {
        m_menus->menu(Ledra6Menus::Menu::SwimmersPrint)->menuAction()->setEnabled(available);
        for (const Ledra6Menus::Command item : {Ledra6Menus::Command::BestTimesForSwimmer, Ledra6Menus::Command::AllTimesForSwimmer})
            m_menus->action(item)->setEnabled(available);
    });
    // The tab reports a missing database through the same noDatabase() that guardedCommand calls
    // for table rows.
    connect(m_swimmers, &SwimmersTab::needsDatabase, this, &Ledra6::noDatabase);
    // This path comes from the tab, not from a table row, so it skips guardedCommand. It checks
    // guard() itself, inside CommandGuard::run, and its error text is the same as the
    // BestTimesForSwimmer row's.
    m_swimmers->setPrintBest([this](qint32 kidKey) {
        CommandGuard::run(QStringLiteral("print the swimmer's best times"), [this, kidKey] {
            if (guard())
                SwimmerTimesPrintout::bestTimesForSwimmer(*database(), kidKey);
        });
    });
    // The tab passes its three course choices (yards, lcm, scm) with the swimmer key. The menu row
    // AllTimesForSwimmer passes only the key.
    m_swimmers->setPrintAllMeets([this](qint32 kidKey, bool yards, bool lcm, bool scm) {
        CommandGuard::run(QStringLiteral("print the swimmer's times"), [this, kidKey, yards, lcm, scm] {
            if (guard())
                SwimmerTimesPrintout::allTimesForSwimmer(*database(), kidKey, yards, lcm, scm);
        });
    });
    // trigger() runs the ParentDetail row's handler, including its familyGuard() check and any
    // dialog it opens, before Refresh_ps() runs.
    connect(m_families, &FamiliesTab::viewClicked, this, [this] {
        if (!guard())
            return;
        m_menus->action(Ledra6Menus::Command::ParentDetail)->trigger();
        Refresh_ps();
    });
    // The triggered ReceiveFunds row needs a database, so guardedCommand's dbOpen() check also
    // runs after guard().
    connect(m_families, &FamiliesTab::billClicked, this, [this] {
        if (guard())
            m_menus->action(Ledra6Menus::Command::ReceiveFunds)->trigger();
    });
}

// Wraps one handler into a table row. needsDatabase, what and work are captured by value, so the
// handler still works after menuCommands() returns. The database check comes before
// CommandGuard::run, so a missing database goes to noDatabase() and never reaches
// CommandGuard::run.
Ledra6Command Ledra6::guardedCommand(Ledra6Menus::Command id, const QString &caption, bool needsDatabase,
                                     const QString &what, std::function<void()> work)
{
    // The one check of the table: a command that needs a database does
    // nothing else without one.
    return {id, caption, needsDatabase, [this, needsDatabase, what, work = std::move(work)] {
                // Anytime rows go straight to CommandGuard::run. Where those rows can use a
                // database, their handlers test dbOpen() themselves.
                if (needsDatabase && !dbOpen())
                    noDatabase();
                else
                    CommandGuard::run(what, work);
            }};
}

// The command table: each row a menu command's id, caption, whether it needs
// a database, what it does (for the error message) and its handler.
QList<Ledra6Command> Ledra6::menuCommands()
{
    using Id = Ledra6Menus::Command;
    // Named flags make each row's third argument readable: NeedsDatabase rows are wrapped with the
    // dbOpen() check, Anytime rows are not.
    constexpr bool NeedsDatabase = true;
    constexpr bool Anytime = false;
    // Ledra6Menus::check requires this table to hold every Command value exactly once, each with a
    // caption no other row shares.
    QList<Ledra6Command> table;
    // Captures table by reference, so it is only used while this function runs.
    const auto command = [this, &table](Id id, const QString &caption, bool needs, const QString &what, std::function<void()> work) {
        table << guardedCommand(id, caption, needs, what, std::move(work));
    };
    // Given to the importers as a callback that forwards their text to setStatus.
    const auto status = [this](const QString &text) { setStatus(text); };
    // Turns a RosterCommands function into a no-argument handler. rosterObjects() is called each
    // time the command runs, not once when the table is built.
    const auto roster = [this](void (*run)(const RosterCommands::Objects &)) { return [this, run] { run(rosterObjects()); }; };
    // File
    command(Id::OpenMeet, QStringLiteral("Open meet"), Anytime, QStringLiteral("open the meet"), [this] { selectMeet(); });
    command(Id::OpenDatabase, QStringLiteral("Open database"), Anytime, QStringLiteral("open the database"), [this] { openDatabase(); });
    command(Id::CreateDatabase, QStringLiteral("Create database"), Anytime, QStringLiteral("create the database"), [this] { createDatabase(); });
    // The tabs are refreshed only when the import returns true. HyPoint, further down, refreshes
    // whatever its import does.
    command(Id::ImportFamilies, QStringLiteral("Import parents5.rec"), NeedsDatabase, QStringLiteral("import the families"), [this, status] { if (RosterImports::importParents5(*database(), status)) Refresh_ps(); });
    command(Id::ImportSetup, QStringLiteral("Import setup"), Anytime, QStringLiteral("import the setup"), [this] { importSetup(); });
    // Bills are read from the folder that holds the database file; a database at /data/team.db
    // gives /data.
    command(Id::ImportBills, QStringLiteral("Import &bills"), NeedsDatabase, QStringLiteral("import the bills"), [this, status] { RosterImports::importBills(*database(), QFileInfo(m_setup.getDatabase()).absolutePath(), status); });
    command(Id::ImportTeamTimes, QStringLiteral("Import Swimmer times from team files"), NeedsDatabase, QStringLiteral("import the team file"), [this, status] { if (ImportTimes::showFor(this, *database(), status)) Refresh_ps(); });
    command(Id::ImportUssNumbers, QStringLiteral("Import USS Numbers"), NeedsDatabase, QStringLiteral("import the ID numbers"), [this, status] { RosterImports::importUssNumbers(*database(), status); });
    command(Id::ImportContacts, QStringLiteral("Import SDI contact files"), NeedsDatabase, QStringLiteral("import the contacts"), [this, status] { if (RosterImports::importContacts(*database(), status)) Refresh_ps(); });
    command(Id::ImportTeamResults, QStringLiteral("Import SDI Team Results"), NeedsDatabase, QStringLiteral("import the team results"), [this, status] { if (ImportMeet::showForTeamResults(this, *database(), status)) Refresh_ps(); });
    // Refresh_ps() runs after every HyPoint import, since importHyPoint's result is not tested.
    command(Id::ImportHyPoint, QStringLiteral("Import HyPoint data file"), NeedsDatabase, QStringLiteral("import the HyPoint data"), [this, status] { RosterImports::importHyPoint(*database(), status); Refresh_ps(); });
    command(Id::CreateTimeStandards, QStringLiteral("Create time stds file"), Anytime, QStringLiteral("create the time standards"), [this] { MeetCommands::createTimeStandards(this); });
    command(Id::EditTimeStandards, QStringLiteral("Edit time stds"), Anytime, QStringLiteral("edit the time standards"), [this] { MeetCommands::editTimeStandards(this); });
    // These maintenance commands take the whole window, not only the database.
    command(Id::RemoveDuplicateTimes, QStringLiteral("Remove duplicate times"), NeedsDatabase, QStringLiteral("remove the duplicate times"), [this] { MaintenanceCommands::removeDuplicateTimes(*this); });
    command(Id::RemoveZeroTimes, QStringLiteral("Remove zero times"), NeedsDatabase, QStringLiteral("remove the zero times"), [this] { MaintenanceCommands::removeZeroTimes(*this); });
    command(Id::CompactDatabase, QStringLiteral("Compact database"), NeedsDatabase, QStringLiteral("compact the database"), [this] { compactDatabase(); });
    // Anytime: the backup is driven from m_setup, not from an open database.
    command(Id::MakeZipBackup, QStringLiteral("Make zip backup file"), Anytime, QStringLiteral("make the zip backup"), [this] { MaintenanceCommands::makeZipBackup(*this, m_setup); });
    command(Id::ConvertNames, QStringLiteral("Convert names to mixed case"), NeedsDatabase, QStringLiteral("convert the names"), [this] { MaintenanceCommands::convertNames(*this); });
    // Closes the main window through the normal close path.
    command(Id::Exit, QStringLiteral("E&xit"), Anytime, QStringLiteral("exit"), [this] { close(); });
    // Family
    command(Id::ShowKidsBySquad, QStringLiteral("&Show kids by squad"), NeedsDatabase, QStringLiteral("show the swimmers by squad"), [this] { m_roster.showKidsBySquad(rosterObjects()); });
    command(Id::AddFamily, QStringLiteral("&Add family"), NeedsDatabase, QStringLiteral("add the family"), [this] { RosterCommands::addFamily(rosterObjects()); Refresh_ps(); });
    // Needs no database flag, but does nothing unless familyGuard() passes.
    command(Id::ParentDetail, QStringLiteral("&Parent detail"), Anytime, QStringLiteral("show the family"), [this] { if (familyGuard()) RosterCommands::parentDetail(rosterObjects()); });
    command(Id::ViewActiveFamilies, QStringLiteral("View active families"), Anytime, QStringLiteral("list the families"), [this] { viewFamilies(false); });
    command(Id::ViewAllFamilies, QStringLiteral("View all families"), Anytime, QStringLiteral("list the families"), [this] { viewFamilies(true); });
    // The active and inactive rows differ only in the flag (true for active, false for inactive)
    // and their captions.
    command(Id::PrintActiveFamilies, QStringLiteral("Print active families"), NeedsDatabase, QStringLiteral("print"), [this] { RosterCommands::printFamilies(rosterObjects(), true); });
    command(Id::PrintInactiveFamilies, QStringLiteral("Print inactive families"), NeedsDatabase, QStringLiteral("print"), [this] { RosterCommands::printFamilies(rosterObjects(), false); });
    // Both checks apply here: the table's database check first, then familyGuard() before the
    // chosen family is deleted.
    command(Id::DeleteFamily, QStringLiteral("Delete family"), NeedsDatabase, QStringLiteral("delete the family"), [this] { if (familyGuard()) MaintenanceCommands::deleteFamily(*this, *m_parents, m_families->chosenFamily()); });
    // Meets
    command(Id::CreateOrEditMeet, QStringLiteral("Create or Edit meet"), Anytime, QStringLiteral("edit the meet"), [this] {
        // db stays null when no database is open, and the meet editor receives that null.
        Database *db = dbOpen() ? database() : nullptr;
        // The lambda captures db and this by reference, so it is valid only while
        // m_meetChange.edit() runs.
        m_meetChange.edit(db, [&] { return MeetCommands::editMeet(this, db, m_meet, EntryFilesRenumbering::follow); });
    });
    command(Id::SelectMeet, QStringLiteral("Select meet"), Anytime, QStringLiteral("open the meet"), [this] { selectMeet(); });
    // Opens without a database too, empty.
    command(Id::EditMeets, QStringLiteral("Edit meet names and dates"), Anytime, QStringLiteral("edit the meets"), [this] {
        // A modal window on the stack; without a database it opens with no setDB call.
        editMeets window(this);
        if (dbOpen())
            window.setDB(*database());
        window.exec();
    });
    command(Id::EnterTeamInMeet, QStringLiteral("Enter team in meet"), NeedsDatabase, QStringLiteral("enter the team in the meet"), [this] {
        // The wizard receives m_meetChange, where other windows receive m_meet.
        entryWizard wizard(this); wizard.setDB(*database()); wizard.setMeet(m_meetChange); wizard.exec();
    });
    // Unlike the team-results import, this one does not refresh the tabs afterwards.
    command(Id::ImportMeetResults, QStringLiteral("Import meet results"), NeedsDatabase, QStringLiteral("import the meet results"), [this, status] { ImportMeet::showFor(this, *database(), status); });
    // Bill (Ledra6Billing.cpp)
    command(Id::ReceiveFunds, QStringLiteral("&Receive funds"), NeedsDatabase, QStringLiteral("receive funds"), [this] { receiveFunds(); });
    command(Id::BillMeetEntries, QStringLiteral("&Meet entries"), NeedsDatabase, QStringLiteral("bill the meet entries"), [this] { billMeetEntries(); });
    command(Id::FixedFees, QStringLiteral("&Fixed fees..."), NeedsDatabase, QStringLiteral("bill the fixed fees"), [this] { billFixedFees(); });
    // Takes the whole window, like the other maintenance commands.
    command(Id::CompressBills, QStringLiteral("Compress bills to single balances"), NeedsDatabase, QStringLiteral("compress the bills"), [this] { MaintenanceCommands::compressBills(*this); });
    // Swimmers
    command(Id::EnterResults, QStringLiteral("Enter results"), NeedsDatabase, QStringLiteral("enter results"), [this] { enterResults(); });
    // Reads the swimmer key from the Swimmers tab when the item runs. The item is enabled and
    // disabled by printItemsAvailable in connectCommands.
    command(Id::BestTimesForSwimmer, QStringLiteral("Best times for swimmer"), NeedsDatabase, QStringLiteral("print the swimmer's best times"), [this] { SwimmerTimesPrintout::bestTimesForSwimmer(*database(), m_swimmers->kidKey()); });
    command(Id::AllTimesForSwimmer, QStringLiteral("All times for swimmer"), NeedsDatabase, QStringLiteral("print the swimmer's times"), [this] { SwimmerTimesPrintout::allTimesForSwimmer(*database(), m_swimmers->kidKey()); });
    // With a database the dialog goes through showFor; without one a bare UssRegister dialog
    // opens.
    command(Id::UssRegistration, QStringLiteral("USS registration"), Anytime, QStringLiteral("show the registration data"), [this] {
        if (dbOpen())
            UssRegister::showFor(*this, *database());
        else
            UssRegister(this).exec();
    });
    // Anytime, but familyGuard() must pass before any swimmer is moved and the tabs are refreshed.
    command(Id::MoveToOtherFamily, QStringLiteral("Move to other family"), Anytime, QStringLiteral("move the swimmers"), [this] {
        if (!familyGuard())
            return;
        RosterCommands::moveToOtherFamily(rosterObjects(), m_families->chosenFamily());
        Refresh_ps();
    });
    // No familyGuard() here; the roster adapter passes rosterObjects() straight to
    // moveBetweenSquads.
    command(Id::MoveBetweenSquads, QStringLiteral("Move between squads"), Anytime, QStringLiteral("move the swimmers"), roster(&RosterCommands::moveBetweenSquads));
    // View
    command(Id::FastestTimes, QStringLiteral("Fastest times"), Anytime, QStringLiteral("show the fastest times"), [this] {
        // Same pattern as EditMeets: setDB is called only when a database is open.
        viewFastest window(this);
        if (dbOpen())
            window.setDB(*database());
        window.exec();
    });
    // A non-modal window that is reused between calls.
    command(Id::MeetEntryByEvent, QStringLiteral("Meet entry by event"), Anytime, QStringLiteral("show the meet entries"), [this] { showEntriesByEvent(); });
    // Print
    command(Id::RosterLists, QStringLiteral("&Roster or Attendance lists"), NeedsDatabase, QStringLiteral("print"), roster(&RosterCommands::printRoster));
    command(Id::SquadLists, QStringLiteral("&Squad lists"), NeedsDatabase, QStringLiteral("print"), roster(&RosterCommands::printSquadLists));
    command(Id::AddressLabels, QStringLiteral("&Address Labels"), NeedsDatabase, QStringLiteral("print"), roster(&RosterCommands::printAddressLabels));
    // The seed cards use the current m_meet.
    command(Id::SeedCardLabels, QStringLiteral("Seed card labels"), NeedsDatabase, QStringLiteral("print the seed cards"), [this] { seedCards dialog(this); dialog.setDB(*database()); dialog.setMeet(m_meet); dialog.exec(); });
    command(Id::FastestSwims, QStringLiteral("Fastest swims"), NeedsDatabase, QStringLiteral("print the fastest swims"), [this] { fastSwims window(this); window.setDB(*database()); window.exec(); });
    command(Id::TimesAtOneMeet, QStringLiteral("Times at one meet"), NeedsDatabase, QStringLiteral("print the meet's times"), [this] { Improved window(this); window.setDB(*database()); window.exec(); });
    command(Id::PrintSwimmersTimes, QStringLiteral("Print swimmers times"), NeedsDatabase, QStringLiteral("print the swimmers' times"), [this] { PrintTimes window(this); window.setDB(*database()); window.exec(); });
    // Anytime: without a database the distribution receives a null database.
    command(Id::TimeStandardDistribution, QStringLiteral("Time standard distribution"), Anytime, QStringLiteral("compute the distribution"), [this] { MeetCommands::standardsDistribution(this, dbOpen() ? database() : nullptr); });
    // The caption differs from the Bill menu's "&Meet entries" only by the access key, which is
    // enough for the exact caption check.
    command(Id::PrintMeetEntries, QStringLiteral("Meet entries"), NeedsDatabase, QStringLiteral("print the meet entries"), [this] { printMeetEntries(); });
    command(Id::FamilyBalanceReport, QStringLiteral("&Family balance report"), NeedsDatabase, QStringLiteral("print the balances"), [this] { printBalancesReport(); });
    command(Id::PrintBills, QStringLiteral("&Bills "), NeedsDatabase, QStringLiteral("print the statements"), [this] { printStatements(); });
    // Setup
    command(Id::ProgramParameters, QStringLiteral("&Program parameters"), NeedsDatabase, QStringLiteral("set the program parameters"), [this] { Setupform::run(this, m_setup, *database()); });
    // Anytime: printer setup goes through pagePrinter(), not the database.
    command(Id::Printers, QStringLiteral("&Printers"), Anytime, QStringLiteral("set up the printers"), [this] { pagePrinter().setFonts(); });
    command(Id::EntrySheetFormat, QStringLiteral("Entry sheet format"), Anytime, QStringLiteral("set the page format"), [this] { pageFormat(this).exec(); });
    command(Id::ConversionFactors, QStringLiteral("Define conversion factors"), Anytime, QStringLiteral("edit the conversion factors"), [this] { EditConversions(this).exec(); });
    // Help
    command(Id::HelpOnValin, QStringLiteral("Help on Valin 6.6"), Anytime, QStringLiteral("show the help"), [this] { helpOnValin(); });
    command(Id::GettingStarted, QStringLiteral("Getting Started"), Anytime, QStringLiteral("show the help"), [this] { gettingStarted(); });
    command(Id::About, QStringLiteral("&About"), Anytime, QStringLiteral("show the about box"), [this] { about(); });
    // Returned in the order the rows were added above.
    return table;
}

// Keeps one non-modal entries window. It is created only when m_viewEntries is null; later calls
// update the existing window and raise it.
void Ledra6::showEntriesByEvent()
{
    if (!m_viewEntries) {
        m_viewEntries = new viewEntries(this);
        // The window deletes itself when it is closed.
        m_viewEntries->setAttribute(Qt::WA_DeleteOnClose);
        holdsDatabase(m_viewEntries);
        // A later meet change given to m_meetChange calls this lambda, which passes the window the
        // current m_meet.
        m_meetChange.follow(m_viewEntries, [this] { m_viewEntries->setMeet(m_meet); });
    }
    // The meet and database of now: another meet may have been chosen since
    // the window opened.
    m_viewEntries->setDB(dbOpen() ? database() : nullptr);
    m_viewEntries->setMeet(m_meet);
    // The window is non-modal, so it is brought forward instead of shown with exec().
    bringForward(*m_viewEntries);
}

// Runs only from the PrintMeetEntries row, whose database check has passed. The relay entries are
// a local that the dialog reaches by pointer; the modal exec() returns before relays goes out of
// scope.
void Ledra6::printMeetEntries()
{
    RelayEntries relays;
    relays.setDB(*database());
    PrintEntries dialog(this);
    dialog.setDB(*database());
    dialog.setMeet(m_meet);
    // The dialog holds only a pointer to relays, which lives on this function's stack.
    dialog.setRelays(&relays);
    dialog.exec();
}

void Ledra6::enterResults()
{
    // A key of 0 means no swimmer has been chosen, so the window is not opened.
    if (m_swimmers->kidKey() == 0) {
        Ui::instance().message(QStringLiteral("Select a swimmer on the Swimmers tab first."));
        return;
    }
    // One window for the program's life: it keeps its meet, distance and stroke.
    if (m_enterResults == nullptr)
        m_enterResults = new EnterResults(this);
    // The window is reused, so it is given the database and the swimmer again on every call.
    m_enterResults->setDB(*database());
    m_enterResults->setKid(m_swimmers->kidKey(), m_swimmers->kidName());
    m_enterResults->exec();
}

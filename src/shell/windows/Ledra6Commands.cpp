// The main window's command table: every menu command with its place in the
// menus, its caption, whether it needs a database, what it does and its
// handler, one function per menu; and what the tabs' buttons and the swimmer
// chosen do with the commands.
#include "shell/windows/Ledra6.h"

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
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "registration/windows/UssRegister.h"
#include "relays/EntryFilesRenumbering.h"
#include "relays/RelayEntries.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/SwimmersTab.h"
#include "shell/windows/MaintenanceCommands.h"
#include "shell/windows/Setupform.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

void Ledra6::connectCommands()
{
    m_menus = new Ledra6Menus(*this, menuCommands(), [this] { return dbOpen(); }, [this](const QString &text) { setStatus(text); });
    connect(m_swimmers, &SwimmersTab::swimmerChosen, this, GuardedSlot(QStringLiteral("offer the swimmer's commands"), [this](bool chosen) {
        m_menus->action(Ledra6Menus::Command::EnterResults)->setEnabled(chosen);
        // The toolbar's Results stays enabled once a swimmer was chosen.
        if (chosen)
            m_menus->button(Ledra6Menus::Button::Results)->setEnabled(true);
    }));
    connect(m_swimmers, &SwimmersTab::printItemsAvailable, this, GuardedSlot(QStringLiteral("offer the swimmer's printouts"), [this](bool available) {
        m_menus->menu(Ledra6Menus::Menu::SwimmersPrint)->menuAction()->setEnabled(available);
        for (const Ledra6Menus::Command item : {Ledra6Menus::Command::BestTimesForSwimmer, Ledra6Menus::Command::AllTimesForSwimmer})
            m_menus->action(item)->setEnabled(available);
    }));
    // The tabs' buttons run their commands' rows: each refuses as its menu
    // item does, and fails in its words. The Swimmers tab's buttons run
    // inside their own slots.
    connect(m_swimmers, &SwimmersTab::needsDatabase, m_menus,
            GuardedSlot(QStringLiteral("ask for a database"), [this] { m_menus->refuseWithoutDatabase(); }));
    m_swimmers->setPrintBest([this] { m_menus->run(Id::BestTimesForSwimmer); });
    m_swimmers->setPrintAllMeets([this](qint32 kidKey, bool yards, bool lcm, bool scm) {
        m_menus->runAs(Id::AllTimesForSwimmer, [this, kidKey, yards, lcm, scm] {
            SwimmerTimesPrintout::allTimesForSwimmer(*database(), kidKey, yards, lcm, scm);
        });
    });
    connect(m_families, &FamiliesTab::viewClicked, this, GuardedSlot(m_menus->what(Id::ParentDetail), [this] {
        m_menus->run(Id::ParentDetail);
        Refresh_ps();
    }));
    connect(m_families, &FamiliesTab::billClicked, m_menus, m_menus->slot(Id::ReceiveFunds));
}

// The command table, in the order of the menus: each row a command's id, its
// menu item's object name, its place (menu or submenu, and a line before it
// or not), caption, whether it needs a database, what it does (for the error
// message) and its handler.
QList<Ledra6Command> Ledra6::menuCommands()
{
    return fileCommands() + familyCommands() + meetsCommands() + billCommands() + swimmersCommands() +
           viewCommands() + printCommands() + setupCommands() + helpCommands();
}

std::function<void()> Ledra6::importing(std::function<void()> import)
{
    return [this, import = std::move(import)] {
        import();
        Refresh_ps();
    };
}

QList<Ledra6Command> Ledra6::fileCommands()
{
    const auto status = [this](const QString &text) { setStatus(text); };
    return {
        {Id::OpenMeet, "mnuOpenmeet", {Menu::File}, "Open meet", Anytime, "open the meet", [this] { selectMeet(); }},
        {Id::OpenDatabase, "mnuopen", {Menu::FileDatabase}, "Open database", Anytime, "open the database", [this] { openDatabase(); }},
        {Id::CreateDatabase, "import", {Menu::FileDatabase}, "Create database", Anytime, "create the database", [this] { createDatabase(); }},
        {Id::ImportFamilies, "mnuImportparents5rec", {Menu::FileImport}, "Import parents5.rec", NeedsDatabase, "import the families", importing([this, status] { RosterImports::importParents5(*database(), status); })},
        {Id::ImportSetup, "mnuImportsetup", {Menu::FileImport}, "Import setup", Anytime, "import the setup", [this] { importSetup(); }},
        {Id::ImportBills, "mnuImportbills", {Menu::FileImport}, "Import &bills", NeedsDatabase, "import the bills", importing([this, status] { RosterImports::importBills(*database(), QFileInfo(m_setup.getDatabase()).absolutePath(), status); })},
        {Id::ImportTeamTimes, "mnuImportSwimmertimesfromteamfiles", {Menu::FileImport}, "Import Swimmer times from team files", NeedsDatabase, "import the team file", importing([this, status] { ImportTimes::showFor(this, *database(), status); })},
        {Id::ImportUssNumbers, "mnuImportUSSNumbers", {Menu::FileImport}, "Import USS Numbers", NeedsDatabase, "import the ID numbers", importing([this, status] { RosterImports::importUssNumbers(*database(), status); })},
        {Id::ImportContacts, "mnuImportSDIcontactfiles", {Menu::FileImport, LineBefore}, "Import SDI contact files", NeedsDatabase, "import the contacts", importing([this, status] { RosterImports::importContacts(*database(), status); })},
        {Id::ImportTeamResults, "mnuImportSDITeamResults", {Menu::FileImport}, "Import SDI Team Results", NeedsDatabase, "import the team results", importing([this, status] { ImportMeet::showForTeamResults(this, *database(), status); })},
        {Id::ImportHyPoint, "mnuImportHyPointdatafile", {Menu::FileImport}, "Import HyPoint data file", NeedsDatabase, "import the HyPoint data", importing([this, status] { RosterImports::importHyPoint(*database(), status); })},
        {Id::CreateTimeStandards, "mnuCreatetimestdsfile", {Menu::FileTimeStandards}, "Create time stds file", Anytime, "create the time standards", [this] { MeetCommands::createTimeStandards(this); }},
        {Id::EditTimeStandards, "mnuEdittimestds", {Menu::FileTimeStandards}, "Edit time stds", Anytime, "edit the time standards", [this] { MeetCommands::editTimeStandards(this); }},
        {Id::RemoveDuplicateTimes, "mnuRemoveduplicatetimes", {Menu::FileMaintenance}, "Remove duplicate times", NeedsDatabase, "remove the duplicate times", [this] { MaintenanceCommands::removeDuplicateTimes(*this); }},
        {Id::RemoveZeroTimes, "mnuRemovezerotimes", {Menu::FileMaintenance}, "Remove zero times", NeedsDatabase, "remove the zero times", [this] { MaintenanceCommands::removeZeroTimes(*this); }},
        {Id::CompactDatabase, "mnuCompactdatabase", {Menu::FileMaintenance}, "Compact database", NeedsDatabase, "compact the database", [this] { compactDatabase(); }},
        {Id::MakeZipBackup, "mnuMakezipbackupfile", {Menu::FileMaintenance}, "Make zip backup file", Anytime, "make the zip backup", [this] { MaintenanceCommands::makeZipBackup(*this, m_setup); }},
        {Id::ConvertNames, "mnuConvertnamestomixedcase", {Menu::FileMaintenance}, "Convert names to mixed case", NeedsDatabase, "convert the names", [this] { MaintenanceCommands::convertNames(*this); }},
        {Id::Exit, "mnuExit", {Menu::File, LineBefore}, "E&xit", Anytime, "exit", [this] { close(); }},
    };
}

QList<Ledra6Command> Ledra6::familyCommands()
{
    return {
        {Id::ShowKidsBySquad, "mnuShowkidsbysquad", {Menu::Family}, "&Show kids by squad", NeedsDatabase, "show the swimmers by squad", [this] { m_roster.showKidsBySquad(rosterObjects()); }},
        {Id::AddFamily, "mnuAddfamily", {Menu::Family}, "&Add family", NeedsDatabase, "add the family", [this] { RosterCommands::addFamily(rosterObjects()); Refresh_ps(); }},
        {Id::ParentDetail, "mnuParentdetail", {Menu::Family}, "&Parent detail", Anytime, "show the family", [this] { if (familyGuard()) RosterCommands::parentDetail(rosterObjects()); }},
        {Id::ViewActiveFamilies, "mnuViewactivefamilies", {Menu::Family, LineBefore}, "View active families", Anytime, "list the families", [this] { viewFamilies(false); }},
        {Id::ViewAllFamilies, "mnuViewallfamilies", {Menu::Family}, "View all families", Anytime, "list the families", [this] { viewFamilies(true); }},
        {Id::PrintActiveFamilies, "mnuPrintactivefamilies", {Menu::Family}, "Print active families", NeedsDatabase, "print", [this] { RosterCommands::printFamilies(rosterObjects(), true); }},
        {Id::PrintInactiveFamilies, "mnuPrintinactivefamilies", {Menu::Family}, "Print inactive families", NeedsDatabase, "print", [this] { RosterCommands::printFamilies(rosterObjects(), false); }},
        {Id::DeleteFamily, "mnuDeletefamily", {Menu::Family, LineBefore}, "Delete family", NeedsDatabase, "delete the family", [this] { if (familyGuard()) MaintenanceCommands::deleteFamily(*this, *m_parents, m_families->chosenFamily()); }},
    };
}

QList<Ledra6Command> Ledra6::meetsCommands()
{
    const auto status = [this](const QString &text) { setStatus(text); };
    return {
        {Id::CreateOrEditMeet, "mnuCreateorEditmeet", {Menu::Meets}, "Create or Edit meet", Anytime, "edit the meet", [this] { editMeet(); }},
        {Id::SelectMeet, "mnuSelectmeet", {Menu::Meets}, "Select meet", Anytime, "open the meet", [this] { selectMeet(); }},
        // Opens without a database too, empty.
        {Id::EditMeets, "mnuEditmeetnamesanddates", {Menu::Meets}, "Edit meet names and dates", Anytime, "edit the meets", [this] { editMeets window(this); if (dbOpen()) window.setDB(*database()); window.exec(); }},
        {Id::EnterTeamInMeet, "mnuEnterteaminmeet", {Menu::Meets, LineBefore}, "Enter team in meet", NeedsDatabase, "enter the team in the meet", [this] { entryWizard wizard(this); wizard.setDB(*database()); wizard.setMeet(m_meetChange); wizard.exec(); }},
        {Id::ImportMeetResults, "mnuImportmeetresults", {Menu::Meets, LineBefore}, "Import meet results", NeedsDatabase, "import the meet results", importing([this, status] { ImportMeet::showFor(this, *database(), status); })},
    };
}

QList<Ledra6Command> Ledra6::billCommands()
{
    return {
        {Id::ReceiveFunds, "mnuReceivefunds", {Menu::Bill}, "&Receive funds", NeedsDatabase, "receive funds", [this] { receiveFunds(); }},
        {Id::BillMeetEntries, "mnuMeetentries", {Menu::Bill}, "&Meet entries", NeedsDatabase, "bill the meet entries", [this] { billMeetEntries(); }},
        {Id::FixedFees, "mnuFixedfees", {Menu::Bill}, "&Fixed fees...", NeedsDatabase, "bill the fixed fees", [this] { billFixedFees(); }},
        {Id::CompressBills, "mnuCompressbillstosinglebalances", {Menu::Bill, LineBefore}, "Compress bills to single balances", NeedsDatabase, "compress the bills", [this] { MaintenanceCommands::compressBills(*this); }},
    };
}

QList<Ledra6Command> Ledra6::swimmersCommands()
{
    const auto roster = [this](void (*run)(const RosterCommands::Objects &)) { return [this, run] { run(rosterObjects()); }; };
    return {
        {Id::EnterResults, "mnuEnterresults", {Menu::Swimmers}, "Enter results", NeedsDatabase, "enter results", [this] { enterResults(); }},
        {Id::BestTimesForSwimmer, "mnuBesttimesforswimmer", {Menu::SwimmersPrint}, "Best times for swimmer", NeedsDatabase, "print the swimmer's best times", [this] { SwimmerTimesPrintout::bestTimesForSwimmer(*database(), m_swimmers->kidKey()); }},
        {Id::AllTimesForSwimmer, "mnuAlltimesforswimmer", {Menu::SwimmersPrint}, "All times for swimmer", NeedsDatabase, "print the swimmer's times", [this] { SwimmerTimesPrintout::allTimesForSwimmer(*database(), m_swimmers->kidKey()); }},
        {Id::UssRegistration, "mnuUSSregistration", {Menu::Swimmers}, "USS registration", Anytime, "show the registration data", [this] { if (dbOpen()) UssRegister::showFor(*this, *database()); else UssRegister(this).exec(); }},
        {Id::MoveToOtherFamily, "mnuMovetootherfamily", {Menu::Swimmers, LineBefore}, "Move to other family", Anytime, "move the swimmers", [this] { moveToOtherFamily(); }},
        {Id::MoveBetweenSquads, "mnuMovebetweensquads", {Menu::Swimmers}, "Move between squads", Anytime, "move the swimmers", roster(&RosterCommands::moveBetweenSquads)},
    };
}

QList<Ledra6Command> Ledra6::viewCommands()
{
    return {
        {Id::FastestTimes, "mnuFastesttimes", {Menu::View}, "Fastest times", Anytime, "show the fastest times", [this] { viewFastest window(this); if (dbOpen()) window.setDB(*database()); window.exec(); }},
        {Id::MeetEntryByEvent, "mnuMeetentrybyevent", {Menu::View}, "Meet entry by event", Anytime, "show the meet entries", [this] { showEntriesByEvent(); }},
    };
}

QList<Ledra6Command> Ledra6::printCommands()
{
    const auto roster = [this](void (*run)(const RosterCommands::Objects &)) { return [this, run] { run(rosterObjects()); }; };
    return {
        {Id::RosterLists, "mnuRosterorAttendancelists", {Menu::Print}, "&Roster or Attendance lists", NeedsDatabase, "print", roster(&RosterCommands::printRoster)},
        {Id::SquadLists, "mnuSquadlists", {Menu::Print}, "&Squad lists", NeedsDatabase, "print", roster(&RosterCommands::printSquadLists)},
        {Id::AddressLabels, "mnuAddressLabels", {Menu::PrintLabels}, "&Address Labels", NeedsDatabase, "print", roster(&RosterCommands::printAddressLabels)},
        {Id::SeedCardLabels, "mnuSeedcardlabels", {Menu::PrintLabels}, "Seed card labels", NeedsDatabase, "print the seed cards", [this] { seedCards dialog(this); dialog.setDB(*database()); dialog.setMeet(m_meet); if (dialog.ready()) dialog.exec(); }},
        {Id::FastestSwims, "mnuFastestswims", {Menu::PrintReports}, "Fastest swims", NeedsDatabase, "print the fastest swims", [this] { fastSwims window(this); window.setDB(*database()); window.exec(); }},
        {Id::TimesAtOneMeet, "mnuTimesatonemeet", {Menu::PrintReports}, "Times at one meet", NeedsDatabase, "print the meet's times", [this] { Improved window(this); window.setDB(*database()); window.exec(); }},
        {Id::PrintSwimmersTimes, "mnuPrintswimmerstimes", {Menu::PrintReports}, "Print swimmers times", NeedsDatabase, "print the swimmers' times", [this] { PrintTimes window(this); window.setDB(*database()); window.exec(); }},
        {Id::TimeStandardDistribution, "mnuTimestandarddistribution", {Menu::PrintReports}, "Time standard distribution", Anytime, "compute the distribution", [this] { MeetCommands::standardsDistribution(this, dbOpen() ? database() : nullptr); }},
        {Id::PrintMeetEntries, "mnuMeetentries", {Menu::Print, LineBefore}, "Meet entries", NeedsDatabase, "print the meet entries", [this] { printMeetEntries(); }},
        {Id::FamilyBalanceReport, "mnuFamilybalancereport", {Menu::Print, LineBefore}, "&Family balance report", NeedsDatabase, "print the balances", [this] { printBalancesReport(); }},
        {Id::PrintBills, "mnuBills", {Menu::Print}, "&Bills ", NeedsDatabase, "print the statements", [this] { printStatements(); }},
    };
}

QList<Ledra6Command> Ledra6::setupCommands()
{
    return {
        {Id::ProgramParameters, "mnuProgramparameters", {Menu::Setup}, "&Program parameters", NeedsDatabase, "set the program parameters", [this] { Setupform::run(this, m_setup, *database()); }},
        {Id::Printers, "mnuPrinters", {Menu::Setup}, "&Printers", Anytime, "set up the printers", [this] { pagePrinter().setFonts(); }},
        {Id::EntrySheetFormat, "mnuEntrysheetformat", {Menu::Setup}, "Entry sheet format", Anytime, "set the page format", [this] { pageFormat(this).exec(); }},
        {Id::ConversionFactors, "mnuDefineconversionfactors", {Menu::Setup}, "Define conversion factors", Anytime, "edit the conversion factors", [this] { EditConversions(this).exec(); }},
    };
}

QList<Ledra6Command> Ledra6::helpCommands()
{
    return {
        {Id::HelpOnValin, "mnuHelponValin66", {Menu::Help}, "Help on Valin 6.6", Anytime, "show the help", [this] { helpOnValin(); }},
        {Id::GettingStarted, "mnuGettingStarted", {Menu::Help}, "Getting Started", Anytime, "show the help", [this] { gettingStarted(); }},
        {Id::About, "mnuAbout", {Menu::Help}, "&About", Anytime, "show the about box", [this] { about(); }},
    };
}

void Ledra6::editMeet()
{
    Database *db = dbOpen() ? database() : nullptr;
    m_meetChange.edit(db, [&](Meet &meet) { return MeetCommands::editMeet(this, db, meet, EntryFilesRenumbering::follow); });
}

void Ledra6::moveToOtherFamily()
{
    if (!familyGuard())
        return;
    RosterCommands::moveToOtherFamily(rosterObjects(), m_families->chosenFamily());
    Refresh_ps();
}

void Ledra6::showEntriesByEvent()
{
    if (!m_viewEntries) {
        if (const QString nothing = viewEntries::nothingToView(m_meet); !nothing.isEmpty()) {
            Ui::instance().message(nothing);
            return;
        }
        m_viewEntries = new viewEntries(this);
        m_viewEntries->setAttribute(Qt::WA_DeleteOnClose);
        holdsDatabase(m_viewEntries);
        m_meetChange.follow(m_viewEntries, [this] { m_viewEntries->setMeet(m_meet); });
    }
    // The meet and database of now: another meet may have been chosen since
    // the window opened.
    m_viewEntries->setDB(dbOpen() ? database() : nullptr);
    m_viewEntries->setMeet(m_meet);
    bringForward(*m_viewEntries);
}

void Ledra6::printMeetEntries()
{
    // Without a meet there are no entries to print and no prices to show.
    if (m_meet.getPath().isEmpty()) {
        Ui::instance().message(QStringLiteral("No meet selected: open one with File > Open meet, then print its entries."));
        return;
    }
    RelayEntries relays;
    relays.setDB(*database());
    PrintEntries dialog(this);
    dialog.setDB(*database());
    dialog.setMeet(m_meetChange);
    dialog.setRelays(&relays);
    dialog.exec();
}

void Ledra6::enterResults()
{
    if (m_swimmers->kidKey() == 0) {
        Ui::instance().message(QStringLiteral("Select a swimmer on the Swimmers tab first."));
        return;
    }
    // One window for the program's life: it keeps its meet, distance and stroke.
    if (m_enterResults == nullptr)
        m_enterResults = new EnterResults(this);
    m_enterResults->setDB(*database());
    m_enterResults->setKid(m_swimmers->kidKey(), m_swimmers->kidName());
    m_enterResults->exec();
}

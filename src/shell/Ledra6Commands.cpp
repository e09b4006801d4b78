// The main window's command table: every menu command with its caption and
// its handler (the Bill menu's in Ledra6Billing.cpp), and what the tabs'
// buttons and the swimmer chosen do with the commands.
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

void Ledra6::connectCommands()
{
    m_menus = new Ledra6Menus(*this, menuCommands());
    setBillingHooks();
    connect(m_swimmers, &SwimmersTab::swimmerChosen, this, [this](bool chosen) {
        m_menus->action(Ledra6Menus::Command::EnterResults)->setEnabled(chosen);
        // The toolbar's Results stays enabled once a swimmer was chosen.
        if (chosen)
            m_menus->button(QStringLiteral("Results"))->setEnabled(true);
    });
    connect(m_swimmers, &SwimmersTab::printItemsAvailable, this, [this](bool available) {
        m_menus->menu(QStringLiteral("Print..."))->menuAction()->setEnabled(available);
        for (const Ledra6Menus::Command item : {Ledra6Menus::Command::BestTimesForSwimmer, Ledra6Menus::Command::AllTimesForSwimmer})
            m_menus->action(item)->setEnabled(available);
    });
    connect(m_swimmers, &SwimmersTab::needsDatabase, this, &Ledra6::noDatabase);
    m_swimmers->setPrintBest([this](qint32 kidKey) {
        runCommand(QStringLiteral("print the swimmer's best times"), [this, kidKey] {
            if (guard())
                SwimmerTimesPrintout::bestTimesForSwimmer(*database(), kidKey);
        });
    });
    m_swimmers->setPrintAllMeets([this](qint32 kidKey, bool yards, bool lcm, bool scm) {
        runCommand(QStringLiteral("print the swimmer's times"), [this, kidKey, yards, lcm, scm] {
            if (guard())
                SwimmerTimesPrintout::allTimesForSwimmer(*database(), kidKey, yards, lcm, scm);
        });
    });
    connect(m_families, &FamiliesTab::viewClicked, this, [this] {
        if (!guard())
            return;
        m_menus->action(Ledra6Menus::Command::ParentDetail)->trigger();
        Refresh_ps();
    });
    connect(m_families, &FamiliesTab::billClicked, this, [this] {
        if (guard())
            m_menus->action(Ledra6Menus::Command::ReceiveFunds)->trigger();
    });
}

Ledra6Command Ledra6::guardedCommand(Ledra6Menus::Command id, const QString &caption, const QString &what,
                                     std::function<void()> work)
{
    return {id, caption, [this, what, work = std::move(work)] { runCommand(what, work); }};
}

QList<Ledra6Command> Ledra6::menuCommands()
{
    using Id = Ledra6Menus::Command;
    QList<Ledra6Command> table;
    const auto command = [this, &table](Id id, const QString &caption, const QString &what, std::function<void()> work) {
        table << guardedCommand(id, caption, what, std::move(work));
    };
    command(Id::OpenMeet, QStringLiteral("Open meet"), QStringLiteral("open the meet"), [this] { selectMeet(); });
    command(Id::OpenDatabase, QStringLiteral("Open database"), QStringLiteral("open the database"), [this] { openDatabase(); });
    command(Id::CreateDatabase, QStringLiteral("Create database"), QStringLiteral("create the database"), [this] { createDatabase(); });
    command(Id::ImportSetup, QStringLiteral("Import setup"), QStringLiteral("import the setup"), [this] { importSetup(); });
    command(Id::Exit, QStringLiteral("E&xit"), QStringLiteral("exit"), [this] { close(); });
    command(Id::ViewActiveFamilies, QStringLiteral("View active families"), QStringLiteral("list the families"), [this] { viewFamilies(false); });
    command(Id::ViewAllFamilies, QStringLiteral("View all families"), QStringLiteral("list the families"), [this] { viewFamilies(true); });
    command(Id::SelectMeet, QStringLiteral("Select meet"), QStringLiteral("open the meet"), [this] { selectMeet(); });
    command(Id::Printers, QStringLiteral("&Printers"), QStringLiteral("set up the printers"), [this] { pagePrinter().setFonts(); });
    command(Id::EntrySheetFormat, QStringLiteral("Entry sheet format"), QStringLiteral("set the page format"), [this] { pageFormat(this).exec(); });
    command(Id::MeetEntryByEvent, QStringLiteral("Meet entry by event"), QStringLiteral("show the meet entries"), [this] {
        if (!m_viewEntries) {
            m_viewEntries = new viewEntries(this);
            m_viewEntries->setAttribute(Qt::WA_DeleteOnClose);
            holdsDatabase(m_viewEntries);
            m_meetChange.follow(m_viewEntries, [this] { m_viewEntries->setMeet(m_meet); });
        }
        // The meet and database of now: another meet may have been chosen
        // since the window opened.
        m_viewEntries->setDB(dbOpen() ? database() : nullptr);
        m_viewEntries->setMeet(m_meet);
        bringForward(*m_viewEntries);
    });
    command(Id::PrintMeetEntries, QStringLiteral("Meet entries"), QStringLiteral("print the meet entries"), [this] {
        if (!guard())
            return;
        RelayEntries relays;
        relays.setDB(*database());
        PrintEntries dialog(this);
        dialog.setDB(*database());
        dialog.setMeet(m_meet);
        dialog.setRelays(&relays);
        dialog.exec();
    });
    command(Id::SeedCardLabels, QStringLiteral("Seed card labels"), QStringLiteral("print the seed cards"), [this] {
        if (guard()) { seedCards dialog(this); dialog.setDB(*database()); dialog.setMeet(m_meet); dialog.exec(); }
    });
    command(Id::ConversionFactors, QStringLiteral("Define conversion factors"), QStringLiteral("edit the conversion factors"), [this] { EditConversions(this).exec(); });
    command(Id::HelpOnValin, QStringLiteral("Help on Valin 6.6"), QStringLiteral("show the help"), [this] { helpOnValin(); });
    command(Id::GettingStarted, QStringLiteral("Getting Started"), QStringLiteral("show the help"), [this] { gettingStarted(); });
    command(Id::About, QStringLiteral("&About"), QStringLiteral("show the about box"), [this] { about(); });
    // These open without a database too, empty.
    command(Id::EditMeets, QStringLiteral("Edit meet names and dates"), QStringLiteral("edit the meets"), [this] {
        editMeets window(this);
        if (dbOpen())
            window.setDB(*database());
        window.exec();
    });
    command(Id::EnterResults, QStringLiteral("Enter results"), QStringLiteral("enter results"), [this] { enterResults(); });
    command(Id::FastestSwims, QStringLiteral("Fastest swims"), QStringLiteral("print the fastest swims"), [this] {
        if (guard()) { fastSwims window(this); window.setDB(*database()); window.exec(); }
    });
    command(Id::FastestTimes, QStringLiteral("Fastest times"), QStringLiteral("show the fastest times"), [this] {
        viewFastest window(this);
        if (dbOpen())
            window.setDB(*database());
        window.exec();
    });
    command(Id::TimesAtOneMeet, QStringLiteral("Times at one meet"), QStringLiteral("print the meet's times"), [this] {
        if (guard()) { Improved window(this); window.setDB(*database()); window.exec(); }
    });
    command(Id::PrintSwimmersTimes, QStringLiteral("Print swimmers times"), QStringLiteral("print the swimmers' times"), [this] {
        if (guard()) { PrintTimes window(this); window.setDB(*database()); window.exec(); }
    });
    command(Id::BestTimesForSwimmer, QStringLiteral("Best times for swimmer"), QStringLiteral("print the swimmer's best times"), [this] {
        if (guard()) SwimmerTimesPrintout::bestTimesForSwimmer(*database(), m_swimmers->kidKey());
    });
    command(Id::AllTimesForSwimmer, QStringLiteral("All times for swimmer"), QStringLiteral("print the swimmer's times"), [this] {
        if (guard()) SwimmerTimesPrintout::allTimesForSwimmer(*database(), m_swimmers->kidKey());
    });
    command(Id::ShowKidsBySquad, QStringLiteral("&Show kids by squad"), QStringLiteral("show the swimmers by squad"), [this] {
        if (guard())
            m_roster.showKidsBySquad(rosterObjects());
    });
    command(Id::AddFamily, QStringLiteral("&Add family"), QStringLiteral("add the family"), [this] {
        if (!guard())
            return;
        RosterCommands::addFamily(rosterObjects());
        Refresh_ps();
    });
    command(Id::ParentDetail, QStringLiteral("&Parent detail"), QStringLiteral("show the family"), [this] {
        if (familyGuard())
            RosterCommands::parentDetail(rosterObjects());
    });
    command(Id::MoveToOtherFamily, QStringLiteral("Move to other family"), QStringLiteral("move the swimmers"), [this] {
        if (!familyGuard())
            return;
        RosterCommands::moveToOtherFamily(rosterObjects(), m_families->chosenFamily());
        Refresh_ps();
    });
    command(Id::MoveBetweenSquads, QStringLiteral("Move between squads"), QStringLiteral("move the swimmers"), [this] {
        RosterCommands::moveBetweenSquads(rosterObjects());
    });
    const auto printCommand = [this, &command](Id id, const QString &caption, void (*print)(const RosterCommands::Objects &)) {
        command(id, caption, QStringLiteral("print"), [this, print] {
            if (guard())
                print(rosterObjects());
        });
    };
    printCommand(Id::PrintActiveFamilies, QStringLiteral("Print active families"), [](const RosterCommands::Objects &o) { RosterCommands::printFamilies(o, true); });
    printCommand(Id::PrintInactiveFamilies, QStringLiteral("Print inactive families"), [](const RosterCommands::Objects &o) { RosterCommands::printFamilies(o, false); });
    printCommand(Id::RosterLists, QStringLiteral("&Roster or Attendance lists"), &RosterCommands::printRoster);
    printCommand(Id::SquadLists, QStringLiteral("&Squad lists"), &RosterCommands::printSquadLists);
    printCommand(Id::AddressLabels, QStringLiteral("&Address Labels"), &RosterCommands::printAddressLabels);
    command(Id::ImportMeetResults, QStringLiteral("Import meet results"), QStringLiteral("import the meet results"), [this] {
        if (guard())
            ImportMeet::showFor(this, *database(), [this](const QString &text) { setStatus(text); });
    });
    command(Id::ImportTeamResults, QStringLiteral("Import SDI Team Results"), QStringLiteral("import the team results"), [this] {
        if (guard() && ImportMeet::showForTeamResults(this, *database(), [this](const QString &text) { setStatus(text); }))
            Refresh_ps();
    });
    const auto status = [this](const QString &text) { setStatus(text); };
    command(Id::ImportContacts, QStringLiteral("Import SDI contact files"), QStringLiteral("import the contacts"), [this, status] { if (guard() && RosterImports::importContacts(*database(), status)) Refresh_ps(); });
    command(Id::ImportUssNumbers, QStringLiteral("Import USS Numbers"), QStringLiteral("import the ID numbers"), [this, status] { if (guard()) RosterImports::importUssNumbers(*database(), status); });
    command(Id::ImportTeamTimes, QStringLiteral("Import Swimmer times from team files"), QStringLiteral("import the team file"), [this, status] { if (guard() && ImportTimes::showFor(this, *database(), status)) Refresh_ps(); });
    command(Id::ImportHyPoint, QStringLiteral("Import HyPoint data file"), QStringLiteral("import the HyPoint data"), [this, status] { if (guard()) RosterImports::importHyPoint(*database(), status); Refresh_ps(); });
    command(Id::ImportFamilies, QStringLiteral("Import parents5.rec"), QStringLiteral("import the families"), [this, status] { if (guard() && RosterImports::importParents5(*database(), status)) Refresh_ps(); });
    command(Id::ImportBills, QStringLiteral("Import &bills"), QStringLiteral("import the bills"), [this, status] { if (guard()) RosterImports::importBills(*database(), QFileInfo(m_setup.getDatabase()).absolutePath(), status); });
    command(Id::EnterTeamInMeet, QStringLiteral("Enter team in meet"), QStringLiteral("enter the team in the meet"), [this] {
        if (guard()) { entryWizard wizard(this); wizard.setDB(*database()); wizard.setMeet(m_meetChange); wizard.exec(); }
    });
    command(Id::CreateOrEditMeet, QStringLiteral("Create or Edit meet"), QStringLiteral("edit the meet"), [this] {
        Database *db = dbOpen() ? database() : nullptr;
        m_meetChange.edit(db, [&] { return MeetCommands::editMeet(this, db, m_meet, EntryFilesRenumbering::follow); });
    });
    command(Id::CreateTimeStandards, QStringLiteral("Create time stds file"), QStringLiteral("create the time standards"), [this] { MeetCommands::createTimeStandards(this); });
    command(Id::EditTimeStandards, QStringLiteral("Edit time stds"), QStringLiteral("edit the time standards"), [this] { MeetCommands::editTimeStandards(this); });
    command(Id::TimeStandardDistribution, QStringLiteral("Time standard distribution"), QStringLiteral("compute the distribution"), [this] { MeetCommands::standardsDistribution(this, dbOpen() ? database() : nullptr); });
    command(Id::RemoveDuplicateTimes, QStringLiteral("Remove duplicate times"), QStringLiteral("remove the duplicate times"), [this] { if (guard()) MaintenanceCommands::removeDuplicateTimes(*this); });
    command(Id::RemoveZeroTimes, QStringLiteral("Remove zero times"), QStringLiteral("remove the zero times"), [this] { if (guard()) MaintenanceCommands::removeZeroTimes(*this); });
    command(Id::CompactDatabase, QStringLiteral("Compact database"), QStringLiteral("compact the database"), [this] { if (guard()) compactDatabase(); });
    command(Id::MakeZipBackup, QStringLiteral("Make zip backup file"), QStringLiteral("make the zip backup"), [this] { MaintenanceCommands::makeZipBackup(*this, m_setup); });
    command(Id::ConvertNames, QStringLiteral("Convert names to mixed case"), QStringLiteral("convert the names"), [this] { if (dbOpen()) MaintenanceCommands::convertNames(*this); });
    command(Id::CompressBills, QStringLiteral("Compress bills to single balances"), QStringLiteral("compress the bills"), [this] { if (guard()) MaintenanceCommands::compressBills(*this); });
    command(Id::DeleteFamily, QStringLiteral("Delete family"), QStringLiteral("delete the family"), [this] { if (guard() && familyGuard()) MaintenanceCommands::deleteFamily(*this, *m_parents, m_families->chosenFamily()); });
    command(Id::ProgramParameters, QStringLiteral("&Program parameters"), QStringLiteral("set the program parameters"), [this] { if (guard()) Setupform::run(this, m_setup, *database()); });
    command(Id::UssRegistration, QStringLiteral("USS registration"), QStringLiteral("show the registration data"), [this] {
        if (dbOpen())
            UssRegister::showFor(*this, *database());
        else
            UssRegister(this).exec();
    });
    table << billingCommands();
    return table;
}


void Ledra6::enterResults()
{
    if (!guard())
        return;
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

// The main window's command table: the rows of Ledra6CommandTable with their
// handlers, one function per menu; and what the tabs' buttons and the swimmer
// chosen do with the commands.
#include "shell/windows/Ledra6.h"

#include "entries/MeetEntryBuild.h"
#include "meets/MeetEntryFolder.h"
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
#include "roster/Parents.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/windows/Ledra6CommandTable.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/RosterCommands.h"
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

// The command table: each row of Ledra6CommandTable with its handler. A
// command without one is refused when the menus are built.
QList<Ledra6Command> Ledra6::menuCommands()
{
    Handlers handlers;
    for (const Handlers &menu : {fileCommands(), familyCommands(), meetsCommands(), billCommands(), swimmersCommands(),
                                 viewCommands(), printCommands(), setupCommands(), helpCommands()})
        handlers.insert(menu);
    QList<Ledra6Command> table;
    for (const Ledra6CommandRow &row : Ledra6CommandTable::Rows) {
        // What the last command said in panel 4 ("Nothing was imported")
        // is that command's: the next one starts from the database's name.
        // Without a database the panel keeps how to open one.
        std::function<void()> handler = handlers.value(row.id);
        if (handler)
            handler = [this, command = std::move(handler)] {
                if (dbOpen())
                    showDatabasePanel();
                command();
            };
        table.append({row, handler});
    }
    return table;
}

std::function<void()> Ledra6::importing(std::function<void()> import)
{
    return [this, import = std::move(import)] {
        import();
        Refresh_ps();
    };
}

Ledra6::Handlers Ledra6::fileCommands()
{
    const auto status = [this](const QString &text) { setStatus(text); };
    return {
        {Id::OpenMeet, [this] { selectMeet(); }},
        {Id::OpenDatabase, [this] { openDatabase(); }},
        {Id::CreateDatabase, [this] { createDatabase(); }},
        {Id::ImportFamilies, importing([this, status] { RosterImports::importParents5(*database(), status); })},
        {Id::ImportSetup, [this] { importSetup(); }},
        {Id::ImportBills, importing([this, status] { RosterImports::importBills(*database(), QFileInfo(m_setup.getDatabase()).absolutePath(), status); })},
        {Id::ImportTeamTimes, importing([this, status] { ImportTimes::showFor(this, *database(), status); })},
        {Id::ImportUssNumbers, importing([this, status] { RosterImports::importUssNumbers(*database(), status); })},
        {Id::ImportContacts, importing([this, status] { RosterImports::importContacts(*database(), status); })},
        {Id::ImportTeamResults, importing([this, status] { ImportMeet::showForTeamResults(this, *database(), status); })},
        {Id::ImportHyPoint, importing([this, status] { RosterImports::importHyPoint(*database(), status); })},
        {Id::CreateTimeStandards, [this] { MeetCommands::createTimeStandards(this); }},
        {Id::EditTimeStandards, [this] { MeetCommands::editTimeStandards(this); }},
        {Id::RemoveDuplicateTimes, [this] { MaintenanceCommands::removeDuplicateTimes(*this); }},
        {Id::RemoveZeroTimes, [this] { MaintenanceCommands::removeZeroTimes(*this); }},
        {Id::CompactDatabase, [this] { compactDatabase(); }},
        {Id::MakeZipBackup, [this] { MaintenanceCommands::makeZipBackup(*this, m_setup); }},
        {Id::ConvertNames, [this] { MaintenanceCommands::convertNames(*this); }},
        {Id::Exit, [this] { close(); }},
    };
}

Ledra6::Handlers Ledra6::familyCommands()
{
    return {
        {Id::ShowKidsBySquad, [this] { m_roster.showKidsBySquad(rosterObjects()); }},
        {Id::AddFamily, [this] { RosterCommands::addFamily(rosterObjects()); Refresh_ps(); }},
        {Id::ParentDetail, [this] { if (familyGuard()) RosterCommands::parentDetail(rosterObjects()); }},
        {Id::ViewActiveFamilies, [this] { viewFamilies(false); }},
        {Id::ViewAllFamilies, [this] { viewFamilies(true); }},
        {Id::PrintActiveFamilies, [this] { RosterCommands::printFamilies(rosterObjects(), true); }},
        {Id::PrintInactiveFamilies, [this] { RosterCommands::printFamilies(rosterObjects(), false); }},
        {Id::DeleteFamily, [this] { if (familyGuard()) MaintenanceCommands::deleteFamily(*this, *m_parents, m_families->chosenFamily()); }},
    };
}

Ledra6::Handlers Ledra6::meetsCommands()
{
    const auto status = [this](const QString &text) { setStatus(text); };
    return {
        {Id::CreateOrEditMeet, [this] { editMeet(); }},
        {Id::SelectMeet, [this] { selectMeet(); }},
        // Opens without a database too, empty.
        {Id::EditMeets, [this] { editMeets window(this); if (dbOpen()) window.setDB(*database()); window.exec(); }},
        {Id::EnterTeamInMeet, [this] { entryWizard wizard(this); wizard.setDB(*database()); wizard.setMeet(m_meetChange); wizard.exec(); }},
        {Id::ImportMeetResults, importing([this, status] { ImportMeet::showFor(this, *database(), status); })},
    };
}

Ledra6::Handlers Ledra6::billCommands()
{
    return {
        {Id::ReceiveFunds, [this] { receiveFunds(); }},
        {Id::BillMeetEntries, [this] { billMeetEntries(); }},
        {Id::FixedFees, [this] { billFixedFees(); }},
        {Id::CompressBills, [this] { MaintenanceCommands::compressBills(*this); }},
    };
}

Ledra6::Handlers Ledra6::swimmersCommands()
{
    const auto roster = [this](void (*run)(const RosterCommands::Objects &)) { return [this, run] { run(rosterObjects()); }; };
    return {
        {Id::EnterResults, [this] { enterResults(); }},
        {Id::BestTimesForSwimmer, [this] { SwimmerTimesPrintout::bestTimesForSwimmer(*database(), m_swimmers->kidKey()); }},
        {Id::AllTimesForSwimmer, [this] { SwimmerTimesPrintout::allTimesForSwimmer(*database(), m_swimmers->kidKey()); }},
        {Id::UssRegistration, [this] { if (dbOpen()) UssRegister::showFor(*this, *database()); else UssRegister(this).exec(); }},
        {Id::MoveToOtherFamily, [this] { moveToOtherFamily(); }},
        {Id::MoveBetweenSquads, roster(&RosterCommands::moveBetweenSquads)},
    };
}

Ledra6::Handlers Ledra6::viewCommands()
{
    return {
        {Id::FastestTimes, [this] { viewFastest window(this); if (dbOpen()) window.setDB(*database()); window.exec(); }},
        {Id::MeetEntryByEvent, [this] { showEntriesByEvent(); }},
    };
}

template<typename Window>
std::function<void()> Ledra6::bySquads(const QString &lacking)
{
    return [this, lacking] {
        if (!RosterCommands::clubHasSquads(*database(), lacking))
            return;
        Window window(this);
        window.setDB(*database());
        window.exec();
    };
}

Ledra6::Handlers Ledra6::printCommands()
{
    const auto roster = [this](void (*run)(const RosterCommands::Objects &)) { return [this, run] { run(rosterObjects()); }; };
    return {
        {Id::RosterLists, roster(&RosterCommands::printRoster)},
        {Id::SquadLists, roster(&RosterCommands::printSquadLists)},
        {Id::AddressLabels, roster(&RosterCommands::printAddressLabels)},
        {Id::SeedCardLabels, [this] { seedCards dialog(this); dialog.setDB(*database()); dialog.setMeet(m_meet); if (dialog.ready()) dialog.exec(); }},
        {Id::FastestSwims, [this] { fastSwims window(this); window.setDB(*database()); window.exec(); }},
        {Id::TimesAtOneMeet, bySquads<Improved>(QStringLiteral("The club has no squads to print times of."))},
        {Id::PrintSwimmersTimes, bySquads<PrintTimes>(QStringLiteral("The club has no squads to print swimmers' times by."))},
        {Id::TimeStandardDistribution, [this] { MeetCommands::standardsDistribution(this, dbOpen() ? database() : nullptr); }},
        {Id::PrintMeetEntries, [this] { printMeetEntries(); }},
        {Id::FamilyBalanceReport, [this] { printBalancesReport(); }},
        {Id::PrintBills, [this] { printStatements(); }},
    };
}

Ledra6::Handlers Ledra6::setupCommands()
{
    return {
        {Id::ProgramParameters, [this] { Setupform::run(this, m_setup, *database()); }},
        {Id::Printers, [this] { pagePrinter().setFonts(); }},
        {Id::EntrySheetFormat, [this] { pageFormat(this).exec(); }},
        {Id::ConversionFactors, [this] { EditConversions(this).exec(); }},
    };
}

Ledra6::Handlers Ledra6::helpCommands()
{
    return {
        {Id::HelpOnValin, [this] { helpOnValin(); }},
        {Id::GettingStarted, [this] { gettingStarted(); }},
        {Id::About, [this] { about(); }},
    };
}

void Ledra6::editMeet()
{
    Database *db = dbOpen() ? database() : nullptr;
    m_meetChange.edit(db, [&](Meet &meet) { return MeetCommands::editMeet(this, db, meet, EntryFilesRenumbering::follow,
                                                                                         EntryFilesRenumbering::droppedBy); });
}

void Ledra6::moveToOtherFamily()
{
    if (!familyGuard())
        return;
    RosterCommands::moveToOtherFamily(rosterObjects(), m_families->chosenFamily());
    // The dialog walked the window's family rows: read them again, the family
    // chosen staying chosen with its swimmers, however the dialog closed.
    m_parents->openTable();
    m_families->refill(*m_parents, m_showAll);
}

void Ledra6::showEntriesByEvent()
{
    if (!m_viewEntries) {
        if (const QString nothing = viewEntries::nothingToView(m_meet); !nothing.isEmpty()) {
            Ui::instance().message(nothing);
            return;
        }
        // Nothing to show in a club without squads, unless the meet's folder
        // holds squad files of its own (their names come from the files).
        if (dbOpen() && MeetEntryBuild::squadFilesOf(MeetEntryBuild::folderOf(*database(), m_meet), database()).empty()
            && !RosterCommands::clubHasSquads(*database(), QStringLiteral("The club has no squads to show entries of.")))
            return;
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
    if (!RosterCommands::clubHasSquads(*database(), QStringLiteral("The club has no squads to print entries of.")))
        return;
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

/*
 * Checks every printout of the program against a recording printer. The Printouts table pairs each
 * printout with the code that prints it on a PrintoutClub, the menu commands that print it and
 * what its layout check allows. PrintoutWalk prints each one on a fresh printer. It then prints it
 * again after printBefore has left the printer in a mixed-up state, and expects the same drawing
 * and the same printer state both times. EveryPrintCommandOfTheMenusIsWalked checks that each
 * print command of the menus has a row in the table. PrintoutPages prints each printout on a full
 * tryout club and on a one-family tryout club, checks the columns and a heading on every page, and
 * can keep the PDFs.
 */
#include "ClubRecords.h"
#include "Ledra6Fixture.h"
#include "TryoutClub.h"
#include "support/PrintedLayout.h"
#include "support/windows/Controls.h"

#include "billing/BalanceReport.h"
#include "billing/FamilyStatement.h"
#include "billing/LedgerBalances.h"
#include "billing/MeetEntryBilling.h"
#include "billing/windows/Billresults.h"
#include "entries/EntrySheets.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "entries/kidEntry.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "history/FastestSwimsPrintout.h"
#include "history/ImprovedTimesPrintout.h"
#include "history/ProgressChartPrintout.h"
#include "history/SquadAllTimesPrintout.h"
#include "history/SquadBestTimesPrintout.h"
#include "history/SwimmerTimesPrintout.h"
#include "history/strokeset.h"
#include "interchange/windows/UnmatchedSwmrs.h"
#include "meets/Meet.h"
#include "platform/CommandGuard.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/printer/Printer.h"
#include "platform/printer/Printers.h"
#include "platform/printer/PrintoutsBackend.h"
#include "platform/printer/RecordingPrinter.h"
#include "registration/RegistrationForm.h"
#include "registration/RegistrationRows.h"
#include "relays/RelayEntries.h"
#include "relays/RelayEventEntry.h"
#include "registration/RegistrationSummary.h"
#include "roster/Labels.h"
#include "roster/Parents.h"
#include "roster/Roster.h"
#include "roster/Squads.h"
#include "roster/windows/printLabels.h"
#include "roster/windows/teamlistDialog.h"
#include "support/CurrencyTestAccess.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>

#include <functional>
#include <tuple>
#include <ostream>
#include <stdexcept>

namespace {

using Command = Ledra6Menus::Command;

// A club whose names and addresses are as long as the database keeps them,
// with swims at two meets and debts: every printout has something to print
// in every column.
class PrintoutClub : public ClubRecords
{
public:
    // The club's folder is where printBillingSummary writes its billmeet entry file.
    explicit PrintoutClub(const QString &path) : folder(QFileInfo(path).path())
    {
        // The team settings are written before anything prints, so every heading carries the long
        // team name, and the labels print three to a row.
        setUp();
        db.open(path);
        // Squad key 1 becomes the only squad: every kid is put in it, and GoldSquad names it by
        // that key.
        db.execute("DELETE FROM Squads");
        db.execute("INSERT INTO Squads (SquadKey, SquadName) VALUES (1, 'Gold Performance Grp')");
        db.execute("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES "
                   "('Winter Championship Invitational of the Valley', '2025-01-11', 1)");
        // The Winter meet is inserted first, so max(Meetkey) read right after it is the older
        // meet; the second read gives the Spring meet.
        olderMeet = db.scalar("SELECT max(Meetkey) FROM Meets").toInt();
        db.execute("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES "
                   "('Spring Championship Invitational of the Valley', '2025-04-12', 1)");
        meetKey = db.scalar("SELECT max(Meetkey) FROM Meets").toInt();
        // Four families; addFamily leaves the last one inactive, so both the active and the
        // inactive family lists have rows.
        for (int i = 0; i < 4; ++i)
            addFamily(i);
        openLists();
    }

    // A club the program's own record classes made.
    PrintoutClub(const QString &path, TryoutClub::Size size) : folder(QFileInfo(path).path())
    {
        setUp();
        db.open(path);
        // Here the club's rows come from TryoutClub in place of addFamily, and its meets and
        // swimmer give the keys the printouts use.
        const TryoutClub club(db, size);
        olderMeet = club.olderMeet();
        meetKey = club.latestMeet();
        kidKey = club.swimmer();
        openLists();
    }

    // Static, so both constructors can call it before they open the database.
    static void setUp()
    {
        const Setupdata setup;
        setup.setTeamname("Featherstonehaugh Aquatic Dolphins of the Upper Valley");
        setup.setTeamInitials("FADUV");
        setup.setLabelColumns(3);
    }

    void addFamily(int i)
    {
        // Only Lname1 differs from one family to the next, -W0 to -W3. Active is -1 for the first
        // three families and 0 for the fourth.
        db.execute("INSERT INTO Parents (Lname1, Frname1, Frname2, Lname2, Active, Memberkey, Phone, Address, Town, "
                   "State, Zip) VALUES (?, 'Maximiliana Josefa', 'Bartholomew August', 'Cholmondeley-Wyatts', ?, 1, "
                   "'(555) 555-0101 x12', '12345 Longwater Meadows Blvd 1', 'Winnipesaukee Harbor', 'NH', '03894-1234')",
                   {QString("Featherstonehaugh-W%1").arg(i), i == 3 ? 0 : -1});
        // The highest Parentkey is taken as the family just inserted, and its kid is tied to it.
        const qint32 family = db.scalar("SELECT max(Parentkey) FROM Parents").toInt();
        // Sex alternates with i: even is F and odd is M, so the club has two girls and two boys.
        db.execute("INSERT INTO Kids (ParentKey, Frname, Nickname, Lname, Initial, SquadKey, Sex, Birthday, Active, "
                   "IDNumber) VALUES (?, 'Bartholomew Max', 'Bartholomew Max', 'Featherstonehaug', "
                   "'Q', 1, ?, '2014-03-04', -1, '030414BARQFEAT')",
                   {family, i % 2 ? "M" : "F"});
        const qint32 kid = db.scalar("SELECT max(KidKey) FROM Kids").toInt();
        // kidKey ends as the last family's kid, the swimmer used by the per-swimmer printouts and
        // the billing entry.
        kidKey = kid;
        // Each kid gets a 50 of stroke 1 at both meets, 34.5 then 31.25, which is an improvement
        // across the meets, and a 100 of stroke 2 at the latest meet only.
        db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) VALUES "
                   "(?, ?, 1, 50, 34.5, 1), (?, ?, 1, 50, 31.25, 1), (?, ?, 2, 100, 121.5, 1)",
                   {kid, olderMeet, kid, meetKey, kid, meetKey});
        // A bill of -1234567.89 puts a seven-digit amount into every balance column.
        db.execute("INSERT INTO Bills (KidKey, BillType, BillAmt, Postdate, Desc) VALUES "
                   "(?, 1, ?, '2026-01-15', 'Winter season training fees for the whole family')",
                   {kid, QVariant::fromValue(*CurrencyTestAccess::fromString("-1234567.89"))});
    }

    const QString folder;
    qint32 olderMeet = 0;
    qint32 meetKey = 0;
    qint32 kidKey = 0;
};

// The club's swimmers entered in a meet of two events, each in both.
class EnteredClub
{
public:
    // The girls go into the first event added and the boys into the second, as getEvent(1) and
    // getEvent(2) pick them at the entry.
    explicit EnteredClub(PrintoutClub &club)
    {
        meet.setMeetname("Spring Championship Invitational of the Valley and the Lakes");
        meet.setMeetDate(QDate(2025, 4, 12));
        meet.setLocation("Winnipesaukee Harbor Regional Aquatic Center");
        meet.Addevent("F", 0, 12, 50, 1, 0, 0, false);
        meet.Addevent("M", 0, 12, 100, 2, 0, 0, false);
        entries.setDB(club.db);
        entries.setMeet(meet);
        entries.setNameColWidth(1.5f);
        entries.setSquads("Gold Performance Grp");
        const auto kids = club.db.openRecordset("SELECT KidKey, Sex FROM Kids ORDER BY KidKey", RecordsetType::Snapshot);
        for (; !kids->eof(); kids->moveNext()) {
            auto swimmer = std::make_unique<Swimmer>();
            swimmer->setDB(club.db);
            swimmer->setMeet(meet, false);
            swimmer->setConvert(false, false, nullptr);
            swimmer->setKid(kids->value(0).toInt(), QDate(2024, 1, 1), QDate(2025, 4, 12));
            swimmer->setSquadkey(1);
            auto entry = std::make_unique<kidEntry>();
            // Kids with sex F go into event 1 with 31.25 and all others into event 2 with 81.5.
            entry->setEvent(meet, meet.getEvent(kids->value(1).toString() == u"F" ? 1 : 2));
            entry->setTime(kids->value(1).toString() == u"F" ? 31.25f : 81.5f);
            entry->setCourse(1);
            swimmer->addEntry(std::move(entry));
            entries.add(std::move(swimmer));
        }
    }

    // A girls' free relay of the club's four swimmers, listed after the sheets.
    void enterRelay(PrintoutClub &club)
    {
        // A third event is added to the meet before the relays take it.
        meet.Addevent("F", 0, 12, 200, 6, 0, 0, false);
        relays.setDB(club.db);
        relays.setMeet(meet);
        relays.loadAgeGroups();
        // Age groups are numbered from 1. A group whose age relays come back empty is skipped; for
        // any other group, relay 1 is created and filled with up to four kids in key order, one
        // per leg from 1 to 4.
        for (int group = 1; group <= int(relays.ageGroups().size()); ++group) {
            if (relays.fillAgeRelays(group).isEmpty())
                continue;
            relays.setEvent(1);
            relays.createRelays(1);
            const auto kids = club.db.openRecordset("SELECT KidKey FROM Kids ORDER BY KidKey", RecordsetType::Snapshot);
            for (qint16 leg = 1; leg <= 4 && !kids->eof(); ++leg, kids->moveNext())
                relays.getRelayEventEntry().getRelayEntry(1)->addEntry(leg, kids->value(0).toInt(), 30, QString());
        }
        // Across all the groups, exactly one relay must come out.
        EXPECT_EQ(relays.count(), 1);
        // The entry sheets take the relays, so they print after the swimmers' sheets.
        entries.sheets().setRelays(&relays);
    }

    Meet meet;
    clsEntries entries;
    RelayEntries relays;
};

// The summary of billing the meet's entries: a swimmer of the club entered
// in one event, billed, the summary printed as the run is saved.
void printBillingSummary(PrintoutClub &club, clsPrinters &pages)
{
    // A meet of its own with one event, separate from EnteredClub's meet.
    Meet meet;
    meet.setMeetname("Spring Championship Invitational of the Valley and the Lakes");
    meet.setMeetDate(QDate(2025, 4, 12));
    meet.Addevent("F", 0, 99, 100, 1, 0, 0, false);
    QDir().mkpath(club.folder + "/billmeet");
    // The entry file is named after the team initials set in setUp. It is written one field to a
    // CRLF line and ends with the ***** line; club.kidKey ties the entry to the club's swimmer.
    QFile entries(club.folder + "/billmeet/FADUV.ent");
    EXPECT_TRUE(entries.open(QIODevice::WriteOnly));
    entries.write("Bartholomew Max\r\nFeatherstonehaug\r\nBF\r\nF\r\n140304\r\n" + QByteArray::number(club.kidKey) +
                  "\r\n10\r\n1\r\n70\r\nY\r\nX\r\n250101\r\n*****\r\n");
    entries.close();
    MeetEntryBilling billing(club.db);
    EXPECT_TRUE(billing.readEntries(meet, club.folder + "/billmeet/x.vs6", {Currency::fromUnits(2), {}, {}, {}}, false));
    // The transaction is begun before posting and then moved into Billresults, which owns it from
    // then on.
    auto run = std::make_unique<Transaction>(club.db);
    billing.post(meet);
    Billresults results(club.db, billing, meet, std::move(run));
    results.setprinters(pages);
    results.printSummary();
}

// Key and name of the only squad PrintoutClub inserts.
const QList<SquadBestTimesPrintout::Squad> GoldSquad{{1, "Gold Performance Grp"}};

// One printout of the program: how it is printed on the club, the commands
// of the main window that print it, and what its layout check allows.
struct Printout
{
    // Used as the test's parameter name and as the key into EveryPageHolds.
    const char *name;
    // Empty for printouts that no main window command prints directly.
    QList<Command> commands;
    // Prints onto the given pages. Some printouts ignore them and print through a dialog or a
    // class of their own.
    std::function<void(PrintoutClub &, clsPrinters &)> print;
    // Defaults to a check with no extra allowances.
    PrintedLayout layout = {};
};

// googletest finds this overload by argument lookup and shows a failing parameter by its name
// instead of its bytes.
void PrintTo(const Printout &printout, std::ostream *out) { *out << printout.name; }

// Labels of 5160 stock are 2 5/8 inches wide.
constexpr double LabelWidth = 3780;

// Each row prints the way a user's command would, often through the same dialog buttons. The
// rightEdges of the label rows are label starts of 360, 4320 and 8280 plus LabelWidth. At 1440
// twips an inch, 3780 is 2.625 inches.
const Printout Printouts[] = {
    {"entire roster", {Command::RosterLists},
     [](PrintoutClub &c, clsPrinters &p) { c.printRoster(p, [](Roster &r) { r.print_roster(true); }); },
     {.ruleGap = clsPrinters::CellGap}},
    {"squad roster", {Command::RosterLists},
     [](PrintoutClub &c, clsPrinters &p) { c.printRoster(p, [](Roster &r) { r.print_squad_roster(1); }); },
     {.ruleGap = clsPrinters::CellGap}},
    {"attendance sheet", {Command::RosterLists},
     [](PrintoutClub &c, clsPrinters &p) { c.printRoster(p, [](Roster &r) { r.print_attendance(1, QDate(2026, 1, 5)); }); },
     {.ruleGap = clsPrinters::CellGap}},
    {"active families", {Command::PrintActiveFamilies},
     [](PrintoutClub &c, clsPrinters &p) { c.families.printFamilies(true, p, c.balances); }},
    {"inactive families", {Command::PrintInactiveFamilies},
     [](PrintoutClub &c, clsPrinters &p) { c.families.printFamilies(false, p, c.balances); }},
    {"squad list", {Command::SquadLists},
     [](PrintoutClub &c, clsPrinters &p) {
         // The dialog is driven as a user would drive it: balances shown, the first squad
         // selected, then Print.
         teamlist dialog;
         dialog.setDB(c.db);
         dialog.setBalances(c.balances);
         dialog.setprinters(p);
         control<QAbstractButton>(dialog, "showBalance")->click();
         control<QListWidget>(dialog, "tlist")->item(0)->setSelected(true);
         control<QAbstractButton>(dialog, "Printit")->click();
     }},
    {"address labels", {Command::AddressLabels},
     [](PrintoutClub &c, clsPrinters &) {
         // Labels are chosen by squad with the first squad selected, and the dialog prints them
         // without the pages passed in.
         printLabels dialog;
         dialog.setDB(c.db);
         dialog.setBalances(c.balances);
         dialog.setSquads(c.squads);
         control<QAbstractButton>(dialog, "bySquad")->click();
         control<QListWidget>(dialog, "squadlist")->item(0)->setSelected(true);
         control<QAbstractButton>(dialog, "Printit")->click();
     },
     {.rightEdges = {360 + LabelWidth, 4320 + LabelWidth, 8280 + LabelWidth}}},
    {"entry sheets", {Command::PrintMeetEntries},
     [](PrintoutClub &c, clsPrinters &p) { EnteredClub(c).entries.printEntry(p, true, false, false, false, true); }},
    {"entry sheets with the relays", {Command::PrintMeetEntries},
     [](PrintoutClub &c, clsPrinters &p) {
         // The relay is entered before printing. The call differs from the plain entry sheets only
         // in its fourth argument.
         EnteredClub entered(c);
         entered.enterRelay(c);
         entered.entries.printEntry(p, true, false, true, false, true);
     }},
    {"entry sheets, long form", {Command::PrintMeetEntries},
     [](PrintoutClub &c, clsPrinters &p) { EnteredClub(c).entries.printLongForm(p, true, false, false, false, true); }},
    {"USS number list", {Command::PrintMeetEntries},
     [](PrintoutClub &c, clsPrinters &p) { EnteredClub(c).entries.sheets().printUSSNumberList(p); }},
    {"seed cards", {Command::SeedCardLabels},
     [](PrintoutClub &c, clsPrinters &) { EnteredClub(c).entries.printLabels(true); },
     {.rightEdges = {360 + LabelWidth, 4320 + LabelWidth, 8280 + LabelWidth}}},
    {"fastest swims", {Command::FastestSwims},
     [](PrintoutClub &c, clsPrinters &p) {
         // The age date of June 1 2025 falls after both meets.
         FastestSwims::Options options;
         options.ageDate = QDate(2025, 6, 1);
         FastestSwimsPrintout::print(c.db, p, options, "10", QDate(2025, 6, 1));
     }},
    {"times at one meet", {Command::TimesAtOneMeet},
     [](PrintoutClub &c, clsPrinters &p) { ImprovedTimesPrintout::print(c.db, p, c.meetKey, GoldSquad); }},
    {"every time at one meet", {Command::TimesAtOneMeet},
     [](PrintoutClub &c, clsPrinters &p) { ImprovedTimesPrintout::print(c.db, p, c.meetKey, GoldSquad, false); }},
    {"squad best times", {Command::PrintSwimmersTimes},
     [](PrintoutClub &c, clsPrinters &p) { SquadBestTimesPrintout(c.db, p).print(GoldSquad, {1}, QDate(2025, 6, 1)); }},
    {"squad times, landscape", {Command::PrintSwimmersTimes},
     [](PrintoutClub &c, clsPrinters &p) {
         // Times since 2024 of the first course only, printed landscape.
         SquadAllTimesPrintout::Options options{.since = QDate(2024, 1, 1), .courses = {true, false, false}, .landscape = true};
         SquadAllTimesPrintout(c.db, p).print(GoldSquad, options, QDate(2025, 6, 1));
     }},
    {"best times for swimmer", {Command::BestTimesForSwimmer},
     [](PrintoutClub &c, clsPrinters &) { SwimmerTimesPrintout::bestTimesForSwimmer(c.db, c.kidKey); }},
    {"all times for swimmer", {Command::AllTimesForSwimmer},
     [](PrintoutClub &c, clsPrinters &) { SwimmerTimesPrintout::allTimesForSwimmer(c.db, c.kidKey); }},
    {"progress chart", {},
     [](PrintoutClub &, clsPrinters &p) {
         // Two points five months apart, with the time falling from 112.5 to 108.0; the document
         // is ended here with endDoc.
         strokeset series;
         series.add(QDate(2024, 10, 10), 112.5f);
         series.add(QDate(2025, 1, 20), 108.0f);
         ProgressChartPrintout(p).printChart({series}, "Bartholomew Max Featherstonehaug", " 100 YDS Free");
         p.endDoc();
     }},
    {"balance report", {Command::FamilyBalanceReport},
     [](PrintoutClub &c, clsPrinters &p) { BalanceReport(c.db, p).printDelinquents(c.families, BalanceReport::allFamilies(), true); }},
    {"statements", {Command::PrintBills},
     [](PrintoutClub &c, clsPrinters &p) { FamilyStatement(c.db, p).printRun(c.families, FamilyStatement::everyBalance(), true); }},
    {"one family's statement with a message", {},
     [](PrintoutClub &c, clsPrinters &p) {
         // MoveFirst puts the families on their first row, so the summary statement and its
         // message are for that one family.
         FamilyStatement statement(c.db, p);
         c.families.MoveFirst();
         statement.printSummaryStatement(c.families, FamilyStatement::everyBalance(), true);
         statement.printMessage("Please pay the winter season's training fees for the whole family before the "
                                "Spring Championship Invitational of the Valley and the Lakes");
         statement.endPrint();
     }},
    {"billing summary", {}, printBillingSummary},
    {"unmatched swimmers", {},
     [](PrintoutClub &c, clsPrinters &) {
         // One unmatched swimmer whose single line of text is longer than any real one.
         UnmatchedSwmrs dialog;
         dialog.setDB(c.db);
         dialog.setCollection({"Featherstonehaugh-Wolfeschlegel, Bartholomew Maximilian Q   13  50 Free 31.25  "
                               "100 Back 1:21.50  200 IM 2:59.99  Winter Championship Invitational of the Valley"});
         control<QAbstractButton>(dialog, "Printnames")->click();
     }},
    {"registration summary", {},
     [](PrintoutClub &, clsPrinters &p) {
         // A header from default settings, one swimmer with a long name and totals of nothing.
         RegistrationSummary::printHeader(p, Setupdata());
         RegistrationSummary::printSwimmer(p, "R", "Wilhelm-Mawdsley, Maximilian Wolf Wolfgang Amadeu",
                                           "030414BARQFEAT");
         RegistrationSummary::printTotals(p, {});
     }},
    {"blank registration form", {},
     [](PrintoutClub &, clsPrinters &) {
         RegistrationForm form;
         form.blankForm(false);
         form.endDoc();
     }},
    {"registration form of a swimmer", {},
     [](PrintoutClub &c, clsPrinters &) {
         RegistrationForm form;
         // ASSERT_FALSE here returns from the lambda only, so with no rows the form is not printed
         // and the test fails.
         const std::unique_ptr<Recordset> rows = RegistrationRows::squad(c.db, 1);
         ASSERT_FALSE(rows->eof());
         form.swimmerForm(*rows);
         form.endDoc();
     }},
    {"calibration", {}, [](PrintoutClub &, clsPrinters &p) { p.Calibrate(); }},
};

// A printout, as the recording printer kept it: each text and line with its
// page, place and font, and each page's orientation.
QStringList drawing(const RecordingPrintBackend &recorded, qsizetype fromPrimitive, qsizetype fromPage)
{
    // One line per primitive: kind, page, both corners, font name, size, b and i flags, then text.
    // Reading from fromPrimitive and fromPage drops whatever an earlier printout recorded.
    QStringList out;
    const QList<PrintPrimitive> &all = recorded.primitives();
    for (qsizetype i = fromPrimitive; i < all.size(); ++i) {
        const PrintPrimitive &p = all[i];
        out << QString("%1 p%2 (%3,%4)-(%5,%6) %7 %8 %9%10 %11")
                   .arg(int(p.kind)).arg(p.page).arg(p.from.x()).arg(p.from.y()).arg(p.to.x()).arg(p.to.y())
                   .arg(p.font.name).arg(p.font.size).arg(p.font.bold ? "b" : "").arg(p.font.italic ? "i" : "")
                   .arg(p.text);
    }
    // A line per page with its orientation, so a page left landscape shows up as a difference.
    for (qsizetype i = fromPage; i < recorded.pages().size(); ++i)
        out << QString("page %1").arg(int(recorded.pages()[i].layout.orientation()));
    return out;
}

// What a printout that came before may leave: a landscape page in another
// font printed and sent, then a printout that set everything differently and
// failed half-way through its page, with a header and a page break waiting.
void printBefore(clsPrinters &pages)
{
    // First a landscape page in bold italic Courier 14 is printed and ended. Then a guarded
    // command sets landscape, a header, page number 7, another font and a position, prints half a
    // line, starts a new page and changes the font again before it throws.
    Printer &printer = Printer::current();
    pages.setLandscape();
    pages.setFont({"Courier New", 14, true, true});
    printer.setCurrentX(5000);
    printer.setCurrentY(7000);
    pages.lPrintcr("Landscape and sent");
    pages.endDoc();
    CommandGuard::run("print", [&] {
        pages.setLandscape();
        pages.setHeader("Header of the failed printout");
        pages.setPageNum(7);
        pages.setFont({"Times New Roman", 18, true, false});
        printer.setCurrentX(6000);
        printer.setCurrentY(9000);
        pages.lPrint("Half printed");
        pages.newPage();
        pages.setFont({"Courier New", 6, false, true});
        printer.setCurrentX(3000);
        throw std::runtime_error("the disk is full");
    });
}

// The printer's state between printouts.
QString printerState()
{
    // Compared before and after each printout: whether a document is open, the orientation, the
    // position, the font and the paper bin.
    const Printer &p = Printer::current();
    return QString("open %1 orientation %2 at (%3,%4) %5 %6 %7%8 bin %9")
        .arg(p.documentBegun()).arg(int(p.orientation())).arg(p.currentX()).arg(p.currentY())
        .arg(p.font().name).arg(p.font().size).arg(p.font().bold ? "b" : "").arg(p.font().italic ? "i" : "")
        .arg(p.paperBin());
}

// Combines the main window fixture with one Printout row as its parameter.
class PrintoutWalk : public Ledra6Test, public ::testing::WithParamInterface<Printout>
{
};

} // namespace

TEST_P(PrintoutWalk, PrintsTheSameAfterAnotherPrintoutAndKeepsToItsColumnsAndPage)
{
    const Printout &printout = GetParam();
    makeClub({});
    PrintoutClub club(dbPath());

    // The first recording is of the printout alone on a fresh printer; the state is taken before
    // anything prints.
    RecordingPrinter alone;
    const QString setUp = printerState();
    {
        // The pages exist only in this block, so they are destroyed before the drawing and the
        // printer state are checked.
        clsPrinters pages;
        printout.print(club, pages);
    }
    // No primitive at all counts as a failure, since a printout with nothing drawn could pass
    // every other check.
    const QStringList drawn = drawing(alone.record(), 0, 0);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(printerState(), setUp) << "the printout leaves the printer as it found it";
    // Layout faults are measured on the printout as printed alone.
    EXPECT_EQ(printout.layout.faults(alone.record()), QStringList());
    EXPECT_GE(printedSheets(alone.record()), 1);
    // Its PDF file is named after it, not "Printout".
    for (const PageSetup &page : alone->pages())
        EXPECT_FALSE(page.title.isEmpty()) << "a page of " << printout.name << " has no document title";

    // The counts are taken after printBefore, so drawing compares only this printout's primitives
    // and pages. They must match the first recording exactly, page orientations included.
    RecordingPrinter after;
    {
        clsPrinters pages;
        printBefore(pages);
        const qsizetype primitives = after->primitives().size();
        const qsizetype sheets = after->pages().size();
        printout.print(club, pages);
        EXPECT_EQ(drawing(after.record(), primitives, sheets), drawn);
    }
    // Even after the failed printout of printBefore, the printer must end as it started.
    EXPECT_EQ(printerState(), setUp);
}

// Non-letters become underscores in the test names: "entry sheets, long form" becomes
// entry_sheets__long_form.
INSTANTIATE_TEST_SUITE_P(EveryPrintout, PrintoutWalk, ::testing::ValuesIn(Printouts),
                         [](const ::testing::TestParamInfo<Printout> &info) {
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QRegularExpression("[^A-Za-z]"), "_");
                             return name.toStdString();
                         });

// Every print command of the menus has its row above: a new printout is
// walked, or this test names its command.
TEST_F(Ledra6Test, EveryPrintCommandOfTheMenusIsWalked)
{
    // Every command named by any row of Printouts.
    QSet<Command> walked;
    for (const Printout &printout : Printouts)
        for (Command id : printout.commands)
            walked << id;
    // Shows the distribution on the screen: it prints nothing.
    const QSet<Command> printsNothing{Command::TimeStandardDistribution};
    // The window is started only to read its menus.
    Ledra6 &w = start();
    const Ledra6Menus &menus = w.menus();
    QList<Command> missing;
    // A command counts as printing if it sits in one of the four print menus, or if its caption
    // without & starts with "Print ".
    for (const Ledra6Command &row : menus.commands()) {
        const QAction *action = menus.action(row.id);
        bool inPrintMenu = false;
        for (const Ledra6Menus::Menu menu : {Ledra6Menus::Menu::Print, Ledra6Menus::Menu::PrintLabels,
                                             Ledra6Menus::Menu::PrintReports, Ledra6Menus::Menu::SwimmersPrint})
            inPrintMenu = inPrintMenu || menus.menu(menu)->actions().contains(action);
        const bool printCommand = inPrintMenu || QString(row.caption).remove(u'&').startsWith("Print ");
        // A print command is missing unless a row walks it or it is in printsNothing.
        if (printCommand && !walked.contains(row.id) && !printsNothing.contains(row.id))
            missing << row.id;
    }
    EXPECT_EQ(missing, QList<Command>());
}

namespace {

// Runs each printout on each size of tryout club.
class PrintoutPages : public Ledra6Test,
                      public ::testing::WithParamInterface<std::tuple<Printout, TryoutClub::Size>>
{
protected:
    void SetUp() override
    {
        QDir().mkpath(dataFolder());
        TryoutClub::writeSquadList(dataFolder());
        makeClub({});
    }

    // With CORVALIN_PRINTOUTS=<folder>, the printout goes to the PDF printer
    // as well and its files and messages are kept there, to be looked at.
    void keepPdf(PrintoutClub &club, const Printout &printout, const QString &name)
    {
        // With the variable unset or empty, nothing is printed a second time.
        const QString keep = qEnvironmentVariable("CORVALIN_PRINTOUTS");
        if (keep.isEmpty())
            return;
        // The printout runs again on the PDF printer. The message count is taken first, so only
        // this run's messages are saved.
        ASSERT_TRUE(Printers::select("PDF"));
        const qsizetype told = ui.messages().size();
        {
            clsPrinters pages;
            printout.print(club, pages);
        }
        // The document is ended before its files are collected.
        Printer::current().endDoc();
        QDir().mkpath(keep);
        const QDir printed(PrintoutsBackend::dataFolder() + "/Printouts");
        // Each PDF in the Printouts folder is copied in name order and numbered from 1, such as
        // "squad roster, full club 1.pdf".
        int n = 0;
        for (const QString &file : printed.entryList({"*.pdf"}, QDir::Files, QDir::Name))
            QFile::copy(printed.filePath(file), QString("%1/%2 %3.pdf").arg(keep, name).arg(++n));
        QFile messages(keep + "/" + name + ".txt");
        if (messages.open(QIODevice::WriteOnly))
            messages.write(ui.messages().mid(told).join("\n").toUtf8());
    }
};

// What every page of a printout holds on the tryout clubs: its head, the
// end of a meet's line that must stay whole, or the swimmer's name.
const QHash<QString, QString> EveryPageHolds{
    {"entire roster", "Featherstonehaugh Aquatic Dolphins of the Upper Valley"},
    {"squad roster", "Gold Performance Grp"},
    {"attendance sheet", "Gold Performance Grp - Attendance Sheet"},
    {"entry sheets", "Aquatic Center"},
    {"entry sheets with the relays", "Aquatic Center"},
    {"entry sheets, long form", "Aquatic Center"},
    {"USS number list", "Aquatic Center"},
    {"fastest swims", "Top 10 Times"},
    {"times at one meet", "4/12/2025"},
    {"every time at one meet", "4/12/2025"},
    {"squad best times", "Gold Performance Grp"},
    {"squad times, landscape", "Gold Performance Grp"},
    {"best times for swimmer", "Maximilianus-00 Wolfeschlegel-00"},
    {"all times for swimmer", "Maximilianus-00 Wolfeschlegel-00"},
    {"balance report", "Family balances"},
    {"statements", "Bill date"},
};

// Gives the text used both in test names and in the names of the kept files.
QString tryoutName(TryoutClub::Size size)
{
    return size == TryoutClub::Size::Full ? QStringLiteral("full club") : QStringLiteral("one family");
}

} // namespace

TEST_P(PrintoutPages, KeepToTheirColumnsAndPagesOnAFullClubAndOnAClubOfOneFamily)
{
    const Printout &printout = std::get<0>(GetParam());
    const TryoutClub::Size size = std::get<1>(GetParam());
    // The club is made through TryoutClub at the fixture's database path, which SetUp has
    // prepared.
    PrintoutClub club(dbPath(), size);
    {
        // The recorder lives only in this block, so keepPdf below prints on the PDF printer
        // instead.
        RecordingPrinter recorded;
        {
            clsPrinters pages;
            printout.print(club, pages);
        }
        EXPECT_EQ(printout.layout.faults(recorded.record()), QStringList());
        // Printouts with no row in EveryPageHolds get an empty string, and their page check is
        // skipped.
        const QString head = EveryPageHolds.value(QString::fromLatin1(printout.name));
        if (!head.isEmpty()) {
            // pagesWithout lists each page lacking the text; an empty list means every page holds
            // it.
            EXPECT_EQ(pagesWithout(recorded.record(), head), QList<int>()) << "pages without " << head.toStdString();
        }
    }
    // The kept files are named after the printout and the club size, such as "statements, one
    // family".
    keepPdf(club, printout, QString("%1, %2").arg(QString::fromLatin1(printout.name), tryoutName(size)));
}

// Every printout is paired with both club sizes. "times at one meet" on the full club is named
// times_at_one_meet_full_club.
INSTANTIATE_TEST_SUITE_P(EveryPrintout, PrintoutPages,
                         ::testing::Combine(::testing::ValuesIn(Printouts),
                                            ::testing::Values(TryoutClub::Size::Full, TryoutClub::Size::OneFamily)),
                         [](const ::testing::TestParamInfo<std::tuple<Printout, TryoutClub::Size>> &info) {
                             QString name = QString::fromLatin1(std::get<0>(info.param).name) + " " +
                                            tryoutName(std::get<1>(info.param));
                             name.replace(QRegularExpression("[^A-Za-z]"), "_");
                             return name.toStdString();
                         });

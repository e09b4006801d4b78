// The printouts of a club's evening, printed one after another through one
// page printer (as the main window's) on one printer, each come out as when
// it is printed alone: its own header and page numbers, its own orientation,
// no blank first page.
#include "EntryPrintClub.h"

#include "billing/BalanceReport.h"
#include "billing/FamilyStatement.h"
#include "billing/LedgerBalances.h"
#include "platform/db/Currency.h"
#include "platform/printer/Printer.h"
#include "roster/Parents.h"
#include "roster/RosterTables.h"
#include "support/CurrencyTestAccess.h"

#include <functional>

namespace {

// Each helper below prints through the fixture's shared `*pages` page printer, and `printedFrom`
// reads back what the fixture's `rec` recorded. A printout can therefore be compared printed alone
// on a fresh printer and printed after others on one printer.
class PrintoutsInSequence : public EntryPrintClub
{
protected:
    struct Printout
    {
        // Used only in failure messages and in `SCOPED_TRACE`, to say which printout differed.
        const char *name;
        std::function<void()> print;
    };
    // What a printout drew and the pages it began, as text to compare.
    struct Printed
    {
        QStringList primitives;
        // One line per page begun, giving its orientation, colour flag and tractor feed, so a
        // printout that inherits the last one's orientation shows up here.
        QStringList pages;
        // The defaulted comparison needs both the drawn primitives and the page set-ups to match.
        bool operator==(const Printed &) const = default;
    };

    // Gives Smith and Jones one kid each with three -12.50 "Meet fee" bills on consecutive days,
    // so the balance report, statements and family list all have rows. The entry sheet is made
    // landscape so that it differs in orientation from the printouts after it.
    void SetUp() override
    {
        EntryPrintClub::SetUp();
        enterClub();
        entries.setLandscape();
        for (const char *name : {"Smith", "Jones"}) {
            const qint32 family = RosterTables::addFamily(db, name, "Pat");
            const qint32 kid = RosterTables::addKid(db, family, "Kim");
            for (int row = 0; row < 3; ++row)
                db.execute("INSERT INTO Bills (KidKey, BillType, BillAmt, Postdate, Desc) VALUES (?, 1, ?, ?, 'Meet fee')",
                           {kid, QVariant::fromValue(*CurrencyTestAccess::fromString("-12.50")), QDate(2026, 1, 10 + row)});
        }
        // The families table is opened by each helper, not here, so every printout reads it from
        // its first row.
        families.setDB(db);
    }

    void balanceReport()
    {
        families.openTable();
        BalanceReport(db, *pages).printDelinquents(families, BalanceReport::allFamilies(), false);
    }
    // As the statements dialog prints them: a page each, one document.
    void statements()
    {
        families.openTable();
        FamilyStatement statement(db, *pages);
        for (families.MoveFirst(); !families.eof(); families.moveNext()) {
            // `newPage` follows only a statement the call reports as printed, and `endPrint`
            // closes the one document.
            if (statement.printSummaryStatement(families, Currency::fromUnits(10000), false))
                statement.newPage();
        }
        statement.endPrint();
    }
    void familyList()
    {
        families.openTable();
        LedgerBalances balances(db);
        families.printFamilies(true, *pages, balances);
    }

    // Skips the first `primitive` primitives and the first `page` pages of the recording, so only
    // what a later printout added is compared. The page number appears as "p<n>" between spaces,
    // which the " p2 " filter below relies on.
    Printed printedFrom(qsizetype primitive, qsizetype page) const
    {
        Printed printed;
        for (const PrintPrimitive &p : rec->record().primitives().mid(primitive))
            printed.primitives << QStringLiteral("%1 p%2 (%3,%4)-(%5,%6) %7 %8 %9 %10%11 %12 %13/%14")
                                      .arg(p.kind).arg(p.page).arg(p.from.x()).arg(p.from.y()).arg(p.to.x())
                                      .arg(p.to.y()).arg(p.text, p.font.name).arg(p.font.size)
                                      .arg(p.font.bold ? "b" : "").arg(p.font.italic ? "i" : "")
                                      .arg(p.color.name()).arg(p.drawStyle).arg(p.drawWidth);
        for (const PageSetup &setup : rec->record().pages().mid(page))
            printed.pages << QStringLiteral("%1 %2 %3").arg(setup.layout.orientation()).arg(setup.color).arg(setup.tractorFeed);
        return printed;
    }

    Parents families;
};

TEST_F(PrintoutsInSequence, EachPrintoutPrintsAsWhenPrintedAlone)
{
    // The balance report and the statements appear twice, once after other printouts, to catch
    // state that one printout leaves for the next.
    const Printout printouts[] = {
        {"entry sheet, landscape", [this] { entries.printEntry(*pages, false, false, false, false, false); }},
        {"balance report", [this] { balanceReport(); }},
        {"statements", [this] { statements(); }},
        {"balance report after statements", [this] { balanceReport(); }},
        {"family list", [this] { familyList(); }},
        {"seed-card labels", [this] { entries.printLabels(true); }},
        {"statements again", [this] { statements(); }},
    };
    // The reference output: each printout made alone on a fresh printer and read from offset zero.
    std::vector<Printed> alone;
    for (const Printout &printout : printouts) {
        freshPrinter();
        printout.print();
        alone.push_back(printedFrom(0, 0));
        ASSERT_FALSE(alone.back().pages.isEmpty()) << printout.name;
    }
    // The statements' second page carries no header but the page number.
    const QStringList statementTexts = alone[2].primitives.filter(" p2 ");
    ASSERT_FALSE(statementTexts.isEmpty());
    EXPECT_FALSE(statementTexts.join('\n').contains("Family Balances"));

    // One printer for the whole run. The offsets taken before each print keep earlier printouts
    // out of the comparison.
    freshPrinter();
    for (size_t i = 0; i < std::size(printouts); ++i) {
        SCOPED_TRACE(printouts[i].name);
        const qsizetype primitives = rec->record().primitives().size();
        const qsizetype pagesBefore = rec->record().pages().size();
        printouts[i].print();
        const Printed printed = printedFrom(primitives, pagesBefore);
        EXPECT_EQ(printed.pages, alone[i].pages);
        EXPECT_EQ(printed.primitives, alone[i].primitives);
    }
    // The printer is back at its set-up.
    EXPECT_EQ(Printer::current().orientation(), Printer::Portrait);
    EXPECT_EQ(Printer::current().page(), 1);
    EXPECT_FALSE(Printer::current().documentBegun());
}

} // namespace

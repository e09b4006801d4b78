#include "roster/PrintoutFixture.h"
#include "support/PrintedLayout.h"
#include "support/windows/Controls.h"

#include "platform/printer/PrintFonts.h"
#include "roster/Parents.h"
#include "roster/Roster.h"
#include "roster/Squads.h"
#include "roster/windows/printLabels.h"
#include "roster/windows/teamlistDialog.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// A club of names and addresses as long as the database keeps them (30 to 49
// characters on a line) and seven-digit debts, all in Gold: enough
// for every roster printout to run over several pages.
class LongTextClub : public PrintoutFixture
{
public:
    static constexpr int FamilyCount = 130;

    LongTextClub()
    {
        settings("[Team]\r\nTeamName=Dolphins\r\n[Labels]\r\nType=5160\r\n");
        for (int i = 0; i < FamilyCount; ++i) {
            // Every text as long as its column takes.
            const qint32 family = addFamily({.lname1 = QString("Featherstonehaugh%1").arg(i, 3, 10, QChar('0')),
                                             .frname1 = "Maximiliana Josefina", .frname2 = "Bartholomew Augustus",
                                             .lname2 = "Cholmondeley-Wyatts", .phone = "(555) 555-0101 x12",
                                             .address = "12345 Longwater Meadows Blvd 1", .town = "Winnipesaukee Harbor",
                                             .state = "NH", .zip = "03894-123456"});
            const qint32 kid = addSwimmer(family, {.nickname = "Bartholomew Max", .lname = "Cholmondeley-Fox",
                                                   .sex = i % 2 ? "M" : "F", .birthday = {2015, 3, 4}, .initial = "Q"});
            post(kid, "-1234567.89");
        }
        families.setDB(db);
        families.openTable();
        squads.buildTable(db);
        roster.setprinters(*pages);
        roster.setParents(families);
        roster.setDB(db);
    }

    void printLabelsOfGold()
    {
        printLabels dialog;
        dialog.setDB(db);
        dialog.setBalances(balances);
        dialog.setSquads(squads);
        control<QAbstractButton>(dialog, "bySquad")->click();
        control<QListWidget>(dialog, "squadlist")->item(0)->setSelected(true);
        control<QAbstractButton>(dialog, "Printit")->click();
    }

    void printFamilyList() { families.printFamilies(true, *pages, balances); }

    void printSquadListOfGold()
    {
        teamlist dialog;
        dialog.setDB(db);
        dialog.setBalances(balances);
        dialog.setprinters(*pages);
        control<QAbstractButton>(dialog, "showBalance")->click();
        control<QListWidget>(dialog, "tlist")->item(0)->setSelected(true);
        control<QAbstractButton>(dialog, "Printit")->click();
    }

    Parents families;
    Squads squads;
    Roster roster;
};

// One printout of the club.
struct Printout
{
    const char *name;
    std::function<void(LongTextClub &)> print;
    // Texts every page carries.
    QStringList heads;
    // A value that ends a printed text whole (a balance, a date, a zip code).
    QString whole;
    // Right edges of labels that no text may run across.
    QList<double> rightEdges = {};
};

void PrintTo(const Printout &printout, std::ostream *out) { *out << printout.name; }

// Labels of 5160 stock are 2 5/8 inches wide.
constexpr double LabelWidth = 3780;

const Printout Printouts[] = {
    {"address labels", [](LongTextClub &t) { t.printLabelsOfGold(); }, {}, "($1234567.89)",
     {360 + LabelWidth, 4320 + LabelWidth, 8280 + LabelWidth}},
    {"entire roster", [](LongTextClub &t) { t.roster.print_roster(false); t.roster.closePrinter(); }, {"Dolphins"},
     "03-04-2015"},
    {"squad roster", [](LongTextClub &t) { t.roster.print_squad_roster(1); t.roster.closePrinter(); },
     {"Dolphins - Gold"}, "03894-123456"},
    {"attendance sheet", [](LongTextClub &t) { t.roster.print_attendance(1, QDate(2026, 1, 5)); t.roster.closePrinter(); },
     {"Gold - Attendance Sheet", "Mon"}, "Sun"},
    {"family list", [](LongTextClub &t) { t.printFamilyList(); },
     {"List of active families"}, "-$1234567.89"},
    {"squad list", [](LongTextClub &t) { t.printSquadListOfGold(); }, {"Gold"}, "-$1234567.89"},
};

class LongTextPrintouts : public LongTextClub, public ::testing::WithParamInterface<Printout>
{
};

} // namespace

TEST_P(LongTextPrintouts, NothingRunsPastItsColumnLabelOrEdgeAndLaterPagesCarryTheirHeads)
{
    const Printout &printout = GetParam();
    printout.print(*this);
    const PrintedLayout layout{.rightEdges = printout.rightEdges, .ruleGap = clsPrinters::CellGap};
    EXPECT_EQ(layout.faults(rec.record()), QStringList());
    EXPECT_GE(printedSheets(rec.record()), 2);
    for (const QString &head : printout.heads)
        EXPECT_EQ(pagesWithout(rec.record(), head), QList<int>()) << head.toStdString();
    const QStringList printed = texts();
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&](const QString &t) { return t.endsWith(printout.whole); }));
    // Wherever it prints, the value is whole: no text ends with its start alone.
    for (const QString &text : printed)
        for (qsizetype cut = 4; cut < printout.whole.size(); ++cut)
            EXPECT_FALSE(text.endsWith(printout.whole.left(cut))) << text.toStdString();
}

// A seven-digit balance on the left of a squad list's line ends well apart
// from the next swimmer's name: the two never read as one run of text.
class SquadListBalances : public LongTextClub
{
};

TEST_F(SquadListBalances, AWholeBalanceStandsApartFromTheNextName)
{
    printSquadListOfGold();
    const QList<PrintPrimitive> texts = rec->primitives(PrintPrimitive::Text);
    int checked = 0;
    for (const PrintPrimitive &balance : texts) {
        if (!balance.text.endsWith("-$1234567.89"))
            continue;
        const double end = balance.from.x() + PrintFonts::textWidth(balance.font, balance.text);
        for (const PrintPrimitive &next : texts) {
            if (next.page != balance.page || next.from.y() != balance.from.y() || next.from.x() <= balance.from.x() ||
                next.text.trimmed().isEmpty())
                continue;
            ++checked;
            // A tenth of an inch: the gap of two blanks, not one.
            EXPECT_GE(next.from.x() - end, 100.0) << balance.text.toStdString() << " | " << next.text.toStdString();
        }
    }
    EXPECT_GT(checked, 10);
}

// Parents' names too long for a label beside the balance give way to a
// shorter form: the family name is never what is cut off.
class LongNameLabels : public LongTextClub
{
};

TEST_F(LongNameLabels, ALabelTooNarrowForTheWholeNameKeepsTheFamilyNameAndTheBalance)
{
    printLabelsOfGold();
    const QRegularExpression familyName("Featherstonehaugh\\d{3}");
    int labels = 0;
    for (const QString &text : texts()) {
        if (!text.endsWith("   ($1234567.89)"))
            continue;
        ++labels;
        EXPECT_TRUE(familyName.match(text).hasMatch()) << text.toStdString();
    }
    EXPECT_EQ(labels, FamilyCount);
}

INSTANTIATE_TEST_SUITE_P(RosterPrintouts, LongTextPrintouts, ::testing::ValuesIn(Printouts));

#include "entries/EntryPrintClub.h"

#include "entries/EntrySheets.h"
#include "foundation/Setupdata.h"
#include "meets/clsEvents.h"
#include "relays/RelayEntries.h"
#include "support/PrintedLayout.h"

#include <functional>

namespace {

// The entry printouts of a club and meet with long names (49 characters),
// swimmers with the longest names the roster holds (31 characters), cut times and entry times of ten minutes or more, a group
// of thirteen events, and a block of five girls' relays whose teams name
// their swimmers.
class LongTextPrintoutsTest : public EntryPrintClub
{
protected:
    void SetUp() override
    {
        EntryPrintClub::SetUp();
        const Setupdata setup;
        setup.setTeamname("Greater Riverside Community Aquatics Foundation");
        setup.setTeamInitials("GRCAF");
        meet.setMeetname("Twenty-Fifth Annual Midsummer Long Course Classic");
        meet.setLocation("Northern Riverside Natatorium and Pool Complex");
        db.execute("UPDATE Meets SET MeetName = ? WHERE Meetkey = ?",
                   {"Thirty-Second Invitational Winter Yards Championship Meet", yardsMeet}); // a proof of time
        meet.getEvent(3)->setSlowCut(1, 1234.56f); // 12:34.56 over a 100
        addEvent("F", 11, 12, 500, 1, 1234.56f);    // 8
        for (qint16 stroke : {6, 7, 6, 7})            // 9 to 12: relays
            addEvent("F", 11, 12, 200, stroke);
        std::vector<EntryRow> rows = {{3, 110.5f, 1, yardsMeet}, {4, 2000, 2, longMeet}, {8, 1005.5f, 1, yardsMeet}};
        // More events of the group than a line holds (13 to 22).
        for (qint16 event = 13; event <= 22; ++event) {
            addEvent("F", 11, 12, 50, qint16(1 + event % 5));
            rows.push_back({event, 65});
        }
        for (int i = 0; i < 40; ++i)
            swimmers.push_back(enter(QString("Wilhelmina%1").arg(i, 4, 10, QChar('0')), "Featherstonhaugh", "F",
                                     {2012, 5, 1}, rows)
                                   .getKidKey());
        enter("Dan", "Bo", "M", {2012, 3, 1}, {{5, 90, 1, 0, true}}); // all scratched: no table of his
        relays.setDB(db);
        relays.setMeet(meet);
        relays.loadAgeGroups();
        for (int group = 1; group <= int(relays.ageGroups().size()); ++group)
            if (relays.fillAgeRelays(group).size() == 5)
                for (int event = 1; event <= 5; ++event) {
                    relays.setEvent(event);
                    relays.createRelays(2);
                    for (int team = 1; team <= 2; ++team)
                        for (qint16 leg = 1; leg <= 4; ++leg)
                            relays.getRelayEventEntry().getRelayEntry(team)->addEntry(
                                leg, swimmers[std::size_t(4 * (team - 1) + leg - 1)], 30, QString());
                }
        ASSERT_EQ(relays.count(), 5);
        entries.sheets().setRelays(&relays);
    }

    std::vector<qint32> swimmers;
    RelayEntries relays;
};

} // namespace

TEST_F(LongTextPrintoutsTest, NothingRunsPastItsPlaceAndHeadsOpenEveryPage)
{
    // Each page that holds a row (a text starting so) holds a head (a text
    // holding that), and the rows run on to that many pages at least.
    struct RowHead
    {
        QString row;
        QString head;
        int pages = 1;
    };
    struct Case
    {
        const char *name;
        std::function<void()> print;
        QList<RowHead> heads;
        QStringList notPrinted;
        // The labels' right edges: 5160 labels 2 5/8 inches wide, 5161 3 7/8.
        QList<double> labelEdges = {};
    };
    const RowHead swimmerRows{"Featherstonhaugh", " 11- 12 Girls", 2};
    const RowHead teamRows{"A. ", " 11- 12 200 ", 2};
    // Every page opens with the team and the meet; the long form's with the
    // squad and sex of the swimmers on it.
    const RowHead clubRows{"Featherstonhaugh", "Greater Riverside Community Aquatics Foundation - GRCAF", 2};
    const RowHead meetRows{"Featherstonhaugh", "Entries in Twenty-Fifth", 2};
    const RowHead longFormRows{"Featherstonhaugh", " Girls", 2};
    const Case cases[] = {
        {"sheets, ID numbers, proofs, relay names",
         [&] { entries.printEntry(*pages, true, false, true, false, true); },
         {swimmerRows, teamRows, clubRows, meetRows}, {" 11- 12 Boys"}},
        {"sheets, landscape, proofs but no ID row",
         [&] {
             entries.setLandscape();
             entries.printEntry(*pages, false, false, true, false, true);
             entries.setPortrait();
         },
         {swimmerRows, {"A. ", " 11- 12 200 "}}, {"Proofs of time"}},
        {"long form", [&] { entries.printLongForm(*pages, true, false, true, false, true); },
         // The long form's relay listing starts on a page of its own here.
         {{"A. ", " 11- 12 200 ", 1}, longFormRows, clubRows, meetRows}, {}},
        {"ID numbers", [&] { entries.sheets().printUSSNumberList(*pages); }, {}, {}},
        {"seed cards 5160", [&] { Setupdata().setLabelColumns(3); entries.printLabels(true); }, {}, {},
         {360 + 3780, 4320 + 3780, 8280 + 3780}},
        {"seed cards 5161", [&] { Setupdata().setLabelColumns(2); entries.printLabels(true); }, {}, {},
         {360 + 5580, 6120 + 5580}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        freshPrinter();
        entries.sheets().proofs().clear();
        c.print();
        const PrintedLayout layout{.rightEdges = c.labelEdges, .ruleGap = clsPrinters::CellGap};
        EXPECT_EQ(layout.faults(rec->record()), QStringList());
        for (const RowHead &pair : c.heads) {
            EXPECT_GE(pagesWith(rec->record(), pair.row).size(), pair.pages) << pair.row.toStdString();
            EXPECT_EQ(pagesWithout(rec->record(), pair.head, pair.row), QList<int>()) << pair.head.toStdString();
        }
        for (const QString &text : c.notPrinted)
            EXPECT_FALSE(rec->record().texts().contains(text)) << text.toStdString();
        EXPECT_GE(printedSheets(rec->record()), 1);
    }
}

#include "relays/RelayEntries.h"

#include "roster/PrintoutFixture.h"
#include "support/PrintedLayout.h"

// Relay teams of a meet with two girls' relays of 9-10, on the recording
// printer.
class RelayPrint : public PrintoutFixture
{
protected:
    RelayPrint()
    {
        meet.Addevent("F", 9, 10, 200, 6, 0, 0, false);
        meet.Addevent("F", 9, 10, 200, 7, 0, 0, false);
        meet.setMeetDate(QDate(2024, 7, 4));
        relays.setDB(db);
        relays.setMeet(meet);
        relays.loadAgeGroups();
        const qint32 family = addFamily({"Lee", "Pat"});
        ann = addSwimmer(family, {"Ann", "Lee", 1, "F", QDate(2014, 7, 5)});
        db.execute("UPDATE Kids SET IDNumber = 'ANNID' WHERE KidKey = ?", {ann});
        relays.fillAgeRelays(1);
        relays.setEvent(1);
        relays.createRelays(2);
        RelayEntry &a = *relays.getRelayEventEntry().getRelayEntry(1);
        for (qint16 leg = 1; leg <= 4; ++leg)
            a.addEntry(leg, leg == 1 ? ann : 900 + leg, 30, QString());
        relays.setEvent(2);
        relays.createRelays(1);
    }

    Meet meet;
    RelayEntries relays;
    qint32 ann = 0;
};

TEST_F(RelayPrint, TeamsPrintInColumnsWithTheirNamedSwimmersAndComputedTeamsGetProofs)
{
    relays.printEntry(*pages, meet.MeetDate(), true);
    relays.printProof(*pages);
    pages->endDoc();
    const QString ages = meet.getEvent(1)->AgeString();
    const QStringList printed = lines();
    ASSERT_GE(printed.size(), 8) << printed.join("\n").toStdString();
    EXPECT_EQ(printed[0], "");
    EXPECT_EQ(printed[1], " 1. " + ages + " 200 Free Relay| 2. " + ages + " 200 Medley Relay");
    EXPECT_EQ(printed[2], "A. 2:00.00");
    // Ann is nine on the meet day, a day before her birthday; swimmers not
    // in the roster print with no name and age 0.
    EXPECT_EQ(printed[3], "Ann Lee 9 ANNID");
    EXPECT_EQ(printed.mid(4, 3), QStringList({" 0 ", " 0 ", " 0 "}));
    EXPECT_EQ(printed[7], "A. NT");
    EXPECT_TRUE(printed.contains("B. NT"));
    // The cells of a row start on one line, each at its column; the next
    // row starts below the tallest cell.
    QMap<QString, double> heights; // of each text's lowest line
    for (const PrintPrimitive &p : rec->primitives(PrintPrimitive::Text))
        heights[p.text] = std::max(heights.value(p.text), p.from.y());
    EXPECT_EQ(heights["A. NT"], heights["A. 2:00.00"]);
    EXPECT_GT(heights["B. NT"], heights[" 0 "]);
    const qsizetype proofs = printed.indexOf("Proofs of computed relays");
    ASSERT_GT(proofs, 0);
    ASSERT_GE(printed.size(), proofs + 4);
    EXPECT_EQ(printed[proofs + 2], " 1 " + meet.eventName(1) + " A 2:00.00");
    EXPECT_EQ(printed[proofs + 3], "Ann Lee 30.00;   30.00;   30.00;   30.00;  ");
}

TEST_F(RelayPrint, AListingThatRunsOnToANewPageKeepsEachLineAtItsTabUnderItsHeads)
{
    // The listing starts lower and lower on the page until the page ends
    // among its lines (in the page font, the font after a break).
    for (int linesLeft = 12; linesLeft >= 1; --linesLeft) {
        SCOPED_TRACE(linesLeft);
        RecordingPrinter printer;
        clsPrinters sheets;
        sheets.setPageFont();
        sheets.lPrintcr("Entries");
        sheets.Tabbit(35);
        const double secondColumn = sheets.X();
        sheets.setY(sheets.height() - linesLeft * sheets.textHeight("X"));
        relays.printEntry(sheets, meet.MeetDate(), true);
        sheets.endDoc();
        QList<PrintPrimitive> secondColumnTeams;
        QList<PrintPrimitive> firstColumnTeams;
        QList<int> titlePages;
        // A team's line and its four swimmers go on one page.
        QList<int> teamAPages;
        for (const PrintPrimitive &p : printer->primitives(PrintPrimitive::Text)) {
            if (p.text.startsWith(" 1. "))
                titlePages << p.page;
            if (p.text == "A. 2:00.00")
                firstColumnTeams << p;
            if (p.text == "A. 2:00.00" || p.text == "Ann Lee 9 ANNID") {
                ASSERT_EQ(p.from.x(), 720) << p.text.toStdString();
            }
            if (p.text == "A. 2:00.00" || p.text == "Ann Lee 9 ANNID" || p.text == " 0 ")
                teamAPages << p.page;
            if (p.text == "A. NT")
                secondColumnTeams << p;
        }
        ASSERT_EQ(teamAPages.size(), 5);
        EXPECT_EQ(teamAPages.count(teamAPages.first()), 5) << teamAPages.first() << " " << teamAPages.last();
        ASSERT_EQ(secondColumnTeams.size(), 1);
        ASSERT_NEAR(secondColumnTeams.first().from.x(), secondColumn, 1) << "page " << secondColumnTeams.first().page;
        // The event titles stay with their first teams, and the teams of a
        // row stand side by side.
        // Every page a team goes on opens with the event titles.
        for (const PrintPrimitive &p : printer->primitives(PrintPrimitive::Text))
            if (p.text.startsWith("A. ") || p.text.startsWith("B. ")) {
                ASSERT_TRUE(titlePages.contains(p.page)) << p.text.toStdString() << " on page " << p.page;
            }
        EXPECT_EQ(titlePages.first(), teamAPages.first());
        ASSERT_EQ(firstColumnTeams.size(), 1);
        EXPECT_EQ(secondColumnTeams.first().page, firstColumnTeams.first().page);
        EXPECT_NEAR(secondColumnTeams.first().from.y(), firstColumnTeams.first().from.y(), 1);
    }
}

// Legs of long names beside 16-character ID numbers: each name keeps its line
// whole where the column holds it, the age and ID go below, and two legs of
// one first name are told apart.
TEST_F(RelayPrint, LongLegNamesStayWholeBesideLongIdNumbers)
{
    const qint32 family = addFamily({"Featherstonehaugh", "Pat"});
    const qint32 first = addSwimmer(family, {"Alexandrina", "Cholmondeley-Fox", 1, "F", QDate(2014, 1, 5)});
    const qint32 second = addSwimmer(family, {"Alexandrine", "Cholmondeley-Fox", 1, "F", QDate(2014, 1, 5)});
    db.execute("UPDATE Kids SET IDNumber = '010514ALEFEATHE1' WHERE KidKey = ?", {first});
    db.execute("UPDATE Kids SET IDNumber = '010514ALEFEATHE2' WHERE KidKey = ?", {second});
    relays.setEvent(2);
    RelayEntry &team = *relays.getRelayEventEntry().getRelayEntry(1);
    team.addEntry(1, first, 30, QString());
    team.addEntry(2, second, 30, QString());
    relays.printEntry(*pages, meet.MeetDate(), true);
    pages->endDoc();
    const QStringList printed = rec->texts();
    EXPECT_TRUE(printed.contains("Alexandrina Cholmondeley-Fox")) << printed.join("|").toStdString();
    EXPECT_TRUE(printed.contains("Alexandrine Cholmondeley-Fox"));
    EXPECT_TRUE(printed.contains("   10 010514ALEFEATHE1")) << printed.join("|").toStdString();
    EXPECT_TRUE(printed.contains("   10 010514ALEFEATHE2"));
    EXPECT_EQ(PrintedLayout().faults(rec.record()), QStringList());
}

// A swimmer without a birthday (none, or the 1-1-1900 an import stores) is
// listed with no age, never as 0 or 124.
TEST_F(RelayPrint, SwimmersWithoutABirthdayAreListedWithoutAnAge)
{
    const qint32 family = addFamily({"Vale", "Sam"});
    const qint32 zed = addSwimmer(family, {"Zed", "Vale", 1, "F", QDate(1900, 1, 1)});
    const qint32 nia = addSwimmer(family, {"Nia", "Vale", 1, "F", QDate()});
    db.execute("UPDATE Kids SET IDNumber = 'ZEDID' WHERE KidKey = ?", {zed});
    db.execute("UPDATE Kids SET IDNumber = 'NIAID' WHERE KidKey = ?", {nia});
    relays.setEvent(1);
    RelayEntry &a = *relays.getRelayEventEntry().getRelayEntry(1);
    a.addEntry(2, zed, 30, QString());
    a.addEntry(3, nia, 30, QString());
    relays.printEntry(*pages, meet.MeetDate(), true);
    pages->endDoc();
    const QStringList printed = lines();
    ASSERT_GE(printed.size(), 6) << printed.join("\n").toStdString();
    EXPECT_EQ(printed.mid(3, 3), QStringList({"Ann Lee 9 ANNID", "Zed Vale ZEDID", "Nia Vale NIAID"}))
        << printed.join("\n").toStdString();
}

/*
 * Checks that relay teams reach the printed entry sheets, the HTML entry page and the long form,
 * and that they are charged in the fee summary. The fixture adds a boys' 200 free relay beside the
 * girls' one, then builds teams for each age group that has exactly two relay events: two teams
 * for the first and one for the second. It saves them to relays.ini and reads them back into the
 * RelayEntries object the sheets are given. The club is entered only after the sheets hold these
 * teams, so each printing test sees them.
 */
#include "entries/EntryPrintClub.h"

#include "entries/EntrySheets.h"
#include "relays/RelayEntries.h"

#include <QFile>

namespace {

// The small meet of the entry sheets with a boys' relay beside the girls'
// one: two girls' teams and one boys' team saved in relays.ini, read back
// as the print dialog does.
class RelaySheetsTest : public EntryPrintClub
{
protected:
    void SetUp() override
    {
        EntryPrintClub::SetUp();
        addEvent("M", 11, 12, 200, 6); // 8
        // A separate RelayEntries builds and saves the teams, so the one the sheets read is filled
        // only by loading the file.
        RelayEntries made;
        made.setMeet(meet);
        made.loadAgeGroups();
        // Age groups are numbered from 1. Only the group with both the girls' event 6 and the
        // boys' event 8 has two relays; setEvent(1) and setEvent(2) pick them in that group's
        // order.
        for (int group = 1; group <= int(made.ageGroups().size()); ++group)
            if (made.fillAgeRelays(group).size() == 2) {
                made.setEvent(1);
                made.createRelays(2);
                made.setEvent(2);
                made.createRelays(1);
            }
        // Two relay events hold teams: three teams in all, A and B for the girls and A for the
        // boys.
        ASSERT_EQ(made.count(), 2);
        ASSERT_TRUE(made.saveRelays(meetFolder + "relays.ini"));
        relays.setDB(db);
        relays.loadRelays(meet, meetFolder + "relays.ini");
        entries.sheets().setRelays(&relays);
        enterClub();
    }

    RelayEntries relays;
};

} // namespace

TEST_F(RelaySheetsTest, SheetsListTheTeamsBeforeTheRelayOnlySwimmersAndChargeThem)
{
    // None of the teams has a time, so each is listed as NT.
    ASSERT_TRUE(entries.printEntry(*pages, false, false, false, false, true));
    const QStringList all = lines();
    const QString ages = meet.getEvent(6)->AgeString();
    const qsizetype girls = all.indexOf(" 6. " + ages + " 200 Free Relay");
    const qsizetype boys = all.indexOf(" 8. " + ages + " 200 Free Relay");
    ASSERT_GT(girls, all.indexOf("Ann Lee| 12| 65.00|")) << all.join("\n").toStdString();
    // Between the girls' two teams the sheet keeps a blank line.
    EXPECT_EQ(all.mid(girls + 1, 3), QStringList({"A. NT", "", "B. NT"}));
    ASSERT_GT(boys, girls);
    EXPECT_EQ(all[boys + 1], "A. NT");
    EXPECT_GT(all.indexOf("Relay Only Swimmers"), boys);
    const qsizetype fees = all.indexOf("Women's Relays| 2|$20.00");
    ASSERT_GT(fees, 0);
    // Each team is charged $10, so two girls' teams make $20.00. The single relay-only swimmer
    // adds $2.00.
    EXPECT_EQ(all.mid(fees, 4), QStringList({"Women's Relays| 2|$20.00", "Men's Relays| 1|$10.00",
                                             "Relay only swimmers| 1|$2.00", "Total Fees|$48.00"}));
}

TEST_F(RelaySheetsTest, WebPageAndLongFormListTheTeamsToo)
{
    QString error;
    ASSERT_TRUE(entries.sheets().setHtml("DOLEntries.htm", &error)) << error.toStdString();
    ASSERT_TRUE(entries.printEntry(*pages, false, false, false, false, true));
    QFile file(meetFolder + "DOLEntries.htm");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const qsizetype teams = page.indexOf("<h3>Relay Entries</h3>");
    ASSERT_GT(teams, page.indexOf("<td>65.00</td>"));
    // The web page lists the teams in one table under their own heading, after the individual
    // entries.
    EXPECT_GT(page.indexOf("<tr><td>A. NT</td></tr><tr><td>B. NT</td></tr></table>", teams), teams) << page.toStdString();
    EXPECT_GT(page.indexOf("<h2>Relay Only Swimmers</h2>"), teams);
    EXPECT_TRUE(page.contains("<tr><td>Women's Relays</td><td>-</td><td> 2</td><td>-</td><td>-</td><td>$20.00</td></tr>"));

    // The long form on paper: the teams after the squads, charged the same.
    freshPrinter();
    // Once setHtml has been used, setPrintmode turns the sheets back to paper for the long form.
    entries.sheets().setPrintmode();
    ASSERT_TRUE(entries.printLongForm(*pages, false, false, false, false, true));
    const QStringList all = lines();
    // The boys' relay comes after the squad listing on the long form.
    EXPECT_GT(all.indexOf(" 8. " + meet.getEvent(8)->AgeString() + " 200 Free Relay"), all.indexOf("Silver Boys"));
    EXPECT_TRUE(all.contains("Men's Relays| 1|$10.00"));
}

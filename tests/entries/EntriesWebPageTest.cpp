#include "EntryPrintClub.h"

#include "entries/EntriesWebPage.h"
#include "entries/EntrySheets.h"
#include "foundation/Setupdata.h"
#include "support/SetupdataTestAccess.h"

#include <QDir>
#include <QFile>

namespace {

class EntriesWebPageTest : public EntryPrintClub
{
protected:
    QString writePage(bool idNumbers, bool timesOmitted, bool proofs)
    {
        QString error;
        EXPECT_TRUE(entries.sheets().setHtml("DOLEntries.htm", &error)) << error.toStdString();
        EXPECT_TRUE(entries.printEntry(*pages, idNumbers, timesOmitted, proofs, true, false));
        QFile page(meetFolder + "DOLEntries.htm");
        EXPECT_TRUE(page.open(QIODevice::ReadOnly));
        return QString::fromUtf8(page.readAll());
    }
};

} // namespace

TEST_F(EntriesWebPageTest, WritesTheSheetsAsMarkUp)
{
    enterClub();
    const QString page = writePage(false, false, false);
    EXPECT_EQ(page,
              "<center>\n<h1>Dolphins - DOL</h1>\n<h2>1 Pool Rd, Box 4</h2>\n"
              "Avon, CT 06001<br><b>swim@example.org<br>\n"
              "Entries in Summer Open 07-04-2024 Town Pool<br></center>\n"
              "Gold Silver<br>Contact: </b>Pat Coach -555-0100\n"
              "<center><h3> 10&amp;U Girls</h3></center>\n"
              "<table border>\n<tr><td>-</td><td>-</td><td> 1<br> 50<br>Free<br>40.00<br></td></tr>\n"
              "<tr><td>Bea Adams</td><td> 10</td><td>35.00</td></tr>\n"
              "<tr><td>Eve Cole</td><td> 9</td><td>38.20</td></tr>\n"
              "</table>\n"
              "<center><h3> 11- 12 Girls</h3></center>\n"
              "<table border>\n<tr><td>-</td><td>-</td><td> 3<br> 100<br>Back<br></td><td> 4<br> 1650<br>Free<br></td></tr>\n"
              "<tr><td>Ann Lee</td><td> 12</td><td>1:10.50</td><td>20:00.00</td></tr>\n"
              "</table>\n"
              "<center><h3> 11- 12 Boys</h3></center>\n"
              "<table border>\n<tr><td>-</td><td>-</td><td> 5<br> 100<br>Breast<br></td></tr>\n"
              "<tr><td>Cal Zed</td><td> 12</td><td>-</td></tr>\n"
              "</table>\n"
              "<center><h3> Senior  Swimmers</h3></center>\n"
              "<table border>\n<tr><td>-</td><td>-</td><td> 7<br> 100<br>IM<br></td></tr>\n"
              "<tr><td>Ann Lee</td><td> 12</td><td>65.00</td></tr>\n"
              "</table>\n"
              "<h2>Relay Only Swimmers</h2>\n<table border>\n<tr><td>IDCAL</td><td>Cal Zed</td></tr>\n</table>\n"
              "<h2>Total Swims and Fees</h2>\n<table border>\n"
              "<tr><td>-</td><td>Distance evts</td><td>Swmrs</td><td>Events</td><td>Swmr fees</td><td><b>Total fees</b></td></tr>\n"
              "<tr><td> 10&amp;U Girls</td><td> 0</td><td> 2</td><td> 2</td><td>$4.00</td><td>$3.00</td></tr>\n"
              "<tr><td> 11- 12 Girls</td><td> 1</td><td> 1</td><td> 2</td><td>$2.00</td><td>$7.00</td></tr>\n"
              "<tr><td>Women's Relays</td><td>-</td><td> 0</td><td>-</td><td>-</td><td>$.00</td></tr>\n"
              "<tr><td>Men's Relays</td><td>-</td><td> 0</td><td>-</td><td>-</td><td>$.00</td></tr>\n"
              "<tr><td>Relay only swimmers</td><td>-</td><td> 1</td><td>-</td><td>-</td><td>$2.00</td></tr>\n"
              "<tr><td>Total Fees</td><td>-</td><td>-</td><td>-</td><td>-</td><td>$18.00</td></tr>\n"
              "</table>\n</html>\n");
    // Nothing went to the printer, and the list is back to needing a page.
    EXPECT_TRUE(rec->record().primitives(PrintPrimitive::Text).isEmpty());
    EXPECT_FALSE(entries.printEntry(*pages, false, false, false, false, false));
}

TEST_F(EntriesWebPageTest, AClubWithoutAddressWritesNoLineOfCommas)
{
    const Setupdata setup;
    for (const auto &clear : {&Setupdata::setAddress1, &Setupdata::setAddress2, &Setupdata::setTeamTown,
                              &Setupdata::setTeamState, &Setupdata::setTeamZip})
        (setup.*clear)(QString());
    const QString page = writePage(false, false, false);
    EXPECT_TRUE(page.startsWith("<center>\n<h1>Dolphins - DOL</h1>\n<b>swim@example.org<br>\n")) << page.toStdString();
}

TEST_F(EntriesWebPageTest, IdNumbersProofsScratchesAndEscapedTexts)
{
    Setupdata().setTeamname("Fish & <Chips>");
    enter("Zoë", "O'Neil", "F", {2014, 5, 1}, {{1, 35, 1, yardsMeet}, {1, 36, 1, longMeet, true}});
    entries.setPMessage("Pay by <Friday>");
    const QString page = writePage(false, true, true);
    EXPECT_TRUE(page.contains("<h1>Fish &amp; &lt;Chips&gt; - DOL</h1>")) << page.toStdString();
    EXPECT_TRUE(page.contains("<hl>Pay by &lt;Friday&gt;<hl>"));
    // Times stay with "times omitted"; a scratched entry is a dash.
    EXPECT_TRUE(page.contains(QString("<tr><td>Zo&#235; O'Neil<br>IDZO&#203;</td><td> 10</td><td>35.00<br> #%1</td>"
                                      "<td>-</td></tr>").arg(yardsMeet)))
        << page.toStdString();
    EXPECT_FALSE(page.contains("Proofs of time"));
    EXPECT_EQ(entries.sheets().proofs().keys(), std::vector<qint32>{yardsMeet});
}

// One reference per character: an emoji is not two halves.
TEST(EntriesWebPageEscaped, OneReferencePerCharacter)
{
    EXPECT_EQ(EntriesWebPage::escaped(QString::fromUtf8("Zo\u00eb \U0001F600 & <\u4e2d>")),
              "Zo&#235; &#128512; &amp; &lt;&#20013;&gt;");
}

TEST_F(EntriesWebPageTest, AFolderThatCannotBeWrittenIsSaid)
{
    SetupdataTestAccess::setMeetFile(Setupdata(), folders.path("no such folder/Summer.vs6"));
    QString error;
    EXPECT_FALSE(entries.sheets().setHtml("DOLEntries.htm", &error));
    EXPECT_TRUE(error.startsWith("The web page " + folders.path("no such folder/DOLEntries.htm") +
                                 " could not be written"))
        << error.toStdString();
    EXPECT_FALSE(entries.sheets().isWebPage());
}

TEST_F(EntriesWebPageTest, ThePageTakesItsNameOnlyWhenWhole)
{
    enterClub();
    const QString path = meetFolder + "DOLEntries.htm";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("last week's page");
    old.close();
    QString error;
    ASSERT_TRUE(entries.sheets().setHtml("DOLEntries.htm", &error)) << error.toStdString();
    // Until the page is written whole, the old one stays as it was.
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    EXPECT_EQ(before.readAll(), "last week's page");
    EXPECT_TRUE(entries.printEntry(*pages, false, false, false, true, false));
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_TRUE(after.readAll().startsWith("<center>"));
    EXPECT_EQ(QDir(meetFolder).entryList(QDir::Files).filter("DOLEntries").size(), 1);
}

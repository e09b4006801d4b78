#include "ResultsFixture.h"

#include "interchange/UssNumbersImport.h"

namespace {

class UssNumbersImportTest : public ResultsFixture
{
protected:
    static SdifRecord swimOf(const QString &name, const QString &initials, const QString &birth)
    {
        SwimLine swim;
        swim.name = name;
        swim.initials = initials;
        swim.birth = birth;
        return d0(swim);
    }
    ImportReport import(const std::vector<SdifRecord> &records)
    {
        return UssNumbersImport::importFile(db, writeLines(QStringLiteral("ids.sd3"), records));
    }
    QStringList ids() { return rows(QStringLiteral("SELECT Lname, IDNumber FROM Kids ORDER BY KidKey")); }
};

TEST_F(UssNumbersImportTest, EachMatchedSwimmerGetsTheIdOfItsOwnRecord)
{
    addSwimmer("Jones", "Mary", "MKJ", QDate(2010, 3, 15), "OLDID");
    addSwimmer("Brown", "Tom", "TAB", QDate(2011, 1, 2));
    addSwimmer("Other", "Ann", "AXO", QDate(2009, 5, 5), "KEEP");
    const std::vector<SdifRecord> file{a0(),
                                       swimOf("Jones, Mary K", "MKJ", "031510"),
                                       swimOf("Jones, Mary K", "MKJ", "031510"),
                                       d3("031510MARKJONE"),
                                       swimOf("Brown, Tom", "TAB", "010211"),
                                       d3("010211TOMB"),
                                       // Unmatched, nameless and blank-ID swimmers change nothing.
                                       swimOf("Nobody, Ned", "NXN", "010100"),
                                       d3("XXXXXXXXXXXXXX"),
                                       swimOf("No comma", "AXO", "050509"),
                                       d3("YYYYYYYYYYYYYY"),
                                       swimOf("Other, Ann", "AXO", "050509"),
                                       d3(""),
                                       record("F0", {{3, "relay"}}),
                                       z0()};
    ImportReport report = import(file);
    ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
    EXPECT_EQ(report.idNumbers, 2);
    const QStringList expected{"Jones|031510MARKJONE", "Brown|010211TOMB", "Other|KEEP"};
    EXPECT_EQ(ids(), expected);
    // The same file again leaves the same IDs.
    report = import(file);
    EXPECT_EQ(ids(), expected);
}

TEST_F(UssNumbersImportTest, FilesWithoutSwimmersOrDamagedChangeNothing)
{
    addSwimmer("Jones", "Mary", "MKJ", QDate(2010, 3, 15), "OLDID");
    EXPECT_EQ(import({a0(), d3("031510MARKJONE"), z0()}).idNumbers, 0);
    EXPECT_EQ(ids(), QStringList({"Jones|OLDID"}));

    const ImportReport report = import({record("B1", {{3, "1"}}), swimOf("Jones, Mary", "MKJ", "031510"), d3("NEWID")});
    EXPECT_FALSE(report.stored);
    ASSERT_FALSE(report.problems.isEmpty());
    EXPECT_TRUE(report.problems[0].contains(QStringLiteral("ids.sd3")));
    EXPECT_EQ(ids(), QStringList({"Jones|OLDID"}));
}

} // namespace

#include "ResultsFixture.h"

#include "TextFileShapes.h"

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

// Each shape of file stores the IDs of the swimmers it means, and names
// every swimmer whose ID it does not store: one of another club who only
// shares a stored swimmer's name (another birth date), one it matches nobody.
TEST_F(UssNumbersImportTest, EveryShapeOfFileStoresTheMatchesAndNamesTheRest)
{
    const QByteArray file = utf8Lines({a0(), swimOf("Brügger, Ann", "AXB", "020212"), d3("020212ANNXBRUG"),
                                     swimOf("Jones, Mary", "MXJ", "071113"), d3("071113MARXJONE"),
                                     swimOf("Nobody, Ned", "NXN", "010100"), d3("010100NEDXNOBO"), z0()});
    struct Case
    {
        const char *label;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"CR LF", shaped(file, TextFileShape::CrLf)},
        {"byte-order mark", shaped(file, TextFileShape::Bom)},
        {"CR only", shaped(file, TextFileShape::CrOnly)},
        {"LF only", shaped(file, TextFileShape::LfOnly)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        db.execute("DELETE FROM Kids");
        addSwimmer("Brügger", "Ann", "AXB", QDate(2012, 2, 2));
        addSwimmer("Jones", "Mary", "MKJ", QDate(2010, 3, 15), "OLDID");
        const QString path = folders.path(QStringLiteral("ids.sd3"));
        writeFile(path, c.bytes);
        const ImportReport report = UssNumbersImport::importFile(db, path);
        ASSERT_TRUE(report.stored) << report.problems.join('\n').toStdString();
        EXPECT_EQ(report.idNumbers, 1);
        EXPECT_EQ(ids(), QStringList({"Brügger|020212ANNXBRUG", "Jones|OLDID"}));
        EXPECT_EQ(report.problems,
                  QStringList({"ID numbers of ids.sd3 that were not stored (2): line 5: Jones, Mary, born 07-11-2013, has "
                               "only the name of the club's swimmer born 03-15-2010; line 7: Nobody, Ned is none of the "
                               "club's swimmers."}));
    }
}

} // namespace

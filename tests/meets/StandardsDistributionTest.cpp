/*
 * Checks that StandardsDistribution sorts a club's swims by the time-standard class each one
 * reaches and counts them. The fixture builds a standards file and a ClubSwims database in the
 * scratch folder. compute() reads the database against a TimeStandards object and can report
 * progress through a callback. lines() then gives one "name\t count" line per class, followed by a
 * line with a blank name for swims slower than every class, and save() writes those lines with
 * CRLF endings.
 */
#include "ClubSwims.h"
#include "StandardsFixture.h"

#include "meets/StandardsDistribution.h"

namespace {

class StandardsDistributionTest : public StandardsFixture
{
protected:
    // Class key 1 is "A" and key 2 is "B", in the order the names are given; each setCut narrows
    // to maxage 12, course 1, stroke 1, distance 50.
    StandardsDistributionTest()
    {
        // Girls 11-12, 50 free yards: A 30.00, B 35.00.
        path = create("TimesDist.mdb", {{"A", "B"}, {group(11, 12)}, {1}, {"F"}});
        setCut(path, 1, "F", 12, 1, 1, 50, 30.00f);
        setCut(path, 2, "F", 12, 1, 1, 50, 35.00f);
        standards.setFile(path);
    }

    QString path;
    TimeStandards standards;
    // The base class's folders exists before this initializer runs, so the club database lands in
    // the same scratch folder as the standards file.
    ClubSwims club{folders.path("club.mdb")};
};

} // namespace

TEST_F(StandardsDistributionTest, CountsEachSwimUnderTheClassItReaches)
{
    const qint32 meet = club.addMeet({2024, 6, 15});
    const qint32 ann = club.addSwimmer("Ann", "F", {2012, 6, 14}); // 12 the day before the meet
    club.addSwim(ann, meet, 1, 50, 30.00f, 1);    // A, exactly at the cut
    club.addSwim(ann, meet, 1, 50, 30.01f, 1);    // B
    club.addSwim(ann, meet, 1, 50, 40.00f, 1);    // slower than every class
    club.addSwim(ann, meet, 1, 50, 29.00f, 2);    // no LCM standards
    club.addSwim(ann, meet, 1, 25, 29.00f, 1);    // no 25 standards
    club.addSwim(ann, meet, 1, 50, 0, 1);         // not a valid swim
    club.addSwim(ann, meet, 1, 50, 10000, 1);     // NT
    club.addSwim(ann, meet, 1, 50, 33.00f, 1, 7); // a split counts like a swim
    const qint32 bea = club.addSwimmer("Bea", "F", {2012, 6, 15}); // turns 12 on the meet day: 11
    club.addSwim(bea, meet, 1, 50, 29.00f, 1);
    const qint32 old = club.addSwimmer("Cat", "F", {2011, 1, 1}); // 13: no standards
    club.addSwim(old, meet, 1, 50, 29.00f, 1);
    club.addSwimmer("Dee", "F", {});                                 // no birth date, no swims
    const qint32 noBirthday = club.addSwimmer("Eve", "F", {});
    club.addSwim(noBirthday, meet, 1, 50, 29.00f, 1);
    club.addSwimmer("Fay", "F", {2012, 1, 1});                       // no swims
    const qint32 placeholder = club.addSwimmer("Gus", "F", {1900, 1, 1}); // an import's "no birthday": not 24
    club.addSwim(placeholder, meet, 1, 50, 29.00f, 1);

    StandardsDistribution distribution;
    QStringList names;
    std::vector<int> done;
    // Each of the seven swimmers is reported twice: first with a name, then with an empty name and
    // a running count. That is why done must read 1 to 7 and total is always 7.
    const auto progress = [&](const QString &name, int n, int total) {
        EXPECT_EQ(total, 7);
        if (!name.isEmpty())
            names << name;
        else
            done.push_back(n);
    };
    distribution.compute(club.db, standards, progress);
    // A = Ann 30.00 and Bea 29.00; B = Ann 30.01 and her 33.00 split; blank = Ann 40.00. The LCM
    // swim, the 25, the 0, the NT, Cat's swim and the birthday-less swims reach no line.
    EXPECT_EQ(distribution.lines(standards), QStringList({"A\t 2", "B\t 2", " \t 1"}));
    EXPECT_EQ(distribution.count(0), 3);
    EXPECT_EQ(names, QStringList({"Ann Fish", "Bea Fish", "Cat Fish", "Dee Fish", "Eve Fish", "Fay Fish", "Gus Fish"}));
    EXPECT_EQ(done, std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
    // The swimmers whose swims went uncounted for want of a birthday are named.
    EXPECT_EQ(distribution.noBirthdayText(), "No birthday is stored for Eve Fish, Gus Fish: their swims are not counted "
                                             "until the swimmer's birthday is entered.");
    // Again: the same counts, not doubled.
    distribution.compute(club.db, standards);
    EXPECT_EQ(distribution.lines(standards), QStringList({"A\t 2", "B\t 2", " \t 1"}));

    // An empty returned string means the save succeeded.
    ASSERT_EQ(StandardsDistribution::save(folders.path("TimesDist.txt"), distribution.lines(standards)), "");
    EXPECT_EQ(readFile(folders.path("TimesDist.txt")), "A\t 2\r\nB\t 2\r\n \t 1\r\n");
}

TEST_F(StandardsDistributionTest, AnEmptyRosterGivesZeroLines)
{
    StandardsDistribution distribution;
    distribution.compute(club.db, standards);
    EXPECT_EQ(distribution.lines(standards), QStringList({"A\t 0", "B\t 0", " \t 0"}));
}

// Thirty classes check that the count storage is not capped at a fixed size; the wide file gets 30
// class lines plus the blank line.
TEST_F(StandardsDistributionTest, ManyClassesAndKeysBeyondTheOldTable)
{
    QStringList classes;
    for (int i = 1; i <= 30; ++i)
        classes << QString("C%1").arg(i);
    const QString many = create("TimesMany.mdb", {classes, {group(11, 12)}, {1}, {"F"}});
    {
        Database db;
        db.open(many);
        // Class k gets the cut 20 + k, so C29 is 49 and C30 is 50. The swim of 49.5 reaches C30
        // only, and 59 misses all thirty classes.
        db.execute("UPDATE Times SET Time = 20 + ClassKey WHERE Distance = 50 AND StrokeKey = 1");
    }
    TimeStandards wide;
    wide.setFile(many);
    const qint32 meet = club.addMeet({2024, 6, 15});
    const qint32 ann = club.addSwimmer("Ann", "F", {2012, 1, 1});
    club.addSwim(ann, meet, 1, 50, 49.5f, 1); // C30
    club.addSwim(ann, meet, 1, 50, 59.0f, 1); // slower than all: key 31
    StandardsDistribution distribution;
    distribution.compute(club.db, wide);
    const QStringList lines = distribution.lines(wide);
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines.at(29), "C30\t 1");
    EXPECT_EQ(lines.at(30), " \t 1");
}

// The age is the one held on the day before the meet. A birth on Feb 29 turns a year older only
// once Feb 28 has passed. Both 1900-01-01 and a null date give no age.
TEST(StandardsDistributionAge, AgeTheDayBeforeTheMeet)
{
    struct Case { QDate birth; QDate meet; std::optional<qint16> age; };
    for (const Case &c : {Case{{2010, 3, 1}, {2020, 2, 20}, 9}, Case{{2010, 3, 1}, {2020, 3, 5}, 10},
                          Case{{2000, 2, 29}, {2010, 3, 10}, 10}, Case{{2000, 2, 29}, {2010, 2, 1}, 9},
                          Case{{1900, 1, 1}, {2024, 6, 15}, std::nullopt}, Case{{}, {2024, 6, 15}, std::nullopt}})
        EXPECT_EQ(StandardsDistribution::ageAt(c.birth, c.meet), c.age) << c.birth.toString().toStdString();
}

#include "roster/PrintoutFixture.h"

#include "registration/RegUss.h"

class RegUssTest : public PrintoutFixture
{
protected:
    RegUssTest()
    {
        Setupdata s;
        s.setLSC("NE");
        s.setTeamInitials("DOLP");
        s.setCountrycode("USA");
        const qint32 family = addFamily({.lname1 = "Lopez", .frname1 = "Maria", .phone = "(860) 555-1234"});
        abc = addSwimmer(family, {.nickname = "Bea", .lname = "Alvarez", .birthday = QDate(1990, 3, 7), .initial = "C"});
        two = addSwimmer(family, {.nickname = "Ben", .lname = "Lopez", .squad = 3, .birthday = QDate(2014, 11, 2)});
        gone = addSwimmer(family, {.nickname = "Cal", .lname = "Lopez", .active = false});
        db.execute("UPDATE Kids SET All_Initials = 'ABC', Citizen = 'CAN', Regdate = ? WHERE KidKey = ?",
                   {QDate(2025, 10, 1), abc});
        db.execute("UPDATE Kids SET Citizen = 'US' WHERE KidKey = ?", {two});
    }

    QByteArray create()
    {
        Setupdata settings;
        RegUss regUss(settings, *pages);
        regUss.setDB(db);
        const QString path = folders.path("regfile.sdi");
        EXPECT_EQ(regUss.createFile(path, RegUss::proposedYear(QDate(2023, 9, 1)), QDate(2026, 12, 14)), "");
        counts = regUss.counts();
        return readFile(path);
    }

    qint32 abc = 0, two = 0, gone = 0;
    RegistrationRecords::Counts counts;
};

TEST_F(RegUssTest, WritesEverySwimmerWithBuiltIdsAndNoSurveyRecord)
{
    const QByteArray file = create();
    // A0, C1, D1 and D2 for each of three swimmers, Z0.
    ASSERT_EQ(file.size(), 9 * 162);
    const QByteArray a0 = file.left(160);
    EXPECT_EQ(a0.mid(2, 11), "         01");
    EXPECT_EQ(a0.mid(43, 30), "KVR Valin 6.0 Pro   5.50      ");

    const struct { int record; const char *id, *citizen, *status; } swimmers[] = {
        {2, "NE4ABC030790", "CAN", "R"}, {4, "NE4LB110214 ", "USA", "N"}, {6, "NE4LC       ", "USA", "D"}};
    for (const auto &s : swimmers) {
        const QByteArray d1 = file.mid(s.record * 162, 160);
        EXPECT_EQ(d1.left(2), "D1");
        EXPECT_EQ(d1.mid(47, 12), s.id) << s.id;
        EXPECT_EQ(d1.mid(60, 3), s.citizen) << s.id;
        EXPECT_EQ(d1.mid(124, 12), "860 555-1234") << s.id;
        EXPECT_EQ(d1.mid(136, 12), QByteArray(12, ' ')) << s.id;
        EXPECT_EQ(d1.mid(156, 1), s.status) << s.id;
        EXPECT_EQ(file.mid((s.record + 1) * 162, 2), "D2");
        EXPECT_EQ(file.mid((s.record + 1) * 162 + 154, 2), "NN");
    }
    const QByteArray z0 = file.mid(8 * 162, 160);
    EXPECT_EQ(z0.mid(57, 12), " 3     3    ");
    EXPECT_EQ(z0.mid(91, 12), "1  1     1  ");

    // The inactive swimmer is counted but not listed; everyone is stamped.
    EXPECT_EQ(counts.deletedCount, 1);
    EXPECT_FALSE(lines().join("\n").contains("Cal"));
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Kids WHERE Regdate = ?", {QDate(2026, 12, 14)}).toInt(), 3);
}

TEST(RegUssYear, NextYearFromSeptember)
{
    EXPECT_EQ(RegUss::proposedYear(QDate(2026, 8, 31)), " 2026");
    EXPECT_EQ(RegUss::proposedYear(QDate(2026, 9, 1)), " 2027");
}

#include "EntryClub.h"

#include "entries/Swimmer.h"
#include "entries/SwimmerEntriesModel.h"
#include "support/ScriptedUi.h"

namespace {

// One girl entered at NT in a 50 free and a 100 back (slow cut 1:20.00).
class SwimmerEntriesModelTest : public EntryClub
{
protected:
    void SetUp() override
    {
        EntryClub::SetUp();
        addEvent("F", 0, 99, 50, 1);
        addEvent("F", 0, 99, 100, 2, 120);
        swimmer.setDB(db);
        swimmer.setMeet(meet, true);
        swimmer.setKid(addKid("Ann", "Lee", "F", QDate(2012, 5, 1)), since, ageDate);
        model.setSwimmer(&swimmer);
    }
    QString shown(int row, int column) const { return model.index(row, column).data().toString(); }
    bool set(int row, int column, const QVariant &value) { return model.setData(model.index(row, column), value); }

    Swimmer swimmer;
    SwimmerEntriesModel model;
};

} // namespace

TEST_F(SwimmerEntriesModelTest, RowsAreTheEntriesAndOnlySeedAndCourseAreTyped)
{
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 8);
    const QStringList headers{"Ev #", "Dist", "Stroke", "Seed", "Course", "sc", "bon ", "COT"};
    QStringList row2;
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), headers[column]);
        row2 << shown(1, column);
        EXPECT_EQ(bool(model.flags(model.index(1, column)) & Qt::ItemIsEditable), column == 3 || column == 4) << column;
    }
    EXPECT_EQ(row2, (QStringList{"2", "100", "Back", "NT", "YDS", "", "", "(1:20.00)"}));

    model.setSwimmer(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.typeKey(0, SwimmerEntriesModel::ScratchColumn, u'X'));
    EXPECT_FALSE(model.clickCell(0, SwimmerEntriesModel::BonusColumn));
}

TEST_F(SwimmerEntriesModelTest, WrittenCellsChangeTheEntry)
{
    EXPECT_TRUE(set(0, SwimmerEntriesModel::SeedColumn, "32.10"));
    EXPECT_FLOAT_EQ(swimmer.getEntry(1).getTime(), 32.10f);
    EXPECT_TRUE(set(0, SwimmerEntriesModel::SeedColumn, "  ")); // a cleared cell is NT, as "NT" typed is
    EXPECT_FLOAT_EQ(swimmer.getEntry(1).getTime(), 0);
    EXPECT_TRUE(set(0, SwimmerEntriesModel::SeedColumn, "32.10"));

    // A course key outside the three is kept and shown as its number.
    const struct
    {
        QVariant value;
        qint16 key;
        QString shown;
    } courses[] = {{2, 2, "LCM"}, {"3", 3, "SCM"}, {4, 4, "4"}};
    for (const auto &c : courses) {
        EXPECT_TRUE(set(0, SwimmerEntriesModel::CourseColumn, c.value));
        EXPECT_EQ(swimmer.getEntry(1).getCourseKey(), c.key);
        EXPECT_EQ(shown(0, SwimmerEntriesModel::CourseColumn), c.shown);
    }
    // A course that is no whole number is refused and said, never read as
    // the digits at its start.
    ScriptedUi &ui = ScriptedUi::install();
    for (const char *typed : {"2x", "LCM", "1e9", "2.6"})
        EXPECT_FALSE(set(0, SwimmerEntriesModel::CourseColumn, typed)) << typed;
    EXPECT_EQ(swimmer.getEntry(1).getCourseKey(), 4);
    EXPECT_EQ(ui.messages(), (QStringList{"\"2x\" is not a course. Type 1 (YDS), 2 (LCM) or 3 (SCM).",
                                          "\"LCM\" is not a course. Type 1 (YDS), 2 (LCM) or 3 (SCM).",
                                          "\"1e9\" is not a course. Type 1 (YDS), 2 (LCM) or 3 (SCM).",
                                          "\"2.6\" is not a course. Type 1 (YDS), 2 (LCM) or 3 (SCM)."}));

    // "sc" written: anything but a single blank scratches.
    EXPECT_TRUE(set(1, SwimmerEntriesModel::ScratchColumn, "X"));
    EXPECT_TRUE(swimmer.getEntry(2).isScratched());
    EXPECT_EQ(shown(1, SwimmerEntriesModel::ScratchColumn), "X");
    EXPECT_TRUE(set(1, SwimmerEntriesModel::ScratchColumn, " "));
    EXPECT_FALSE(swimmer.getEntry(2).isScratched());
    EXPECT_FALSE(set(1, SwimmerEntriesModel::BonusColumn, "B"));
    EXPECT_FALSE(set(5, SwimmerEntriesModel::SeedColumn, "32.10"));
}

// Only a time is taken into the Seed cell: a stray key or seconds past 59.99
// would have become NT (or a code) without a word.
TEST_F(SwimmerEntriesModelTest, ASeedCellTakesOnlyATime)
{
    ScriptedUi &ui = ScriptedUi::install();
    const struct
    {
        const char *typed;
        bool taken;
        float time;
    } cases[] = {{"1:05.32", true, 105.32f}, {"32.10", true, 32.10f}, {" 40 ", true, 40.0f}, {".50", true, 0.5f},
                 {"nt", true, 0.0f},         {"q", false, 0},         {"40.00q", false, 0},  {"65.32", false, 0},
                 {"1:75", false, 0},         {"S", false, 0},         {"DQ", false, 0},      {"-5", false, 0},
                 {"1:05:32", false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ui.clear();
        swimmer.getEntry(1).setTime(12.34f);
        EXPECT_EQ(set(0, SwimmerEntriesModel::SeedColumn, c.typed), c.taken);
        EXPECT_FLOAT_EQ(swimmer.getEntry(1).getTime(), c.taken ? c.time : 12.34f);
        EXPECT_EQ(ui.messages().size(), c.taken ? 0 : 1);
    }
    // The step says "type X's to scratch": an X or a B typed in the seed is
    // shown the column that takes it.
    const struct
    {
        const char *typed;
        const char *said;
    } marks[] = {{"x", "\"x\" is not a time: type the seed time as 1:05.32 or 32.10, or NT. The seed time stays 12.34. "
                       "To scratch the entry, type X in the column \"sc\"."},
                 {"B", "\"B\" is not a time: type the seed time as 1:05.32 or 32.10, or NT. The seed time stays 12.34. "
                       "For a bonus event, type B in the column \"bon\"."}};
    for (const auto &m : marks) {
        ui.clear();
        EXPECT_FALSE(set(0, SwimmerEntriesModel::SeedColumn, m.typed));
        EXPECT_EQ(ui.messages(), QStringList({m.said}));
        EXPECT_FALSE(swimmer.getEntry(1).isScratched());
    }
}

/*
 * Checks that KeptNumber reads a whole number kept beside an item's text at a data role. It gives
 * 0 when nothing or a null is kept, or when the item or index is null. It throws std::logic_error
 * for any other kind of value.
 */
#include "platform/windows/KeptNumber.h"

#include <QComboBox>
#include <QListWidgetItem>
#include <QStandardItemModel>
#include <QTableWidgetItem>

#include <stdexcept>

namespace {

constexpr int LaneRole = Qt::UserRole + 1;

// What a line keeps at LaneRole: nullopt when the read is refused as the program's fault.
std::optional<qint32> keptLane(const QVariant &kept, std::string *why = nullptr)
{
    // The line's text is never read; only the value at LaneRole counts, and an invalid QVariant
    // leaves that role unset.
    QListWidgetItem line(QStringLiteral("Lane 12"));
    if (kept.isValid())
        line.setData(LaneRole, kept);
    // Only logic_error is caught, so any other exception still fails the test.
    try {
        return KeptNumber::of(&line, LaneRole);
    } catch (const std::logic_error &e) {
        if (why)
            *why = e.what();
        return std::nullopt;
    }
}

} // namespace

TEST(KeptNumber, AWholeNumberKeptBesideTheTextReadsBackAndAnythingElseIsTheProgramsFault)
{
    struct Case
    {
        const char *name;
        QVariant kept;
        std::optional<qint32> read;
    };
    // qlonglong 3000000000 exceeds the qint32 maximum of 2147483647, so it is refused though
    // whole.
    const Case cases[] = {
        {"int", 42, 42},
        {"negative", -3, -3},
        {"qlonglong", qlonglong(70000), 70000},
        {"nothing kept", QVariant(), 0},
        {"a null int", QVariant(QMetaType::fromType<int>()), 0},
        {"a text", QStringLiteral("12"), std::nullopt},
        {"a fraction", 1.5, std::nullopt},
        {"past an int", qlonglong(3000000000), std::nullopt},
        {"a tick", true, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(keptLane(c.kept), c.read) << c.name;
    std::string why;
    keptLane(QStringLiteral("12"), &why);
    // The message must name the role's number, here Qt::UserRole + 1, so the failure points at the
    // role read.
    EXPECT_NE(why.find("role " + std::to_string(LaneRole)), std::string::npos) << why;
}

TEST(KeptNumber, EveryViewGivesItsKeptNumber)
{
    QTableWidgetItem cell(QStringLiteral("Smith"));
    cell.setData(Qt::UserRole, 17);
    EXPECT_EQ(KeptNumber::of(&cell), 17);
    EXPECT_EQ(KeptNumber::of(static_cast<const QTableWidgetItem *>(nullptr)), 0);
    EXPECT_EQ(KeptNumber::of(static_cast<const QListWidgetItem *>(nullptr)), 0);

    QStandardItemModel grid(1, 1);
    grid.setData(grid.index(0, 0), QStringLiteral("100"), Qt::DisplayRole);
    grid.setData(grid.index(0, 0), 4, LaneRole);
    EXPECT_EQ(KeptNumber::of(grid.index(0, 0), LaneRole), 4);
    EXPECT_EQ(KeptNumber::of(grid.index(0, 0)), 0) << "nothing at Qt::UserRole";
    EXPECT_EQ(KeptNumber::of(QModelIndex()), 0);

    QComboBox courses;
    EXPECT_EQ(KeptNumber::current(courses), 0) << "no entry current";
    courses.addItem(QStringLiteral("YDS"), 1);
    courses.addItem(QStringLiteral("LCM"), 2);
    courses.setCurrentIndex(1);
    EXPECT_EQ(KeptNumber::current(courses), 2);
    // Replacing the kept number 2 with the text "2" turns reading the current entry into the
    // program's fault.
    courses.setItemData(1, QStringLiteral("2"));
    EXPECT_THROW(KeptNumber::current(courses), std::logic_error);
}

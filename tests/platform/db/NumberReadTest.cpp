#include "DbFixture.h"

#include "platform/db/DbError.h"

#include <sqlite3.h>

namespace {

// The DAO number and words of the refusal, or 0 when the read was taken.
std::pair<int, QString> readRefusalOf(const std::function<void()> &read)
{
    try {
        read();
    } catch (const DbError &e) {
        return {e.number(), QString::fromUtf8(e.what())};
    }
    return {0, {}};
}

} // namespace

// Another program's table, with this layer's declared types but none of its
// checks: SQLite keeps what it is given, so a text stays text in a number or
// a date column ('7' becomes 7 by a number column's affinity).
class AnotherProgramsTable : public DbFixture
{
protected:
    void writeRaw(const char *sql)
    {
        db.close();
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(dbPath()).constData(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_close(raw), SQLITE_OK);
        db.open(dbPath());
    }
};

// Windows read stored numbers through the layer's typed members: a key, a
// Long, a Single, a Null, and what another program left in a number column.
class NumbersRead : public AnotherProgramsTable
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        writeRaw("CREATE TABLE Laps (LapKey INTEGER PRIMARY KEY, Lane SMALLINT, Meters INTEGER, "
                 "Time SINGLE, Note TEXT(10), Fee CURRENCY);"
                 "INSERT INTO Laps VALUES (1, 4, 70000, 65.32, '12', 70000);"
                 "INSERT INTO Laps (LapKey) VALUES (2);"
                 "INSERT INTO Laps VALUES (3, '12x', '7', 'fast', NULL, NULL);");
    }
};

TEST_F(NumbersRead, EveryRecordsetTypeReadsNumbersAndRefusesATextInANumberColumn)
{
    const std::pair<const char *, RecordsetType> sources[] = {{"Laps", RecordsetType::Table},
                                                              {"Laps", RecordsetType::Dynaset},
                                                              {"SELECT * FROM Laps ORDER BY LapKey", RecordsetType::Snapshot}};
    for (const auto &[source, type] : sources) {
        SCOPED_TRACE(source + std::to_string(int(type)));
        auto laps = db.openRecordset(source, type);
        EXPECT_EQ(laps->wholeValue("Lane"), 4);
        EXPECT_EQ(laps->wholeValue(2), 70000);
        EXPECT_EQ(laps->singleValue("Time"), 65.32f);
        laps->moveNext();
        EXPECT_EQ(laps->wholeValue("Lane"), 0) << "Null reads 0";
        EXPECT_EQ(laps->wholeValue("Meters"), 0);
        EXPECT_EQ(laps->singleValue("Time"), 0.0f);
        laps->moveNext();
        EXPECT_EQ(laps->wholeValue("Meters"), 7);
        const auto lane = readRefusalOf([&] { laps->wholeValue("Lane"); });
        EXPECT_EQ(lane.first, DbError::DataTypeMismatch);
        EXPECT_TRUE(lane.second.contains("Lane") && lane.second.contains("12x")) << lane.second.toStdString();
        EXPECT_EQ(readRefusalOf([&] { laps->singleValue("Time"); }).first, DbError::DataTypeMismatch);
    }
}

TEST_F(NumbersRead, AFieldOfAnotherKindOrAWholeNumberPastALongIsRefused)
{
    auto laps = db.openRecordset("Laps", RecordsetType::Table);
    // "12" is a text field's text, ten-thousandths a currency's stored form.
    for (const char *field : {"Note", "Fee"})
        EXPECT_EQ(readRefusalOf([&] { laps->wholeValue(field); }).first, DbError::DataTypeMismatch) << field;
    EXPECT_EQ(readRefusalOf([&] { laps->singleValue("Lane"); }).first, DbError::DataTypeMismatch);
    auto big = db.openRecordset("SELECT 3000000000 AS Big", RecordsetType::Snapshot);
    EXPECT_EQ(readRefusalOf([&] { big->wholeValue("Big"); }).first, DbError::NumericOverflow);
    EXPECT_EQ(readRefusalOf([&] { laps->wholeValue("Nothing"); }).first, DbError::ItemNotFound);
}

TEST_F(NumbersRead, AnEditedRowReadsTheValueSetAndACountReadsAsComputed)
{
    auto laps = db.openRecordset("Laps", RecordsetType::Dynaset);
    laps->edit();
    laps->setValue("Lane", 6);
    EXPECT_EQ(laps->wholeValue("Lane"), 6);
    laps->cancelUpdate();
    EXPECT_EQ(laps->wholeValue("Lane"), 4);

    auto counted = db.openRecordset("SELECT COUNT(*) AS Laps, SUM(Meters) AS Meters FROM Laps", RecordsetType::Snapshot);
    EXPECT_EQ(counted->wholeValue("Laps"), 3);
    EXPECT_EQ(counted->wholeValue("Meters"), 70007);
}

TEST_F(NumbersRead, AScalarReadsAsAWholeNumber)
{
    EXPECT_EQ(db.scalarWhole("SELECT COUNT(*) FROM Laps"), 3);
    EXPECT_EQ(db.scalarWhole("SELECT Meters FROM Laps WHERE LapKey = ?", {1}), 70000);
    EXPECT_EQ(db.scalarWhole("SELECT Lane FROM Laps WHERE LapKey = ?", {2}), 0) << "Null";
    EXPECT_EQ(db.scalarWhole("SELECT Lane FROM Laps WHERE LapKey = ?", {99}), 0) << "no row";
    EXPECT_EQ(readRefusalOf([&] { db.scalarWhole("SELECT Lane FROM Laps WHERE LapKey = ?", {3}); }).first,
              DbError::DataTypeMismatch)
        << "'12x' is not read as 12";
}

// Windows read stored dates through Recordset::dateValue: a date, a date with
// a time, a Null, and what another program left in a date column.
class DatesRead : public AnotherProgramsTable
{
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        writeRaw("CREATE TABLE Meets (MeetKey INTEGER PRIMARY KEY, MeetDate DATETIME, Note TEXT(10), Lanes SMALLINT);"
                 "INSERT INTO Meets VALUES (1, '2024-03-09', '2024-03-09', 6);"
                 "INSERT INTO Meets VALUES (2, '2024-03-10 18:30:00', NULL, NULL);"
                 "INSERT INTO Meets (MeetKey) VALUES (3);"
                 "INSERT INTO Meets (MeetKey, MeetDate) VALUES (4, '03/09/2024');"
                 "INSERT INTO Meets (MeetKey, MeetDate) VALUES (5, '2024-02-30');"
                 "INSERT INTO Meets (MeetKey, MeetDate) VALUES (6, 45360);"
                 "INSERT INTO Meets (MeetKey, MeetDate) VALUES (7, '2024-03-09T10:00:00');");
    }
};

TEST_F(DatesRead, EveryRecordsetTypeReadsADateAndRefusesWhatIsNone)
{
    const std::pair<const char *, RecordsetType> sources[] = {{"Meets", RecordsetType::Table},
                                                              {"Meets", RecordsetType::Dynaset},
                                                              {"SELECT * FROM Meets ORDER BY MeetKey", RecordsetType::Snapshot}};
    for (const auto &[source, type] : sources) {
        SCOPED_TRACE(source + std::to_string(int(type)));
        auto meets = db.openRecordset(source, type);
        EXPECT_EQ(meets->dateValue("MeetDate"), QDate(2024, 3, 9));
        meets->moveNext();
        EXPECT_EQ(meets->dateValue(1), QDate(2024, 3, 10)) << "a date with a time reads its day";
        meets->moveNext();
        EXPECT_TRUE(meets->dateValue("MeetDate").isNull()) << "Null reads a null date";
        // Another program's texts, an impossible day and a number are no stored date.
        for (const char *left : {"03/09/2024", "2024-02-30", "45360", "2024-03-09T10:00:00"}) {
            meets->moveNext();
            const auto refusal = readRefusalOf([&] { meets->dateValue("MeetDate"); });
            EXPECT_EQ(refusal.first, DbError::DataTypeMismatch) << left;
            EXPECT_TRUE(refusal.second.contains("MeetDate") && refusal.second.contains(left)) << refusal.second.toStdString();
        }
    }
}

TEST_F(DatesRead, AFieldOfAnotherKindIsRefusedAndAnEditedOrComputedDateIsRead)
{
    auto meets = db.openRecordset("Meets", RecordsetType::Dynaset);
    // A date's text in a text field is still a text.
    for (const char *field : {"Note", "Lanes"})
        EXPECT_EQ(readRefusalOf([&] { meets->dateValue(field); }).first, DbError::DataTypeMismatch) << field;
    EXPECT_EQ(readRefusalOf([&] { meets->dateValue("Nothing"); }).first, DbError::ItemNotFound);

    meets->edit();
    meets->setValue("MeetDate", QDate(2025, 1, 2));
    EXPECT_EQ(meets->dateValue("MeetDate"), QDate(2025, 1, 2));
    meets->cancelUpdate();
    EXPECT_EQ(meets->dateValue("MeetDate"), QDate(2024, 3, 9));

    auto last = db.openRecordset("SELECT MAX(MeetDate) AS Last FROM Meets WHERE MeetKey <= 3", RecordsetType::Snapshot);
    EXPECT_EQ(last->dateValue("Last"), QDate(2024, 3, 10));
}

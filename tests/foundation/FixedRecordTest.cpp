#include "foundation/FixedRecord.h"

#include <gtest/gtest.h>

TEST(FixedRecord, PlacesFieldsAtTheirColumnsAndEndsWithCrLf)
{
    FixedRecord record;
    record.put(1, 2, "D1");
    record.put(19, 28, "Lopez, Ana");
    record.put(58, 6, "42", FixedRecord::Align::Right);
    const QByteArray bytes = record.bytes();
    ASSERT_EQ(bytes.size(), 162);
    EXPECT_EQ(bytes.left(2), "D1");
    EXPECT_EQ(bytes.mid(18, 28), QByteArray("Lopez, Ana").leftJustified(28, ' '));
    EXPECT_EQ(bytes.mid(57, 6), "    42");
    EXPECT_EQ(bytes.right(2), "\r\n");
    EXPECT_EQ(bytes.count(' '), 160 - 2 - 9 - 2);
}

TEST(FixedRecord, CutsAtTheWidthAndNeverPastTheEnd)
{
    FixedRecord record(10);
    record.put(3, 4, "abcdefgh");
    record.put(9, 5, "xyz");
    record.put(0, 3, "bad");
    EXPECT_EQ(record.text(), "  abcd  xy");
    record.put(3, 4, "q");
    EXPECT_EQ(record.field(3, 4), "q   ");
    record.clear();
    EXPECT_EQ(record.text(), QString(10, ' '));
}

// The programs that read these files take plain ASCII: letters fold to
// their base letter, what has none is left out, never written as "?".
TEST(FixedRecord, WritesNamesInPlainLetters)
{
    struct Case { const char *name; const char *written; };
    const Case cases[] = {
        {"Jos\u00e9", "Jose      "},
        {"\u0141\u00f3d\u017a", "Lodz      "},
        {"M\u00fcller-\u00c6r\u00f8", "Muller-AEr"},
        {"O\u2019Neil \u00df", "O'Neil ss "},
        {"\u5c71\u7530 Taro", " Taro     "},
        {"Ann \U0001F600!", "Ann !     "},
    };
    for (const Case &c : cases) {
        FixedRecord record(10);
        record.put(1, 10, QString::fromUtf8(c.name));
        EXPECT_EQ(record.bytes(), QByteArray(c.written) + "\r\n") << c.name;
    }
}

TEST(FixedRecord, CountForms)
{
    const struct { int n; const char *lead, *shortText; } cases[] = {{0, " 0", ""}, {5, " 5", "5"}, {123, " 123", "123"}, {-2, "-2", "-2"}};
    for (const auto &c : cases) {
        EXPECT_EQ(FixedRecord::leadingBlank(c.n), c.lead) << c.n;
        EXPECT_EQ(FixedRecord::shortForm(c.n), c.shortText) << c.n;
    }
}

TEST(FixedRecordTest, CodedRecordsAndNumbersStayInTheirFields)
{
    FixedRecord record("D0");
    record.put(3, 4, "abcdef");                                    // cut at the field's end
    record.putNumber(7, 4, -12);
    record.putNumber(11, 2, 12345);                                // too long: cut, never spills
    record.put(159, 10, "xyz");                                    // never past the record's end
    const QByteArray line = record.bytes();
    ASSERT_EQ(line.size(), 162);
    EXPECT_EQ(line.left(13), QByteArray("D0abcd -1212 "));
    EXPECT_EQ(line.right(4), QByteArray("xy\r\n"));
}

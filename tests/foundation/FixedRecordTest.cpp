#include "foundation/FixedRecord.h"

#include <gtest/gtest.h>

TEST(FixedRecordTest, FieldsAreCutAndJustifiedInPlace)
{
    FixedRecord record("D0");
    record.set(3, 4, "abcdef");                                    // cut at the field's end
    record.set(7, 4, "7", FixedRecord::Justify::Right);
    record.setNumber(11, 2, -12);
    record.setNumber(13, 2, 12345);                                // too long: cut, never spills
    record.set(15, 3, QString::fromUtf8("Jos\xc3\xa9"));           // one byte per character
    record.set(159, 10, "xyz");                                    // never past column 160
    const QByteArray line = record.line();
    ASSERT_EQ(line.size(), 162);
    EXPECT_EQ(line.left(17), QByteArray("D0abcd   7-112Jos"));
    EXPECT_EQ(line.mid(17, 141), QByteArray(141, ' '));
    EXPECT_EQ(line.right(4), QByteArray("xy\r\n"));
    FixedRecord accent;
    accent.set(1, 1, QString::fromUtf8("\xc3\xa9"));
    EXPECT_EQ(accent.at(1), '\xe9');
}

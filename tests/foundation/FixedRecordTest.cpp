/*
 * Checks FixedRecord, which lays text into fixed columns of one line, and FixedText, which folds
 * text to plain ASCII and says what it cut or left out. It also checks TypedLine's refusal of
 * control characters. put takes a column counted from 1 and a width, cuts text that is too long,
 * never writes past the record's end, and lists each text it changed in changes(). bytes() ends
 * the line with CR LF.
 */
#include "foundation/FixedRecord.h"
#include "foundation/FixedText.h"
#include "platform/TypedLine.h"

#include <gtest/gtest.h>

TEST(FixedRecord, PlacesFieldsAtTheirColumnsAndEndsWithCrLf)
{
    FixedRecord record;
    // Columns count from 1: put(1, 2) fills bytes 0 and 1, and put(19, 28) starts at mid(18).
    record.put(1, 2, "D1");
    record.put(19, 28, "Lopez, Ana");
    record.put(58, 6, "42", FixedRecord::Align::Right);
    const QByteArray bytes = record.bytes();
    // A default record is 160 characters plus CR LF, which makes 162 bytes.
    ASSERT_EQ(bytes.size(), 162);
    EXPECT_EQ(bytes.left(2), "D1");
    EXPECT_EQ(bytes.mid(18, 28), QByteArray("Lopez, Ana").leftJustified(28, ' '));
    EXPECT_EQ(bytes.mid(57, 6), "    42");
    EXPECT_EQ(bytes.right(2), "\r\n");
    // "D1" is 2 characters, "Lopez, Ana" has 9 that are not blanks, and "42" is 2, so 160 - 2 - 9
    // - 2 = 147 blanks remain.
    EXPECT_EQ(bytes.count(' '), 160 - 2 - 9 - 2);
}

TEST(FixedRecord, CutsAtTheWidthAndNeverPastTheEnd)
{
    FixedRecord record(10);
    // In a width of 10, "abcdefgh" in columns 3-6 keeps "abcd". "xyz" at column 9 keeps only "xy",
    // up to the record's end. Column 0 writes nothing.
    record.put(3, 4, "abcdefgh");
    record.put(9, 5, "xyz");
    record.put(0, 3, "bad");
    EXPECT_EQ(record.text(), "  abcd  xy");
    // A second put replaces the whole field and pads "q" to four characters.
    record.put(3, 4, "q");
    EXPECT_EQ(record.field(3, 4), "q   ");
    record.clear();
    EXPECT_EQ(record.text(), QString(10, ' '));
}

// The programs that read these files take plain ASCII: letters fold to
// their base letter, what has none is left out, never written as "?".
TEST(FixedRecord, WritesNamesInPlainLetters)
{
    // é becomes e, Ł becomes L, Æ becomes AE, the curly apostrophe becomes ', and ß becomes ss.
    // Kanji and emoji are dropped. The result is padded or cut to width 10, as "Muller-AEr" shows.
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

// Every fixed column takes its text through FixedText: a pasted line break
// or tab is a blank, so a record stays one line; what has no plain form is
// said, with the characters.
TEST(FixedRecord, FixedTextFoldsControlsAndSaysWhatItLeftOut)
{
    struct Case { const char *text; const char *fitted; const char *why; };
    const Case cases[] = {
        {"\u0141\u00f3d\u017a", "Lodz", ""},
        {"Ann\tLee", "Ann Lee", ""},
        {"Ann\r\nLee\x7f", "Ann  Lee ", ""},
        {"Ann\u0085Lee", "Ann Lee", ""},
        {"\u5c71\u7530", "", "no plain-letter form for \u5c71 \u7530"},
        {"Ann \U0001F600\U0001F600", "Ann ", "no plain-letter form for \U0001F600"},
    };
    for (const Case &c : cases) {
        const FixedText::Fitted fitted = FixedText::fit(QString::fromUtf8(c.text));
        EXPECT_EQ(fitted.text, QString::fromUtf8(c.fitted)) << c.text;
        EXPECT_EQ(fitted.why, QString::fromUtf8(c.why)) << c.text;
    }
    // Given a width, the text is cut to it and why says so.
    EXPECT_EQ(FixedText::fit("Ann\nLee", 5).text, "Ann L");
    EXPECT_EQ(FixedText::fit("Ann\nLee", 5).why, "cut to 5 characters");
    FixedRecord record;
    // A line break and a tab inside a field still leave one 162-byte line, whose only LF is the
    // one at its end.
    record.put(12, 28, "Lee\n, Ann\tQ");
    EXPECT_EQ(record.bytes().size(), 162);
    EXPECT_EQ(record.bytes().count('\n'), 1);
    EXPECT_EQ(record.bytes().count('\t'), 0);

    // nameProblem takes the whole name, its parts and the words for the file. It is empty when
    // every part has a plain form. Otherwise it names the characters and the text that remains, or
    // says "no name" when nothing remains.
    EXPECT_EQ(FixedText::nameProblem("Ann Lee", {"Lee", "Ann", "Q"}, "the entry files hold"), "");
    EXPECT_EQ(FixedText::nameProblem(QString::fromUtf8("\u5c71\u7530 Taro"),
                                     {QString::fromUtf8("\u5c71\u7530"), "Taro", ""}, "the entry files hold"),
              QString::fromUtf8("\u5c71\u7530 Taro: no plain-letter form for \u5c71 \u7530, so the entry files hold "
                                "\"Taro\"."));
    EXPECT_EQ(FixedText::nameProblem("x", {QString::fromUtf8("\u5c71"), QString::fromUtf8("\u7530")}, "the registration file holds"),
              QString::fromUtf8("x: no plain-letter form for \u5c71 \u7530, so the registration file holds no name."));
}

// A box refuses a control character in words that show what was typed.
TEST(FixedRecord, TypedLineRefusesControlCharactersNamingThem)
{
    EXPECT_EQ(TypedLine::refusal("The last name", "O'Neil-Lee Jr."), "");
    EXPECT_EQ(TypedLine::refusal("The last name", "Ann\nLee"),
              "The last name \"Ann[line break]Lee\" holds a line break: it is written on one line of the club's "
              "files. Remove it and save again.");
    EXPECT_EQ(TypedLine::refusal("Address", "1 Pool\tRd\r\n"),
              "Address \"1 Pool[tab]Rd[line break][line break]\" holds a tab and a line break: it is written on one "
              "line of the club's files. Remove them and save again.");
    EXPECT_NE(TypedLine::refusal("The nickname", QString("A") + QChar(0x07)), "");
}

TEST(FixedRecord, CountForms)
{
    // leadingBlank puts a blank before a count that is not negative. shortForm gives an empty text
    // for zero.
    const struct { int n; const char *lead, *shortText; } cases[] = {{0, " 0", ""}, {5, " 5", "5"}, {123, " 123", "123"}, {-2, "-2", "-2"}};
    for (const auto &c : cases) {
        EXPECT_EQ(FixedRecord::leadingBlank(c.n), c.lead) << c.n;
        EXPECT_EQ(FixedRecord::shortForm(c.n), c.shortText) << c.n;
    }
}

TEST(FixedRecordTest, CodedRecordsAndNumbersStayInTheirFields)
{
    // The code "D0" fills columns 1-2 and names the record in changes().
    FixedRecord record("D0");
    record.put(3, 4, "abcdef");                                    // cut at the field's end
    record.put(7, 4, "-12", FixedRecord::Align::Right);
    record.put(11, 2, "12345", FixedRecord::Align::Right);         // too long: cut, never spills
    record.put(159, 10, "xyz");                                    // never past the record's end
    const QByteArray line = record.bytes();
    ASSERT_EQ(line.size(), 162);
    // "-12" right-aligned in 4 columns becomes " -12", and "12345" in 2 columns keeps "12".
    EXPECT_EQ(line.left(13), QByteArray("D0abcd -1212 "));
    EXPECT_EQ(line.right(4), QByteArray("xy\r\n"));
    EXPECT_EQ(record.changes(), QStringList({"\"abcdef\" goes to columns 3-6 of the D0 record as \"abcd\": cut to 4 characters",
                                             "\"12345\" goes to columns 11-12 of the D0 record as \"12\": cut to 2 characters"}));
}

// Every text a field changes is named by the record, whatever the field; a
// name its caller names in words of its own is left to it.
TEST(FixedRecordTest, EveryTextAFieldChangedIsNamed)
{
    FixedRecord b1("B1");
    // The dropped © and € leave their neighbouring blanks in place: "Winter  Cup 5".
    b1.put(12, 30, QString::fromUtf8("Winter \u00a9 Cup \u20ac5"));
    b1.put(42, 10, "Hartford");
    // Said::ByCaller leaves the kanji field's change to the caller, so changes() lists only the
    // event name.
    b1.put(52, 4, QString::fromUtf8("\u5c71"), FixedRecord::Align::Left, FixedRecord::Said::ByCaller);
    EXPECT_EQ(b1.field(12, 13), "Winter  Cup 5");
    EXPECT_EQ(b1.changes(), QStringList({QString::fromUtf8("\"Winter \u00a9 Cup \u20ac5\" goes to columns 12-41 of the B1 "
                                                           "record as \"Winter  Cup 5\": no plain-letter form for \u00a9 \u20ac")}));
}

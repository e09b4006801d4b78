#include "platform/WholeCharacters.h"

#include <gtest/gtest.h>

TEST(WholeCharacters, CutsOnlyBetweenWholeCharacters)
{
    const QString smile = QString::fromUtf8("\U0001F600"); // two UTF-16 units
    struct Case { QString text; qsizetype size; QString cut; };
    const Case cases[] = {
        {"abc", 5, "abc"},
        {"abc", 2, "ab"},
        {"ab" + smile, 3, "ab"},       // would split the emoji
        {"ab" + smile, 4, "ab" + smile},
        {smile + smile, 1, ""},
        {"abc", 0, ""},
        {QString("ab") + QChar(0xD83D), 3, QString("ab") + QChar(0xD83D)}, // nothing to split: left as it is
    };
    for (const Case &c : cases)
        EXPECT_EQ(WholeCharacters::left(c.text, c.size), c.cut) << c.text.toStdString() << " " << c.size;
}

TEST(WholeCharacters, TextWithHalfACharacterIsNotValid)
{
    const QChar high(0xD83D), low(0xDE00);
    EXPECT_TRUE(WholeCharacters::valid(u"plain"));
    EXPECT_TRUE(WholeCharacters::valid(QString(high) + low));
    EXPECT_FALSE(WholeCharacters::valid(QString("a") + high));
    EXPECT_FALSE(WholeCharacters::valid(QString(low) + high));
    EXPECT_FALSE(WholeCharacters::valid(QString(low)));
}

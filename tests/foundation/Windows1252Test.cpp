/*
 * Checks the Windows-1252 codec both ways, then the helpers that find which letters of a text the
 * code page cannot hold and word the message that turns such a text away.
 */
#include "foundation/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, DecodesTheUpperHalfAndRoundTrips)
{
    EXPECT_EQ(Windows1252::decode("Jos\xe9 \x80 \x93quoted\x94"), QString::fromUtf8("José € “quoted”"));
    // A NUL byte decodes to a character like any other instead of ending the text.
    EXPECT_EQ(Windows1252::decode(QByteArray("a\0b", 3)).size(), 3);
    QByteArray all;
    for (int b = 0; b <= 0xFF; ++b)
        all.append(char(b));
    const QString text = Windows1252::decode(all);
    // One character per byte, so the round trip below can compare byte for byte.
    ASSERT_EQ(text.size(), 256);
    const QByteArray back = Windows1252::encode(text);
    for (int b = 0; b <= 0xFF; ++b) {
        // The five bytes Windows-1252 leaves undefined need not come back.
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            continue;
        EXPECT_EQ(static_cast<unsigned char>(back.at(b)), b) << b;
    }
    // Each character outside the code page encodes as a single "?".
    EXPECT_EQ(Windows1252::encode(QString::fromUtf8("日本")), QByteArray("??"));
}

// A box that feeds a Windows-1252 file names the letters the file would
// turn into "?".
TEST(Windows1252, NamesTheLettersItLacks)
{
    // Each lacking letter is listed once, in order of first appearance, and a character outside
    // the basic plane counts as one entry: the second Ł is not repeated.
    EXPECT_EQ(Windows1252::lacking(QString::fromUtf8("\u0141\u00f3d\u017a \u5c71\u7530 \U0001F600 \u0141")),
              QStringList({QString::fromUtf8("\u0141"), QString::fromUtf8("\u017a"), QString::fromUtf8("\u5c71"),
                           QString::fromUtf8("\u7530"), QString::fromUtf8("\U0001F600")}));
    EXPECT_TRUE(Windows1252::lacking(QString::fromUtf8("Jos\u00e9 \u20ac \u201cquoted\u201d O'Neil")).isEmpty());
    EXPECT_EQ(Windows1252::refusal("The team name", QString::fromUtf8("\u0141\u00f3d\u017a"), "the settings file"),
              QString::fromUtf8("The team name \"\u0141\u00f3d\u017a\" has letters that the settings file cannot hold: "
                                "\u0141 \u017a. Type it without them."));
    // With nothing lacking, refusal gives an empty text.
    EXPECT_EQ(Windows1252::refusal("The team name", "Jos\u00e9", "the settings file"), "");
}

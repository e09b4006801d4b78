#include "foundation/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, DecodesTheUpperHalfAndRoundTrips)
{
    EXPECT_EQ(Windows1252::decode("Jos\xe9 \x80 \x93quoted\x94"), QString::fromUtf8("José € “quoted”"));
    EXPECT_EQ(Windows1252::decode(QByteArray("a\0b", 3)).size(), 3);
    QByteArray all;
    for (int b = 0; b <= 0xFF; ++b)
        all.append(char(b));
    const QString text = Windows1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    const QByteArray back = Windows1252::encode(text);
    for (int b = 0; b <= 0xFF; ++b) {
        // The five bytes Windows-1252 leaves undefined need not come back.
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            continue;
        EXPECT_EQ(static_cast<unsigned char>(back.at(b)), b) << b;
    }
    EXPECT_EQ(Windows1252::encode(QString::fromUtf8("日本")), QByteArray("??"));
}

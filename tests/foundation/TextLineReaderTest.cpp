#include "foundation/TextFileLines.h"
#include "foundation/TextLineReader.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

QList<QByteArray> readLines(QByteArray bytes, qsizetype head, TextLineReader::EndMark endMark = TextLineReader::EndMark::EndsText)
{
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TextLineReader reader(in, endMark);
    QList<QByteArray> lines;
    while (const std::optional<QByteArray> line = reader.next(head)) {
        QByteArray whole = *line;
        while (reader.lineGoesOn())
            whole += reader.rest(7);
        lines << whole;
    }
    return lines;
}

QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    for (const TextFileLines::Line &line : TextFileLines::split(bytes))
        lines << line.bytes;
    return lines;
}

} // namespace

// Read line by line, a file gives the lines TextFileLines gives it whole,
// wherever a line end falls against the reader's chunks and a line's head.
TEST(TextLineReader, GivesTheLinesTextFileLinesGives)
{
    const QByteArray chunkEdge = QByteArray(65535, 'a');
    const QByteArray cases[] = {
        "",
        "one",
        "a\r\nb\nc\rd\r\n\r\ne",
        "\xEF\xBB\xBF[Team]\r\nLSC=NC\r\n",
        "a\r\nb\x1A\r\nafter the mark\r\n",
        "\r\r\n\n\r",
        chunkEdge + "\r\nnext",
        chunkEdge + "\rnext",
        chunkEdge + "a\r\nnext",
        QByteArray(200000, 'x') + "\nshort\n",
    };
    for (const QByteArray &bytes : cases) {
        for (const qsizetype head : {qsizetype(1), qsizetype(5), qsizetype(8192)})
            EXPECT_EQ(readLines(bytes, head), splitLines(bytes)) << bytes.left(40).toStdString() << " head " << head;
    }
}

TEST(TextLineReader, KeepsTheHeadAndPassesOverTheRest)
{
    QByteArray bytes = "abcdefgh\r\nij\r\n" + QByteArray("\x1A", 1) + "k\r\n";
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TextLineReader reader(in, TextLineReader::EndMark::IsText);
    EXPECT_EQ(reader.next(4), "abcd");
    EXPECT_TRUE(reader.lineGoesOn());
    EXPECT_EQ(reader.next(4), "ij");
    EXPECT_FALSE(reader.lineGoesOn());
    // A Ctrl-Z is text to a reader that copies the file through.
    EXPECT_EQ(reader.next(4), "\x1Ak");
    EXPECT_EQ(reader.next(4), std::nullopt);
    EXPECT_TRUE(reader.atEnd());
}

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

// The lines of files as real software writes them, read line by line
// wherever a line end falls against the reader's chunks and a line's head,
// and split whole: the same lines, and whether a line end closed the last.
TEST(TextLineReader, LinesOfFilesAsSoftwareWritesThem)
{
    const QByteArray chunkEdge = QByteArray(65535, 'a');
    const QByteArray longLine = QByteArray(200000, 'x');
    struct Case { QByteArray bytes; QList<QByteArray> lines; bool lastEnded; };
    const Case cases[] = {
        {"", {}, false},
        {"one", {"one"}, false},
        {"a\r\nb\nc\rd\r\n\r\ne", {"a", "b", "c", "d", "", "e"}, false},
        {"\xEF\xBB\xBF[Team]\r\nLSC=NC\r\n", {"[Team]", "LSC=NC"}, true},
        {"a\r\nb\x1A\r\nafter the mark\r\n", {"a", "b"}, false},
        {QByteArray("name\r\n\x1A\0\0\0", 10), {"name"}, true},
        {QByteArray("NUL\0padded\r\n", 12), {QByteArray("NUL\0padded", 10)}, true},
        {"\r\n\n\r", {"", "", ""}, true},
        // CR CR LF is one line end (a CR LF file copied as text again), also
        // where the chunks part it; CR CR without an LF is two.
        {"a\r\r\nb\r\r\n", {"a", "b"}, true},
        {"a\r\rb", {"a", "", "b"}, false},
        {chunkEdge + "\r\r\nnext", {chunkEdge, "next"}, false},
        {chunkEdge.chopped(1) + "\r\r\nnext", {chunkEdge.chopped(1), "next"}, false},
        {chunkEdge.chopped(1) + "\r\rnext", {chunkEdge.chopped(1), "", "next"}, false},
        {chunkEdge + "\r\nnext", {chunkEdge, "next"}, false},
        {chunkEdge + "\rnext", {chunkEdge, "next"}, false},
        {chunkEdge + "a\r\nnext", {chunkEdge + "a", "next"}, false},
        {longLine + "\nshort\n", {longLine, "short"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.left(40).toStdString());
        for (const qsizetype head : {qsizetype(1), qsizetype(5), qsizetype(8192)})
            EXPECT_EQ(readLines(c.bytes, head), c.lines) << " head " << head;
        EXPECT_EQ(splitLines(c.bytes), c.lines);
        const std::vector<TextFileLines::Line> split = TextFileLines::split(c.bytes);
        if (!split.empty()) {
            EXPECT_EQ(split.back().ended, c.lastEnded);
        }
    }
}

// Text and garbage told apart: UTF-8 letters, Windows-1252 letters, and
// nothing for control bytes or bytes the code page leaves open.
TEST(TextLineReader, StrictDecodingTellsTextFromGarbage)
{
    struct Case { QByteArray line; std::optional<QString> text; };
    const Case cases[] = {
        {"Plain\ttext\f", QStringLiteral("Plain\ttext\f")},
        {"Jos\xC3\xA9", QStringLiteral("Jos\u00E9")},    // UTF-8
        {"Jos\xE9", QStringLiteral("Jos\u00E9")},         // Windows-1252
        {"\xC3\x9D", QStringLiteral("\u00DD")},           // UTF-8 holding an open byte of the code page
        {"Jos\x9D", std::nullopt},
        {"bell\x07", std::nullopt},
        {QByteArray("NUL\0", 4), std::nullopt},
        {"del\x7F", std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TextFileLines::strictDecode(c.line), c.text) << c.line.toHex().toStdString();
        EXPECT_EQ(TextFileLines::decode(c.line).isEmpty(), c.line.isEmpty());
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

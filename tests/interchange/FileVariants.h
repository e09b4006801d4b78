#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <string>
#include <vector>

// A good file of an importer, as its fixture writes it, and what the
// variants other programs and editors make of it must still read as.
struct GoodFile
{
    // Lines ending in CR LF; or, when fixedRecords, records of that length.
    QByteArray bytes;
    int fixedRecords = 0;
    // The terminator line ("Z0...") that a file without one leaves out.
    QByteArray endLine{};
    // Where a file cut short stops: on a blank inside a field the reader
    // takes of the last record (a line that stops at a character may be a
    // trimmed one, and is whole).
    qsizetype cutAt = 0;
    // Where a line begins between two records, for blank lines in the
    // middle; 0 when the file has no such place.
    qsizetype middle = 0;
    // Bytes no text holds, put where the reader takes nothing (another
    // club's records, a meet name it never reads); none when it has no such
    // place.
    std::function<QByteArray(const QByteArray &)> foreignBytes{};
};

struct FileVariant
{
    enum class Reads
    {
        // Stores exactly the rows of the plain file.
        AsThePlainFile,
        // The file ends inside a field taken: the record is named and
        // nothing of it is stored.
        CutRecord,
        // Refused as empty.
        Empty,
    };
    std::string name;
    QByteArray bytes;
    Reads reads;
};

// The bytes with the trailing blanks of their last line taken off.
inline QByteArray lastLineTrimmed(QByteArray bytes)
{
    while (bytes.endsWith(' '))
        bytes.chop(1);
    return bytes;
}

inline QByteArray eachLineTrimmed(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray &line : lines) {
        const bool cr = line.endsWith('\r');
        if (cr)
            line.chop(1);
        while (line.endsWith(' '))
            line.chop(1);
        if (cr)
            line += '\r';
    }
    return lines.join('\n');
}

// The one maker of every importer's corpus: what real software writes of
// the good file, and the two harmful shapes.
inline std::vector<FileVariant> fileVariants(const GoodFile &good)
{
    using Reads = FileVariant::Reads;
    const QByteArray &plain = good.bytes;
    std::vector<FileVariant> variants{
        {"plain", plain, Reads::AsThePlainFile},
        {"NUL padding at the end", plain + QByteArray(300, '\0'), Reads::AsThePlainFile},
        {"blanks at the end", plain + QByteArray(50, ' '), Reads::AsThePlainFile},
        {"cut inside a field of its last record", plain.left(good.cutAt), Reads::CutRecord},
        {"empty", QByteArray(), Reads::Empty},
    };
    if (good.foreignBytes)
        variants.push_back({"another club's bytes", good.foreignBytes(plain), Reads::AsThePlainFile});
    if (good.fixedRecords > 0) {
        // What a DOS copy appends, and a copy padded to its block after it.
        variants.push_back({"Ctrl-Z after the records", plain + "\x1A", Reads::AsThePlainFile});
        variants.push_back({"Ctrl-Z and NUL padding after the records", plain + "\x1A" + QByteArray(127, '\0'),
                            Reads::AsThePlainFile});
        // A copy padded to its block, then the DOS copy's mark: more than a
        // record of padding, and less.
        variants.push_back({"NUL padding and a Ctrl-Z after the records", plain + QByteArray(good.fixedRecords + 40, '\0') + "\x1A",
                            Reads::AsThePlainFile});
        variants.push_back({"a few NUL bytes and a Ctrl-Z after the records", plain + QByteArray(5, '\0') + "\x1A",
                            Reads::AsThePlainFile});
        return variants;
    }
    QByteArray noEnd = plain;
    if (!good.endLine.isEmpty())
        noEnd.replace(good.endLine + "\r\n", QByteArray());
    QByteArray lf = plain;
    QByteArray cr = plain;
    QByteArray crCrLf = plain;
    const std::vector<FileVariant> lines{
        {"trailing blanks trimmed", eachLineTrimmed(plain), Reads::AsThePlainFile},
        {"LF line ends", lf.replace("\r\n", "\n"), Reads::AsThePlainFile},
        {"CR line ends", cr.replace("\r\n", "\r"), Reads::AsThePlainFile},
        // A CR LF file copied by a program that wrote each LF as CR LF.
        {"CR CR LF line ends", crCrLf.replace("\r\n", "\r\r\n"), Reads::AsThePlainFile},
        // A printout's last page break.
        {"a form feed as the last line", plain + "\f\r\n", Reads::AsThePlainFile},
        {"a form feed at the end", plain + "\f", Reads::AsThePlainFile},
        {"blank lines at the end", plain + "\r\n   \r\n\r\n", Reads::AsThePlainFile},
        {"Ctrl-Z at the end", plain + "\x1A" + QByteArray(40, '\0'), Reads::AsThePlainFile},
        {"no terminator", noEnd, Reads::AsThePlainFile},
        {"trimmed, no terminator, no last line end", eachLineTrimmed(noEnd).chopped(2), Reads::AsThePlainFile},
        {"no terminator, a whole last line without its line end", noEnd.chopped(2), Reads::AsThePlainFile},
        {"no terminator, only the last line trimmed, without its line end", lastLineTrimmed(noEnd.chopped(2)),
         Reads::AsThePlainFile},
        {"byte-order mark", "\xEF\xBB\xBF" + plain, Reads::AsThePlainFile},
    };
    variants.insert(variants.end(), lines.begin(), lines.end());
    if (good.middle > 0) {
        variants.push_back({"a blank line in the middle", QByteArray(plain).insert(good.middle, "\r\n"),
                            Reads::AsThePlainFile});
        variants.push_back({"a line of blanks in the middle", QByteArray(plain).insert(good.middle, "  \t   \r\n"),
                            Reads::AsThePlainFile});
    }
    return variants;
}

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The one way a line file is taken apart into lines and a line decoded, as
// the software that writes such files writes them (imports, and the
// program's own files, which a text editor may have saved). The lines are
// taken apart by TextLineReader, the one keeper of these rules, which files
// read line by line use directly.
class TextFileLines
{
public:
    struct Line
    {
        QByteArray bytes;
        // A line end followed it (the last line of a file may have none).
        bool ended = false;
    };

    // A UTF-8 byte-order mark before the text is skipped; a DOS end-of-file
    // mark (Ctrl-Z) ends the text. Lines end at CR LF, LF or a CR alone (old
    // Mac software); no empty line follows the last line end.
    // endMark, when given, tells whether a Ctrl-Z ended the text.
    enum class CtrlZ
    {
        // Wherever it stands.
        EndsText,
        // Only where a line begins or where nothing but padding (blanks,
        // tabs, NUL bytes, line ends, more Ctrl-Z) follows it; inside a line
        // with text after it, it is a byte of that line (record files, where
        // one stands in another club's damaged name and must not end the
        // club's records).
        EndsTextAtALineStartOrTheEnd,
    };
    static std::vector<Line> split(const QByteArray &bytes, bool *endMark = nullptr, CtrlZ ctrlZ = CtrlZ::EndsText);
    // Where the Ctrl-Z that ends the text by EndsTextAtALineStartOrTheEnd
    // stands; -1 when none does.
    static qsizetype endMarkAtALineStartOrTheEnd(const QByteArray &bytes);

    // The line as UTF-8 when it holds bytes above 127 that make valid UTF-8
    // text ("é" written as two bytes); nothing otherwise.
    static std::optional<QString> asUtf8(const QByteArray &line);
    // UTF-8 when the line is that, else Windows-1252.
    static QString decode(const QByteArray &line);
    // A byte no text holds: a control byte (tab and form feed aside; line
    // ends are taken off before) or one of the five Windows-1252 leaves open.
    static bool isNoTextByte(unsigned char byte);
    // The line decoded as decode does, for readers that must tell text from
    // garbage: nothing when it holds a control byte, or an open byte that is
    // no part of a UTF-8 letter.
    static std::optional<QString> strictDecode(const QByteArray &line);
    // The lines split and each decoded.
    static QStringList decodedLines(const QByteArray &bytes);
};

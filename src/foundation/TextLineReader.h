#pragma once

#include <QByteArray>
#include <QIODevice>

#include <optional>

// TextFileLines' rules read one line at a time, for files read line by line
// (settings and INI files, meet files): a UTF-8 byte-order mark before the
// text is skipped, a Ctrl-Z ends the text, a line ends at CR LF, LF or a CR
// alone. Only the head of a line is held, so a garbage, binary or huge file
// costs one line of memory; the rest of a longer line is handed out on
// request in parts, or passed over. CR CR LF is one line end too (a CR LF
// file copied by a program that wrote each LF as CR LF). Decode a line with
// TextFileLines::decode.
class TextLineReader
{
public:
    // Whether a Ctrl-Z ends the text. A reader that copies the file through
    // (the INI rewrite) keeps what follows it as text, so that a write never
    // drops bytes of a damaged file.
    enum class EndMark { EndsText, IsText };
    // The DOS end-of-file mark, Ctrl-Z.
    static const char EndMarkByte;

    explicit TextLineReader(QIODevice &in, EndMark endMark = EndMark::EndsText) : m_in(in), m_endMark(endMark) {}

    // The next line's first headSize bytes, without its line end; nothing
    // at the end of the text. What was left of the line before is passed over.
    std::optional<QByteArray> next(qsizetype headSize);
    // The line just read goes on beyond its head.
    bool lineGoesOn() const { return m_lineOpen; }
    // The line just read, read to its end, ended at a line end (not at the
    // end of the text).
    bool lineEnded() const { return m_lineEnded; }
    // Up to size bytes more of the line just read; empty once it has ended.
    QByteArray rest(qsizetype size);
    // No line is left (the device's end or a Ctrl-Z).
    bool atEnd();
    // True once the device could not be read on: what was read is not all.
    bool failed() const { return m_failed; }
    // A Ctrl-Z ended the text (read so far): the writer marked its end.
    bool endMarkRead() const { return m_endMark == EndMark::EndsText && m_markRead; }

private:
    // Bytes of the current line, up to size, up to its end (taken).
    QByteArray take(qsizetype size);
    // A byte is waiting in the buffer, read from the device when needed.
    bool fill();
    // count bytes are waiting in the buffer (fewer only at the text's end).
    bool have(qsizetype count);
    // Passes over a line end at the read position (CR LF as one) and closes
    // the line, as the text's end does; false when neither stands there.
    bool takeLineEnd();
    void skipRest();

    QIODevice &m_in;
    EndMark m_endMark;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    bool m_started = false;
    bool m_ended = false;    // the device or a Ctrl-Z ended the text
    bool m_lineOpen = false; // the current line's end is still ahead
    bool m_lineEnded = false; // a line end closed the last line
    bool m_failed = false;
    bool m_markRead = false;
};

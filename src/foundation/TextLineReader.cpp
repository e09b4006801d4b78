#include "foundation/TextLineReader.h"

const char TextLineReader::EndMarkByte = '\x1A';

namespace {

constexpr qsizetype TextLineReaderChunk = 65536;

bool isTextLineEnd(char c) { return c == '\n' || c == '\r'; }

} // namespace

bool TextLineReader::fill()
{
    return have(1);
}

bool TextLineReader::have(qsizetype count)
{
    while (m_buffer.size() - m_at < count && !m_ended) {
        // What was taken goes; what is left waits before the bytes read on.
        m_buffer.remove(0, m_at);
        m_at = 0;
        const qsizetype kept = m_buffer.size();
        m_buffer.resize(kept + TextLineReaderChunk);
        const qint64 n = m_in.read(m_buffer.data() + kept, TextLineReaderChunk);
        m_failed = m_failed || n < 0;
        m_buffer.resize(kept + qsizetype(std::max<qint64>(n, 0)));
        if (!m_started) {
            m_started = true;
            // A mark split over two reads never happens at a file's start.
            if (m_buffer.startsWith("\xEF\xBB\xBF"))
                m_at = 3;
        }
        // What follows a DOS end-of-file mark is no part of the text.
        if (const qsizetype eof = m_endMark == EndMark::EndsText ? m_buffer.indexOf(EndMarkByte, kept) : -1; eof >= 0) {
            m_buffer.truncate(eof);
            m_ended = true;
            m_markRead = true;
        }
        if (n <= 0)
            m_ended = true;
    }
    return m_buffer.size() - m_at >= count;
}

bool TextLineReader::atEnd()
{
    skipRest();
    return !fill();
}

std::optional<QByteArray> TextLineReader::next(qsizetype headSize)
{
    if (atEnd())
        return std::nullopt;
    m_lineOpen = true;
    return take(headSize);
}

QByteArray TextLineReader::rest(qsizetype size)
{
    return m_lineOpen ? take(size) : QByteArray();
}

QByteArray TextLineReader::take(qsizetype size)
{
    QByteArray part;
    while (m_lineOpen && part.size() < size && !takeLineEnd()) {
        const qsizetype from = m_at;
        qsizetype end = from;
        const qsizetype last = std::min(m_buffer.size(), from + size - part.size());
        while (end < last && !isTextLineEnd(m_buffer[end]))
            ++end;
        part.append(m_buffer.constData() + from, end - from);
        m_at = end;
    }
    // A line exactly as long as the room ends there when its end follows.
    if (m_lineOpen)
        takeLineEnd();
    return part;
}

bool TextLineReader::takeLineEnd()
{
    if (!fill()) {
        // The end of the text ends the line too.
        m_lineOpen = false;
        m_lineEnded = false;
        return true;
    }
    if (!isTextLineEnd(m_buffer[m_at]))
        return false;
    const bool cr = m_buffer[m_at++] == '\r';
    // CR CR LF is one line end: a CR LF file passed through a copy that
    // wrote each LF as CR LF.
    if (cr && have(2) && m_buffer[m_at] == '\r' && m_buffer[m_at + 1] == '\n')
        ++m_at;
    if (cr && fill() && m_buffer[m_at] == '\n')
        ++m_at;
    m_lineOpen = false;
    m_lineEnded = true;
    return true;
}

void TextLineReader::skipRest()
{
    while (m_lineOpen)
        take(TextLineReaderChunk);
}

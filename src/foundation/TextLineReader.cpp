#include "foundation/TextLineReader.h"

const char TextLineReader::EndMarkByte = '\x1A';

namespace {

constexpr qsizetype TextLineReaderChunk = 65536;

bool isTextLineEnd(char c) { return c == '\n' || c == '\r'; }

} // namespace

bool TextLineReader::fill()
{
    if (m_at < m_buffer.size())
        return true;
    if (m_ended)
        return false;
    m_buffer.resize(TextLineReaderChunk);
    const qint64 n = m_in.read(m_buffer.data(), m_buffer.size());
    m_failed = m_failed || n < 0;
    m_buffer.resize(qsizetype(std::max<qint64>(n, 0)));
    m_at = 0;
    if (!m_started) {
        m_started = true;
        // A mark split over two reads never happens at a file's start.
        if (m_buffer.startsWith("\xEF\xBB\xBF"))
            m_at = 3;
    }
    // What follows a DOS end-of-file mark is no part of the text.
    if (const qsizetype eof = m_endMark == EndMark::EndsText ? m_buffer.indexOf(EndMarkByte, m_at) : -1; eof >= 0) {
        m_buffer.truncate(eof);
        m_ended = true;
        m_markRead = true;
    }
    if (n <= 0)
        m_ended = true;
    return m_at < m_buffer.size() || (!m_ended && fill());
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

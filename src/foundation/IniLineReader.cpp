#include "foundation/IniLineReader.h"

namespace {

// Copies carry to out, all but a CR at its end that may belong to the line end.
void writeHoldingCr(QIODevice &out, QByteArray &carry)
{
    const bool cr = carry.endsWith('\r');
    out.write(carry.constData(), carry.size() - (cr ? 1 : 0));
    carry = cr ? QByteArray("\r") : QByteArray();
}

} // namespace

std::optional<IniLine> IniLineReader::next()
{
    skipRest();
    if (m_failed || m_in.atEnd())
        return std::nullopt;
    // Two bytes beyond the head tell a longer line from one that ends in CR LF.
    QByteArray text = readPart(IniLine::headSize + 2);
    if (!m_lineOpen && text.endsWith('\r'))
        text.chop(1);
    if (text.size() > IniLine::headSize) {
        m_rest = text.mid(IniLine::headSize);
        text.truncate(IniLine::headSize);
        return IniLine(std::move(text), true);
    }
    return IniLine(std::move(text));
}

void IniLineReader::copyRest(QIODevice &out)
{
    QByteArray carry = std::move(m_rest);
    m_rest.clear();
    while (m_lineOpen) {
        carry += readPart(65536);
        if (m_lineOpen)
            writeHoldingCr(out, carry);
        else if (carry.endsWith('\r'))
            carry.chop(1);
    }
    out.write(carry);
}

void IniLineReader::skipRest()
{
    m_rest.clear();
    while (m_lineOpen)
        readPart(65536);
}

QByteArray IniLineReader::readPart(int size)
{
    // readLine keeps one byte of its room for a terminating NUL.
    QByteArray part(size + 1, Qt::Uninitialized);
    const qint64 n = m_in.readLine(part.data(), part.size());
    m_failed = m_failed || n < 0;
    part.resize(int(std::max<qint64>(n, 0)));
    const bool ended = part.endsWith('\n');
    if (ended)
        part.chop(1);
    m_lineOpen = !ended && !part.isEmpty() && !m_in.atEnd();
    return part;
}

void IniLineReader::forEachKey(const std::function<bool(const IniLine::Name &, const IniLine &)> &visit)
{
    std::optional<IniLine::Name> section; // none before the first section line
    while (const auto line = next()) {
        if (line->isSection())
            section = line->name();
        else if (section && line->isKey() && visit(*section, *line))
            return;
    }
}

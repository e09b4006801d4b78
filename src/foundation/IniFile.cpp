#include "foundation/IniFile.h"

#include "foundation/Windows1252.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray crlf = "\r\n";

// Reads a file one line at a time, keeping at most lineHead bytes of a line;
// the rest of a longer line is copied or skipped on request.
class LineReader
{
public:
    explicit LineReader(QIODevice &in) : m_in(in) {}

    bool next()
    {
        finishLine(nullptr);
        if (m_in.atEnd())
            return false;
        m_head = readChunk(IniFile::lineHead);
        m_more = !m_ended && !m_in.atEnd();
        if (!m_more && m_head.endsWith('\r'))
            m_head.chop(1);
        return true;
    }

    const QByteArray &head() const { return m_head; }
    // False when the line goes on beyond its head.
    bool complete() const { return !m_more; }

    // Writes the whole line (without its end) and CR LF.
    void copyTo(QIODevice &out)
    {
        out.write(m_head);
        finishLine(&out);
        out.write(crlf);
    }

private:
    QByteArray readChunk(int size)
    {
        QByteArray chunk(size + 1, Qt::Uninitialized);
        const qint64 n = m_in.readLine(chunk.data(), chunk.size());
        chunk.resize(int(std::max<qint64>(n, 0)));
        m_ended = chunk.endsWith('\n');
        if (m_ended)
            chunk.chop(1);
        return chunk;
    }

    void finishLine(QIODevice *out)
    {
        while (m_more) {
            QByteArray chunk = readChunk(65536);
            m_more = !m_ended && !m_in.atEnd() && !chunk.isEmpty();
            if (!m_more && chunk.endsWith('\r'))
                chunk.chop(1);
            if (out)
                out->write(chunk);
        }
    }

    QIODevice &m_in;
    QByteArray m_head;
    bool m_more = false;
    bool m_ended = false;
};

bool sameName(const QByteArray &stored, const QString &name)
{
    return Windows1252::decode(stored.trimmed()).compare(name.trimmed(), Qt::CaseInsensitive) == 0;
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<QByteArray> sectionOf(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    if (!text.startsWith('['))
        return std::nullopt;
    const int close = text.indexOf(']');
    return text.mid(1, close < 0 ? -1 : close - 1);
}

bool isKey(const QByteArray &line, const QString &key)
{
    const int equals = line.indexOf('=');
    return equals >= 0 && sameName(line.left(equals), key);
}

// A value or name as one line of the file: cut at a NUL, as the Windows
// calls did, and with line breaks turned into blanks so that no text can add
// lines (keys or sections) of its own.
QByteArray oneLine(QByteArray text)
{
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
}

} // namespace

IniFile::IniFile(const QString &path) : m_path(path) {}

std::optional<QByteArray> IniFile::value(const QString &section, const QString &key) const
{
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    LineReader lines(file);
    bool inSection = false;
    while (lines.next()) {
        const QByteArray &line = lines.head();
        if (const auto name = sectionOf(line)) {
            inSection = sameName(*name, section);
        } else if (inSection && isKey(line, key)) {
            return line.mid(line.indexOf('=') + 1);
        }
    }
    return std::nullopt;
}

bool IniFile::write(const QString &section, const QString &key, const std::optional<QByteArray> &value) const
{
    if (m_path.isEmpty())
        return false;
    QFile in(m_path);
    const bool existed = in.exists();
    if (!value && !existed)
        return true;
    if (existed && !in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(m_path);
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly))
        return false;

    const QByteArray stored = value ? oneLine(*value) : QByteArray();
    const QByteArray newLine = oneLine(Windows1252::encode(key)) + '=' + stored + crlf;
    bool inSection = false;
    bool sawSection = false;
    bool written = !value;
    bool changed = bool(value);
    QList<QByteArray> blanks; // blank lines at the end of the section seen so far
    auto flushBlanks = [&] {
        for (const QByteArray &b : blanks)
            out.write(b + crlf);
        blanks.clear();
    };

    LineReader lines(in);
    while (existed && lines.next()) {
        const QByteArray line = lines.head();
        if (const auto name = sectionOf(line)) {
            if (inSection && !written) {
                out.write(newLine);
                written = true;
            }
            flushBlanks();
            inSection = sameName(*name, section);
            sawSection = sawSection || inSection;
        } else if (inSection && isKey(line, key)) {
            changed = true;
            if (!written) {
                flushBlanks();
                out.write(line.left(line.indexOf('=')) + '=' + stored + crlf);
                written = true;
            }
            continue; // the old line goes, and so does a second one
        } else if (inSection && lines.complete() && line.trimmed().isEmpty() && blanks.size() < 256) {
            blanks << line;
            continue;
        } else {
            flushBlanks();
        }
        lines.copyTo(out);
    }
    if (inSection && !written) {
        out.write(newLine);
        written = true;
    }
    flushBlanks();
    if (!written)
        out.write('[' + oneLine(Windows1252::encode(section)) + ']' + crlf + newLine);

    if (!changed) {
        out.cancelWriting();
        return true;
    }
    return out.commit();
}

#include "roster/TeamList.h"

#include "foundation/Numbers.h"
#include "foundation/RefusedFiles.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/TextFileLines.h"
#include "platform/Folders.h"

#include <QFile>

namespace {

bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Walks the text one value at a time.
class ValueReader
{
public:
    explicit ValueReader(const QString &text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }

    // Passes over lines that hold nothing but blanks; true when a value
    // follows.
    bool skipBlankLines()
    {
        qsizetype p = m_pos;
        while (p < m_text.size()) {
            if (isLineEnd(m_text[p]))
                m_pos = p + 1;
            else if (!isBlank(m_text[p]))
                return true;
            ++p;
        }
        m_pos = m_text.size();
        return false;
    }

    QString next()
    {
        while (!atEnd() && isBlank(m_text[m_pos]))
            ++m_pos;
        QString value;
        if (!atEnd() && m_text[m_pos] == u'"') {
            const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
            const qsizetype end = close < 0 ? m_text.size() : close;
            value = m_text.mid(m_pos + 1, end - m_pos - 1);
            m_pos = end + 1;
            skipToDelimiter();
        } else {
            const qsizetype start = m_pos;
            skipToDelimiter();
            value = m_text.mid(start, m_pos - start);
            while (!value.isEmpty() && isBlank(value.back()))
                value.chop(1);
        }
        consumeDelimiter();
        return value;
    }

private:
    void skipToDelimiter()
    {
        while (!atEnd() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
    }

    void consumeDelimiter()
    {
        if (atEnd())
            return;
        const QChar c = m_text[m_pos++];
        if (c == u'\r' && !atEnd() && m_text[m_pos] == u'\n')
            ++m_pos;
    }

    const QString &m_text;
    qsizetype m_pos = 0;
};

} // namespace

QList<TeamListRecord> TeamList::read(const QString &path)
{
    const QString found = Folders::findPath(Folders::fromWindowsPath(path));
    SizeLimitedFile in(found);
    if (RefusedFiles::refused(found) || !in.open())
        return {};
    return parse(TextFileLines::decodedLines(in.readAll()).join(u'\n'));
}

QList<TeamListRecord> TeamList::parse(const QString &text)
{
    QList<TeamListRecord> records;
    ValueReader reader(text);
    while (reader.skipBlankLines()) {
        TeamListRecord record;
        record.name = reader.next();
        record.first = Numbers::storedValue(reader.next());
        record.second = Numbers::storedValue(reader.next());
        records << record;
    }
    return records;
}

#include "foundation/IniLine.h"

#include "foundation/Windows1252.h"

#include <QStringView>

#include <algorithm>

namespace {

// Each UTF-16 unit folded as QString::compare(..., Qt::CaseInsensitive)
// folds it: a low surrogate after a high one stands for the whole character.
IniLine::Name folded(QStringView text)
{
    IniLine::Name name;
    name.reserve(std::size_t(text.size()));
    char32_t last = 0;
    for (const QChar c : text) {
        const char32_t unit = c.unicode();
        if (unit < 0x80) {
            name.push_back(unit >= 'A' && unit <= 'Z' ? unit + ('a' - 'A') : unit);
        } else {
            const bool pair = QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last);
            name.push_back(QChar::toCaseFolded(pair ? QChar::surrogateToUcs4(char16_t(last), char16_t(unit)) : unit));
        }
        last = unit;
    }
    return name;
}

// Half the head: a name that long still leaves its line room for a value.
constexpr int longestName = IniLine::headSize / 2;

} // namespace

QByteArray IniLine::storedName(const QString &name) { return oneLine(Windows1252::encode(name)).trimmed(); }

IniLine::Name IniLine::nameOfStored(const QByteArray &stored)
{
    // Windows-1252 keeps ASCII as it is; most names need no decoding.
    const bool ascii = std::all_of(stored.begin(), stored.end(), [](char c) { return uchar(c) < 0x80; });
    return folded(ascii ? QString::fromLatin1(stored) : Windows1252::decode(stored));
}

bool IniLine::storableSection(const QByteArray &stored)
{
    return stored.size() <= longestName && !stored.contains(']');
}

bool IniLine::storableKey(const QByteArray &stored)
{
    return stored.size() <= longestName && !stored.contains('=') && !stored.startsWith('[');
}

QByteArray IniLine::oneLine(QByteArray text)
{
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
}

IniLine::IniLine(QByteArray text, bool restPending)
    : m_text(std::move(text)), m_restPending(restPending),
      m_complete(!restPending && m_text.size() <= headSize)
{
    const QByteArray head = m_text.size() > headSize ? m_text.left(headSize) : m_text;
    const QByteArray trimmed = head.trimmed();
    if (trimmed.startsWith('[')) {
        m_kind = Kind::Section;
        const int close = int(trimmed.indexOf(']'));
        m_sectionName = trimmed.mid(1, close < 0 ? -1 : close - 1);
    } else if (const qsizetype equals = head.indexOf('='); equals >= 0) {
        m_kind = Kind::Key;
        m_equals = int(equals);
    } else if (m_complete && trimmed.isEmpty()) {
        m_kind = Kind::Blank;
    }
}

const IniLine::Name &IniLine::name() const
{
    if (!m_name) {
        // A name ends at its first NUL, as a name written does (storedName),
        // so a key padded with NULs is found by its name and kept as that.
        const QByteArray stored = oneLine(isSection() ? m_sectionName : isKey() ? storedKey() : QByteArray()).trimmed();
        m_name = nameOfStored(stored);
    }
    return *m_name;
}

QByteArray IniLine::value() const
{
    if (!isKey())
        return {};
    return m_text.mid(m_equals + 1, headSize - m_equals - 1);
}

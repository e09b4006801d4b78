#include "platform/db/NameIndex.h"

#include <cstring>
#include <type_traits>

namespace {

template<typename View>
char32_t codeAt(View view, qsizetype i)
{
    if constexpr (std::is_same_v<std::decay_t<decltype(*view.data())>, QChar>)
        return view.data()[i].unicode();
    else
        return static_cast<unsigned char>(view.data()[i]);
}

char32_t folded(char32_t c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Cheap on purpose (length, first, middle and last character, ASCII letters
// in lower case, other characters beyond ASCII as 0): lists are short and
// every hit is compared in full anyway.
size_t hashOf(qsizetype n, char32_t first, char32_t middle, char32_t last)
{
    auto fold = [](char32_t c) { return c >= 0x80 ? 0 : folded(c); };
    return size_t(n) * 1000003u ^ fold(first) * 8191u ^ fold(middle) * 131u ^ fold(last);
}

template<typename View>
size_t hashOf(View view)
{
    const qsizetype n = view.size();
    return n == 0 ? 0 : hashOf(n, codeAt(view, 0), codeAt(view, n / 2), codeAt(view, n - 1));
}

// Compares with the stored name's UTF-16 text; plain is cleared when a
// character beyond ASCII makes a case-blind answer Qt's to give.
template<typename View>
bool equalAscii(View view, const QString &stored, bool caseBlind, bool &plain)
{
    if (view.size() != stored.size()) {
        plain = plain && caseBlind == false;
        return false;
    }
    const QChar *s = stored.constData();
    for (qsizetype i = 0; i < view.size(); ++i) {
        char32_t a = codeAt(view, i);
        char32_t b = s[i].unicode();
        if constexpr (std::is_same_v<View, QUtf8StringView>) {
            if (a >= 0x80) { // a character of several bytes: Qt compares it
                plain = false;
                return false;
            }
        }
        if (a == b)
            continue;
        if (!caseBlind)
            return false;
        if (a >= 0x80 || b >= 0x80) {
            plain = false;
            return false;
        }
        if (folded(a) != folded(b))
            return false;
    }
    return true;
}

bool sameBytes(const char *a, const char *b, qsizetype n)
{
    for (; n >= 8; a += 8, b += 8, n -= 8) {
        quint64 x = 0;
        quint64 y = 0;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y)
            return false;
    }
    for (; n > 0; --n) {
        if (*a++ != *b++)
            return false;
    }
    return true;
}

} // namespace

NameIndex::NameIndex(const QStringList &names) : m_names(names)
{
    for (const QString &name : names)
        m_utf8 << name.toUtf8();
    size_t size = 8;
    while (size < size_t(names.size()) * 2)
        size *= 2;
    m_slots.assign(size, 0);
    m_mask = size - 1;
    for (int i = 0; i < names.size(); ++i) {
        if (find(names[i]) >= 0)
            continue; // the first of two names equal but for case wins
        size_t slot = hashOf(QStringView(names[i])) & m_mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & m_mask;
        m_slots[slot] = i + 1;
    }
}

int NameIndex::find(QAnyStringView name) const
{
    if (m_slots.empty() || name.isEmpty())
        return -1;
    return name.visit([this, name](auto view) {
        constexpr bool utf16 = std::is_same_v<std::decay_t<decltype(*view.data())>, QChar>;
        const quint64 place = (quint64(quintptr(view.data())) + quint64(view.size())) * 0x9E3779B97F4A7C15ULL;
        Recent &recent = m_recent[size_t(place >> 58)];
        if (recent.data == view.data() && recent.size == view.size() && recent.utf16 == utf16) {
            bool plain = true;
            const QString &stored = m_names[recent.index];
            const bool same = !recent.exact ? equalAscii(view, stored, true, plain)
                              : utf16 ? sameBytes(reinterpret_cast<const char *>(view.data()), reinterpret_cast<const char *>(stored.constData()), view.size() * 2)
                                      : view.size() == m_utf8[recent.index].size() && sameBytes(reinterpret_cast<const char *>(view.data()), m_utf8[recent.index].constData(), view.size());
            if (same)
                return recent.index;
        }
        const size_t start = hashOf(view) & m_mask;
        int found = -1;
        bool exact = true;
        // The name as stored, letter case included, is the usual case.
        for (size_t slot = start; found < 0 && m_slots[slot] != 0; slot = (slot + 1) & m_mask) {
            bool plain = true;
            if (equalAscii(view, m_names[m_slots[slot] - 1], false, plain))
                found = m_slots[slot] - 1;
        }
        for (size_t slot = start; found < 0 && m_slots[slot] != 0; slot = (slot + 1) & m_mask) {
            const QString &stored = m_names[m_slots[slot] - 1];
            bool plain = true;
            if (equalAscii(view, stored, true, plain) || (!plain && QAnyStringView::compare(name, stored, Qt::CaseInsensitive) == 0)) {
                found = m_slots[slot] - 1;
                exact = false;
            }
        }
        // Only names the fast checks above can confirm are remembered.
        bool plain = true;
        if (found >= 0 && (exact || equalAscii(view, m_names[found], true, plain)))
            recent = Recent{view.data(), view.size(), found, utf16, exact};
        return found;
    });
}

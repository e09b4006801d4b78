#include "foundation/AsciiFold.h"

#include <QHash>

#include <algorithm>

namespace {

// Letters and marks that no canonical decomposition takes apart.
const QHash<char16_t, QString> &AsciiFoldSpecial()
{
    static const QHash<char16_t, QString> table{
        {u'Ł', QStringLiteral("L")},  {u'ł', QStringLiteral("l")},  {u'Ø', QStringLiteral("O")},
        {u'ø', QStringLiteral("o")},  {u'Đ', QStringLiteral("D")},  {u'đ', QStringLiteral("d")},
        {u'Ð', QStringLiteral("D")},  {u'ð', QStringLiteral("d")},  {u'Ħ', QStringLiteral("H")},
        {u'ħ', QStringLiteral("h")},  {u'ı', QStringLiteral("i")},  {u'ß', QStringLiteral("ss")},
        {u'ẞ', QStringLiteral("SS")}, {u'Æ', QStringLiteral("AE")}, {u'æ', QStringLiteral("ae")},
        {u'Œ', QStringLiteral("OE")}, {u'œ', QStringLiteral("oe")}, {u'Þ', QStringLiteral("TH")},
        {u'þ', QStringLiteral("th")}, {u'Ŀ', QStringLiteral("L")},  {u'ŀ', QStringLiteral("l")},
        {u'‘', QStringLiteral("'")},  {u'’', QStringLiteral("'")},  {u'‚', QStringLiteral("'")},
        {u'“', QStringLiteral("\"")}, {u'”', QStringLiteral("\"")}, {u'„', QStringLiteral("\"")},
        {u'«', QStringLiteral("\"")}, {u'»', QStringLiteral("\"")}, {u'–', QStringLiteral("-")},
        {u'—', QStringLiteral("-")},  {u'\u00A0', QStringLiteral(" ")},
    };
    return table;
}

} // namespace

namespace {

// A line break, a tab and their kin, C1 controls included.
bool AsciiFoldControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0); }

// A mark that decomposition split from its letter: folded away with it.
bool AsciiFoldMark(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// One pass: the folded text, and what was left out when lost is given.
QString AsciiFoldPass(const QString &text, QStringList *lost)
{
    // Plain text, the usual case, is its own folding.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; }))
        return text;
    QString folded;
    folded.reserve(text.size());
    // Decomposed, an accented letter is its base letter and its marks.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed[i];
        if (AsciiFoldControl(c)) {
            folded += u' ';
        } else if (c.unicode() < 0x80) {
            folded += c;
        } else if (const auto special = AsciiFoldSpecial().constFind(c.unicode()); special != AsciiFoldSpecial().cend()) {
            folded += *special;
        } else if (!AsciiFoldMark(c) && lost) {
            // A character beyond the first plane is two halves: named whole.
            const bool pair = c.isHighSurrogate() && i + 1 < decomposed.size() && decomposed[i + 1].isLowSurrogate();
            const QString whole = pair ? decomposed.mid(i, 2) : QString(c);
            if (pair)
                ++i;
            if (!lost->contains(whole))
                *lost << whole;
        }
    }
    return folded;
}

} // namespace

QString AsciiFold::of(const QString &text) { return AsciiFoldPass(text, nullptr); }

QString AsciiFold::of(const QString &text, QStringList &leftOut)
{
    leftOut.clear();
    return AsciiFoldPass(text, &leftOut);
}

QStringList AsciiFold::leftOut(const QString &text)
{
    QStringList lost;
    AsciiFoldPass(text, &lost);
    return lost;
}

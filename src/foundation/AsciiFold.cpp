#include "foundation/AsciiFold.h"

#include <QHash>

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

QString AsciiFold::of(const QString &text)
{
    QString folded;
    folded.reserve(text.size());
    // Decomposed, an accented letter is its base letter and its marks.
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.unicode() < 0x80)
            folded += c;
        else if (const auto special = AsciiFoldSpecial().constFind(c.unicode()); special != AsciiFoldSpecial().cend())
            folded += *special;
    }
    return folded;
}

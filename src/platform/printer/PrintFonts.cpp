#include "platform/printer/PrintFonts.h"

#include "platform/printer/PrimitivePainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

#include <algorithm>

namespace {

struct Substitution
{
    const char *windowsName;
    const char *family;
};

// "Arial", "Times New Roman" and "Courier New" usually resolve through
// fontconfig's metric aliases already; naming them here keeps that true on a
// machine without those aliases. "MS Sans Serif" has no alias and would fall
// back to the wider DejaVu Sans.
constexpr Substitution Substitutions[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Black", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Wingdings", "DejaVu Sans"},
};

// Whether the machine has the family itself, not an alias of it.
bool isInstalled(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

bool isWingdings(const PrintFont &font)
{
    return font.name.trimmed().compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0;
}

// The check boxes of the printed forms: "o" is an empty box, "x" a crossed one.
const QHash<QChar, QChar> &wingdingsGlyphs()
{
    static const QHash<QChar, QChar> glyphs = {
        {QChar('o'), QChar(0x2610)},
        {QChar('x'), QChar(0x2612)},
    };
    return glyphs;
}

QStringList linesOf(const QString &text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return {text};
    QString normalized = text;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar('\r'), QChar('\n'));
    return normalized.split(QChar('\n'));
}

// Made once a font: a report measures every text it prints, and making the
// metrics resolves the font each time.
const QFontMetricsF &metricsOf(const PrintFont &font)
{
    // Never freed: metrics must not outlive the application's fonts.
    static auto &known = *new QHash<QString, QFontMetricsF>;
    const QString key = font.name + u'|' + QString::number(font.size, 'g', 17) + u'|' + QChar(font.bold ? u'b' : u'-') +
                        QChar(font.italic ? u'i' : u'-');
    auto it = known.constFind(key);
    if (it == known.constEnd())
        it = known.insert(key, QFontMetricsF(PrintFonts::toQFont(font)));
    return *it;
}

} // namespace

void PrintFonts::installSubstitutions()
{
    static const bool installed = [] {
        for (const Substitution &s : Substitutions) {
            if (!isInstalled(QString::fromLatin1(s.windowsName)))
                QFont::insertSubstitution(QString::fromLatin1(s.windowsName), QString::fromLatin1(s.family));
        }
        return true;
    }();
    Q_UNUSED(installed);
}

QFont PrintFonts::toQFont(const PrintFont &font)
{
    installSubstitutions();
    QFont qfont(font.name.trimmed());
    qfont.setPixelSize(std::max(1, qRound(font.size * PrimitivePainter::TwipsPerPoint)));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setKerning(false);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

QString PrintFonts::glyphs(const PrintFont &font, const QString &text)
{
    if (!isWingdings(font))
        return text;
    QString mapped = text;
    for (QChar &c : mapped)
        c = wingdingsGlyphs().value(c, c);
    return mapped;
}

double PrintFonts::textWidth(const PrintFont &font, const QString &text)
{
    const QFontMetricsF &metrics = metricsOf(font);
    double widest = 0;
    for (const QString &line : linesOf(text))
        widest = std::max(widest, metrics.horizontalAdvance(glyphs(font, line)));
    return widest;
}

double PrintFonts::textHeight(const PrintFont &font, const QString &text)
{
    return metricsOf(font).height() * linesOf(text).size();
}

double PrintFonts::ascent(const PrintFont &font)
{
    return metricsOf(font).ascent();
}

QStringList PrintFonts::families()
{
    installSubstitutions();
    QStringList names = QFontDatabase::families();
    for (const Substitution &s : Substitutions) {
        if (isInstalled(QString::fromLatin1(s.family)))
            names << QString::fromLatin1(s.windowsName);
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    names.erase(std::unique(names.begin(), names.end(),
                            [](const QString &a, const QString &b) {
                                return a.compare(b, Qt::CaseInsensitive) == 0;
                            }),
                names.end());
    return names;
}

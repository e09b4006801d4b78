#include "platform/printer/PrintFonts.h"

#include "platform/printer/PrimitivePainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>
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

// The number of lines of a text: CR LF, CR and LF each end one.
qsizetype lineCount(const QString &text)
{
    qsizetype lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++lines;
    }
    return lines;
}

// What a report needs of one font, made once: it measures and draws every
// text it prints, and resolving the font or shaping the same text again
// (dates, names, amounts repeat on every page) was most of a long report.
struct MeasuredFont
{
    explicit MeasuredFont(const PrintFont &font) : qfont(PrintFonts::makeQFont(font)), metrics(qfont) {}

    QFont qfont;
    QFontMetricsF metrics;
    QHash<QString, double> widths;
    QHash<QString, QList<QGlyphRun>> shaped;
};

// Texts kept per font before they are forgotten, so memory stays bounded
// however much is printed. Forgetting drops them all, so a printout with more
// texts than that measures every text again each time it is printed: a width
// is small (about 100 bytes), and a roster or labels of a club of several
// thousand families has tens of thousands of texts in the page font. Shaped
// glyphs are several times larger and are kept for fewer texts.
constexpr qsizetype MeasuredWidthsKept = 100000;
constexpr qsizetype ShapedTextsKept = 20000;

MeasuredFont &measuredFont(const PrintFont &font)
{
    // Never freed: fonts must not outlive the application's font database.
    static auto &known = *new QHash<PrintFont, MeasuredFont *>;
    // Reports print many texts in a row in one font.
    static PrintFont lastFont;
    static MeasuredFont *last = nullptr;
    if (last && lastFont == font)
        return *last;
    auto it = known.constFind(font);
    if (it == known.constEnd())
        it = known.insert(font, new MeasuredFont(font));
    lastFont = font;
    last = it.value();
    return *last;
}

double lineWidth(MeasuredFont &measured, const PrintFont &font, const QString &line)
{
    auto it = measured.widths.constFind(line);
    if (it != measured.widths.constEnd())
        return *it;
    if (measured.widths.size() >= MeasuredWidthsKept)
        measured.widths.clear();
    return *measured.widths.insert(line, measured.metrics.horizontalAdvance(PrintFonts::glyphs(font, line)));
}

// The glyphs of a one-line text as drawText would draw them, the baseline at
// the font's ascent below the top.
QList<QGlyphRun> shapeLine(const MeasuredFont &measured, const QString &text)
{
    QTextLayout layout(text, measured.qfont);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const double shift = measured.metrics.ascent() - line.ascent();
    QList<QGlyphRun> runs = layout.glyphRuns();
    if (shift != 0) {
        for (QGlyphRun &run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF &position : positions)
                position.ry() += shift;
            run.setPositions(positions);
        }
    }
    return runs;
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
    return measuredFont(font).qfont;
}

QFont PrintFonts::makeQFont(const PrintFont &font)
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

QStringList PrintFonts::lines(const QString &text)
{
    return linesOf(text);
}

double PrintFonts::textWidth(const PrintFont &font, const QString &text)
{
    MeasuredFont &measured = measuredFont(font);
    // Nearly every text is one line: measured without building a list.
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return lineWidth(measured, font, text);
    double widest = 0;
    for (const QString &line : linesOf(text))
        widest = std::max(widest, lineWidth(measured, font, line));
    return widest;
}

const QList<QGlyphRun> &PrintFonts::glyphRuns(const PrintFont &font, const QString &text)
{
    MeasuredFont &measured = measuredFont(font);
    auto it = measured.shaped.constFind(text);
    if (it != measured.shaped.constEnd())
        return *it;
    if (measured.shaped.size() >= ShapedTextsKept)
        measured.shaped.clear();
    return *measured.shaped.insert(text, shapeLine(measured, glyphs(font, text)));
}

double PrintFonts::textHeight(const PrintFont &font, const QString &text)
{
    return measuredFont(font).metrics.height() * double(lineCount(text));
}

double PrintFonts::ascent(const PrintFont &font)
{
    return measuredFont(font).metrics.ascent();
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

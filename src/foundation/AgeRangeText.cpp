#include "foundation/AgeRangeText.h"

#include "foundation/AgeText.h"

#include <QRegularExpression>

namespace {

constexpr qint16 AgeRangeOver = 99;

struct AgeRangeWord
{
    const char16_t *text;
    qint16 maxage;
};

constexpr AgeRangeWord AgeRangeWords[] = {{u"SENIOR", 99},  {u"VARSITY", 100},        {u"JV", 110},
                                          {u"OPEN", 120},   {u"JUNIOR VARSITY", 110}};

std::optional<AgeRangeText::Range> ageRangeOfUpper(const QString &upper)
{
    for (const AgeRangeWord &word : AgeRangeWords)
        if (upper == word.text)
            return AgeRangeText::Range{0, word.maxage};
    static const QRegularExpression two(QStringLiteral("^([^-,]*)[-,]([^-,]*)$"));
    static const QRegularExpression over(QStringLiteral("^(.*?)\\s*(/|&)\\s*O(VER)?$"));
    static const QRegularExpression under(QStringLiteral("^(.*?)\\s*&\\s*U(NDER)?$"));
    static const QRegularExpression one(QStringLiteral("^(.*?)\\s*YR OLD$"));
    if (const auto m = two.match(upper); m.hasMatch()) {
        const auto minage = AgeText::value(m.captured(1));
        const auto maxage = AgeText::value(m.captured(2));
        if (minage && maxage)
            return AgeRangeText::Range{*minage, *maxage};
    } else if (const auto m = over.match(upper); m.hasMatch()) {
        if (const auto minage = AgeText::value(m.captured(1)))
            return AgeRangeText::Range{*minage, AgeRangeOver};
    } else if (const auto m = under.match(upper); m.hasMatch()) {
        if (const auto maxage = AgeText::value(m.captured(1)))
            return AgeRangeText::Range{0, *maxage};
    } else if (const auto m = one.match(upper); m.hasMatch()) {
        if (const auto age = AgeText::value(m.captured(1)))
            return AgeRangeText::Range{*age, *age};
    }
    return std::nullopt;
}

} // namespace

std::optional<AgeRangeText::Range> AgeRangeText::value(const QString &text)
{
    const std::optional<Range> range = ageRangeOfUpper(text.trimmed().toUpper());
    if (!range || range->minage > range->maxage || range->maxage == 0)
        return std::nullopt;
    return range;
}

QString AgeRangeText::refusal(const QString &text)
{
    if (value(text))
        return {};
    return QStringLiteral("\"%1\" is not an age group. Type two ages as 11-12, one and over as 15/O, one and under as "
                          "10&U, or Senior, Varsity, JV or Open.")
        .arg(text.trimmed());
}

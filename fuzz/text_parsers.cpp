// The text parsers every file reader shares: numbers, dates, swim times, comma
// lists and mixed case. The first byte chooses the parser, the rest is the
// text. Properties: what a parser reads, written in the program's own form,
// reads back as the same value.
#include "foundation/AgeRangeText.h"
#include "foundation/AgeText.h"
#include "foundation/DateText.h"
#include "foundation/MixedCase.h"
#include "foundation/LeadingNumber.h"
#include "foundation/Numbers.h"
#include "foundation/Tokenizer.h"
#include "foundation/Windows1252.h"
#include "foundation/times.h"
#include "support/FuzzSupport.h"

#include <QRegularExpression>

#include <cmath>

// The leading number's reader has few friends; this target is one.
struct LeadingNumberFuzz
{
    static void numbers(const QString &text);
};

void LeadingNumberFuzz::numbers(const QString &text)
{
    const double value = LeadingNumber::val(text);
    const qint16 whole = LeadingNumber::integerValue(text);
    FUZZ_CHECK(LeadingNumber::integerValue(Numbers::str(int(whole))) == whole);
    if (std::isfinite(value) && std::abs(value) < 1e300) {
        const float single = Numbers::toSingle(value);
        // Seven significant digits: the written single reads back within them.
        const float back = LeadingNumber::singleValue(Numbers::str(single));
        FUZZ_CHECK(std::abs(back - single) <= std::abs(single) * 1e-6f || std::isinf(single));
    }
    // An age or age range read is one the program can show and read back.
    if (const std::optional<qint16> age = AgeText::value(text))
        FUZZ_CHECK(*age >= 0 && *age <= AgeText::oldest() && AgeText::value(QString::number(*age)) == age);
    if (const std::optional<AgeRangeText::Range> range = AgeRangeText::value(text))
        FUZZ_CHECK(range->minage <= range->maxage && range->maxage > 0 && range->maxage <= AgeText::oldest());
}

namespace {

void dates(const QString &text)
{
    if (const auto date = DateText::read(text); date && date->year() >= 1000 && date->year() <= 9999)
        FUZZ_CHECK(DateText::read(DateText::format(*date, "mm-dd-yyyy")) == date);
    for (const char *mask : {"mmddyyyy", "mmddyy", "yymmdd"}) {
        const auto date = DateText::readDigits(text, mask);
        if (date && QString(mask).contains("yyyy"))
            FUZZ_CHECK(DateText::readDigits(DateText::format(*date, mask), mask) == date);
    }
}

void swimTimes(const QString &text)
{
    times time(4000);
    if (!time.setText(text))
        return;
    // Typed times only: digits, one colon, one point. Other texts that read as
    // times (exponents, signs) need not show in a form that reads back.
    static const QRegularExpression typed(QStringLiteral("^[0-9]{0,6}(:[0-9]{0,2})?(\\.[0-9]{0,3})?$"));
    // Below a second a time shows as hundredths that may read back as no time.
    if (!typed.match(text).hasMatch() || time.getSingle() < 1)
        return;
    // The shown form of a time reads back as a time that shows the same.
    const QString shown = time.getFormatted();
    times again(4000);
    if (again.setText(shown))
        FUZZ_CHECK(again.getFormatted() == shown);
}

void words(const QString &text)
{
    Tokenizer tokens;
    tokens.setString(text);
    qsizetype seen = 0;
    for (int i = 0; i <= text.count(u',') + 1; ++i)
        seen += tokens.nextToken().size();
    FUZZ_CHECK(seen == text.size() - text.count(u','));
    FUZZ_CHECK(MixedCase::LeadCap(text).size() == text.size());
    (void)MixedCase::LastName(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    if (size == 0)
        return 0;
    const QString text = Windows1252::decode(QByteArray(reinterpret_cast<const char *>(bytes) + 1, qsizetype(size - 1)));
    switch (bytes[0] % 4) {
    case 0: LeadingNumberFuzz::numbers(text); break;
    case 1: dates(text); break;
    case 2: swimTimes(text); break;
    default: words(text); break;
    }
    return 0;
}

#include "foundation/TypedTime.h"

#include "foundation/Setupdata.h"
#include "foundation/times.h"

std::optional<float> TypedTime::value(const QString &text)
{
    const std::optional<float> read = times::textValue(text);
    const times codes(0);
    // The codes (NT, DQ, SCR) stand above every limit.
    if (!read || *read == codes.NT() || *read == codes.DQ() || *read == codes.SCRATCH() || *read <= Setupdata().getMin100())
        return read;
    return std::nullopt;
}

QString TypedTime::refusal(const QString &text)
{
    const std::optional<float> read = times::textValue(text);
    if (!read)
        return times::textRefusal(text);
    if (value(text))
        return {};
    const float limit = Setupdata().getMin100();
    times readBack(limit);
    float stored = *read;
    readBack.setSingle(stored);
    return QStringLiteral("\"%1\" cannot be kept as typed: a time above %2 (Program parameters, \"Minimum time to divide "
                          "by 100\") is read as one typed without its decimal point, and would show as %3.")
        .arg(text.trimmed(), QString::number(double(limit)), readBack.getFormatted());
}

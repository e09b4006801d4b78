// .cnv conversion factors: any file. Properties: every factor read is kept
// (to the settings' 15 digits) when saved to the program's settings and read
// back from there, where it then saves to the same bytes; a conversion
// between any two courses is a finite factor or none.
#include "entries/Conversions.h"
#include "entries/SexCourseStroke.h"
#include "platform/Folders.h"
#include "support/FoldersTestAccess.h"
#include "support/FuzzSupport.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<double> allFactors(const Conversions &store)
{
    std::vector<double> values;
    for (const QString &section : Conversions::sections())
        for (const Conversions::FactorKey &key : Conversions::factorKeys()) {
            SexCourseStroke factor;
            factor.setData(section.left(1), section.endsWith(u"LCM") ? 2 : 3, key.strokeKey, key.distance);
            values.push_back(store.getSxFactor(factor));
        }
    return values;
}

// Equal to the 15 significant digits the settings keep of a factor.
bool sameFactors(const std::vector<double> &a, const std::vector<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(std::abs(a[i] - b[i]) <= 1e-14 * std::max(std::abs(a[i]), std::abs(b[i]))))
            return false;
    return true;
}

QByteArray savedSettings(const Conversions &store)
{
    FUZZ_CHECK(store.saveValues());
    return fuzzing::readBytes(Folders::join(FoldersTestAccess::programFolder(), QStringLiteral("Ledra6.ini")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QString path = fuzzing::path(QStringLiteral("factors.cnv"));
    fuzzing::writeBytes(path, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)));
    Conversions read;
    read.read_conversionsFile(path);
    const std::vector<double> factors = allFactors(read);
    FUZZ_CHECK(read.count() == int(factors.size()));
    for (const QString &sex : {QStringLiteral("F"), QStringLiteral("M")})
        for (const Conversions::FactorKey &key : Conversions::factorKeys())
            for (qint16 from = 1; from <= 3; ++from)
                for (qint16 to = 1; to <= 3; ++to)
                    if (const auto factor = read.findFactor(sex, from, key.distance, key.strokeKey, to))
                        FUZZ_CHECK(std::isfinite(*factor));

    const QByteArray saved = savedSettings(read);
    Conversions back;
    back.read_conversions();
    FUZZ_CHECK(sameFactors(allFactors(back), factors));
    FUZZ_CHECK(savedSettings(back) == saved);
    return 0;
}

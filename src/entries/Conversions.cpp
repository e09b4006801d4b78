/*
 * Loads the course conversion factors from an ini file, searches them, and writes them back.
 * readAll clears the store and reads the four sections of factorKeys into m_values, in order.
 * m_index maps each key built by collectionKey to a position in m_values, and stored, putSxFactor
 * and findFactor look factors up through it. Until a read has run, the store is empty: lookups
 * then find nothing, and getSxFactor and putSxFactor throw. Edits set a flag that saveValues uses
 * to choose how many digits each value is written with, and every value is written to the writable
 * Ledra6.ini.
 */
#include "entries/Conversions.h"

#include "entries/SexCourseStroke.h"
#include "foundation/FieldRange.h"
#include "foundation/Numbers.h"
#include "foundation/Profile.h"
#include "foundation/RefusedFiles.h"
#include "foundation/Setupdata.h"
#include "foundation/course.h"
#include "foundation/stroke.h"
#include "meets/Meet.h"
#include "platform/Folders.h"

#include <cmath>
#include <limits>
#include <stdexcept>

const QStringList &Conversions::sections()
{
    static const QStringList names{QStringLiteral("F LCM"), QStringLiteral("M LCM"), QStringLiteral("F SCM"),
                                   QStringLiteral("M SCM")};
    return names;
}

const std::vector<Conversions::FactorKey> &Conversions::factorKeys()
{
    static const std::vector<FactorKey> keys{{50, 1},  {100, 1}, {200, 1}, {400, 1}, {800, 1}, {1500, 1},
                                             {50, 2},  {100, 2}, {200, 2}, {50, 3},  {100, 3}, {200, 3},
                                             {50, 4},  {100, 4}, {200, 4}, {100, 5}, {200, 5}, {400, 5}};
    return keys;
}

QString Conversions::collectionKey(const QString &sex, qint16 course, qint16 distance, qint16 strokeKey)
{
    // The same builder serves insertion and lookup, so a factor is found only when all four parts
    // match what was read.
    return sex + Numbers::str(int(course)) + Numbers::str(int(distance)) + Numbers::str(int(strokeKey));
}

namespace {

// A factor's stored text when it is blank or 0 (read as ever: no factor) or
// a factor of its range. A number beyond the range is no factor ("0"), one
// that is no number what the absent key gives; the user is told of both.
QString factorText(const QString &path, const QString &section, const QString &key, const QString &stored,
                   const QString &absent)
{
    // Stored text is kept as it is when it is blank, zero or inside FieldRange::ConversionFactor.
    // A number outside that range becomes "0", and text that is no number becomes the fallback;
    // both are reported to RefusedFiles.
    const std::optional<double> number = Numbers::storedValue(stored);
    if (stored.trimmed().isEmpty() || number == 0.0 || FieldRange::ConversionFactor.read(stored))
        return stored;
    if (number) {
        RefusedFiles::notANumber(path, section, key, stored.trimmed(), QStringLiteral("no factor"));
        return QStringLiteral("0");
    }
    RefusedFiles::notANumber(path, section, key, stored.trimmed(), absent);
    return absent;
}

} // namespace

template <typename Reader>
void Conversions::readAll(const QString &path, const Reader &getValue)
{
    m_values.clear();
    m_index.clear();
    // The divide limit is taken again from the setup data on every read.
    m_divideLimit = Setupdata().getMin100();
    const stroke strokes;
    const course courses;
    for (const QString &section : sections()) {
        const QString defaultKey = QStringLiteral("default");
        const QString one = QStringLiteral("1");
        // The section's "default" key falls back to "1" and is checked like any factor, so a bad
        // default becomes "1" (no number) or "0" (out of range) before it serves as the fallback
        // for the 18 keys.
        const QString sectionDefault = factorText(path, section, defaultKey, getValue(section, defaultKey, one), one);
        const QString sex = section.left(1);
        // The sex is the section's first letter and the course its last three letters: "M SCM"
        // gives "M" and the key of "SCM".
        const qint16 courseKey = courses.getKey(section.right(3));
        for (const FactorKey &key : factorKeys()) {
            const QString keyName = QString::number(key.distance) + u' ' + strokes.getStrokeName(key.strokeKey);
            // Blank or a number by now; blank is no factor.
            const double value = Numbers::storedValue(factorText(path, section, keyName,
                                                                 getValue(section, keyName, sectionDefault),
                                                                 sectionDefault))
                                     .value_or(0);
            // The index is set to the size before the push, so it points at the element pushed
            // next.
            m_index.insert(collectionKey(sex, courseKey, key.distance, key.strokeKey), m_values.size());
            m_values.push_back({section, keyName, value, false});
        }
    }
}

bool Conversions::usableFactor(double factor)
{
    // float's min() is the smallest normal positive value, so 0, negatives, subnormals and values
    // past float's max all fail; NaN fails because both comparisons are false.
    return factor >= double(std::numeric_limits<float>::min()) && factor <= double(std::numeric_limits<float>::max());
}

// Ledra6.ini of the program folder, where the factors are kept: the user's
// copy, else the one shipped with the program.
void Conversions::read_conversions() { read_conversionsFile(Folders::programFile(QStringLiteral("Ledra6.ini"))); }

void Conversions::read_conversionsFile(const QString &path)
{
    Profile profile;
    profile.setFilename(path);
    const Profile::Snapshot snapshot = profile.snapshot();
    // The file is read once into a snapshot, and each key is then looked up in memory.
    readAll(path, [&snapshot](const QString &section, const QString &key, const QString &defaultValue) {
        return snapshot.getProfile(section, key, defaultValue);
    });
}

std::optional<double> Conversions::stored(const QString &sex, qint16 course, qint16 distance, qint16 strokeKey) const
{
    // Finds nothing before the first read, or for a key that is not in factorKeys.
    const auto found = m_index.constFind(collectionKey(sex, course, distance, strokeKey));
    if (found == m_index.constEnd())
        return std::nullopt;
    return m_values[*found].value;
}

std::optional<float> Conversions::findFactor(const QString &sex, qint16 courseKey, qint16 distance,
                                             qint16 strokeKey, qint16 meetCourse) const
{
    // With no conversion needed, getFactor then gives 1.
    if (courseKey == meetCourse)
        return std::nullopt;
    // Factors turn metres times into yards. A missing one converts nothing,
    // nor does one that is no positive float (0, negative, or beyond what a
    // Single holds, 1e39 or 1e-39, which would make the times infinite).
    const auto toYards = [&](qint16 metresCourse) -> std::optional<double> {
        const std::optional<double> factor = stored(sex, metresCourse, distance, strokeKey);
        if (!factor || !usableFactor(*factor))
            return std::nullopt;
        return factor;
    };
    std::optional<double> result;
    // Three cases: a yards time uses 1 / meet factor; a metres time for a yards meet uses its own
    // factor; a metres time for the other metres course uses own / meet. For example, own 1.2 and
    // meet 1.25 give 0.96.
    if (courseKey == course::YDS()) {
        if (const auto meetFactor = toYards(meetCourse))
            result = 1.0 / *meetFactor;
    } else if (meetCourse == course::YDS()) {
        result = toYards(courseKey);
    } else {
        const auto own = toYards(courseKey);
        const auto meetFactor = toYards(meetCourse);
        if (own && meetFactor)
            result = *own / *meetFactor;
    }
    // The result is checked again because a quotient of two usable factors can still leave float's
    // range, as with 1e30 / 1e-30.
    if (!result || !usableFactor(*result))
        return std::nullopt;
    return float(*result);
}

float Conversions::getFactor(const QString &sex, qint16 courseKey, qint16 distance, qint16 strokeKey,
                             const Meet &meet) const
{
    // A factor it cannot give becomes 1, which leaves the time as it was.
    return findFactor(sex, courseKey, distance, strokeKey, meet.courseKey()).value_or(1.0f);
}

double Conversions::getSxFactor(const SexCourseStroke &factor) const
{
    const std::optional<double> value = stored(factor.Sex(), factor.courseKey(), factor.Distance(), factor.strokeKey());
    if (!value)
        throw std::out_of_range("no such conversion factor");
    return *value;
}

void Conversions::putSxFactor(const SexCourseStroke &factor, float value)
{
    const auto found =
        m_index.constFind(collectionKey(factor.Sex(), factor.courseKey(), factor.Distance(), factor.strokeKey()));
    if (found == m_index.constEnd())
        throw std::out_of_range("no such conversion factor");
    m_values[*found].value = value;
    // The flag makes saveValues write this value with a float's digits.
    m_values[*found].edited = true;
}

bool Conversions::saveValues() const
{
    std::vector<Profile::Write> writes;
    writes.reserve(m_values.size());
    for (const Value &value : m_values)
        writes.push_back({value.section, value.keyName,
                          value.edited ? Numbers::str(float(value.value)) : Numbers::str(value.value)});
    Profile ledra;
    // Only m_values is written, so "default" keys are never written; the target is the writable
    // copy of Ledra6.ini, which read_conversions may not have read from.
    ledra.setFilename(Folders::writableProgramFile(QStringLiteral("Ledra6.ini")));
    return ledra.putProfiles(writes);
}

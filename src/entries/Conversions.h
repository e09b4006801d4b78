#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class Meet;
class Profile;
class SexCourseStroke;

// The course conversion factors: per sex (F, M), metres course (2 LCM,
// 3 SCM), stroke (Free to IM) and distance, the multiplier that turns a time
// of that metres course into a short-course-yards time. Kept in Ledra6.ini
// of the program folder in sections "F LCM", "M LCM", "F SCM", "M SCM" (each
// with an optional "default" and 18 keys "50 Free" ... "400 IM"); *.cnv
// files hold the same sections and are only read.
class Conversions
{
public:
    // The sections in reading order.
    static const QStringList &sections();
    // The 18 (distance, stroke key) pairs of a section, in reading order.
    struct FactorKey
    {
        qint16 distance;
        qint16 strokeKey;
    };
    static const std::vector<FactorKey> &factorKeys();

    // Empties the store and reads the four sections of Ledra6.ini.
    void read_conversions();
    // The same from a conversion file; only saveValues writes, to Ledra6.ini.
    void read_conversionsFile(const QString &path);

    // The factor that turns a time of course key `course` into a time of the
    // meet's course: a yards time is divided by the factor of the meet's
    // course; a metres time of the other metres course goes through yards
    // (its own factor over the meet course's). Nothing when a factor needed
    // is missing or 0, or the courses are the same.
    std::optional<float> findFactor(const QString &sex, qint16 course, qint16 distance, qint16 strokeKey,
                                    qint16 meetCourse) const;
    // As findFactor, with 1 for every factor it cannot give.
    float getFactor(const QString &sex, qint16 course, qint16 distance, qint16 strokeKey, const Meet &meet) const;

    // The stored value of one factor; std::out_of_range when the store has
    // no such factor (it is empty before a read).
    double getSxFactor(const SexCourseStroke &factor) const;
    void putSxFactor(const SexCourseStroke &factor, float value);
    // Writes all factors to Ledra6.ini, each with the leading blank of a
    // number that is not negative. "default" keys are never written. False
    // when the file could not be written (it is then as it was).
    bool saveValues() const;
    int count() const { return int(m_values.size()); }
    // [Team] Min100 as it was at the last read: what the swim times being
    // converted take as their divide limit (times).
    float divideLimit() const { return m_divideLimit; }

private:
    struct Value
    {
        QString section;
        QString keyName;
        double value;
        // An edited factor is a Single and is written with a Single's digits.
        bool edited = false;
    };
    // Every factor of the file at path through getValue.
    template <typename Reader>
    void readAll(const QString &path, const Reader &getValue);
    // A finite, positive Single of normal size (NaN fails too).
    static bool usableFactor(double factor);
    static QString collectionKey(const QString &sex, qint16 course, qint16 distance, qint16 strokeKey);
    std::optional<double> stored(const QString &sex, qint16 course, qint16 distance, qint16 strokeKey) const;

    std::vector<Value> m_values;
    QHash<QString, std::size_t> m_index;
    float m_divideLimit = 4000;
};

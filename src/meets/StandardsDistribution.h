#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

class Database;
class TimeStandards;

// How many of the club's recorded swims reach each class of a time-standards
// file, for the swimmer's age the day before the meet, sex, course, stroke
// and distance. Counts are 64-bit and grow with the class keys met.
class StandardsDistribution
{
public:
    // Told before each swimmer (name) and after it (swimmers done of all).
    using Progress = std::function<void(const QString &name, int done, int total)>;

    // Counts from zero. Swimmers without a birth date and swims of a meet
    // without a date are passed over.
    void compute(Database &club, TimeStandards &standards, const Progress &progress = {});
    // The swims counted under a class key (0: no class applies).
    qint64 count(qint32 classKey) const;
    // One line per class in stored order (name, a tab, the count of key p),
    // then a blank, a tab and the swims slower than every class.
    QStringList lines(const TimeStandards &standards) const;
    // The lines, each ended by CR LF. False when the file could not be written.
    static bool save(const QString &path, const QStringList &lines);
    // Whole years from the birth date to the day before the meet, as the
    // two-digit year of that many days after 30 December 1899.
    static qint16 ageAt(const QDate &birth, const QDate &meetDate);

private:
    std::vector<qint64> m_counts;
};

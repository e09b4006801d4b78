#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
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

    // Counts from zero. Swimmers without a birthday (none, or the 1-1-1900 an
    // import stores) and swims of a meet without a date are passed over.
    void compute(Database &club, TimeStandards &standards, const Progress &progress = {});
    // The swims counted under a class key (0: no class applies).
    qint64 count(qint32 classKey) const;
    // One line per class in stored order (name, a tab, the count of key p),
    // then a blank, a tab and the swims slower than every class.
    QStringList lines(const TimeStandards &standards) const;
    // The lines, each ended by CR LF. Empty, or the reason the file could
    // not be written (the old one, if any, is then as it was).
    static QString save(const QString &path, const QStringList &lines);
    // The swimmers with swims passed over for want of a birthday, named for
    // the user; empty when none.
    QString noBirthdayText() const;
    // The club's count of years (SwimmerAge::byDays) on the day before the
    // meet; nothing without a birthday or a meet date.
    static std::optional<qint16> ageAt(const QDate &birth, const QDate &meetDate);

private:
    std::vector<qint64> m_counts;
    QStringList m_noBirthday;
};

#pragma once
#include "history/BestTimeList.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class clsPrinters;
class Database;
class Recordset;
class TimeClassLookup;
class times;

// Told the name of each swimmer ("Ann Lee") as a printout comes to it.
using SwimmerProgress = std::function<void(const QString &name)>;

// "Best times": per active swimmer of each chosen squad a header line and a
// column per chosen course with the best real time per stroke and distance,
// followed by the class it reaches when a lookup is given.
class SquadBestTimesPrintout
{
public:
    struct Squad
    {
        qint32 key = 0; // squads are known by key, never by list position
        QString name;
    };

    SquadBestTimesPrintout(Database &db, clsPrinters &pages) : m_db(db), m_pages(pages) {}
    void setClassLookup(TimeClassLookup *lookup) { m_lookup = lookup; }
    void setOnePerPage(bool onePerPage) { m_onePerPage = onePerPage; }
    void setProgress(SwimmerProgress progress) { m_progress = std::move(progress); }
    // "Ann Lee": the nickname, and a blank and the last name when there is one.
    static QString swimmerName(const QString &nickname, const QString &lname);
    // A squad's heading line, and the header of the pages that follow: set
    // first, so a page break pending from the squad before opens a page
    // headed with this squad.
    static void printSquadHeading(clsPrinters &pages, const QString &squadName, const QString &line);
    // Courses in the order YDS, LCM, SCM (keys 1 to 3).
    void print(const QList<Squad> &squads, const QList<qint16> &courses, const QDate &today);

private:
    // A swimmer of the squad as the sheet shows him.
    struct SquadSwimmer
    {
        QString sex;
        QString name; // swimmerName
        qint32 kidKey = 0;
        QString idNumber;
        QDate birthday;
        qint16 age = 0; // on the day printed; 0 without a birthday
        bool hasAge = false; // a real birthday (not none, not 1-1-1900)
    };
    // Where each course's column starts, in twips.
    struct CourseColumns
    {
        qint32 firstX = 0;
        qint32 pitch = 0;
        qint32 timeOffset = 0; // of the time within its column
        qint32 x(int course) const { return firstX + pitch * course; }
    };
    static SquadSwimmer squadSwimmer(const Recordset &kids, const QDate &today);
    void printSwimmerHeader(const SquadSwimmer &swimmer);
    CourseColumns courseColumns(qsizetype courseCount) const;
    void printCourseColumns(const SquadSwimmer &swimmer, const QList<qint16> &courses,
                            const QList<QList<BestTimeList::Best>> &lists, times &formatter);
    void printBestTime(const SquadSwimmer &swimmer, qint16 courseKey, const BestTimeList::Best &cell, qint32 x,
                       qint32 timeX, qint32 end, times &formatter);

    Database &m_db;
    clsPrinters &m_pages;
    TimeClassLookup *m_lookup = nullptr;
    bool m_onePerPage = false;
    SwimmerProgress m_progress;
};

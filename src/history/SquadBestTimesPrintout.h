#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class clsPrinters;
class Database;
class TimeClassLookup;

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
    // Courses in the order YDS, LCM, SCM (keys 1 to 3).
    void print(const QList<Squad> &squads, const QList<qint16> &courses, const QDate &today);

private:
    Database &m_db;
    clsPrinters &m_pages;
    TimeClassLookup *m_lookup = nullptr;
    bool m_onePerPage = false;
    SwimmerProgress m_progress;
};

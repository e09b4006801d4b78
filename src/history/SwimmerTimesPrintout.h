#pragma once

#include "foundation/times.h"
#include "history/BestTimeList.h"
#include "history/kidMeets.h"

#include <QDate>
#include <QString>

#include <optional>

class clsPrinters;
class Database;

// One swimmer's times on the page printer: the times history (a grid of
// times by meet per course, in blocks of meet columns that fit the page) and
// the best-times sheet (the best real time per event in three courses side
// by side).
class SwimmerTimesPrintout
{
public:
    SwimmerTimesPrintout(Database &db, clsPrinters &pages);

    // The times history of an active swimmer for meets after the day, one
    // grid per chosen course. The document stays open, so several swimmers
    // can share it; an inactive or unknown swimmer prints nothing.
    void PrintTimes(qint32 kidKey, const QDate &since, bool yards, bool longCourse, bool shortCourse,
                    const QDate &today = QDate::currentDate());
    // The best-times sheet for meets from the day since; ends the document.
    void printBestTimes(qint32 kidKey, const QDate &since, const QDate &today = QDate::currentDate());

    // The commands for the chosen swimmer, each a document of its own on a
    // new page printer, under the hourglass: the best-times sheet since
    // 1990, and every meet since 1990 in all three courses.
    static void bestTimesForSwimmer(Database &db, qint32 kidKey);
    static void allTimesForSwimmer(Database &db, qint32 kidKey, bool yards = true, bool longCourse = true,
                                   bool shortCourse = true);

private:
    struct Swimmer
    {
        bool found = false;
        bool active = false;
        QString nickname;
        QString lastName;
        QString sex;
        QDate birthday;
        QString idNumber;
    };
    Swimmer readSwimmer(qint32 kidKey) const;
    // The swimmer's age today; nothing without a birthday.
    std::optional<qint16> printSwimmerHeader(const Swimmer &swimmer, const QDate &today);
    void printCourseGrid(qint16 courseKey);
    void printGridBlock(qint16 first, qint16 last, qint16 courseKey);
    void printNameLine();
    void startLine();
    void printBestLine(const QList<BestTimeList::Best> (&lists)[3], int row);

    Database &m_db;
    clsPrinters &m_pages;
    kidMeets m_grid;
    times m_formatter;
    // The swimmer's name line, printed again over a block that opens a page.
    QString m_nameLine;
    QString m_ageText;
    qint16 m_age25s;
};

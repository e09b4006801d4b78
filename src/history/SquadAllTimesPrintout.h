#pragma once
#include "history/SquadBestTimesPrintout.h"

// "Show all events": the times history of every active swimmer of the
// chosen squads, one grid per chosen course, in one document.
class SquadAllTimesPrintout
{
public:
    struct Options
    {
        QDate since;      // meets after this day
        bool courses[3] = {false, false, false}; // YDS, LCM, SCM
        bool landscape = false;
        bool onePerPage = false;
    };

    SquadAllTimesPrintout(Database &db, clsPrinters &pages) : m_db(db), m_pages(pages) {}
    void print(const QList<SquadBestTimesPrintout::Squad> &squads, const Options &options,
               const QDate &today = QDate::currentDate());
    void setProgress(SwimmerProgress progress) { m_progress = std::move(progress); }

private:
    Database &m_db;
    clsPrinters &m_pages;
    SwimmerProgress m_progress;
};

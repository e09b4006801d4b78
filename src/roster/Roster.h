#pragma once

#include "foundation/Setupdata.h"
#include "foundation/dates.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class Database;
class Parents;
class Recordset;
class clsPrinters;

// The roster printouts on the page printer: the entire roster (every active
// family with its active swimmers), the roster of one squad, and the weekly
// attendance sheet of one squad with the swimmers whose birthday falls in the
// week. Several printouts make one print job, each squad on a page of its
// own; closePrinter ends the job.
class Roster
{
public:
    Roster();
    ~Roster();
    Roster(const Roster &) = delete;
    Roster &operator=(const Roster &) = delete;

    void setDB(Database &db);
    // Ends the print job.
    void closePrinter();
    // The family record the entire roster walks; it is left at its end.
    void setParents(Parents &parents);
    void setprinters(clsPrinters &printer);

    void print_roster(bool lineBetweenFamilies);
    void print_attendance(qint32 squadKey, const QDate &startDate);
    void print_squad_roster(qint32 squadKey);

    // The birthday of someone born on that day in the year given; 29 February
    // falls on 28 February in a year without it.
    static QDate birthdayIn(const QDate &born, int year);
    // The age reached on this year's birthday, 1 to 100.
    static int ageOnBirthday(const QDate &born, int year);

    // What the family line and a swimmer line print (Null texts as "").
    struct FamilyLine
    {
        QString lname1, frname1, frname2, lname2, phone, address, town, state;
    };
    struct SwimmerLine
    {
        QString nickname, lastName, initial;
        QDate birthday;
        QString squad, sex, zip;
        bool withZip = false;
    };

private:
    clsPrinters &printer() const;
    Database &database() const;
    // The left margin, the page number and the centred header; a printout
    // after another one in this job starts on a new page.
    void startPrintout();
    void beginPage();
    void printTitle(const QString &header);
    void printFamilyLine(const FamilyLine &family);
    void printSwimmerLine(const SwimmerLine &swimmer, const QString &familyLastName);
    // Every family's active swimmers, by family key, each family's in the
    // order they were added: one query for the whole roster.
    QHash<qint32, QList<SwimmerLine>> activeSwimmers();
    void printFamily(const QList<SwimmerLine> &swimmers);
    qint32 dayColumnWidth(const QDate &startDate);
    void printDayHeader(const QDate &startDate, qint32 columnWidth);
    void printAttendanceRows(Recordset &rows, const QDate &startDate, qint32 columnWidth);
    void printBirthdays(Recordset &rows, const QDate &startDate);

    clsPrinters *m_printer = nullptr;
    Database *m_db = nullptr;
    Parents *m_parents = nullptr;
    dates m_dates;
    Setupdata m_setup;
    // Something was printed since the job began.
    bool m_printed = false;
};

#pragma once
#include <QDate>
#include <QList>
#include <QStringList>
#include <QString>
#include <QtGlobal>

#include <optional>

class Database;

// The team's fastest swimmers per event and sex in one course, over all
// swimmers or per age group. Only real times rank: 0, NT, DQ and SCR never
// do. Swimmers are told apart by key, so namesakes stay two swimmers.
class FastestSwims
{
public:
    struct Event
    {
        qint16 strokeKey;
        qint16 distance;
    };
    struct AgeRange
    {
        qint16 minage;
        qint16 maxage;
        QString label;
    };
    struct Ranked
    {
        qint32 kidKey = 0;
        QString firstName;
        QString lastName;
        float time = 0;
    };
    struct List
    {
        QString sex;
        int group = -1; // index into the ranges; -1 over all ages
        Event event{};
        QList<Ranked> rows;
    };
    struct Options
    {
        qint16 courseKey = 1;
        int top = 10;
        bool activeOnly = false;
        bool skip25 = true;
        bool byAge = false;
        QList<AgeRange> groups; // the chosen ones, in print order
        QDate ageDate;
    };

    // Free 25-200 then 500/1000/1650 in yards or 400/800/1500 in metres,
    // Back, Breast and Fly 25-200, IM 100-400.
    static QList<Event> eventList(qint16 courseKey);
    // The club's age rule: the days from birthday to the date, read as a
    // date counted from 30 December 1899, give the age as that year's last
    // two digits (SwimmerAge::byDays). Close to, but not, the calendar age.
    // Nothing for a swimmer without a birthday.
    static std::optional<qint16> ageOn(const QDate &birthday, const QDate &ageDate);
    // Pairs of whole numbers (minimum, maximum) separated by commas or line
    // ends; a pair counts when the minimum is below the maximum. Lines that
    // are not numbers (SENIOR, OPEN ...), or hold one beyond any age, are
    // passed over. The file's lines as TextFileLines takes them.
    static QList<AgeRange> readAgeGroups(const QByteArray &bytes);
    static QList<AgeRange> defaultAgeGroups();
    // The presets file of that name in the program folder (Ages.dat,
    // AgeGrps.dat) read by readAgeGroups; the built-in groups when it is
    // missing.
    static QList<AgeRange> presetGroups(const QString &fileName);

    // Girls' lists, then boys', each in group and event order. One query.
    static QList<List> rank(Database &db, const Options &options);

    // One event of one sex, without a row limit: the active swimmers whose
    // age on the date lies in the range (both ends counted), fastest first.
    struct EventChoice
    {
        qint16 courseKey = 1;
        Event event{1, 50};
        QString sex = QStringLiteral("F");
        qint16 minage = 0;
        qint16 maxage = 0;
        QDate ageDate;
    };
    struct AgedRow
    {
        Ranked swimmer;
        qint16 age = 0;
    };
    // The swimmers with a time in the event but no birthday to count an age
    // from are left out, and named ("First Last") in withoutBirthday.
    static QList<AgedRow> rankEvent(Database &db, const EventChoice &choice, QStringList *withoutBirthday = nullptr);
};

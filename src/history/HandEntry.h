#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

class Database;
class Meets;
class SwimEvents;

// Typing one swimmer's results by hand: the meets that hold swims, the
// swimmer's times at a meet, and appending a swim in the meet's course.
class HandEntry
{
public:
    struct MeetEntry
    {
        QString text;
        qint32 meetKey = 0;
    };
    struct SwimRow
    {
        qint16 distance = 0;
        QString strokeName;
        QString time;
    };

    explicit HandEntry(Database &db);
    ~HandEntry();

    // Every meet with at least one swim, newest first, then those of added
    // that hold none yet (a meet just made here), in that order, while stored.
    QList<MeetEntry> meetList(const QList<qint32> &added = {});
    // Name cut to 9 characters, tab, mm-dd-yy, tab, first letter of the course.
    static QString entryText(const QString &name, const QDate &date, qint16 courseKey);
    // The swimmer's swims at the meet with a time above 0 and below SCR.
    QList<SwimRow> meetTimes(qint32 kidKey, qint32 meetKey);
    qint16 meetCourse(qint32 meetKey);
    // Appends the swim in the meet's course; "" when stored, else the
    // message to show (nothing stored).
    // Why the typed time cannot be stored, or "" when it can.
    static QString timeRefusal(const QString &timeText);
    QString addTime(qint32 kidKey, qint32 meetKey, qint16 strokeKey, const QString &distanceText,
                    const QString &timeText);
    // The meet of this name (letter case aside) stored for the day; none
    // when there is none.
    std::optional<qint32> storedMeet(const QString &name, const QDate &date);
    // Adds a meet and gives its key.
    qint32 addMeet(const QString &name, const QString &location, const QDate &date, qint16 courseKey);

private:
    Database &m_db;
    std::unique_ptr<Meets> m_meets;
    std::unique_ptr<SwimEvents> m_swims;
};

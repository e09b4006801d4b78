#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class Database;
class Recordset;

// Table Meets, and the one way the program finds, adds and looks up meets.
// The object has one current view: the keyed table (sought by Meetkey), the
// newest-first list, or the result of the last findKey. Meet keys are
// 32-bit throughout.
class Meets
{
public:
    Meets();
    ~Meets();

    void setDB(Database &db);
    QString getTableName() const { return QStringLiteral("Meets"); }
    // The most characters a meet's name may have.
    static constexpr qint16 NameSize = 100;
    void createTable();
    // Gives an older file's table the captions its fields are declared with.
    static void giveCaptions(Database &db);

    // Makes the keyed table the current view; opened afresh (forgetting the
    // remembered key) only when it is not the current view already.
    void openTable();
    // The current view becomes every meet, newest date first, on its first row.
    void openSorted();
    // Walking the current view (the newest-first list).
    bool eof() const;
    void moveNext();
    // The current row of the current view.
    qint32 getMeetKey() const;
    QDate MeetDate() const;
    QString Meetname() const;

    // The key of the meet of this name (letter case aside) swum on this day;
    // when there is none it is added with the location and the course text
    // as seed and result course, and isNew is set. A name holding "USS DEP",
    // "USS FEE" or "TRANSFER" in any case is never added: the key is then 0.
    qint32 findKey(const QString &name, const QDate &date, const QString &location, const QString &courseText,
                   bool &isNew);
    // The meet of an import's swims, as findKey finds or adds it. A meet
    // found without results (billing added it with the meet file's course)
    // takes the course of the swims: a meet row and its swims never differ
    // in course.
    qint32 findResultsKey(const QString &name, const QDate &date, const QString &location, const QString &courseText,
                          bool &isNew);
    // The key of the meet of this name (letter case aside) swum on this day,
    // as findKey finds it; none when there is none (nothing is added).
    std::optional<qint32> keyOf(const QString &name, const QDate &date);
    // Whether swims or relays of the meet are stored: a meet only billed
    // (its ledger rows hang on its key) has none.
    bool hasResults(qint32 key) const;
    // True when a meet other than the one keyed has this name (letter case
    // aside) and day: renaming or redating that one would make a twin.
    bool isStoredBesides(const QString &name, const QDate &date, qint32 key) const;
    // Appends a meet to the keyed table (openTable first) with the course in
    // all three course fields and Billed set; the view stands on it after.
    void AddMeet(const QString &name, const QString &location, const QDate &date, qint16 courseKey);
    // The key last sought or added on the keyed table; 0 when none.
    qint32 getKey() const { return m_key; }

    // "" for a key of 0 or less and for a key no meet has.
    QString getName(qint32 key);
    // Today for a key of 0 or less; the zero date for a key no meet has.
    QDate getDate(qint32 key);
    // ResultCourse of the meet, 0 when no meet has the key; needs the keyed
    // table as the current view.
    qint32 getCourse(qint32 key);

    // The date of a key no meet has.
    static QDate zeroDate() { return QDate(1899, 12, 30); }

private:
    enum class View { None, Keyed, Sorted, Found };

    Recordset &keyedTable(const char *operation) const;
    bool seekKey(qint32 key);
    // The meets of this name (letter case aside) on this day, by key.
    std::unique_ptr<Recordset> sameMeets(const QString &name, const QDate &date) const;

    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_view;
    View m_kind = View::None;
    qint32 m_key = 0;
};

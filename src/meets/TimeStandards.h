#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Database;

// One time-standards file ("Times<suffix>.mdb", an SQLite file of its own):
// named classes of cut times, one cut per class, age range, sex, course,
// stroke and distance. Creates the file, lists its classes and age ranges,
// gives a class's cuts for an event and names the class a swim reaches.
//
// The class a swim reaches is the fastest class whose cut the swim makes
// (the smallest cut time at or above the swim), so a class list entered
// fastest-first and one entered slowest-first class swims alike. A swim
// slower than every class gets the key after the highest class key.
class TimeStandards
{
public:
    struct CutRow
    {
        qint16 courseKey = 0;
        float time = 0;
    };

    TimeStandards();
    ~TimeStandards();
    TimeStandards(const TimeStandards &) = delete;
    TimeStandards &operator=(const TimeStandards &) = delete;

    // Creates a new file with its four tables and the fixed stroke and
    // course rows, and keeps it open. Nothing (and no file touched) when a
    // file exists at the path: the caller asks about replacing it first.
    // The database stays the object's.
    Database *createDb(const QString &path);
    // The four tables, when a database is open; nothing otherwise.
    void createTables();
    // Opens a time-standards file in place of the one open. Throws DbError
    // when it cannot be opened or is not a time-standards file.
    void setFile(const QString &path);
    bool isOpen() const;
    Database *database() const { return m_db.get(); }

    // Lookup settings of getTimeStandard, kept until set again.
    void setAge(qint16 age) { m_age = age; }
    void setSex(const QString &sex) { m_sex = sex.trimmed().toUpper(); }
    void setCourseKey(qint16 key) { m_courseKey = key; }
    // The class a swim reaches at the set age, sex and course; empty when
    // none does (then getClassKey is 0 when no class applies: no time, no
    // file, no standard for the event; or the key after the highest class
    // when the swim is slower than every class).
    QString getTimeStandard(float time, qint16 strokeKey, qint16 distance);
    qint32 getClassKey() const { return m_classKey; }

    // Cuts of one class for an event, by course key. Stored ranges match by
    // maximum age alone; the minimum takes no part. Read from the standards
    // held in memory since setFile.
    std::vector<CutRow> getCutTime(qint16 strokeKey, const QString &sex, qint16 distance, qint16 minage,
                                   qint16 maxage, const QString &className);

    // Class names in stored order: openTable, then getClassName while not eof.
    void openTable();
    QString getClassName();
    bool eof() const;
    QStringList classNames() const;
    // A stored Times.Time as a cut: nothing for a value no cut can be
    // (1e30, -5, 75.5, a text), which the readers name instead.
    static std::optional<float> storedCut(const QVariant &stored);

    // Stored age ranges by ascending maximum: getAges, then minage, maxage
    // and ageNext while not ageEOF, then ageclose.
    void getAges();
    bool ageEOF() const;
    qint16 minage() const;
    qint16 maxage() const;
    void ageNext();
    void ageclose();
    std::vector<std::pair<qint16, qint16>> ageRanges() const;

private:
    struct Standard
    {
        qint16 minage;
        qint16 maxage;
        float time;
        qint32 classKey;
    };
    static quint64 eventKey(QChar sex, qint16 courseKey, qint16 strokeKey, qint16 distance);
    void loadStandards();

    std::unique_ptr<Database> m_db;
    QStringList m_classes;
    int m_classRow = 0;
    std::vector<std::pair<qint16, qint16>> m_ages;
    int m_ageRow = -1;
    qint16 m_age = 0;
    QString m_sex;
    qint16 m_courseKey = 0;
    qint32 m_classKey = 0;
    bool m_loaded = false;
    QHash<quint64, std::vector<Standard>> m_standards;
    QHash<qint32, QString> m_classNames;
};

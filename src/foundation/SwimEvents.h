#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>

class Database;
class Recordset;

// Table SwimEvents: one row per swim (swimmer, meet, stroke, distance, time,
// course ...) and one per split, whose SplitEventKey names its swim. Keys
// are 32-bit: a club passes 32,767 swims in a few seasons.
class SwimEvents
{
public:
    SwimEvents();
    ~SwimEvents();

    QString getTableName() const { return QStringLiteral("SwimEvents"); }
    void setDB(Database &db) { m_db = &db; }
    // The table in its current layout, Place and Points included.
    void createTable();
    // Gives an older file's table the captions its fields are declared with.
    static void giveCaptions(Database &db);
    // Adds Place (Integer) and Points (Single); fails when Place exists.
    void upgrade_60_62();
    // A new table-type recordset for Addevent, each call.
    void openTable();
    // Appends one swim to the recordset of openTable and gives its eventKey.
    // The time is stored in hundredths (times::inHundredths), however the
    // caller read it, as addEvents stores it too; the course key comes from the text (1
    // when it is empty or unknown). Attached, the split key, place and
    // points stay unset.
    qint32 Addevent(qint32 strokeKey, qint32 meetKey, qint32 kidKey, qint16 distance, float swimtime,
                    const QString &courseText);
    // One swim of a bulk insert: what Addevent takes, and optionally the
    // place and points of a result, the attached flag, the split key (the
    // eventKey of the swim a split belongs to) and the swim type. What is
    // not given stays unset, as Addevent leaves it.
    struct SwimRow
    {
        qint32 strokeKey = 0;
        qint32 meetKey = 0;
        qint32 kidKey = 0;
        qint16 distance = 0;
        float swimtime = 0;
        QString courseText{};
        std::optional<qint16> place{};
        std::optional<float> points{};
        std::optional<bool> attached{};
        std::optional<qint32> splitEventKey{};
        std::optional<qint32> swimTypeKey{};
    };
    // Stores many swims at once (an import of results): one prepared
    // statement and one transaction, so all are stored or none (a swimmer,
    // meet or stroke key that does not exist refuses the lot with DbError).
    // Gives the new eventKeys in the order of the rows. Needs no openTable.
    QList<qint32> addEvents(const QList<SwimRow> &swims);
    // The stored table's field names in column order.
    QStringList FieldList() const;

private:
    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_swims;
};

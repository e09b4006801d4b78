#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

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
    // Adds Place (Integer) and Points (Single); fails when Place exists.
    void upgrade_60_62();
    // A new table-type recordset for Addevent, each call.
    void openTable();
    // Appends one swim to the recordset of openTable and gives its eventKey.
    // The time is stored as given; the course key comes from the text (1
    // when it is empty or unknown). Attached, the split key, place and
    // points stay unset.
    qint32 Addevent(qint32 strokeKey, qint32 meetKey, qint32 kidKey, qint16 distance, float swimtime,
                    const QString &courseText);
    // The stored table's field names in column order.
    QStringList FieldList() const;

private:
    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_swims;
};

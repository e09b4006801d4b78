#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class Database;
class Recordset;

// Table MtEvents: a meet's events with their cut times per course. Every new
// database has it (bound to Meets and Strokes); a meet's events live in its
// meet file, so nothing fills it yet.
class MtEvents
{
public:
    MtEvents();
    ~MtEvents();

    void setDB(Database &db) { m_db = &db; }
    // The relations name it so; table names match without regard to case.
    QString getTableName() const { return QStringLiteral("Mtevents"); }
    void createTable();
    // Gives an older file's table the captions its fields are declared with.
    static void giveCaptions(Database &db);
    void openTable();
    // Appends one event to the recordset of openTable. The table has no
    // column for a plain time (only the cuts), so it is not stored.
    void Addevent(qint32 strokeKey, qint32 meetKey, qint32 kidKey, qint16 distance, float time,
                  const QString &courseText);

private:
    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_events;
};

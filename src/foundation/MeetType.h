#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class Database;
class Recordset;

// Table MeetType: the seven kinds of meet, keys 1 to 7 (AgeGroup, Senior,
// Varsity, Junior Varsity, Masters, Special Olympics, Open). The meet
// dialogs list them in key order: a name's position from 0, plus 1, is its key.
class MeetType
{
public:
    MeetType();
    ~MeetType();

    void setDB(Database &db);
    QString getTableName() const { return QStringLiteral("MeetType"); }
    void createTable();
    // Gives an older file's table the captions its fields are declared with.
    static void giveCaptions(Database &db);
    void openTable();
    void closeTable();
    // The current row's name; "" when it has none.
    QString typeName() const;
    void moveNext();
    bool endFile() const;
    // The name of a meet type key; "" when no row has it. Needs openTable.
    QString getTypeName(qint32 key);

private:
    void addType(const QString &name);

    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_types;
};

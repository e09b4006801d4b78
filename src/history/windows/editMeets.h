#pragma once
#include "platform/db/TableDef.h"

#include "platform/windows/UnsavedWork.h"

class Database;
class QTableWidget;

// The meets list: correct a meet's name, location, date and course, or
// delete a meet with everything recorded at it. Each cell is stored as it is
// typed, also one still being typed when the window goes.
class editMeets : public UnsavedWork
{
    Q_OBJECT
public:
    explicit editMeets(QWidget *parent = nullptr);
    void setDB(Database &db);

protected:
    QString ownWork() const override { return {}; }

private:
    void fill();
    void cellEdited(int row, int column);
    // The typed text as the column stores it; invalid (after a message)
    // when it is not a date or a course, or is longer than its column.
    QVariant storedValue(int column, const QString &typed) const;
    void showStored(int row, int column, qint32 key);
    // Whether the name or date stored would leave the meet as another one
    // (a twin) only when the user said so, as Add new meet asks.
    bool twinAllowed(int column, qint32 key, const QString &typed) const;
    void deleteMeet();

    Database *m_db = nullptr;
    QTableWidget *m_grid = nullptr;
    // The Meets table's columns, as the open database has them.
    TableDef m_meets;
    bool m_filling = false;
};

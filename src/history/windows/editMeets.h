#pragma once
#include <QDialog>

class Database;
class QTableWidget;

// The meets list: correct a meet's name and location, or delete a meet with
// everything recorded at it.
class editMeets : public QDialog
{
    Q_OBJECT
public:
    explicit editMeets(QWidget *parent = nullptr);
    void setDB(Database &db);

private:
    void fill();
    void cellEdited(int row, int column);
    void deleteMeet();

    Database *m_db = nullptr;
    QTableWidget *m_grid = nullptr;
    bool m_filling = false;
};

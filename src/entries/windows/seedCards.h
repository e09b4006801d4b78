#pragma once

#include <QDialog>

class Database;
class Meet;
class QCheckBox;
class QListWidget;

// "Print seed cards": seed-card labels for one squad's saved entry in the
// current meet, one per unscratched entry. setDB, setMeet, then exec; Print
// closes the window.
class seedCards : public QDialog
{
    Q_OBJECT

public:
    explicit seedCards(QWidget *parent = nullptr);

    void setDB(Database &db);
    void setMeet(const Meet &meet);
    // False when there is nothing to print (no meet, or no squad with a
    // saved entry), which the window has already said: it need not open.
    bool ready() const { return m_ready; }

private:
    // The squads, in the squads table's order, that have an entry file in
    // the meet folder.
    void fillSquads();
    void print();

    Database *m_db = nullptr;
    const Meet *m_meet = nullptr;
    QListWidget *m_squads = nullptr;
    QCheckBox *m_omitEvents = nullptr;
    bool m_ready = false;
};

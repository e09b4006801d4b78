#pragma once

#include "entries/clsEntries.h"

#include <QDialog>

#include <memory>
#include <utility>
#include <vector>

class Database;
class Meet;
class QListWidget;
class QPushButton;
class Swimmer;
class kidEntry;

// "View meet entries": reads the squad entry files of the chosen squads,
// lists the swimmers entered in an event by entry time, scratches and
// unscratches them, and "Save" writes every file read back whole, each
// swimmer into the file it was read from. Shown modeless: setDB (optional:
// saving needs it), setMeet, show.
class viewEntries : public QDialog
{
public:
    explicit viewEntries(QWidget *parent = nullptr);
    ~viewEntries() override;

    void setDB(Database *db) { m_db = db; }
    // Lists the meet's events (relays too) and the squad entry files of its folder.
    void setMeet(Meet &meet);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString meetFolder() const;
    void fillSquads();
    void readSquads();
    void listEvent();
    void scratchSelected(bool scratched);
    void save();

    Database *m_db = nullptr;
    Meet *m_meet = nullptr;
    std::unique_ptr<clsEntries> m_entries;
    // The listed event's swimmers and entries, in display order.
    std::vector<std::pair<Swimmer *, kidEntry *>> m_listed;
    QListWidget *m_squads = nullptr;
    QListWidget *m_events = nullptr;
    QListWidget *m_entryList = nullptr;
    QPushButton *m_read = nullptr;
    QPushButton *m_scratch = nullptr;
    QPushButton *m_unscratch = nullptr;
};

#pragma once

#include "meets/AgeGroup.h"

#include "platform/windows/UnsavedWork.h"

#include <QList>

#include <optional>

class Database;
class QButtonGroup;
class QLineEdit;
class QListWidget;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class TypedStoreAction;

// "Show all relays": the club's stored relay results of one age group, sex
// and course with their meets; a result typed in by hand is added, and a
// stored one moved to another meet. Modal: the database outlives it. A
// time typed under "Add new Relay" and not added is asked about on the way out.
class AllRelays : public UnsavedWork
{
    Q_OBJECT

public:
    explicit AllRelays(QWidget *parent = nullptr);

    // Fills the lists from the database; none leaves them empty.
    void setDB(Database *db);
    QString ownWork() const override;

private:
    void buildWindow();
    void fillLists();
    void fillAges();
    // The relay just added is shown: its age group listed and chosen, its
    // row in the grid.
    void showAdded(const AgeGroup &ages);
    void ageClicked();
    void showRelays();
    // Stores the relay typed; true when stored.
    bool addRelay();
    // The age group of the relay to add: a line of the list as it stands
    // (" Senior ", "Junior Varsity", "8 yr old") is that group; typed text is
    // read as ages. Nothing, said, when it names no ages.
    std::optional<AgeGroup> relayAges() const;
    void changeMeetName();
    void cellEdited(QStandardItem *item);
    qint16 courseKey() const;
    QString sex() const;

    Database *m_db = nullptr;
    QList<AgeGroup> m_ages;
    int m_shownAge = -1;
    bool m_filling = false;

    QListWidget *m_meets = nullptr;
    QButtonGroup *m_course = nullptr;
    QButtonGroup *m_sex = nullptr;
    QListWidget *m_relayAges = nullptr;
    QLineEdit *m_ageText = nullptr;
    QTableView *m_grid = nullptr;
    QStandardItemModel *m_rows = nullptr;
    QListWidget *m_distances = nullptr;
    QButtonGroup *m_stroke = nullptr;
    QLineEdit *m_time = nullptr;
    QLineEdit *m_name = nullptr;
    // Add stores a relay once per time typed.
    TypedStoreAction *m_typed = nullptr;
};

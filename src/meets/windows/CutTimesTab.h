#pragma once

#include "meets/AgeGroup.h"
#include "meets/Meet.h"
#include "meets/TimeStandards.h"

#include <QObject>

#include <memory>
#include <vector>

class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

// The meet editor's page "Cutoff times": the shown events with their slow or
// fast cut per course, typed into the grid or assigned from one class of a
// time-standards file.
class CutTimesTab : public QObject
{
    Q_OBJECT

public:
    explicit CutTimesTab(QWidget *page);
    ~CutTimesTab() override;

    // The age list and all events shown, for a meet read from a file with events.
    void load(Meet &meet);
    // Everything emptied, for a new meet.
    void clear(Meet &meet);
    // Fills the grid from the shown events.
    void refreshGrid();

    // The controls the editor's growth stretches and moves.
    QTableWidget *grid() const { return m_grid; }
    QPushButton *assignSingleButton() const { return m_assSingle; }

signals:
    // A cut time was typed or assigned.
    void changed();

private:
    void buildCutAgeList();
    void showEvents(const std::function<bool(const clsEvents &)> &wanted);
    QString chosenSex() const;
    void chooseStandards();
    void assignAll();
    void assignSingle();
    void cellEdited(int row, int column);
    bool fast() const;

    Meet *m_meet = nullptr;
    std::vector<Meet::EventPtr> m_shown;
    std::vector<AgeGroup> m_ageGroups;
    std::unique_ptr<TimeStandards> m_standards;

    QTableWidget *m_grid = nullptr;
    QRadioButton *m_showSlow = nullptr;
    QRadioButton *m_showFast = nullptr;
    QRadioButton *m_fsex = nullptr;
    QRadioButton *m_msex = nullptr;
    QRadioButton *m_opboth = nullptr;
    QListWidget *m_cutAgeList = nullptr;
    QListWidget *m_classList = nullptr;
    QListWidget *m_lsAges = nullptr;
    QPushButton *m_assign = nullptr;
    QPushButton *m_assSingle = nullptr;
};

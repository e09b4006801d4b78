#pragma once

#include <QWidget>

class QListWidget;
class QPushButton;
class QRadioButton;
class QTableView;
class Squads;

// The Swimmers tab's controls: squads, sex, swimmers, course, the best-times
// grid and its buttons. The main window fills the squad list; choosing a
// squad or swimmer and the buttons come with the swimmers' best times.
class SwimmersTab : public QWidget
{
    Q_OBJECT

public:
    explicit SwimmersTab(QWidget *parent = nullptr);

    // Empties the swimmer and squad lists.
    void clearLists();
    bool hasSquads() const;
    // Lists every squad of the open squad walk; the entry's data is its key.
    void fillSquads(Squads &squads);

    QListWidget *lsSquads() const { return m_squads; }
    QListWidget *lsSwimmers() const { return m_swimmers; }

private:
    QListWidget *m_squads = nullptr;
    QListWidget *m_swimmers = nullptr;
};

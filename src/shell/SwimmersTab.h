#pragma once

#include <QWidget>

class Database;
class myPlot;
class OptionFrame;
class QListWidget;
class QStandardItemModel;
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

    // The open database, or none; the lists and the grid read it.
    void setDB(Database *db) { m_db = db; }
    // Key of the chosen swimmer, 0 when none is chosen.
    qint32 kidKey() const;
    QString kidName() const;

    QListWidget *lsSquads() const { return m_squads; }
    QListWidget *lsSwimmers() const { return m_swimmers; }

signals:
    // A swimmer was chosen, or the list no longer has a chosen one.
    void swimmerChosen(bool chosen);

private:
    void fillSwimmers();
    void showBestTimes();
    void plot();

    Database *m_db = nullptr;
    OptionFrame *m_sex = nullptr;
    OptionFrame *m_course = nullptr;
    QStandardItemModel *m_times = nullptr;
    QTableView *m_timesView = nullptr;
    QPushButton *m_plotButton = nullptr;
    myPlot *m_plot = nullptr;
    QListWidget *m_squads = nullptr;
    QListWidget *m_swimmers = nullptr;
};

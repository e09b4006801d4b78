#pragma once

#include "history/windows/showMeets.h"

#include <QWidget>

#include <functional>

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

    // Lists the squads of the squad walk, the swimmers of the squad chosen
    // and the best times of the swimmer last chosen again, as stored now; the
    // squad and swimmer chosen stay chosen while they are listed. Choosing
    // them again does not count as a click.
    void followDatabase(Squads &squads);

    // The open database, or none; the lists and the grid read it. Another
    // database forgets the swimmer chosen.
    void setDB(Database *db);
    // The swimmer last chosen, 0 before the first; kept while the swimmer
    // list is refilled, so the commands work on that swimmer.
    qint32 kidKey() const { return m_kidKey; }
    QString kidName() const { return m_kidName; }

    // What "Print best times" runs for the swimmer chosen (kidKey); without
    // it the button is disabled.
    void setPrintBest(std::function<void()> print);
    // What the meets window's "Print all meets" prints.
    void setPrintAllMeets(showMeets::PrintAllMeets print) { m_printAllMeets = std::move(print); }
    // "Print best times" as the menu item "Best times for swimmer" runs it.
    void printBest();

    QListWidget *lsSquads() const { return m_squads; }
    QListWidget *lsSwimmers() const { return m_swimmers; }

signals:
    // A swimmer was chosen (true), or the swimmer list was refilled (false).
    void swimmerChosen(bool chosen);
    // The swimmer printouts apply (a swimmer chosen) or not (a squad chosen).
    void printItemsAvailable(bool available);
    // A click that needs the database came while none is open.
    void needsDatabase();

private:
    void squadClicked();
    void sexClicked();
    void swimmerClicked();
    void fillSwimmers();
    // The active swimmers of the chosen squad and sex; false when no squad
    // is chosen.
    bool listSwimmers();
    void showBestTimes();
    // The best times of kidKey in the chosen course.
    void readBestTimes();
    void openMeets();
    void plot();

    Database *m_db = nullptr;
    qint32 m_kidKey = 0;
    QString m_kidName;
    std::function<void()> m_printBest;
    showMeets::PrintAllMeets m_printAllMeets;
    OptionFrame *m_sex = nullptr;
    OptionFrame *m_course = nullptr;
    QStandardItemModel *m_times = nullptr;
    QTableView *m_timesView = nullptr;
    QPushButton *m_printBestButton = nullptr;
    QPushButton *m_showMeetsButton = nullptr;
    QPushButton *m_plotButton = nullptr;
    myPlot *m_plot = nullptr;
    QListWidget *m_squads = nullptr;
    QListWidget *m_swimmers = nullptr;
};

#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

struct Ledra6Command;

// The main window's menu bar and toolbar. Each menu item is a row of the
// window's command table (Ledra6Command): its id places it in the menus, the
// row gives its caption, its handler and whether it needs a database. The
// table is checked when the menus are built, so a command left out, given
// twice or given no handler stops the window there, not at its first use.
// Menus, items and buttons are reached by id, never by caption.
class Ledra6Menus : public QObject
{
    Q_OBJECT

public:
    // Every menu command, in the order of the menus.
    enum class Command {
        OpenMeet, OpenDatabase, CreateDatabase, ImportFamilies, ImportSetup, ImportBills, ImportTeamTimes,
        ImportUssNumbers, ImportContacts, ImportTeamResults, ImportHyPoint, CreateTimeStandards, EditTimeStandards,
        RemoveDuplicateTimes, RemoveZeroTimes, CompactDatabase, MakeZipBackup, ConvertNames, Exit,
        ShowKidsBySquad, AddFamily, ParentDetail, ViewActiveFamilies, ViewAllFamilies, PrintActiveFamilies,
        PrintInactiveFamilies, DeleteFamily,
        CreateOrEditMeet, SelectMeet, EditMeets, EnterTeamInMeet, ImportMeetResults,
        ReceiveFunds, BillMeetEntries, FixedFees, CompressBills,
        EnterResults, BestTimesForSwimmer, AllTimesForSwimmer, UssRegistration, MoveToOtherFamily, MoveBetweenSquads,
        FastestTimes, MeetEntryByEvent,
        RosterLists, SquadLists, AddressLabels, SeedCardLabels, FastestSwims, TimesAtOneMeet, PrintSwimmersTimes,
        TimeStandardDistribution, PrintMeetEntries, FamilyBalanceReport, PrintBills,
        ProgramParameters, Printers, EntrySheetFormat, ConversionFactors,
        HelpOnValin, GettingStarted, About,
    };
    Q_ENUM(Command)

    // The menus and submenus.
    enum class Menu {
        File, FileDatabase, FileImport, FileTimeStandards, FileMaintenance, Family, Meets, Bill, Swimmers,
        SwimmersPrint, View, Print, PrintLabels, PrintReports, Setup, Help,
    };
    // The toolbar's buttons, each running a menu command.
    enum class Button { Meet, Enter, Add, Import, Results };

    // Throws std::logic_error when the table does not hold every command
    // exactly once, each with a caption of its own and a handler.
    Ledra6Menus(QMainWindow &window, const QList<Ledra6Command> &commands);

    QAction *action(Command id) const { return m_actions.value(id); }
    QMenu *menu(Menu id) const { return m_menus.value(id); }
    QAction *button(Button id) const { return m_buttons.value(id); }
    QToolBar *toolbar() const { return m_toolbar; }
    // The table the menus were built from, in the order of the menus.
    const QList<Ledra6Command> &commands() const { return m_commands; }

    // Throws std::logic_error naming the first fault of the table.
    static void check(const QList<Ledra6Command> &commands);

private:
    void buildMenus(QMainWindow &window, const QList<Ledra6Command> &commands);
    void buildToolbar(QMainWindow &window);

    QList<Ledra6Command> m_commands;
    QHash<Command, QAction *> m_actions;
    QHash<Menu, QMenu *> m_menus;
    QHash<Button, QAction *> m_buttons;
    QHash<Command, std::function<void()>> m_handlers;
    QToolBar *m_toolbar = nullptr;
};

// One row of the main window's command table.
struct Ledra6Command
{
    Ledra6Menus::Command id;
    // As shown, with its access key ("E&xit").
    QString caption;
    // Without an open database the command only beeps and says "Must open a
    // database first"; the window's table makes that check, not the handler.
    bool needsDatabase = false;
    std::function<void()> handler;
};

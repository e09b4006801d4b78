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

// The main window's menu bar and toolbar. Each menu item is a command of the
// window's table (Ledra6Command): its id places it in the menus, the table
// gives its caption and its handler. The table is checked when the menus are
// built, so a command left out, given twice or given no handler stops the
// window there, not at its first use.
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

    // Throws std::logic_error when the table does not hold every command
    // exactly once, each with a caption of its own and a handler.
    Ledra6Menus(QMainWindow &window, const QList<Ledra6Command> &commands);

    QAction *action(Command id) const { return m_actions.value(id); }
    // The menu item with this caption, exactly as shown ("&Add family"); a
    // caption no item has throws std::out_of_range.
    QAction *action(const QString &caption) const;
    // The menu or submenu with this caption ("&Bill", "Print..."); throws
    // std::out_of_range when there is none.
    QMenu *menu(const QString &caption) const;
    // The toolbar button with this text ("Meet", "Results"); throws
    // std::out_of_range when there is none.
    QAction *button(const QString &text) const;
    QToolBar *toolbar() const { return m_toolbar; }

    // Throws std::logic_error naming the first fault of the table.
    static void check(const QList<Ledra6Command> &commands);

private:
    void buildMenus(QMainWindow &window, const QList<Ledra6Command> &commands);
    void buildToolbar(QMainWindow &window);

    QHash<Command, QAction *> m_actions;
    QHash<QString, QAction *> m_captions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QAction *> m_buttons;
    QHash<Command, std::function<void()>> m_handlers;
    QToolBar *m_toolbar = nullptr;
};

// One row of the main window's command table.
struct Ledra6Command
{
    Ledra6Menus::Command id;
    // As shown, with its access key ("E&xit").
    QString caption;
    std::function<void()> handler;
};

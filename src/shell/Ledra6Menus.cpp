/*
 * Builds the main window's menu bar and toolbar from a fixed layout and the command table passed
 * in. The constructor first runs check(), which compares the table with the layout and with every
 * Command value and throws std::logic_error on the first fault, so nothing is built from a bad
 * table. It then files each handler by id. buildMenus walks each menu's places with a stack of
 * open menus and gives every item an object name made from its caption. buildToolbar adds one
 * button per Buttons entry. Items and buttons both look up their handler by id when they are
 * triggered.
 */
#include "shell/Ledra6Menus.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QSet>
#include <QStyle>
#include <QToolBar>

#include <stdexcept>
#include <string>

namespace {

using MenuId = Ledra6Menus::Command;

// One place in a menu: a command, a separator, or where a submenu starts or ends.
struct MenuPlace
{
    // A CommandPlace adds an item; SubmenuStart pushes a new submenu and SubmenuEnd pops it.
    enum Kind { CommandPlace, SeparatorPlace, SubmenuStart, SubmenuEnd };
    // Not explicit, so a bare command id inside menuBar's brace lists becomes a command place.
    MenuPlace(MenuId id) : command(id) {}
    // Builds separators, submenu ends and submenu starts; caption and id are used only by
    // SubmenuStart.
    MenuPlace(Kind what, const char *caption = nullptr, Ledra6Menus::Menu id = {})
        : kind(what), submenu(caption), menu(id) {}

    Kind kind = CommandPlace;
    // Read only when kind is CommandPlace.
    MenuId command = MenuId::OpenMeet;
    const char *submenu = nullptr;
    Ledra6Menus::Menu menu = {};
};

const MenuPlace MenuLine(MenuPlace::SeparatorPlace);
const MenuPlace EndOfSubmenu(MenuPlace::SubmenuEnd);

// Every submenu(...) in menuBar is followed by items and then by EndOfSubmenu, which closes it.
MenuPlace submenu(Ledra6Menus::Menu id, const char *caption)
{
    return {MenuPlace::SubmenuStart, caption, id};
}

struct MenuSpec
{
    Ledra6Menus::Menu id;
    QString caption;
    QList<MenuPlace> places;
};

// The layout, in on-screen order. It is rebuilt on each call, and both check() and buildMenus()
// call it.
QList<MenuSpec> menuBar()
{
    using enum Ledra6Menus::Command;
    using Menu = Ledra6Menus::Menu;
    return {
        {Menu::File, "&File",
         {OpenMeet, submenu(Menu::FileDatabase, "Database..."), OpenDatabase, CreateDatabase, EndOfSubmenu, submenu(Menu::FileImport, "Import"), ImportFamilies,
          ImportSetup, ImportBills, ImportTeamTimes, ImportUssNumbers, MenuLine, ImportContacts, ImportTeamResults,
          ImportHyPoint, EndOfSubmenu, submenu(Menu::FileTimeStandards, "Time standards"), CreateTimeStandards, EditTimeStandards, EndOfSubmenu,
          submenu(Menu::FileMaintenance, "Maintenance"), RemoveDuplicateTimes, RemoveZeroTimes, CompactDatabase, MakeZipBackup, ConvertNames,
          EndOfSubmenu, MenuLine, Exit}},
        {Menu::Family, "F&amily",
         {ShowKidsBySquad, AddFamily, ParentDetail, MenuLine, ViewActiveFamilies, ViewAllFamilies, PrintActiveFamilies,
          PrintInactiveFamilies, MenuLine, DeleteFamily}},
        {Menu::Meets, "&Meets", {CreateOrEditMeet, SelectMeet, EditMeets, MenuLine, EnterTeamInMeet, MenuLine, ImportMeetResults}},
        {Menu::Bill, "&Bill", {ReceiveFunds, BillMeetEntries, FixedFees, MenuLine, CompressBills}},
        {Menu::Swimmers, "&Swimmers",
         {EnterResults, submenu(Menu::SwimmersPrint, "Print..."), BestTimesForSwimmer, AllTimesForSwimmer, EndOfSubmenu, UssRegistration,
          MenuLine, MoveToOtherFamily, MoveBetweenSquads}},
        {Menu::View, "&View", {FastestTimes, MeetEntryByEvent}},
        {Menu::Print, "&Print",
         {RosterLists, SquadLists, submenu(Menu::PrintLabels, "&Labels"), AddressLabels, SeedCardLabels, EndOfSubmenu, submenu(Menu::PrintReports, "Reports"),
          FastestSwims, TimesAtOneMeet, PrintSwimmersTimes, TimeStandardDistribution, EndOfSubmenu, MenuLine,
          PrintMeetEntries, MenuLine, FamilyBalanceReport, PrintBills}},
        {Menu::Setup, "Se&tup", {ProgramParameters, Printers, EntrySheetFormat, ConversionFactors}},
        {Menu::Help, "&Help", {HelpOnValin, GettingStarted, About}},
    };
}

// The object names the program's code has always used for a few items.
QString objectNameOf(const QString &caption)
{
    // These two items keep fixed names. Any other caption gives "mnu" followed by its letters and
    // digits, so "E&xit" gives "mnuExit" and "Database..." gives "mnuDatabase".
    if (caption == u"Create database")
        return QStringLiteral("import");
    if (caption == u"Open database")
        return QStringLiteral("mnuopen");
    QString name = QStringLiteral("mnu");
    for (QChar c : caption)
        if (c.isLetterOrNumber())
            name += c;
    return name;
}

struct ButtonSpec
{
    Ledra6Menus::Button id;
    const char *text;
    const char *tip;
    MenuId command;
    QStyle::StandardPixmap picture;
};

// Toolbar buttons in left-to-right order. Each names the menu command whose handler it runs.
const ButtonSpec Buttons[] = {
    {Ledra6Menus::Button::Meet, "Meet", "Select meet", MenuId::SelectMeet, QStyle::SP_DialogOpenButton},
    {Ledra6Menus::Button::Enter, "Enter", "Enter swimmers in meet", MenuId::EnterTeamInMeet, QStyle::SP_FileDialogDetailedView},
    {Ledra6Menus::Button::Add, "Add", "Add families", MenuId::AddFamily, QStyle::SP_FileDialogNewFolder},
    {Ledra6Menus::Button::Import, "Import", "Import meet results", MenuId::ImportMeetResults, QStyle::SP_ArrowDown},
    {Ledra6Menus::Button::Results, "Results", "Enter times manually", MenuId::EnterResults, QStyle::SP_FileDialogContentsView},
};

std::string menuIdName(MenuId id)
{
    // Uses the Q_ENUM metadata; a value with no key is shown as, for example, "number 70".
    const char *name = QMetaEnum::fromType<MenuId>().valueToKey(int(id));
    return name ? std::string(name) : "number " + std::to_string(int(id));
}

[[noreturn]] void menuTableFault(MenuId id, const char *fault)
{
    // The message reads, for example, "The menu command Exit has no handler."
    throw std::logic_error("The menu command " + menuIdName(id) + " " + fault + ".");
}

} // namespace

// Parented to the window, so it is destroyed with it.
Ledra6Menus::Ledra6Menus(QMainWindow &window, const QList<Ledra6Command> &commands)
    : QObject(&window)
{
    // Runs before anything is stored or built, so a throw leaves no menus or toolbar behind.
    check(commands);
    m_commands = commands;
    // The handlers are filed before buildMenus connects items that look them up.
    for (const Ledra6Command &command : commands)
        m_handlers.insert(command.id, command.handler);
    buildMenus(window, commands);
    buildToolbar(window);
}

void Ledra6Menus::check(const QList<Ledra6Command> &commands)
{
    // operator[] starts each count at 0 and the post-increment returns the old count. A command's
    // second place therefore reads 1 and throws.
    QHash<MenuId, int> placed;
    for (const MenuSpec &spec : menuBar())
        for (const MenuPlace &place : spec.places)
            if (place.kind == MenuPlace::CommandPlace && placed[place.command]++)
                menuTableFault(place.command, "stands in the menus twice");
    QSet<MenuId> given;
    QSet<QString> captions;
    for (const Ledra6Command &command : commands) {
        if (!placed.contains(command.id))
            menuTableFault(command.id, "has no place in the menus");
        if (given.contains(command.id))
            menuTableFault(command.id, "is in the table twice");
        // Captions are compared exactly, access key included, so "Meet entries" and "&Meet
        // entries" count as different.
        if (command.caption.isEmpty() || captions.contains(command.caption))
            menuTableFault(command.id, "has no caption of its own");
        if (!command.handler)
            menuTableFault(command.id, "has no handler");
        given.insert(command.id);
        captions.insert(command.caption);
    }
    // Every Command key must also appear in the table; together with the checks above, each id is
    // in the table once and in the menus once.
    const QMetaEnum ids = QMetaEnum::fromType<MenuId>();
    for (int i = 0; i < ids.keyCount(); ++i)
        if (!given.contains(MenuId(ids.value(i))))
            menuTableFault(MenuId(ids.value(i)), "is not in the table");
}

void Ledra6Menus::buildMenus(QMainWindow &window, const QList<Ledra6Command> &commands)
{
    QHash<MenuId, QString> captions;
    for (const Ledra6Command &command : commands)
        captions.insert(command.id, command.caption);
    for (const MenuSpec &spec : menuBar()) {
        QMenu *menu = window.menuBar()->addMenu(spec.caption);
        menu->setObjectName(objectNameOf(spec.caption));
        m_menus.insert(spec.id, menu);
        // The last entry is the menu that receives items. Each SubmenuStart pushes a submenu and
        // each SubmenuEnd pops it.
        QList<QMenu *> open{menu};
        for (const MenuPlace &place : spec.places) {
            if (place.kind == MenuPlace::SeparatorPlace) {
                open.last()->addSeparator();
            } else if (place.kind == MenuPlace::SubmenuEnd) {
                open.removeLast();
            } else if (place.kind == MenuPlace::SubmenuStart) {
                const QString caption = QString::fromLatin1(place.submenu);
                QMenu *sub = open.last()->addMenu(caption);
                sub->setObjectName(objectNameOf(caption));
                // Submenus are filed too, so menu(Menu::SwimmersPrint) returns the submenu itself.
                m_menus.insert(place.menu, sub);
                open << sub;
            } else {
                // The caption comes from the table row, not from the layout.
                const QString caption = captions.value(place.command);
                QAction *action = open.last()->addAction(caption);
                action->setObjectName(objectNameOf(caption));
                // The handler is looked up by id each time the item is triggered.
                connect(action, &QAction::triggered, this, [this, id = place.command] { m_handlers.value(id)(); });
                m_actions.insert(place.command, action);
            }
        }
    }
}

void Ledra6Menus::buildToolbar(QMainWindow &window)
{
    m_toolbar = window.addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    // Each button shows its text under a 16-pixel icon.
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(16, 16));
    for (const ButtonSpec &spec : Buttons) {
        const QString text = QString::fromLatin1(spec.text);
        // A separator is added before the Results button, setting it apart from the others.
        if (spec.id == Button::Results)
            m_toolbar->addSeparator();
        // The icon is one of the application style's standard pixmaps.
        QAction *button = m_toolbar->addAction(QApplication::style()->standardIcon(spec.picture), text);
        button->setToolTip(QString::fromLatin1(spec.tip));
        // For example, the Results button is named "tbResults".
        button->setObjectName(QStringLiteral("tb") + text);
        // The button runs its command even while the menu item is disabled:
        // "Results" stays enabled once a swimmer was chosen.
        connect(button, &QAction::triggered, this, [this, id = spec.command] { m_handlers.value(id)(); });
        m_buttons.insert(spec.id, button);
    }
    // Enabled by the first swimmer chosen in the Swimmers tab.
    m_buttons.value(Button::Results)->setEnabled(false);
}

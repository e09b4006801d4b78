#include "shell/windows/Ledra6Menus.h"

#include "platform/GuardedSlot.h"
#include "platform/NoDatabase.h"
#include "platform/Ui.h"
#include "platform/windows/WindowAction.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QSet>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using MenuId = Ledra6Menus::Command;
using MenuOfBar = Ledra6Menus::Menu;

// A menu of the bar, or a submenu and the menu it stands in. Its place
// among the items is where its first command stands in the table.
struct MenuSpec
{
    MenuOfBar id;
    const char *objectName;
    const char *caption;
    std::optional<MenuOfBar> within;
};

const MenuSpec MenusOfBar[] = {
    {MenuOfBar::File, "mnuFile", "&File", {}},
    {MenuOfBar::FileDatabase, "mnuDatabase", "Database...", MenuOfBar::File},
    {MenuOfBar::FileImport, "mnuImport", "Import", MenuOfBar::File},
    {MenuOfBar::FileTimeStandards, "mnuTimestandards", "Time standards", MenuOfBar::File},
    {MenuOfBar::FileMaintenance, "mnuMaintenance", "Maintenance", MenuOfBar::File},
    {MenuOfBar::Family, "mnuFamily", "F&amily", {}},
    {MenuOfBar::Meets, "mnuMeets", "&Meets", {}},
    {MenuOfBar::Bill, "mnuBill", "&Bill", {}},
    {MenuOfBar::Swimmers, "mnuSwimmers", "&Swimmers", {}},
    {MenuOfBar::SwimmersPrint, "mnuPrint", "Print...", MenuOfBar::Swimmers},
    {MenuOfBar::View, "mnuView", "&View", {}},
    {MenuOfBar::Print, "mnuPrint", "&Print", {}},
    {MenuOfBar::PrintLabels, "mnuLabels", "&Labels", MenuOfBar::Print},
    {MenuOfBar::PrintReports, "mnuReports", "Reports", MenuOfBar::Print},
    {MenuOfBar::Setup, "mnuSetup", "Se&tup", {}},
    {MenuOfBar::Help, "mnuHelp", "&Help", {}},
};

const MenuSpec *menuSpecOf(MenuOfBar id)
{
    const auto found = std::find_if(std::begin(MenusOfBar), std::end(MenusOfBar),
                                    [id](const MenuSpec &spec) { return spec.id == id; });
    return found == std::end(MenusOfBar) ? nullptr : found;
}

// The menus from the bar down to this one.
QList<MenuOfBar> menuPathOf(MenuOfBar id)
{
    QList<MenuOfBar> path{id};
    for (const MenuSpec *spec = menuSpecOf(id); spec && spec->within; spec = menuSpecOf(*spec->within))
        path.prepend(*spec->within);
    return path;
}

// A toolbar button: the command it runs, and whether a line stands before it.
struct ButtonSpec
{
    Ledra6Menus::Button id;
    const char *text;
    const char *tip;
    MenuId command;
    QStyle::StandardPixmap picture;
    bool lineBefore = false;
};

const ButtonSpec Buttons[] = {
    {Ledra6Menus::Button::Meet, "Meet", "Select meet", MenuId::SelectMeet, QStyle::SP_DialogOpenButton},
    {Ledra6Menus::Button::Enter, "Enter", "Enter swimmers in meet", MenuId::EnterTeamInMeet, QStyle::SP_FileDialogDetailedView},
    {Ledra6Menus::Button::Add, "Add", "Add families", MenuId::AddFamily, QStyle::SP_FileDialogNewFolder},
    {Ledra6Menus::Button::Import, "Import", "Import meet results", MenuId::ImportMeetResults, QStyle::SP_ArrowDown},
    {Ledra6Menus::Button::Results, "Results", "Enter times manually", MenuId::EnterResults, QStyle::SP_FileDialogContentsView, true},
};

template<typename Id>
std::string menuIdName(Id id)
{
    const char *name = QMetaEnum::fromType<Id>().valueToKey(int(id));
    return name ? std::string(name) : "number " + std::to_string(int(id));
}

[[noreturn]] void menuTableFault(MenuId id, const char *fault)
{
    throw std::logic_error("The menu command " + menuIdName(id) + " " + fault + ".");
}

// The rows stand in the order of the menus: once the table has left a menu,
// no later row comes back to it.
void checkMenuOrder(const QList<Ledra6Command> &commands)
{
    QSet<MenuOfBar> left;
    QList<MenuOfBar> open;
    for (const Ledra6Command &command : commands) {
        const QList<MenuOfBar> path = menuPathOf(command.place.menu);
        while (!open.isEmpty() && !path.contains(open.last()))
            left.insert(open.takeLast());
        for (const MenuOfBar menu : path)
            if (left.contains(menu))
                menuTableFault(command.id, "stands apart from the rest of its menu");
        open = path;
    }
}

void checkNoMenuEmpty(const QList<Ledra6Command> &commands)
{
    QSet<MenuOfBar> used;
    for (const Ledra6Command &command : commands)
        for (const MenuOfBar menu : menuPathOf(command.place.menu))
            used.insert(menu);
    for (const MenuSpec &spec : MenusOfBar)
        if (!used.contains(spec.id))
            throw std::logic_error("The menu " + menuIdName(spec.id) + " would be empty.");
}

} // namespace

Ledra6Menus::Ledra6Menus(QMainWindow &window, const QList<Ledra6Command> &commands, std::function<bool()> databaseOpen,
                         std::function<void(const QString &)> status)
    : QObject(&window), m_databaseOpen(std::move(databaseOpen)), m_status(std::move(status))
{
    check(commands);
    m_commands = commands;
    buildMenus(window);
    buildToolbar(window);
}

void Ledra6Menus::check(const QList<Ledra6Command> &commands)
{
    const QMetaEnum ids = QMetaEnum::fromType<MenuId>();
    QSet<MenuId> given;
    QSet<QString> captions;
    for (const Ledra6Command &command : commands) {
        const QString caption = QString::fromUtf8(command.caption);
        if (!ids.valueToKey(int(command.id)))
            menuTableFault(command.id, "is no command of the menus");
        if (given.contains(command.id))
            menuTableFault(command.id, "is in the table twice");
        if (caption.isEmpty() || captions.contains(caption))
            menuTableFault(command.id, "has no caption of its own");
        if (!command.objectName || !*command.objectName)
            menuTableFault(command.id, "has no object name");
        if (!command.handler)
            menuTableFault(command.id, "has no handler");
        if (!menuSpecOf(command.place.menu))
            menuTableFault(command.id, "stands in an unknown menu");
        given.insert(command.id);
        captions.insert(caption);
    }
    for (int i = 0; i < ids.keyCount(); ++i)
        if (!given.contains(MenuId(ids.value(i))))
            menuTableFault(MenuId(ids.value(i)), "is not in the table");
    checkMenuOrder(commands);
    checkNoMenuEmpty(commands);
}

const Ledra6Command &Ledra6Menus::row(Command id) const
{
    // check() found every command in the table.
    return *std::find_if(m_commands.cbegin(), m_commands.cend(), [id](const Ledra6Command &row) { return row.id == id; });
}

void Ledra6Menus::run(Command id) const
{
    runAs(id, row(id).handler);
}

void Ledra6Menus::runAs(Command id, const std::function<void()> &work) const
{
    const Ledra6Command &command = row(id);
    // The one check of the table: a command that needs a database does
    // nothing else without one.
    if (command.needsDatabase && !m_databaseOpen()) {
        refuseWithoutDatabase();
        return;
    }
    work();
}

GuardedSlot<std::function<void()>> Ledra6Menus::slot(Command id) const
{
    return GuardedSlot<std::function<void()>>(what(id), [this, id] { run(id); });
}

QString Ledra6Menus::what(Command id) const
{
    return QString::fromUtf8(row(id).what);
}

void Ledra6Menus::refuseWithoutDatabase() const
{
    Ui::instance().beep();
    m_status(NoDatabase::refusal());
}

void Ledra6Menus::buildMenus(QMainWindow &window)
{
    for (const Ledra6Command &command : m_commands) {
        QMenu *menu = menuFor(window, command.place.menu);
        if (command.place.lineBefore)
            menu->addSeparator();
        QAction *action = menu->addAction(QString::fromUtf8(command.caption));
        action->setObjectName(QString::fromLatin1(command.objectName));
        WindowAction::on(action, this, slot(command.id));
        m_actions.insert(command.id, action);
    }
}

// A menu is made where its first command stands, its submenus inside it.
QMenu *Ledra6Menus::menuFor(QMainWindow &window, Menu id)
{
    if (QMenu *made = m_menus.value(id))
        return made;
    const MenuSpec &spec = *menuSpecOf(id);
    const QString caption = QString::fromLatin1(spec.caption);
    QMenu *menu = spec.within ? menuFor(window, *spec.within)->addMenu(caption) : window.menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(spec.objectName));
    m_menus.insert(id, menu);
    return menu;
}

void Ledra6Menus::buildToolbar(QMainWindow &window)
{
    m_toolbar = window.addToolBar(QStringLiteral("Toolbar1"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(16, 16));
    for (const ButtonSpec &spec : Buttons) {
        const QString text = QString::fromLatin1(spec.text);
        if (spec.lineBefore)
            m_toolbar->addSeparator();
        QAction *button = m_toolbar->addAction(QApplication::style()->standardIcon(spec.picture), text);
        button->setToolTip(QString::fromLatin1(spec.tip));
        button->setObjectName(QStringLiteral("tb") + text);
        // The button runs its command even while the menu item is disabled:
        // "Results" stays enabled once a swimmer was chosen.
        WindowAction::on(button, this, slot(spec.command));
        m_buttons.insert(spec.id, button);
    }
    // Enabled by the first swimmer chosen in the Swimmers tab.
    m_buttons.value(Button::Results)->setEnabled(false);
}

#include "moc_Ledra6Menus.cpp"

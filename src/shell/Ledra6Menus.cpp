#include "shell/Ledra6Menus.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

namespace {

const QString Separator = QStringLiteral("-");
// An item that opens a submenu: ">" then its caption; the submenu's items
// follow up to the next "<".
const QChar SubmenuMark = u'>';
const QString SubmenuEnd = QStringLiteral("<");

struct MenuSpec
{
    QString caption;
    QStringList items;
};

QList<MenuSpec> menuBar()
{
    return {
        {"&File",
         {"Open meet", ">Database...", "Open database", "Create database", "<", ">Import", "Import parents5.rec", "Import setup",
          "Import &bills", "Import Swimmer times from team files", "Import USS Numbers", "-", "Import SDI contact files",
          "Import SDI Team Results", "Import HyPoint data file", "<", ">Time standards", "Create time stds file", "Edit time stds",
          "<", ">Maintenance", "Remove duplicate times", "Remove zero times", "Compact database", "Make zip backup file",
          "Convert names to mixed case", "<", "-", "E&xit"}},
        {"F&amily",
         {"&Show kids by squad", "&Add family", "&Parent detail", "-", "View active families", "View all families",
          "Print active families", "Print inactive families", "-", "Delete family"}},
        {"&Meets",
         {"Create or Edit meet", "Select meet", "Edit meet names and dates", "-", "Enter team in meet", "-", "Import meet results"}},
        {"&Bill", {"&Receive funds", "&Meet entries", "&Fixed fees...", "-", "Compress bills to single balances"}},
        {"&Swimmers",
         {"Enter results", ">Print...", "Best times for swimmer", "All times for swimmer", "<", "USS registration", "-",
          "Move to other family", "Move between squads"}},
        {"&View", {"Fastest times", "Meet entry by event"}},
        {"&Print",
         {"&Roster or Attendance lists", "&Squad lists", ">&Labels", "&Address Labels", "Seed card labels", "<", ">Reports",
          "Fastest swims", "Times at one meet", "Print swimmers times", "Time standard distribution", "<", "-", "Meet entries", "-",
          "&Family balance report", "&Bills "}},
        {"Se&tup", {"&Program parameters", "&Printers", "Entry sheet format", "Define conversion factors"}},
        {"&Help", {"Help on Valin 6.6", "Getting Started", "&About"}},
    };
}

// The object names the program's code has always used for a few items.
QString objectNameOf(const QString &caption)
{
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
    const char *text;
    const char *tip;
    const char *command;
    QStyle::StandardPixmap picture;
};

const ButtonSpec Buttons[] = {
    {"Meet", "Select meet", "Select meet", QStyle::SP_DialogOpenButton},
    {"Enter", "Enter swimmers in meet", "Enter team in meet", QStyle::SP_FileDialogDetailedView},
    {"Add", "Add families", "&Add family", QStyle::SP_FileDialogNewFolder},
    {"Import", "Import meet results", "Import meet results", QStyle::SP_ArrowDown},
    {"Results", "Enter times manually", "Enter results", QStyle::SP_FileDialogContentsView},
};

} // namespace

Ledra6Menus::Ledra6Menus(QMainWindow &window)
    : QObject(&window)
{
    buildMenus(window);
    buildToolbar(window);
}

void Ledra6Menus::buildMenus(QMainWindow &window)
{
    for (const MenuSpec &spec : menuBar()) {
        QMenu *menu = window.menuBar()->addMenu(spec.caption);
        m_menus.insert(spec.caption, menu);
        addItems(menu, spec.caption, spec.items);
    }
}

void Ledra6Menus::addItems(QMenu *menu, const QString &caption, const QStringList &items)
{
    menu->setObjectName(objectNameOf(caption));
    QList<QMenu *> open{menu};
    for (const QString &item : items) {
        if (item == Separator) {
            open.last()->addSeparator();
        } else if (item == SubmenuEnd) {
            open.removeLast();
        } else if (item.startsWith(SubmenuMark)) {
            QMenu *sub = open.last()->addMenu(item.mid(1));
            sub->setObjectName(objectNameOf(item.mid(1)));
            m_menus.insert(item.mid(1), sub);
            open << sub;
        } else {
            QAction *action = open.last()->addAction(item);
            action->setObjectName(objectNameOf(item));
            connect(action, &QAction::triggered, this, [this, item] { run(item); });
            m_actions.insert(item, action);
        }
    }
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
        if (text == u"Results")
            m_toolbar->addSeparator();
        QAction *button = m_toolbar->addAction(QApplication::style()->standardIcon(spec.picture), text);
        button->setToolTip(QString::fromLatin1(spec.tip));
        button->setObjectName(QStringLiteral("tb") + text);
        connect(button, &QAction::triggered, this, [this, text] { runButton(text); });
        m_buttons.insert(text, button);
    }
    // Enabled by the first swimmer chosen in the Swimmers tab.
    m_buttons.value(QStringLiteral("Results"))->setEnabled(false);
}

QAction *Ledra6Menus::action(const QString &caption) const
{
    return m_actions.value(caption);
}

QMenu *Ledra6Menus::menu(const QString &caption) const
{
    return m_menus.value(caption);
}

QAction *Ledra6Menus::button(const QString &text) const
{
    return m_buttons.value(text);
}

void Ledra6Menus::connectCommand(const QString &caption, std::function<void()> handler)
{
    Q_ASSERT(m_actions.contains(caption));
    m_handlers.insert(caption, std::move(handler));
}

void Ledra6Menus::runButton(const QString &text)
{
    for (const ButtonSpec &spec : Buttons)
        if (text == QLatin1String(spec.text))
            run(QString::fromLatin1(spec.command));
}

void Ledra6Menus::run(const QString &caption)
{
    if (const auto handler = m_handlers.value(caption))
        handler();
}

void Ledra6Menus::disableUnconnected()
{
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        if (!m_handlers.contains(it.key()))
            it.value()->setEnabled(false);
    for (const ButtonSpec &spec : Buttons)
        if (!m_handlers.contains(QString::fromLatin1(spec.command)))
            m_buttons.value(QString::fromLatin1(spec.text))->setEnabled(false);
}

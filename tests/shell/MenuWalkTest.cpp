#include "Ledra6Fixture.h"

#include "platform/db/Database.h"
#include "platform/windows/UnsavedWork.h"
#include "shell/DatabaseCreator.h"
#include "shell/NewClub.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/SwimmersTab.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/ListClicks.h"
#include "support/windows/Settle.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QTabWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>

namespace {

// Every command of the menus, as "Menu > Item" paths without access keys.
void collectCommands(const QList<QAction *> &actions, const QString &path, QHash<QString, QAction *> &commands)
{
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        const QString caption = action->text().remove(u'&').trimmed();
        const QString here = path.isEmpty() ? caption : path + " > " + caption;
        if (action->menu())
            collectCommands(action->menu()->actions(), here, commands);
        else
            commands.insert(here, action);
    }
}

QHash<QString, QAction *> commandsOf(Ledra6 &w)
{
    QHash<QString, QAction *> commands;
    collectCommands(w.menuBar()->actions(), QString(), commands);
    collectCommands(w.menus().toolbar()->actions(), QStringLiteral("Toolbar"), commands);
    return commands;
}

// The buttons of a shown window that no key of its own reaches, each led by
// the window's name.
void addAccessKeyFaults(QWidget &window, QStringList *faults)
{
    if (!faults)
        return;
    for (const QString &fault : accessKeyFaultsShown(window))
        *faults << window.objectName() + ": " + fault;
}

// Closes a window; one that asks about its work (answered No here) is closed
// dropping it, as a Yes would.
void closeWindow(QWidget &window)
{
    window.close();
    if (auto *work = qobject_cast<UnsavedWork *>(&window); work && work->isVisible())
        work->closeDropping();
}

// Closes every modal window a command opens, whatever it is, and counts them;
// given a list, keeps their access key faults in it first.
class ModalCloser
{
public:
    explicit ModalCloser(QStringList *keyFaults = nullptr)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, keyFaults] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++m_closed;
                addAccessKeyFaults(*modal, keyFaults);
                closeWindow(*modal);
            }
        });
        m_timer.start();
    }
    int closed() const { return m_closed; }

private:
    QTimer m_timer;
    int m_closed = 0;
};

// Closes the windows a command left open; true when there was one. Given a
// list, keeps their access key faults in it first.
bool closeOtherWindows(const QWidget &main, QStringList *keyFaults = nullptr)
{
    bool any = false;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != &main && top->isVisible() && top->isWindow() && !qobject_cast<QMenu *>(top)) {
            any = true;
            addAccessKeyFaults(*top, keyFaults);
            closeWindow(*top);
        }
    }
    return any;
}

QString sourceFile(const QString &name)
{
    QFile file(qEnvironmentVariable("CORVALIN_TEST_SOURCE_DIR") + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromLatin1(file.readAll());
}

} // namespace

// Each enabled command once without a database and once with an empty one:
// every file dialog cancelled, every question answered No, every window
// closed again. The program must stay up and keep working.
TEST_F(Ledra6Test, EveryEnabledCommandRunsWithoutAndWithAnEmptyDatabase)
{
    for (const bool withDatabase : {false, true}) {
        SCOPED_TRACE(withDatabase ? "empty database" : "no database");
        window.reset();
        if (withDatabase)
            NewClub::at(dbPath());
        Ledra6 &w = start();
        ASSERT_EQ(w.dbOpen(), withDatabase);
        w.show();
        keepScreenshot(w);
        const QHash<QString, QAction *> commands = commandsOf(w);
        ModalCloser closer;
        QStringList failures;
        QStringList names = commands.keys();
        names.sort();
        for (const QString &name : std::as_const(names)) {
            QAction *command = commands.value(name);
            // Exit and a successful compaction end the program.
            if (!command->isEnabled() || command->text() == "E&xit" || command->text() == "Compact database")
                continue;
            ui.clear();
            for (int i = 0; i < 5; ++i)
                ui.answerWith("");
            command->trigger();
            closeOtherWindows(w);
            for (const QString &text : ui.messages()) {
                if (withDatabase && text.startsWith("Could not"))
                    failures << name + ": " + text;
            }
        }
        EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
        // Still working afterwards.
        ui.clear();
        w.menus().action(Ledra6Menus::Command::ViewAllFamilies)->trigger();
        settle();
        EXPECT_EQ(w.dbOpen(), withDatabase);
        w.menus().action(Ledra6Menus::Command::Exit)->trigger();
        settle();
        EXPECT_FALSE(w.isVisible());
    }
}

// With a club open, a family and a swimmer chosen and a meet current, no
// command or toolbar button is disabled and none is silent: each shows a
// window, a message, a question, a file dialog or a line in the status bar.
TEST_F(Ledra6Test, EveryCommandIsEnabledAndAnswersTheUser)
{
    makeClub({{"Miller", "Anne", "", true}});
    {
        Database db;
        db.open(dbPath());
        db.execute("INSERT INTO Squads (SquadName) VALUES ('Seniors')");
        db.execute("INSERT INTO Kids (Frname, Nickname, Lname, Sex, Active, SquadKey, ParentKey) "
                   "SELECT 'Anne', 'Annie', 'Miller', 'F', -1, (SELECT min(SquadKey) FROM Squads), min(ParentKey) FROM Parents");
    }
    recordMeet(4, "Spring Open");
    recordDatabase(dbPath());
    Ledra6 &w = start();
    w.show();
    QListWidget *families = w.familiesTab().parentList();
    ASSERT_EQ(families->count(), 1);
    clickLine(families, 0);
    w.fillSquads();
    QListWidget *squads = w.swimmersTab().lsSquads();
    QListWidgetItem *squad = squads->item(0);
    ASSERT_NE(squad, nullptr);
    clickLine(squad);
    QListWidget *swimmers = w.swimmersTab().lsSwimmers();
    ASSERT_EQ(swimmers->count(), 1);
    clickLine(swimmers, 0);

    const QTabWidget *tabs = w.findChild<QTabWidget *>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    const QHash<QString, QAction *> commands = commandsOf(w);
    QStringList keyFaults;
    addAccessKeyFaults(w, &keyFaults);
    ModalCloser closer(&keyFaults);
    QStringList disabled;
    QStringList silent;
    QStringList failed;
    QStringList names = commands.keys();
    names.sort();
    for (const QString &name : std::as_const(names)) {
        QAction *command = commands.value(name);
        if (!command->isEnabled()) {
            disabled << name;
            continue;
        }
        // Exit and a successful compaction end the program.
        if (command->text() == "E&xit" || command->text() == "Compact database")
            continue;
        ui.clear();
        for (int i = 0; i < 5; ++i)
            ui.answerWith("");
        w.setStatus("");
        const int modals = closer.closed();
        const int tab = tabs->currentIndex();
        command->trigger();
        const bool window = closeOtherWindows(w, &keyFaults) || closer.closed() > modals;
        // A choice such as "View all families" shows as its check mark.
        const bool marked = command->isCheckable() && command->isChecked();
        if (!window && !marked && ui.shown().empty() && w.panelText(4).isEmpty() && tabs->currentIndex() == tab)
            silent << name;
        for (const QString &text : ui.messages()) {
            if (text.startsWith("Could not"))
                failed << name + ": " + text;
        }
    }
    EXPECT_TRUE(disabled.isEmpty()) << "disabled: " << disabled.join(", ").toStdString();
    keyFaults.removeDuplicates();
    EXPECT_EQ(keyFaults, QStringList());
    EXPECT_TRUE(silent.isEmpty()) << "silent: " << silent.join(", ").toStdString();
    EXPECT_TRUE(failed.isEmpty()) << failed.join("\n").toStdString();
}

// The first steps of the README and the help page name commands where the
// menus have them, and ones that run.
TEST_F(Ledra6Test, ReadmeAndHelpPageNameTheCommandsAsTheMenusHaveThem)
{
    Ledra6 &w = start();
    const QHash<QString, QAction *> commands = commandsOf(w);
    const QString readme = sourceFile("README.md");
    const QString help = sourceFile("resources/Help/index.htm");
    QStringList named;
    static const QRegularExpression readmePath(R"(`([^`]+ > [^`]+)`)");
    for (const QRegularExpressionMatch &m : readmePath.globalMatch(readme))
        named << m.captured(1);
    static const QRegularExpression helpPath(R"(<kbd>([^<]+ \| [^<]+)</kbd>)");
    for (const QRegularExpressionMatch &m : helpPath.globalMatch(help))
        named << m.captured(1).replace(" | ", " > ");
    ASSERT_GE(named.size(), 6);
    for (const QString &path : named) {
        ASSERT_TRUE(commands.contains(path)) << path.toStdString();
        EXPECT_TRUE(commands.value(path)->isEnabled()) << path.toStdString();
    }
    // Create database leaves the new database to be opened.
    for (const QString &text : {readme, QString(help).replace(" | ", " > ")})
        EXPECT_GT(text.indexOf("Database... > Open database"), text.indexOf("Database... > Create database"));
    EXPECT_FALSE(help.contains("opened at once"));
}

// Getting Started named Windows menus and folders ("File | Create database",
// "c:\\corv4\\bills") and restarts the program does not need.
TEST_F(Ledra6Test, GettingStartedNamesTheCommandsAsTheMenusHaveThem)
{
    Ledra6 &w = start();
    const QHash<QString, QAction *> commands = commandsOf(w);
    commands.value("Help > Getting Started")->trigger();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    const QString started = ui.messages()[0];
    const QStringList paths = {"File > Database... > Create database", "File > Database... > Open database",
                               "Setup > Program parameters", "Family > Add family"};
    qsizetype steps = 0;
    for (const QString &path : paths) {
        EXPECT_TRUE(started.contains(path)) << path.toStdString();
        ASSERT_TRUE(commands.contains(path)) << path.toStdString();
        steps += path.count(" > ");
    }
    EXPECT_EQ(started.count(" > "), steps) << "a menu path not checked here: " << started.toStdString();
    EXPECT_LT(started.indexOf(paths[0]), started.indexOf(paths[1]));
    EXPECT_FALSE(started.contains(QRegularExpression(QStringLiteral("[A-Za-z]:\\\\")))) << started.toStdString();
    EXPECT_FALSE(started.contains("restart", Qt::CaseInsensitive));
    EXPECT_FALSE(started.contains('|'));
}

#include "Ledra6Fixture.h"

#include "platform/db/Database.h"
#include "shell/DatabaseCreator.h"
#include "shell/Ledra6Menus.h"
#include "support/windows/CaptionCheck.h"

#include <QAction>
#include <QApplication>
#include <QFile>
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

// Closes every modal window a command opens, whatever it is.
class ModalCloser
{
public:
    ModalCloser()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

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
            DatabaseCreator::create(dbPath());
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
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top != &w && top->isVisible())
                    top->close();
            }
            for (const QString &text : ui.messages()) {
                if (withDatabase && text.startsWith("Could not"))
                    failures << name + ": " + text;
            }
        }
        EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
        // Still working afterwards.
        ui.clear();
        w.menus().action("View all families")->trigger();
        EXPECT_EQ(w.dbOpen(), withDatabase);
        w.menus().action("E&xit")->trigger();
        EXPECT_FALSE(w.isVisible());
    }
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

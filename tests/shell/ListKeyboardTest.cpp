#include "Ledra6Fixture.h"

#include "entries/wizard/addEvents.h"
#include "history/windows/EnterResults.h"
#include "history/windows/Improved.h"
#include "history/windows/PrintTimes.h"
#include "history/windows/viewFastest.h"
#include "interchange/windows/ImportMeet.h"
#include "interchange/windows/UnmatchedSwmrs.h"
#include "meets/Meet.h"
#include "meets/windows/Mtimes.h"
#include "meets/windows/editTimeStds.h"
#include "platform/db/Database.h"
#include "registration/windows/UssRegister.h"
#include "relays/windows/AllRelays.h"
#include "support/windows/Controls.h"
#include "support/windows/ListClicks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// One list of a window: how to open the window, and the list's name.
struct KeyboardList
{
    const char *name;
    std::function<std::unique_ptr<QWidget>()> open;
    const char *list;
};

// A step of the walk: the keys, and whether the mouse walk clicks the line
// the keys leave current (in a list of many choices the arrow keys choose
// nothing; Space does).
struct WalkStep
{
    QList<int> keys;
    QString typed;
};

QString modelTexts(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < qMin(model.rowCount(), 40); ++row) {
        QStringList cells;
        for (int column = 0; column < qMin(model.columnCount(), 12); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows.join(u'/');
}

// What the user sees of the window, but for the list walked: texts, ticks,
// what is enabled, the other lists' lines and current line.
QStringList seen(const QWidget &window, const QWidget *walked)
{
    QStringList state;
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QWidget *child = children[i];
        if (child == walked || walked->isAncestorOf(child))
            continue;
        QString line = QString::number(i) + u' ' + child->objectName() + u' ' +
                       (child->isEnabled() ? u'e' : u'-') + (child->isVisibleTo(&window) ? u'v' : u'-');
        if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            line += u' ' + button->text() + (button->isChecked() ? u'x' : u'o');
        else if (const auto *label = qobject_cast<const QLabel *>(child))
            line += u' ' + label->text();
        else if (const auto *edit = qobject_cast<const QLineEdit *>(child))
            line += u' ' + edit->text();
        else if (const auto *combo = qobject_cast<const QComboBox *>(child))
            line += u' ' + combo->currentText();
        else if (const auto *view = qobject_cast<const QAbstractItemView *>(child); view && view->model())
            line += u' ' + view->currentIndex().data().toString() + u' ' + modelTexts(*view->model());
        state << line;
    }
    return state;
}

bool choosesMany(const QAbstractItemView &view)
{
    return view.selectionMode() == QAbstractItemView::MultiSelection;
}

QList<WalkStep> walkSteps(const QAbstractItemView &view)
{
    if (choosesMany(view))
        return {{{Qt::Key_Down, Qt::Key_Space}, {}}, {{Qt::Key_End, Qt::Key_Space}, {}}};
    // The last line's first letters, typed, find it from the top.
    const QAbstractItemModel &model = *view.model();
    const QString last = model.index(model.rowCount() - 1, 0).data().toString();
    return {{{Qt::Key_Down}, {}}, {{Qt::Key_End}, {}}, {{Qt::Key_Home}, {}}, {{}, last.left(3)}};
}

// Walks the list with the keyboard, then does the same by mouse in a window
// opened anew: after each step the window must look the same both ways, and
// the first choice must have changed it.
QStringList keyboardFaults(const KeyboardList &row)
{
    QStringList faults;
    QList<int> chosenRows;
    QList<QStringList> byKeyboard;
    QStringList opened;
    {
        std::unique_ptr<QWidget> window = row.open();
        window->show();
        auto *view = control<QAbstractItemView>(*window, row.list);
        if (view->model()->rowCount() < 3)
            return {QStringLiteral("%1 %2: fewer than 3 lines to walk").arg(row.name, row.list)};
        opened = seen(*window, view);
        for (const WalkStep &step : walkSteps(*view)) {
            for (int key : step.keys)
                QTest::keyClick(view, Qt::Key(key));
            if (!step.typed.isEmpty())
                QTest::keyClicks(view, step.typed);
            chosenRows << view->currentIndex().row();
            byKeyboard << seen(*window, view);
        }
    }
    std::unique_ptr<QWidget> window = row.open();
    window->show();
    auto *view = control<QAbstractItemView>(*window, row.list);
    for (qsizetype i = 0; i < chosenRows.size(); ++i) {
        clickLine(view, view->model()->index(chosenRows[i], 0));
        const QStringList byMouse = seen(*window, view);
        if (byMouse != byKeyboard[i]) {
            for (qsizetype line = 0; line < qMin(byMouse.size(), byKeyboard[i].size()); ++line) {
                if (byMouse[line] != byKeyboard[i][line])
                    faults << QStringLiteral("%1 %2, step %3: by mouse \"%4\", by keyboard \"%5\"")
                                  .arg(row.name, row.list)
                                  .arg(i + 1)
                                  .arg(byMouse[line], byKeyboard[i][line]);
            }
        }
    }
    if (byKeyboard.value(0) == opened)
        faults << QStringLiteral("%1 %2: the window did not follow the first choice").arg(row.name, row.list);
    return faults;
}

class ListKeyboardTest : public Ledra6Test
{
protected:
    ListKeyboardTest()
    {
        makeClub({{"Adams", "Ann", "", true}, {"Brown", "Bob", "", true}, {"Cole", "Cy", "", true}}, {{9, 10}, {11, 12}, {13, 14}});
        db = std::make_unique<Database>();
        db->open(dbPath());
        db->execute("INSERT INTO Squads (SquadKey, SquadName) VALUES (1, 'Gold'), (2, 'Silver'), (3, 'Bronze')");
        for (const auto &[first, last, sex, squad] :
             {std::tuple{"Amy", "Adams", "F", 1}, std::tuple{"Bea", "Brown", "F", 1}, std::tuple{"Cat", "Cole", "F", 1},
              std::tuple{"Dan", "Dole", "M", 2}})
            db->execute("INSERT INTO Kids (ParentKey, Frname, Nickname, Lname, Sex, Birthday, Active, SquadKey) "
                        "VALUES (1, ?, ?, ?, ?, ?, -1, ?)",
                        {first, first, last, sex, QDate(2012, 5, 1), squad});
        for (const auto &[name, date] : {std::pair{"Autumn Open", QDate(2024, 10, 5)}, std::pair{"Winter Classic", QDate(2025, 1, 20)},
                                         std::pair{"Spring Sprint", QDate(2025, 4, 9)}}) {
            db->execute("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES (?, ?, 1)", {name, date});
            db->execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
                        "SELECT KidKey, (SELECT max(Meetkey) FROM Meets), 1, 50, 30 + KidKey, 1 FROM Kids");
        }
        QDir().mkpath(folders.path("results"));
        for (const auto &[file, meet] : {std::pair{"a.vs4", "Autumn Open"}, std::pair{"b.vs4", "Winter Classic"},
                                         std::pair{"c.vs4", "Spring Sprint"}}) {
            QFile out(folders.path("results/") + file);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(QByteArray("Corv 4.0\r\n") + meet + "\r\nAvon\r\n250105\r\nYDS\r\n");
        }
        db->execute("UPDATE Relays SET SwimTime = 100 + MinAge");
        QDir().mkpath(folders.path("meets/spring"));
        meet.setFilename(folders.path("meets/spring/spring"));
        meet.setMeetname("Spring Sprint");
        meet.setMeetDate(QDate(2025, 4, 9));
        for (const auto &[sex, minage, maxage, distance] : {std::tuple{"F", 0, 10, 50}, std::tuple{"M", 11, 12, 100},
                                                            std::tuple{"F", 13, 14, 200}})
            meet.Addevent(sex, qint16(minage), qint16(maxage), qint16(distance), 1, float(distance) * 0.7f, 0, false);
        EXPECT_TRUE(meet.saveMeet());
    }

    template <typename Window>
    std::function<std::unique_ptr<QWidget>()> onClub()
    {
        return [this]() -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<Window>();
            window->setDB(*db);
            return window;
        };
    }
    std::function<std::unique_ptr<QWidget>()> mainWindow()
    {
        return [this]() -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<Ledra6>();
            window->Load();
            return window;
        };
    }

    std::function<std::unique_ptr<QWidget>()> meetEditor()
    {
        return [this]() -> std::unique_ptr<QWidget> {
            // As the program opens a meet: read from its file.
            meets.push_back(std::make_unique<Meet>());
            meets.back()->readMeet(folders.path("meets/spring/spring.vs6"));
            auto window = std::make_unique<Mtimes>();
            window->setMeet(*meets.back());
            return window;
        };
    }

    std::unique_ptr<Database> db;
    Meet meet;
    std::vector<std::unique_ptr<Meet>> meets;
};

TEST_F(ListKeyboardTest, EveryListFollowsTheKeyboardAsItFollowsTheMouse)
{
    const std::vector<KeyboardList> lists = {
        {"Import results of meet",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<ImportMeet>();
             window->setDB(*db);
             window->showFolder(folders.path("results"));
             return window;
         },
         "File1"},
        {"Fastest swims", [] { return std::make_unique<viewFastest>(); }, "lsAGrps"},
        {"Times at one meet", onClub<Improved>(), "lsMeets"},
        {"Print swimmer times", onClub<PrintTimes>(), "squadlist"},
        {"Enter results",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<EnterResults>();
             window->setDB(*db);
             window->setKid(1, "Amy Adams");
             return window;
         },
         "lsDist"},
        {"USA Swimming registration", onClub<UssRegister>(), "Squads"},
        {"USA Swimming registration",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = onClub<UssRegister>()();
             window->show();
             clickLine(control<QListWidget>(*window, "Squads"), 0);
             return window;
         },
         "lsKids"},
        {"Create or edit meet", meetEditor(), "cycsrc"},
        {"Create or edit meet", meetEditor(), "evlist"},
        {"Create or edit meet", meetEditor(), "cutAgeList"},
        {"Create or edit meet", meetEditor(), "cutGrid"},
        {"Unmatched swimmers",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<UnmatchedSwmrs>();
             window->setDB(*db);
             window->setCollection({"Adams, Amy - ABC", "Brown, Bea - ABC", "Cole, Cat - ABC"});
             return window;
         },
         "unmatchedlist"},
        {"Create time standards", [] { return std::make_unique<editTimeStds>(); }, "lsAgeGroupsFile"},
        {"All relays",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<AllRelays>();
             window->setDB(db.get());
             return window;
         },
         "lsRelayAges"},
        {"Main window", mainWindow(), "parentList"},
        {"Main window", mainWindow(), "lsSquads"},
        {"Main window",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = mainWindow()();
             clickLine(control<QListWidget>(*window, "lsSquads"), 0);
             return window;
         },
         "lsSwimmers"},
        {"Main window", mainWindow(), "lsRelayAges"},
        {"Add events",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<addEvents>();
             std::vector<Meet::EventPtr> events;
             for (qint16 i = 1; i <= meet.eventCount(); ++i)
                 events.push_back(meet.Events(i));
             window->setEvents(events);
             return window;
         },
         "evlist"},
    };
    QStringList faults;
    for (const KeyboardList &list : lists)
        faults << keyboardFaults(list);
    EXPECT_EQ(faults, QStringList());
}

} // namespace

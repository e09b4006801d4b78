/*
 * Checks that every list in the program's windows reacts to the keyboard as it does to the mouse.
 * For each entry in a table of lists, keyboardFaults opens the window and walks the list with
 * keys, recording each line's path and everything else the window shows after each step. It then
 * opens the window again, clicks the recorded lines, and compares the two records step by step.
 * The fixture first builds a club database with squads, kids, meets and swim times, plus result
 * files, season folders, a saved meet with squad entry files, and relay swimmers, so that each
 * list has at least three lines.
 */
#include "Ledra6Fixture.h"

#include "entries/SquadEntryFile.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "entries/windows/PrintEntries.h"
#include "entries/windows/chooseRelayOnly.h"
#include "entries/windows/viewEntries.h"
#include "entries/wizard/addEvents.h"
#include "entries/wizard/entryWizard.h"
#include "foundation/Setupdata.h"
#include "support/SetupdataTestAccess.h"
#include "history/windows/EnterResults.h"
#include "history/windows/Improved.h"
#include "history/windows/PrintTimes.h"
#include "history/windows/viewFastest.h"
#include "interchange/windows/ImportMeet.h"
#include "interchange/windows/ImportTimes.h"
#include "interchange/windows/UnmatchedSwmrs.h"
#include "meets/AgeGroup.h"
#include "meets/Meet.h"
#include "meets/StandardsBuilder.h"
#include "meets/TimeStandards.h"
#include "meets/windows/Mtimes.h"
#include "meets/windows/TimeStdEditor.h"
#include "meets/windows/editTimeStds.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "registration/windows/UssRegister.h"
#include "relays/RelayEntry.h"
#include "relays/RelayEventEntry.h"
#include "relays/windows/MedRelayNames.h"
#include "relays/windows/RelayNames.h"
#include "relays/windows/AllRelays.h"
#include "support/windows/Controls.h"
#include "support/windows/FolderRead.h"
#include "support/windows/ListClicks.h"
#include "support/windows/Typing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeView>

namespace {

// How a list takes a choice: its current line is chosen, or (where a click
// acts as a button) only a click or Space presses a line.
enum class KeyWalk { Choose, Press };

// One list of a window: how to open the window, and the list's name; where a
// choice changes nothing the window shows, what the window will use of it.
struct KeyboardList
{
    // Shown in fault messages; several entries share one window name and differ only in list.
    const char *name;
    // Called twice per entry, once for the keyboard walk and once for the mouse walk, so both
    // calls must build the same starting window.
    std::function<std::unique_ptr<QWidget>()> open;
    // Object name of the item view, looked up with control in the opened window.
    const char *list;
    KeyWalk walk = KeyWalk::Choose;
    // When set, its result becomes the first line of seen, so a choice the window only keeps for
    // later still shows up in the comparison.
    std::function<QString(const QWidget &)> used = {};
};

// A step of the walk: the keys or typed letters, and whether the mouse walk
// clicks the line the keys leave current (in a list of many choices, or where
// a line is pressed, the arrow keys choose nothing; Space does).
struct WalkStep
{
    // Pressed in order on the view, before any typed text.
    QList<int> keys;
    // Typed as key clicks after the keys; empty means nothing is typed.
    QString typed;
    // When false, the mouse walk clicks nothing at this step and compares the window as the
    // previous click left it.
    bool clicks = true;
};

// Renders only the top-level rows, at most 40 rows by 12 columns, with cells joined by '|' and
// rows by '/'. A two-row, one-column model reading Gold and Silver gives "Gold/Silver".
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
QStringList seen(const QWidget &window, const QWidget *walked, const KeyboardList &row)
{
    QStringList state;
    if (row.used)
        state << QStringLiteral("used ") + row.used(window);
    // findChildren returns every descendant. Each line begins with the child's index, so the same
    // widget in the two windows is compared only because both windows are built by the same open
    // call.
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QWidget *child = children[i];
        // Skips the walked view and everything inside it, such as its viewport and scroll bars.
        // The comparison covers only what the choice changes elsewhere in the window.
        if (child == walked || walked->isAncestorOf(child))
            continue;
        // Example line: "7 cmdRead e-" for an enabled button that is not visible within the
        // window. The index is followed by the object name, 'e' or '-' for enabled, and 'v' or '-'
        // for visible to the window.
        QString line = QString::number(i) + u' ' + child->objectName() + u' ' +
                       (child->isEnabled() ? u'e' : u'-') + (child->isVisibleTo(&window) ? u'v' : u'-');
        // Checkable state is 'x' for checked and 'o' otherwise. The first cast that matches
        // decides which text is added.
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
        // A child that none of the casts match still adds its index, name and flags.
        state << line;
    }
    return state;
}

// A line by its rows and texts from the top of the model, so that the same
// line is found in the window opened anew: by its row where the text there
// is the same (lines of one text in a list), else by its text (a tree still
// sorting the folders it read).
using LinePath = QList<std::pair<int, QString>>;

// Walks up through the parents and prepends each step, so the outermost row comes first. A folder
// at row 2 under top row 0 gives [(0, root text), (2, folder text)]. An invalid index gives an
// empty path.
LinePath pathTo(QModelIndex line)
{
    LinePath path;
    for (; line.isValid(); line = line.parent())
        path.prepend({line.row(), line.data().toString()});
    return path;
}

// Descends one step per path entry. It tries the recorded row first, and if that row's text
// differs, it scans the rows under the line found so far from the top until the text matches. An
// empty path gives the invalid root index.
QModelIndex lineAt(const QAbstractItemModel &model, const LinePath &path)
{
    QModelIndex line;
    for (const auto &[row, text] : path) {
        QModelIndex found = model.index(row, 0, line);
        for (int other = 0; found.data().toString() != text && other < model.rowCount(line); ++other)
            found = model.index(other, 0, line);
        line = found;
    }
    return line;
}

// Only MultiSelection counts. In that mode the arrows move the current line without selecting it,
// and Space toggles it.
bool choosesMany(const QAbstractItemView &view)
{
    return view.selectionMode() == QAbstractItemView::MultiSelection;
}

// Builds the step list the walk uses: four steps for a pressed list, two for a list of many
// choices, and otherwise four steps that each end with a click.
QList<WalkStep> walkSteps(const QAbstractItemView &view, KeyWalk walk)
{
    // Down and End only move the current line, so they do not click. Each Space presses the line
    // they left current, so it clicks.
    if (walk == KeyWalk::Press)
        return {{{Qt::Key_Down}, {}, false}, {{Qt::Key_Space}, {}}, {{Qt::Key_End}, {}, false}, {{Qt::Key_Space}, {}}};
    if (choosesMany(view))
        return {{{Qt::Key_Down, Qt::Key_Space}, {}}, {{Qt::Key_End, Qt::Key_Space}, {}}};
    // The last line's first letters, typed, find it from the top.
    const QAbstractItemModel &model = *view.model();
    // The current line's parent is used, so in a tree the last line is taken from the level being
    // walked, not from the top level.
    const QModelIndex parent = view.currentIndex().parent();
    const QString last = model.index(model.rowCount(parent) - 1, 0, parent).data().toString();
    // Example: with lines Gold, Silver and Bronze, the steps reach Silver, then Bronze, then Gold,
    // and typing "Bro" brings Bronze back.
    return {{{Qt::Key_Down}, {}}, {{Qt::Key_End}, {}}, {{Qt::Key_Home}, {}}, {{}, last.left(3)}};
}

// Walks the list with the keyboard, then does the same by mouse in a window
// opened anew: after each step the window must look the same both ways, and
// the first choice must have changed it.
QStringList keyboardFaults(const KeyboardList &row)
{
    // Each fault is one message; an empty list means the list passed.
    QStringList faults;
    QList<WalkStep> steps;
    QList<LinePath> chosenRows;
    QList<QStringList> byKeyboard;
    QStringList opened;
    {
        std::unique_ptr<QWidget> window = row.open();
        window->show();
        auto *view = control<QAbstractItemView>(*window, row.list);
        // Counts the lines at the current line's level. With fewer than three, the walk could not
        // reach distinct lines, so only a single fault is returned.
        if (view->model()->rowCount(view->currentIndex().parent()) < 3)
            return {QStringLiteral("%1 %2: fewer than 3 lines to walk").arg(row.name, row.list)};
        // The state before any key is pressed; it is compared later with the state after the first
        // choice.
        opened = seen(*window, view, row);
        // Steps come from the first window's view and are reused as they are for the mouse walk.
        steps = walkSteps(*view, row.walk);
        for (const WalkStep &step : steps) {
            for (int key : step.keys)
                QTest::keyClick(view, Qt::Key(key));
            if (!step.typed.isEmpty())
                QTest::keyClicks(view, step.typed);
            // A path is recorded for every step, including steps that do not click, so that
            // chosenRows, steps and byKeyboard stay in step by index.
            chosenRows << pathTo(view->currentIndex());
            byKeyboard << seen(*window, view, row);
        }
    }
    std::unique_ptr<QWidget> window = row.open();
    window->show();
    auto *view = control<QAbstractItemView>(*window, row.list);
    for (qsizetype i = 0; i < chosenRows.size(); ++i) {
        // A step without a click leaves the mouse window as it was. For a pressed list, the first
        // check therefore expects Down alone to have changed nothing.
        if (steps[i].clicks)
            clickLine(view, lineAt(*view->model(), chosenRows[i]));
        // Recorded after every step, clicked or not, and compared with the keyboard record at the
        // same index.
        const QStringList byMouse = seen(*window, view, row);
        if (byMouse != byKeyboard[i]) {
            // Reports each differing line separately, naming the step from 1.
            for (qsizetype line = 0; line < qMin(byMouse.size(), byKeyboard[i].size()); ++line) {
                if (byMouse[line] != byKeyboard[i][line])
                    faults << QStringLiteral("%1 %2, step %3: by mouse \"%4\", by keyboard \"%5\"")
                                  .arg(row.name, row.list)
                                  .arg(i + 1)
                                  .arg(byMouse[line], byKeyboard[i][line]);
            }
        }
    }
    // The first step that clicks is the first real choice: step 1 for a chosen list, and step 2
    // (the first Space) for a pressed list.
    const auto firstChoice =
        std::find_if(steps.cbegin(), steps.cend(), [](const WalkStep &step) { return step.clicks; });
    // value gives an empty list for an index past the end. If the window after the first choice
    // looks as it did when opened, the list did not drive the window.
    if (byKeyboard.value(firstChoice - steps.cbegin()) == opened)
        faults << QStringLiteral("%1 %2: the window did not follow the first choice").arg(row.name, row.list);
    return faults;
}

class ListKeyboardTest : public Ledra6Test
{
protected:
    // Builds all the data in the constructor, so each window's open call only reads it.
    ListKeyboardTest()
    {
        makeClub({{"Adams", "Ann", "", true}, {"Brown", "Bob", "", true}, {"Cole", "Cy", "", true}}, {{9, 10}, {11, 12}, {13, 14}});
        db = std::make_unique<Database>();
        db->open(dbPath());
        // Three squads with keys 1 to 3, which the Kids rows below refer to.
        db->execute("INSERT INTO Squads (SquadKey, SquadName) VALUES (1, 'Gold'), (2, 'Silver'), (3, 'Bronze')");
        // Six kids under parent 1: three in Gold, one in Silver, two in Bronze, all active and of
        // one birthday.
        for (const auto &[first, last, sex, squad] :
             {std::tuple{"Amy", "Adams", "F", 1}, std::tuple{"Bea", "Brown", "F", 1}, std::tuple{"Cat", "Cole", "F", 1},
              std::tuple{"Dan", "Dole", "M", 2}, std::tuple{"Eve", "Ellis", "F", 3}, std::tuple{"Fay", "Fox", "F", 3}})
            db->execute("INSERT INTO Kids (ParentKey, Frname, Nickname, Lname, Sex, Birthday, Active, SquadKey) "
                        "VALUES (1, ?, ?, ?, ?, ?, -1, ?)",
                        {first, first, last, sex, QDate(2012, 5, 1), squad});
        // Three meets, each given a 50 swim by every kid.
        for (const auto &[name, date] : {std::pair{"Autumn Open", QDate(2024, 10, 5)}, std::pair{"Winter Classic", QDate(2025, 1, 20)},
                                         std::pair{"Spring Sprint", QDate(2025, 4, 9)}}) {
            db->execute("INSERT INTO Meets (MeetName, MeetDate, ResultCourse) VALUES (?, ?, 1)", {name, date});
            // The subquery picks the meet just inserted. Each kid swims 30 plus its key, so kid 4
            // swims 34.
            db->execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
                        "SELECT KidKey, (SELECT max(Meetkey) FROM Meets), 1, 50, 30 + KidKey, 1 FROM Kids");
        }
        QDir().mkpath(folders.path("results"));
        for (const auto &[file, meet] : {std::pair{"a.vs4", "Autumn Open"}, std::pair{"b.vs4", "Winter Classic"},
                                         std::pair{"c.vs4", "Spring Sprint"}}) {
            QFile out(folders.path("results/") + file);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            // Each result file holds the meet's name, so the import list shows three distinct
            // meets.
            out.write(QByteArray("Corv 4.0\r\n") + meet + "\r\nAvon\r\n250105\r\nYDS\r\n");
        }
        // Each season folder holds a copy of a.vs4 named after the season, giving the folder tree
        // three folders to walk.
        for (const char *season : {"Autumn", "Spring", "Winter"}) {
            QDir().mkpath(folders.path("seasons/") + season);
            QFile::copy(folders.path("results/a.vs4"), folders.path("seasons/") + season + "/" + season + ".vs4");
        }
        db->execute("UPDATE Relays SET SwimTime = 100 + MinAge");
        QDir().mkpath(folders.path("meets/spring"));
        // The saved meet file sits in meets/spring; meetEditor and Print entries read it back.
        meet.setFilename(folders.path("meets/spring/spring"));
        meet.setMeetname("Spring Sprint");
        meet.setMeetDate(QDate(2025, 4, 9));
        for (const auto &[sex, minage, maxage, distance] : {std::tuple{"F", 0, 10, 50}, std::tuple{"M", 11, 12, 100},
                                                            std::tuple{"F", 13, 14, 200}})
            meet.Addevent(sex, qint16(minage), qint16(maxage), qint16(distance), 1, 30.5f + float(distance) / 10, 0, false);
        EXPECT_TRUE(meet.saveMeet());
        // Gold's girls, eight, are entered in the girls' 50; every squad saved its entries.
        db->execute("UPDATE Kids SET Birthday = ? WHERE SquadKey = 1", {QDate(2016, 5, 1)});
        // Every squad gets a file, so the entries viewer lists three squads.
        for (const auto &[squad, key] : {std::pair{"Gold", 1}, std::pair{"Silver", 2}, std::pair{"Bronze", 3}}) {
            std::vector<std::unique_ptr<Swimmer>> swimmers;
            std::vector<Swimmer *> entered;
            // Always the Gold kids, whatever the squad. Each is then given the current squad's key
            // before saving.
            for (const qint32 kid : keys(QStringLiteral("SELECT KidKey FROM Kids WHERE SquadKey = 1"))) {
                swimmers.push_back(swimmer(kid, meet, true));
                swimmers.back()->setSquadkey(key);
                entered.push_back(swimmers.back().get());
            }
            SquadEntryFile::save(SquadEntryFile::pathFor(folders.path("meets/spring/"), squad), squad, meet, entered);
        }
        // Three swimmers (all shown when asked), three swimming relays only.
        relayEntries.setDB(*db);
        relayEntries.setMeet(meet);
        // Ordered by key, so i picks kids in the order they were added.
        const QList<qint32> kids = keys(QStringLiteral("SELECT KidKey FROM Kids ORDER BY KidKey"));
        for (qsizetype i = 0; i < 6; ++i) {
            std::unique_ptr<Swimmer> added = swimmer(kids[i], meet, false);
            // The last three added are the relay-only swimmers.
            added->setRelayOnly(i >= 3);
            relayEntries.add(std::move(added));
        }
        // Gold's girls for a free and a medley relay of three teams.
        relayMeet.setMeetname("Relay Gala");
        relayMeet.setMeetDate(QDate(2025, 4, 9));
        // Event 1 is the free relay and event 2 the medley; relayLegs takes them by these numbers.
        relayMeet.Addevent("F", 0, 99, 200, 6, 0, 0, false);
        relayMeet.Addevent("F", 0, 99, 200, 7, 0, 0, false);
        relaySwimmers.setDB(*db);
        relaySwimmers.setMeet(relayMeet);
        for (const qint32 kid : keys(QStringLiteral("SELECT KidKey FROM Kids WHERE SquadKey = 1")))
            relaySwimmers.add(swimmer(kid, relayMeet, true));
    }

    // The first team's legs picked from the first line of that list, as
    // many as asked (a free relay's pick is then taken by its button).
    template <typename Window>
    std::function<std::unique_ptr<QWidget>()> relayLegs(qint16 event, int picked = 0, const char *from = "lsSwimmers")
    {
        // Each call adds a new RelayEventEntry, so the keyboard window's picks never show in the
        // mouse window. The entries stay in the fixture as long as the windows use them.
        return [this, event, picked, from]() -> std::unique_ptr<QWidget> {
            // Three teams of their own: the window keeps its picks in them.
            relayTeams.push_back(std::make_unique<RelayEventEntry>());
            for (int t = 1; t <= 3; ++t) {
                auto team = std::make_shared<RelayEntry>();
                team->setName(RelayEntry::letterOf(t));
                relayTeams.back()->addEntry(team);
            }
            auto window = std::make_unique<Window>();
            window->setEntries(relaySwimmers, *relayTeams.back(), *relayMeet.getEvent(event));
            window->show();
            // Each pick clicks the top line of the from list. Where a Selectkid button exists, the
            // pick is taken by clicking it, and processEvents lets the window update before the
            // next pick. Example: relayLegs<RelayNames>(1, 3) makes three picks before lsEntrants
            // is walked.
            for (int pick = 0; pick < picked; ++pick) {
                clickLine(control<QListWidget>(*window, from), 0);
                if (auto *take = window->template findChild<QAbstractButton *>(QStringLiteral("Selectkid")))
                    take->click();
                QCoreApplication::processEvents();
            }
            return window;
        };
    }
    std::function<std::unique_ptr<QWidget>()> relayOnlyChooser(bool everyone)
    {
        return [this, everyone]() -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<chooseRelayOnly>();
            window->setEntries(relayEntries);
            // Clicking chkAll makes lsNoEvents show every swimmer, not only those without events.
            if (everyone)
                control<QAbstractButton>(*window, "chkAll")->click();
            return window;
        };
    }
    // The line a button of the window acts on.
    static std::function<QString(const QWidget &)> currentLine(const char *list)
    {
        // Gives an empty string when the list has no current line.
        return [list](const QWidget &window) {
            const QListWidgetItem *line = control<QListWidget>(window, list)->currentItem();
            return line ? line->text() : QString();
        };
    }

    QList<qint32> keys(const QString &sql)
    {
        QList<qint32> found;
        // Takes the first column of each row as a key.
        db->readRows(sql, {}, [&](const Statement &row) { found << qint32(row.columnInt64(0)); });
        return found;
    }
    std::unique_ptr<Swimmer> swimmer(qint32 kid, const Meet &of, bool allowNT)
    {
        auto entered = std::make_unique<Swimmer>();
        entered->setDB(*db);
        entered->setMeet(of, allowNT);
        // Ages the kid as of the meet's date.
        entered->setKid(kid, QDate(2024, 1, 1), of.MeetDate());
        return entered;
    }
    // The squads' entries read, and the first event shown when asked.
    std::function<std::unique_ptr<QWidget>()> entriesViewer(bool eventShown)
    {
        return [this, eventShown]() -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<viewEntries>();
            window->setDB(db.get());
            window->setMeet(meet);
            window->show();
            auto *squads = control<QListWidget>(*window, "lsSquads");
            // All squads are selected before Read, so every squad's entry file is read.
            for (int i = 0; i < squads->count(); ++i)
                squads->item(i)->setSelected(true);
            control<QAbstractButton>(*window, "cmdRead")->click();
            if (eventShown)
                clickLine(control<QListWidget>(*window, "lsEvents"), 0);
            return window;
        };
    }
    // A new standards file's three classes and three age groups, as typed and copied.
    static std::function<std::unique_ptr<QWidget>()> standardsCreator()
    {
        return []() -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<editTimeStds>();
            window->show();
            // For each of three rows: choose an age group, copy it, type a class name, and add it.
            // Row 0 adds class AAA.
            for (int row = 0; row < 3; ++row) {
                clickLine(control<QListWidget>(*window, "lsAgeGroupsFile"), row);
                control<QAbstractButton>(*window, "Copyit")->click();
                typeInto(*control<QLineEdit>(*window, "txTimeClass"), QStringList{"AAA", "AA", "B"}[row]);
                control<QAbstractButton>(*window, "Addit")->click();
            }
            return window;
        };
    }
    // Time standards for girls and boys of three age groups.
    QString standardsFile()
    {
        const QString path = folders.path("Standards.mdb");
        // The file is built on the first call only; later calls reuse it.
        if (QFile::exists(path))
            return path;
        TimeStandards maker;
        std::vector<AgeGroup> groups(3);
        for (qint16 i = 0; i < 3; ++i) {
            // Group i covers ages 9+2i to 10+2i, so the groups are 9–10, 11–12 and 13–14.
            groups[std::size_t(i)].setMinage(qint16(9 + 2 * i));
            groups[std::size_t(i)].setMaxage(qint16(10 + 2 * i));
        }
        StandardsBuilder::buildDatabase(*maker.createDb(path), {{"A", "B"}, groups, {1, 2, 3}, {"F", "M"}});
        return path;
    }

    template <typename Window>
    std::function<std::unique_ptr<QWidget>()> onClub()
    {
        // The window gets the fixture database but is not shown; keyboardFaults shows it.
        return [this]() -> std::unique_ptr<QWidget> {
            auto window = std::make_unique<Window>();
            window->setDB(*db);
            return window;
        };
    }
    static std::function<std::unique_ptr<QWidget>()> mainWindow()
    {
        return []() -> std::unique_ptr<QWidget> {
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
    clsEntries relayEntries;
    Meet relayMeet;
    clsEntries relaySwimmers;
    std::vector<std::unique_ptr<RelayEventEntry>> relayTeams;
};

TEST_F(ListKeyboardTest, EveryListFollowsTheKeyboardAsItFollowsTheMouse)
{
    // Several windows appear more than once, one entry for each list they hold.
    const std::vector<KeyboardList> lists = {
        {"Import results of meet",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<ImportMeet>();
             window->setDB(*db);
             window->showFolder(folders.path("results"));
             return window;
         },
         "File1"},
        {"Import results of meet",
         [this]() -> std::unique_ptr<QWidget> {
             // The tree reads folders in the background: walk it once the
             // seasons' folder is read, in both windows alike.
             const QString seasons = QFileInfo(folders.path("seasons")).canonicalFilePath();
             auto window = std::make_unique<ImportMeet>();
             bool read = false;
             // The tree's model reads folders in the background. Waiting on it keeps both windows
             // at the same point before the walk.
             auto *model = qobject_cast<QFileSystemModel *>(control<QTreeView>(*window, "Dir1")->model());
             // Connected before showFolder, so the load of the seasons folder cannot be missed.
             const QMetaObject::Connection reading =
                 QObject::connect(model, &QFileSystemModel::directoryLoaded, window.get(), [&](const QString &folder) {
                     // Canonical paths are compared, so differing forms of the same folder still
                     // match.
                     read = read || QFileInfo(folder).canonicalFilePath() == seasons;
                 });
             window->setDB(*db);
             window->show();
             window->showFolder(seasons + "/Autumn");
             EXPECT_TRUE(QTest::qWaitFor([&] { return read; }, 5000)) << "the seasons' folder was never read";
             // Disconnected before returning, because the slot refers to read, a local of this
             // lambda.
             QObject::disconnect(reading);
             EXPECT_TRUE(waitForFolderRead(*model, seasons));
             QCoreApplication::processEvents();
             return window;
         },
         "Dir1"},
        {"Fastest swims", [] { return std::make_unique<viewFastest>(); }, "lsAGrps"},
        {"Times at one meet", onClub<Improved>(), "lsMeets"},
        {"Print swimmer times", onClub<PrintTimes>(), "squadlist"},
        {"Enter results",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<EnterResults>();
             window->setDB(*db);
             // Opens the window for kid 1, so lsDist has distances to walk.
             window->setKid(1, "Amy Adams");
             return window;
         },
         "lsDist"},
        {"USA Swimming registration", onClub<UssRegister>(), "Squads"},
        {"USA Swimming registration",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = onClub<UssRegister>()();
             window->show();
             // The first squad is clicked so that lsKids has that squad's kids to walk.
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
             // Three names, enough for the three-line minimum.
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
         []() -> std::unique_ptr<QWidget> {
             auto window = mainWindow()();
             // The first squad is clicked so that lsSwimmers has lines.
             clickLine(control<QListWidget>(*window, "lsSquads"), 0);
             return window;
         },
         "lsSwimmers"},
        {"Main window", mainWindow(), "lsRelayAges"},
        {"Add events",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<addEvents>();
             std::vector<Meet::EventPtr> events;
             // Meet events are numbered from 1.
             for (qint16 i = 1; i <= meet.eventCount(); ++i)
                 events.push_back(meet.Events(i));
             window->setEvents(events);
             return window;
         },
         "evlist"},
        {"Relay-only swimmers", relayOnlyChooser(true), "lsNoEvents"},
        // Its button is enabled from the start: what it will move is the choice.
        {"Relay-only swimmers", relayOnlyChooser(false), "lsRelayOnly", KeyWalk::Choose, currentLine("lsRelayOnly")},
        {"View entries", entriesViewer(false), "lsEvents"},
        {"View entries", entriesViewer(true), "lsEntries"},
        {"Import team times",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<ImportTimes>();
             window->setDB(*db);
             const QString path = folders.path("squad.tea");
             QFile out(path);
             EXPECT_TRUE(out.open(QIODevice::WriteOnly));
             out.write("Ann\r\nBaker\r\nAB\r\nF\r\n\"\",5,1\r\n**\r\n");
             out.close();
             // The answer is set before Command1 is clicked, so the file read is the team file
             // just written.
             ui.answerWith(path);
             // Reading the team file fills the Teams list before the walk.
             control<QAbstractButton>(*window, "Command1")->click();
             return window;
         },
         "Teams"},
        {"Create time standards", standardsCreator(), "lsAgeGroups"},
        // Its Remove button is enabled from the start: what it will remove is the choice.
        {"Create time standards", standardsCreator(), "lsTimeClasses", KeyWalk::Choose, currentLine("lsTimeClasses")},
        {"Edit time standards",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<TimeStdEditor>();
             // The standards file is built, or reused, and given as the answer before the window
             // is shown.
             ui.answerWith(standardsFile());
             window->show();
             return window;
         },
         "ageList"},
        {"Print entries",
         [this]() -> std::unique_ptr<QWidget> {
             // Points the setup data at the saved spring meet file before the window is made.
             SetupdataTestAccess::setMeetFile(Setupdata(), folders.path("meets/spring/spring.vs6"));
             auto window = std::make_unique<PrintEntries>();
             window->setDB(*db);
             window->setMeet(meet);
             return window;
         },
         "lstSquads"},
        {"Relay legs", relayLegs<RelayNames>(1), "lsSwimmers"},
        {"Relay legs", relayLegs<RelayNames>(1, 3), "lsEntrants"},
        {"Relay legs", relayLegs<RelayNames>(1, 2), "lsEvents"},
        {"Medley relay legs", relayLegs<MedRelayNames>(2, 1, "BackList"), "lsEvents"},
        {"Medley relay legs", relayLegs<MedRelayNames>(2), "BackList", KeyWalk::Press},
        {"Meet entry",
         [this]() -> std::unique_ptr<QWidget> {
             auto window = std::make_unique<entryWizard>();
             window->setDB(*db);
             window->setMeet(meet);
             window->show();
             // Next moves the wizard to the page holding sqdlist.
             control<QAbstractButton>(*window, "btNext")->click();
             return window;
         },
         "sqdlist", KeyWalk::Choose,
         [](const QWidget &window) {
             // The selection, joined with commas, is what the wizard uses, so it is recorded as
             // used.
             QStringList squads;
             for (const QListWidgetItem *item : control<QListWidget>(window, "sqdlist")->selectedItems())
                 squads << item->text();
             return squads.join(u',');
         }},
    };
    QStringList faults;
    // Every list is walked even after a failure, so one run reports every fault.
    for (const KeyboardList &list : lists)
        faults << keyboardFaults(list);
    EXPECT_EQ(faults, QStringList());
}

} // namespace

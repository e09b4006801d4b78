#include "Ledra6Fixture.h"
#include "WalkRoads.h"
#include "WaysOut.h"
#include "support/windows/ActionWays.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include "foundation/windows/AgeRangeValidator.h"
#include "foundation/windows/AgeValidator.h"
#include "foundation/windows/AmountValidator.h"
#include "foundation/windows/DistanceValidator.h"
#include "foundation/windows/TimeValidator.h"
#include "platform/windows/UnsavedWork.h"
#include "platform/windows/WindowAction.h"
#include "roster/windows/FormControls.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/windows/RelaysTab.h"
#include "shell/windows/SwimmersTab.h"
#include "foundation/AgeRangeText.h"
#include "foundation/AgeText.h"
#include "foundation/Numbers.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/TableDef.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// Dialog classes that hold nothing typed to keep, each with the reason. A
// dialog class of the program either derives from UnsavedWork or is named
// here (or in CoveredElsewhere), knowingly.
const QMap<QString, QString> HoldNoTypedWork{
    {"About", "nothing typed"},
    {"EasterEgg", "a picture"},
    {"FontPreview", "a preview"},
    {"HelpWindow", "the help page"},
    {"ImportTimes", "a file and a squad chosen for an import that stores at once"},
    {"Improved", "a printout's choices"},
    {"Kiddata", "a list: nothing typed"},
    {"MoveSqds", "each move is stored at once"},
    {"MoveSwim", "each move is stored at once"},
    {"PrintTimes", "a printout's choices; the standards file chosen is stored at once"},
    {"TimeStdsDist", "a report of a file chosen"},
    {"billdata", "it only reads"},
    {"chooseRelayOnly", "each mark acts at once on the entry"},
    {"fastSwims", "a printout's choices"},
    {"myPlot", "a chart"},
    {"prRoster", "a printout's choices"},
    {"printBalances", "a printout's choices"},
    {"printBills", "a printout's choices"},
    {"printLabels", "a printout's choices"},
    {"seedCards", "a printout's choices"},
    {"teamlist", "a printout's choices"},
    {"viewFastest", "a view's choices: nothing is stored"},
};

// Windows holding typed work that the walk cannot open, each with the test
// that tries its ways out: they open on a billing run, an import's unmatched
// swimmers, a swimmer's entries or a relay team.
const QMap<QString, QString> CoveredElsewhere{
    {"Billresults", "BillresultsTest.UndoOrClosingOtherwiseLeavesNothing"},
    {"UnmatchedSwmrs", "ImportWindows.UnmatchedSwimmersDialogDeletesAndAsksBeforeSkipping"},
    {"addEvents", "SwimmerEventsStepTest.AddNewEventAsksBeforeDroppingASeedTyped"},
    {"RelayLegsDialog", "RelayLegsWindow.EscAndTheCloseBoxAskBeforeDroppingThePicks"},
    {"RelayNames", "RelayLegsWindow.EscAndTheCloseBoxAskBeforeDroppingThePicks"},
    {"MedRelayNames", "RelayLegsWindow.EscAndTheCloseBoxAskBeforeDroppingThePicks (the ways out of RelayLegsDialog)"},
};

// Windows whose work is not typed into their boxes, each tried in its own
// suite: the entry begins at step 4, scratches are ticked in a grid, factors
// typed in a grid, a swimmer or a standards file is chosen first.
const QStringList WorkBeyondTheBoxes{"entryWizard", "viewEntries", "EditConversions", "UssRegister"};

// Windows whose grids store each cell as it is typed, also one still being
// typed when the window goes (the walk's cell check tries it): nothing is
// left to ask about.
const QMap<QString, QString> StoredAsTyped{
    {"BillFees", "an amount typed in the grid is stored for its squad; Bill acts on what is chosen"},
    {"editMeets", "each cell is stored as it is typed"},
};

// Cancel buttons that drop what was typed, as the user asks by pressing them.
const QStringList ExplicitCancel{"pDetails", "kDetails", "Setupform", "newMeet", "pageFormat", "Printerdata"};

// The commands that are the ways out themselves, tried on every window.
const QSet<Ledra6Menus::Command> WaysOutThemselves{Ledra6Menus::Command::Exit, Ledra6Menus::Command::OpenDatabase,
                                                   Ledra6Menus::Command::CreateDatabase, Ledra6Menus::Command::CompactDatabase};

QString caption(const QAbstractButton &button)
{
    return button.text().remove(u'&').trimmed();
}

// The class a window is made of, as its source names it.
QString classOf(const QWidget &window)
{
    return QString::fromLatin1(window.metaObject()->className());
}

// The classes of the program, read from its headers: every class that
// derives from another, and the dialog classes among them (those deriving,
// directly or through another, from QDialog).
struct SourceClasses
{
    QSet<QString> all;
    QSet<QString> dialogs;
};

SourceClasses classesInSource()
{
    static const QRegularExpression declared(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))"));
    QMap<QString, QString> baseOf;
    QDirIterator headers(QStringLiteral(CORVALIN_SOURCE_DIR "/src"), {QStringLiteral("*.h")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (headers.hasNext()) {
        QFile header(headers.next());
        if (!header.open(QIODevice::ReadOnly))
            continue;
        QRegularExpressionMatchIterator found = declared.globalMatch(QString::fromUtf8(header.readAll()));
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            baseOf.insert(match.captured(1), match.captured(2));
        }
    }
    QSet<QString> dialogs{QStringLiteral("QDialog")};
    for (bool grew = true; grew;) {
        grew = false;
        for (auto c = baseOf.cbegin(); c != baseOf.cend(); ++c) {
            if (dialogs.contains(c.value()) && !dialogs.contains(c.key())) {
                dialogs.insert(c.key());
                grew = true;
            }
        }
    }
    // The bases themselves are no window.
    dialogs.remove(QStringLiteral("QDialog"));
    dialogs.remove(QStringLiteral("UnsavedWork"));
    return {QSet<QString>(baseOf.keyBegin(), baseOf.keyEnd()), dialogs};
}

// Types into every box and text the window shows that takes typing.
void typeInto(QWidget &window)
{
    for (QLineEdit *box : window.findChildren<QLineEdit *>()) {
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            QTest::keyClicks(box, "7");
    }
    for (QPlainTextEdit *text : window.findChildren<QPlainTextEdit *>()) {
        if (text->isVisible() && text->isEnabled() && !text->isReadOnly())
            QTest::keyClicks(text, "7");
    }
    for (QTextEdit *text : window.findChildren<QTextEdit *>()) {
        if (text->isVisible() && text->isEnabled() && !text->isReadOnly())
            QTest::keyClicks(text, "7");
    }
}

// The most characters each text column of the club's tables holds, by its
// name in lower case (the smallest where two tables share a name).
QMap<QString, int> textColumnSizes(Database &db)
{
    QMap<QString, int> sizes;
    for (const QString &table : db.tableNames()) {
        for (const FieldDef &field : db.tableDef(table).fields) {
            const QString name = field.name.toLower();
            if (field.type == FieldType::Text && field.size > 0)
                sizes[name] = sizes.contains(name) ? std::min(sizes[name], field.size) : field.size;
        }
    }
    return sizes;
}

// Windows whose boxes are named like a column of the club's tables but feed
// none, each with the reason.
const QMap<QString, QString> BoxesOfNoColumn{
    {"Setupform", "the team's own address and contact, kept in the settings"},
};

// A box named after a text column ("lname", "txMeetname", "Desc") whose save
// is not held to the column: what is typed past it would be refused by the
// database in words that do not name it, or cut.
QStringList boxPastItsColumn(const QWidget &window, const QLineEdit &box, const QMap<QString, int> &sizes)
{
    static const QRegularExpression prefix(QStringLiteral("^(txt|tx)"), QRegularExpression::CaseInsensitiveOption);
    if (box.isReadOnly() || box.objectName().isEmpty() || BoxesOfNoColumn.contains(classOf(window)))
        return {};
    for (QString name : {box.objectName(), box.objectName().remove(prefix)}) {
        name = name.toLower();
        const int held = FormControls::columnSize(box);
        if (sizes.contains(name) && (held <= 0 || held > sizes[name]))
            return {QStringLiteral("%1: the box %2 is held to %3 characters, its column %4")
                        .arg(classOf(window), box.objectName())
                        .arg(held)
                        .arg(sizes[name])};
    }
    return {};
}

QStringList boxesPastTheirColumn(QWidget &window, const QMap<QString, int> &sizes)
{
    QStringList faults;
    for (const QLineEdit *box : window.findChildren<QLineEdit *>())
        faults << boxPastItsColumn(window, *box, sizes);
    return faults;
}

// The boxes a grid opens to edit a cell are held to their column too: an
// editor is opened in each column of the first row, checked, and closed
// with Esc, nothing stored.
QStringList gridEditorsPastTheirColumn(QWidget &window, const QMap<QString, int> &sizes)
{
    QStringList faults;
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        QAbstractItemModel *model = view->model();
        if (!view->isVisible() || !model || model->rowCount() == 0)
            continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(0, column);
            if (!(model->flags(cell) & Qt::ItemIsEditable))
                continue;
            view->edit(cell);
            QWidget *editor = view->indexWidget(cell);
            if (!editor)
                continue;
            if (auto *line = qobject_cast<QLineEdit *>(editor))
                faults << boxPastItsColumn(window, *line, sizes);
            QTest::keyClick(editor, Qt::Key_Escape);
        }
    }
    return faults;
}

// The texts a volunteer types into a box of each kind, as the tryouts list
// them; a box whose validator is of no kind here is not typed into.
QStringList textsOfItsKind(const QValidator *validator)
{
    if (dynamic_cast<const TimeValidator *>(validator))
        return {"59.99", "1:05.32", "1:60", "0:59.999", "35.555", "1:05.325", "100:00.00", "1:00:00", "1:05:32", "59,99", "abc",
                "-5", "", ".5", "NaN"};
    if (dynamic_cast<const DistanceValidator *>(validator))
        return {"50", "75", "100 m", "-5", "0", "7", "70000", "12abc", "1e3", " 35.555 "};
    if (dynamic_cast<const AgeValidator *>(validator) || dynamic_cast<const AgeRangeValidator *>(validator))
        return {"12", "-5", "130", "12abc-14x", "9-70000", "-5-10", "abc-14", "70000&U", "Senior"};
    if (dynamic_cast<const AmountValidator *>(validator))
        return {"1,250.00", "1,25", "12,50", "1e3", "$5", " 35.555 ", "0.005", "-0", "-0.01", "999999.99", "1000000", "abc"};
    return {};
}

// Every box held to a kind of value shows each text of its kind typed into
// it key by key, as typed: a box may say a text is no value yet, never drop
// or change a keystroke (the action reading it refuses in words).
QStringList keystrokesDropped(QWidget &window)
{
    QStringList faults;
    for (QLineEdit *box : window.findChildren<QLineEdit *>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
            continue;
        for (const QString &text : textsOfItsKind(box->validator())) {
            typeInto(*box, text);
            if (box->text() != text)
                faults << QStringLiteral("%1: the box %2 shows \"%3\" after \"%4\" was typed")
                              .arg(classOf(window), box->objectName(), box->text(), text);
        }
    }
    return faults;
}

// What a text reads as through the one reader of the box's kind, written
// out to be compared; nothing when the reader takes no value from it.
std::optional<QString> valueOfItsKind(const QValidator *validator, const QString &text)
{
    const auto written = [](const auto &value) -> std::optional<QString> {
        if (!value)
            return std::nullopt;
        return QString::number(*value);
    };
    if (dynamic_cast<const TimeValidator *>(validator)) {
        const std::optional<float> time = times::textValue(text);
        return time ? std::optional<QString>(QString::number(*time, 'f', 2)) : std::nullopt;
    }
    if (dynamic_cast<const DistanceValidator *>(validator))
        return written(stroke::distanceValue(text));
    if (dynamic_cast<const AgeValidator *>(validator))
        return written(AgeText::value(text));
    if (dynamic_cast<const AgeRangeValidator *>(validator)) {
        const std::optional<AgeRangeText::Range> range = AgeRangeText::value(text);
        return range ? std::optional<QString>(QStringLiteral("%1-%2").arg(range->minage).arg(range->maxage)) : std::nullopt;
    }
    if (dynamic_cast<const AmountValidator *>(validator)) {
        const std::optional<Currency> amount = Numbers::amountValue(text);
        return amount ? std::optional<QString>(QString::number(amount->scaled())) : std::nullopt;
    }
    return std::nullopt;
}

// How a box's value is stored, where Return in the box does not: the
// button of its window the walk presses after typing, and the lists whose
// first lines are chosen first (the meet a time goes to, the age group
// copied, a relay's distance).
struct StoreAction
{
    QString button;
    QStringList chooseFirst;
};
const QMap<QPair<QString, QString>, StoreAction> StoredByButton{
    {{"AllRelays", "txRelayAges"}, {"AddRelay", {"lsMeets", "lsDist"}}},
    {{"AllRelays", "txTime"}, {"AddRelay", {"lsMeets", "lsDist"}}},
    {{"EnterResults", "txDist"}, {"AddTime", {"mtList"}}},
    {{"EnterResults", "txTime"}, {"AddTime", {"mtList"}}},
    {{"showMeets", "txDist"}, {"AddStroke", {"meetList"}}},
    {{"showMeets", "txTime"}, {"AddStroke", {"meetList"}}},
    {{"TimeStdEditor", "txDist"}, {"Insertit", {""}}},
    {{"editTimeStds", "txAges"}, {"Copyit", {"lsAgeGroupsFile"}}},
};

// Boxes whose storing the walk cannot reach, each with the reason and the
// test that stores and refuses their texts.
const QMap<QPair<QString, QString>, QString> StoredElsewhere{
    {{"TimeStdEditor", "txDist"},
     "Insert adds to a standards file chosen as the window opens, and the walk chooses none: "
     "StandardsWindowsTest.EditorStoresAViewWhenLeftAndInsertsMissingRowsOnly"},
};

// The boxes held to a kind of value are typed into one after the other;
// each other box of a kind holds a value of its kind meanwhile, so that what
// the action refuses is the box typed.
QList<QLineEdit *> kindBoxes(QWidget &window)
{
    QList<QLineEdit *> boxes;
    for (QLineEdit *box : window.findChildren<QLineEdit *>()) {
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && !textsOfItsKind(box->validator()).isEmpty())
            boxes << box;
    }
    return boxes;
}

// The first text of the box's kind that its reader takes.
QString aValueOfItsKind(const QLineEdit &box)
{
    for (const QString &text : textsOfItsKind(box.validator())) {
        if (valueOfItsKind(box.validator(), text))
            return text;
    }
    return {};
}

// The text typed as a volunteer types it to store it: the list's first line
// chosen, the other boxes given a value, then the text.
void typeToStore(QWidget &window, QLineEdit &box, const QList<QLineEdit *> &boxes, const QString &text)
{
    const StoreAction action = StoredByButton.value({classOf(window), box.objectName()});
    for (const QString &name : action.chooseFirst) {
        if (auto *list = window.findChild<QListWidget *>(name); list && list->count() > 0)
            clickLine(list, 0);
    }
    for (QLineEdit *other : boxes) {
        if (other != &box)
            typeInto(*other, aValueOfItsKind(*other));
    }
    typeInto(box, text);
    settle();
}

// The button that stores the box pressed, or Return; false when it is off.
bool pressToStore(QWidget &window, QLineEdit &box)
{
    const StoreAction action = StoredByButton.value({classOf(window), box.objectName()});
    if (action.button.isEmpty()) {
        QTest::keyClick(&box, Qt::Key_Return);
        return true;
    }
    auto *button = window.findChild<QAbstractButton *>(action.button);
    if (!button || !button->isEnabled())
        return false;
    button->click();
    return true;
}

// How many cells and lines the window shows that read, through the box's
// kind, as the value.
int cellsShowing(QWidget &window, const QValidator *validator, const QString &value)
{
    int count = 0;
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        const QAbstractItemModel *model = view->model();
        if (!view->isVisible() || !model)
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column)
                count += valueOfItsKind(validator, model->index(row, column).data().toString()) == value;
        }
    }
    return count;
}

// Each text of its kind typed into a box held to a kind, and the action that
// stores the box pressed (its button, or Return): the action refuses the
// text in a message naming it, or the window then shows one more cell that
// reads, through the same reader, as the text typed. A text no reader takes,
// stored without a word, or a value stored as another, is a fault.
QStringList valuesStoredOtherwise(QWidget &window, ScriptedUi &ui, QSet<QPair<QString, QString>> &reached)
{
    QStringList faults;
    const QString name = classOf(window);
    const QList<QLineEdit *> boxes = kindBoxes(window);
    for (QLineEdit *box : boxes) {
        reached.insert({name, box->objectName()});
        if (StoredElsewhere.contains({name, box->objectName()}))
            continue;
        const QPointer<QWidget> still(&window);
        for (const QString &text : textsOfItsKind(box->validator())) {
            const std::optional<QString> value = valueOfItsKind(box->validator(), text);
            typeToStore(window, *box, boxes, text);
            const int before = value ? cellsShowing(window, box->validator(), *value) : 0;
            ui.clear();
            const bool pressed = pressToStore(window, *box);
            settle();
            const QString where = QStringLiteral("%1: the box %2, \"%3\" typed").arg(name, box->objectName(), text);
            if (!pressed) {
                faults << where + ": the button that stores it is off";
                continue;
            }
            if (!still || !still->isVisible()) {
                faults << where + ": its action closed the window";
                return faults;
            }
            const QStringList said = ui.messages();
            if (!said.isEmpty()) {
                if (!said.last().contains(text.trimmed()))
                    faults << where + ": refused in words that do not name it: " + said.last();
            } else if (!value)
                faults << where + ": no value of its kind, taken without a word";
            else if (cellsShowing(window, box->validator(), *value) <= before)
                faults << where + ": no word, and nothing the window shows reads as " + *value;
        }
    }
    return faults;
}

// The first cell of a grid that opens a box to type in, with the box open.
QLineEdit *openFirstEditableCell(QAbstractItemView &view)
{
    QAbstractItemModel *model = view.model();
    if (!view.isVisible() || !model || model->rowCount() == 0)
        return nullptr;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QModelIndex cell = model->index(0, column);
        if (!(model->flags(cell) & Qt::ItemIsEditable))
            continue;
        view.setCurrentIndex(cell);
        view.edit(cell);
        if (auto *box = qobject_cast<QLineEdit *>(view.indexWidget(cell)))
            return box;
        if (QWidget *editor = view.indexWidget(cell))
            QTest::keyClick(editor, Qt::Key_Escape);
    }
    return nullptr;
}

// A cell that shows the value typed in its stored form (an amount "7" shown
// as "7.00") kept what was typed.
bool cellShowsTyped(const QString &shown, const QString &typed)
{
    if (shown == typed)
        return true;
    const std::optional<Currency> stored = Numbers::amountValue(shown);
    const std::optional<Currency> asTyped = Numbers::amountValue(typed);
    if (stored && asTyped && *stored == *asTyped)
        return true;
    const std::optional<float> time = times::textValue(shown);
    const std::optional<float> timeTyped = times::textValue(typed);
    return time && timeTyped && qRound(*time * 100) == qRound(*timeTyped * 100);
}

// The cell typed was stored as typed (a grid that stores each cell shows it
// in its column, also when it refilled its rows) or refused in words.
bool cellStoredOrRefused(const QAbstractItemModel *model, int column, const QString &typed, const ScriptedUi &ui)
{
    if (!ui.messages().isEmpty())
        return true;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (cellShowsTyped(model->index(row, column).data().toString(), typed))
            return true;
    }
    return false;
}

// The window closed by its close box with a cell still being typed: the
// cell is stored as typed (the grid shows it), refused in words, or the
// close asks and No keeps the cell being typed (or it was stored first). The window may be gone
// afterwards.
QStringList cellDroppedAtClose(QWidget &window, ScriptedUi &ui)
{
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        QLineEdit *box = openFirstEditableCell(*view);
        if (!box)
            continue;
        const QModelIndex cell = view->currentIndex();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, "7");
        const QString typed = box->text();
        const QString name = classOf(window);
        const QPointer<QWidget> still(&window);
        const QPointer<QLineEdit> open(box);
        const int column = cell.column();
        const QPointer<QAbstractItemModel> model(view->model());
        ui.clear();
        ui.answerNo();
        window.close();
        settle();
        if (!ui.questions().isEmpty()) {
            const bool kept = open && open->text() == typed;
            if (!still || !still->isVisible() || (!kept && !cellStoredOrRefused(model, column, typed, ui)))
                return {name + ": a cell being typed was dropped after No at the close box"};
        } else if (!cellStoredOrRefused(model, column, typed, ui))
            return {name + ": the close box dropped the cell being typed, \"" + typed + "\", unasked"};
        return {};
    }
    return {};
}

// Each button of the window pressed while a cell is still being typed leaves
// the cell open as typed, or taken as Return takes it (the focus left it):
// the grid shows it, or it is refused in words; never dropped unsaid. Only
// pressed: the button is released off itself, so nothing it does runs.
QStringList cellDroppedByAButton(QWidget &window, ScriptedUi &ui)
{
    QStringList faults;
    const QString name = classOf(window);
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            if (!button->isVisible() || !button->isEnabled() || button->window() != &window || view->isAncestorOf(button))
                continue;
            QLineEdit *box = openFirstEditableCell(*view);
            if (!box)
                break;
            const int column = view->currentIndex().column();
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClicks(box, "7");
            const QString typed = box->text();
            const QPointer<QAbstractItemModel> model(view->model());
            ui.clear();
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));
            settle();
            QLineEdit *open = qobject_cast<QLineEdit *>(view->indexWidget(view->currentIndex()));
            if (open && !open->isVisible())
                open = nullptr;
            // A press released off the button runs nothing: the cell may stay
            // open as typed (a click takes it as its command runs, walked
            // below); it is never dropped unsaid.
            const bool keptOpen = open && open->text() == typed && ui.messages().isEmpty();
            if (!keptOpen && !cellStoredOrRefused(model, column, typed, ui))
                faults << QStringLiteral("%1: the button %2 dropped the cell being typed, \"%3\", unsaid")
                              .arg(name, button->objectName(), typed);
            // A refused text reopened is dropped, as Esc drops it.
            if (open)
                QTest::keyClick(open, Qt::Key_Escape);
            settle();
        }
    }
    return faults;
}

// The grid has a cell of its first row to type into.
bool typedInto(const QAbstractItemView &view)
{
    const QAbstractItemModel *model = view.model();
    if (!model || model->rowCount() == 0 || view.editTriggers() == QAbstractItemView::NoEditTriggers)
        return false;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->flags(model->index(0, column)) & Qt::ItemIsEditable)
            return true;
    }
    return false;
}

// The page of every tab widget a grid lies on is shown, so the grid can be
// typed into as the user reaches it.
void showPageOf(QWidget &view)
{
    for (QWidget *at = &view; at && !at->isWindow(); at = at->parentWidget()) {
        auto *pages = qobject_cast<QStackedWidget *>(at->parentWidget());
        // A tab widget's page by its tab, so the tab shown is the page's.
        if (auto *tabs = pages ? qobject_cast<QTabWidget *>(pages->parentWidget()) : nullptr)
            tabs->setCurrentWidget(at);
        else if (pages)
            pages->setCurrentWidget(at);
    }
}

// How the user starts one action of the window, by its name.
struct StartedAction
{
    QString name;
    std::function<void()> start;
    // One of the main window's ways out: it may ask about the window's work.
    bool wayOut = false;
};

// Whether the command can run as the window stands: enabled and shown (a
// menu's item though its menu is closed), no tab already showing, a list or
// combo box with another line to choose, a timer ticking, a shortcut on.
bool canRun(const WindowAction &command)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(&command.source()))
        return combo->isVisible() && combo->isEnabled() && combo->count() > 1;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(&command.source()))
        return view->isVisible() && view->isEnabled() && view->model() && view->model()->rowCount(view->rootIndex()) > 1;
    if (const auto *timer = qobject_cast<const QTimer *>(&command.source()))
        return timer->isActive();
    if (const auto *shortcut = qobject_cast<const QShortcut *>(&command.source()))
    {
        const auto *owner = qobject_cast<const QWidget *>(shortcut->parent());
        return shortcut->isEnabled() && owner && owner->isVisible();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(&command.source()))
        return button->isVisible() && button->isEnabled();
    if (const auto *item = qobject_cast<const QAction *>(&command.source()))
        return item->isVisible() && item->isEnabled() && !item->menu() && !item->isSeparator();
    if (const auto *tabs = qobject_cast<const QTabWidget *>(&command.source()))
        return tabs->isVisible() && tabs->isTabEnabled(command.tab()) && tabs->currentIndex() != command.tab();
    return false;
}

// Every command of the window, each every way it runs (its table: a click,
// its access key, its shortcut, Return, a call), and the main window's ways
// out (Exit, the title bar, Open, Create, Compact), each with No and no file
// queued as its answers.
QList<StartedAction> everyAction(QWidget &window, ScriptedUi &ui, const std::vector<WayOut> &ways)
{
    const auto answerNothing = [&ui] {
        for (int i = 0; i < 4; ++i)
            ui.answerWith("");
    };
    QList<StartedAction> actions;
    for (WindowAction *command : WindowAction::of(window)) {
        if (!canRun(*command))
            continue;
        const QPointer<WindowAction> held(command);
        for (WindowAction::Way way : command->ways())
            actions.append({QStringLiteral("%1 by %2").arg(command->caption(), wayName(way)), [held, way, answerNothing] {
                                answerNothing();
                                if (held)
                                    runBy(*held, way);
                            }});
    }
    for (const WayOut &way : ways)
        actions.append({QString::fromLatin1(way.what), [go = way.go] { go(false); }, true});
    return actions;
}

// The visible windows of the program, but menus.
QSet<QWidget *> visibleWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && !qobject_cast<QMenu *>(top))
            shown.insert(top);
    }
    return shown;
}

// The cell opens holding a text its column refuses, typed key by key ("abc"),
// or pasted with a tab where the column takes any text: true once it is
// refused in words and open again holding it.
bool openRefused(QAbstractItemView &view, ScriptedUi &ui, QString &typed)
{
    for (const QString &text : {QStringLiteral("abc"), QStringLiteral("a\tb")}) {
        QLineEdit *box = openFirstEditableCell(view);
        if (!box)
            return false;
        text.contains(u'\t') ? pasteInto(*box, text) : typeInto(*box, text);
        ui.clear();
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        auto *open = qobject_cast<QLineEdit *>(view.indexWidget(view.currentIndex()));
        if (!ui.messages().isEmpty() && open && open->isVisible() && open->text() == text) {
            typed = text;
            return true;
        }
    }
    return false;
}

// Something but the refusal was shown: a question, a file or printer chosen
// (also the file a way out of the main window opens or creates: it takes the
// cell before its dialog shows).
bool ranBesideItsRefusal(const ScriptedUi &ui)
{
    return std::any_of(ui.shown().begin(), ui.shown().end(), [](const ScriptedUi::Shown &shown) { return shown.kind != "message"; });
}

// A file dialog was shown.
bool choseAFile(const ScriptedUi &ui)
{
    return std::any_of(ui.shown().begin(), ui.shown().end(),
                       [](const ScriptedUi::Shown &shown) { return shown.kind == "openFile" || shown.kind == "saveFile"; });
}

// What a refusal of the text says of it: the text itself, a tab named.
bool namesTheText(const QString &said, const QString &typed)
{
    return said.contains(typed) || said.contains(QString(typed).replace(u'\t', QStringLiteral("[tab]")));
}

// The save-like action of a window with a grid, and a text its first typed
// column takes: started with the text still being typed, it runs with the
// cell's value taken.
const QMap<QString, QPair<QString, QString>> SavedByAction{
    {"Mtimes", {"mnuSave", "1:05.32"}},
};

QStringList savedWithTheCellTaken(QWidget &window, QAbstractItemView &view, ScriptedUi &ui)
{
    const QString name = classOf(window);
    if (!SavedByAction.contains(name))
        return {};
    const QPair<QString, QString> saved = SavedByAction.value(name);
    const QString &actionName = saved.first;
    WindowAction *command = nullptr;
    for (WindowAction *each : WindowAction::of(window))
        command = each->source().objectName() == actionName ? each : command;
    if (!command)
        return {name + ": no command " + actionName};
    QStringList faults;
    // Each way it runs, the cell typed anew each time, its last digit another.
    // A save that closes the window ends the ways tried: trigger() (an
    // accessibility client's, which no key or click announces) comes first.
    int typings = 0;
    QList<WindowAction::Way> ways = command->ways();
    std::reverse(ways.begin(), ways.end());
    for (WindowAction::Way way : std::as_const(ways)) {
        if (!window.isVisible())
            break;
        const QString text = saved.second.chopped(1) + QString::number(typings++);
        QLineEdit *box = openFirstEditableCell(view);
        if (!box)
            return faults << name + ": no cell to type in";
        const QPersistentModelIndex cell(view.currentIndex());
        typeInto(*box, text);
        ui.clear();
        for (int i = 0; i < 4; ++i)
            ui.answerWith("");
        runBy(*command, way);
        settle();
        // The walk's typing in the window's other boxes may be refused; the cell is not.
        const QStringList said = ui.messages();
        const bool refused = std::any_of(said.begin(), said.end(), [&text](const QString &words) { return words.contains(text); });
        if (refused || !cellShowsTyped(cell.data().toString(), text))
            faults << QStringLiteral("%1: %2 by %3 with \"%4\" in the cell ran with %5 in it, saying %6")
                          .arg(name, actionName, wayName(way), text, cell.data().toString(), ui.messages().join(" / "));
    }
    return faults;
}

// Every action of the window started as the user starts it while a cell
// holds a text its column refuses: the refusal is said in words naming the
// text (said again where the offscreen platform gives a menu the window's
// activation, which takes the cell as the menu opens; under X it is said
// once), or (a way out of a window whose grid holds work) the user is asked,
// default No; the action does not run (nothing asked or chosen
// beside it, no window opened or gone), and the cell is open again holding
// the text, nothing of it stored.
QStringList actionsRunPastARefusedCell(QWidget &window, ScriptedUi &ui, const std::vector<WayOut> &ways)
{
    QStringList faults;
    const QString name = classOf(window);
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        if (!typedInto(*view) || view->window() != &window)
            continue;
        showPageOf(*view);
        settle();
        QString typed;
        if (!openRefused(*view, ui, typed))
            continue;
        const QModelIndex cell = view->currentIndex();
        const QVariant stored = cell.data();
        for (const StartedAction &action : everyAction(window, ui, ways)) {
            const QString where = QStringLiteral("%1: %2 with \"%3\" in the cell").arg(name, action.name, typed);
            QLineEdit *box = openFirstEditableCell(*view);
            if (!box || view->currentIndex() != cell) {
                faults << where + ": the cell did not open again";
                break;
            }
            typed.contains(u'\t') ? pasteInto(*box, typed) : typeInto(*box, typed);
            const QSet<QWidget *> before = visibleWindows();
            ui.clear();
            action.start();
            settle();
            const QStringList said = ui.messages();
            const QStringList asked = ui.questions();
            if (!asked.isEmpty()) {
                if (!action.wayOut || !said.isEmpty() || asked.size() != 1 || ui.shown().back().byDefault != Ui::DefaultNo)
                    faults << where + ": asked " + asked.join(" / ") + " beside " + said.join(" / ");
                else if (choseAFile(ui))
                    faults << where + ": chose a file beside its question";
            } else if (said.isEmpty() || said.count(said.first()) != said.size() || !namesTheText(said.first(), typed))
                faults << where + ": said " + (said.isEmpty() ? QStringLiteral("nothing") : said.join(" / "));
            else if (ranBesideItsRefusal(ui))
                faults << where + ": ran beside its refusal (" + ui.shown().front().kind + ")";
            if (visibleWindows() != before)
                faults << where + ": a window opened or went";
            if (!window.isVisible())
                return faults << where + ": the window went";
            auto *open = qobject_cast<QLineEdit *>(view->indexWidget(view->currentIndex()));
            if (!open || !open->isVisible() || view->currentIndex() != cell || open->text() != typed)
                faults << where + ": the cell is not open holding it";
            if (cell.data() != stored)
                faults << where + ": stored " + cell.data().toString();
            if (open)
                QTest::keyClick(open, Qt::Key_Escape);
            settle();
        }
        return faults << savedWithTheCellTaken(window, *view, ui);
    }
    return faults;
}

// Walks the windows that the commands open and tries every way out of each.
class Walk
{
public:
    Walk(Ledra6 &main, ScriptedUi &ui, std::vector<WayOut> ways)
        : m_main(main), m_ui(ui), m_ways(std::move(ways)), m_columnSizes(textColumnSizes(*main.database()))
    {
    }

    void examine(QWidget &window)
    {
        const QString name = classOf(window);
        m_seen << name;
        m_faults << boxesPastTheirColumn(window, m_columnSizes);
        m_faults << gridEditorsPastTheirColumn(window, m_columnSizes);
        auto *work = qobject_cast<UnsavedWork *>(&window);
        if (!work) {
            if (!HoldNoTypedWork.contains(name))
                m_faults << name + ": holds typed work? Derive it from UnsavedWork or list it as holding none";
            return;
        }
        typeInto(window);
        const QString held = work->unsavedWork();
        if (held.isEmpty()) {
            if (!WorkBeyondTheBoxes.contains(name) && !StoredAsTyped.contains(name))
                m_faults << name + ": says it holds nothing after typing";
            return;
        }
        ++m_withWork;
        // Each way queues its own answers: No, then a file to open or create.
        const auto tryWay = [&](const QString &way, const std::function<void()> &take) {
            m_ui.clear();
            take();
            if (m_ui.questions().isEmpty())
                m_faults << name + ": " + way + " asked nothing";
            else if (m_ui.shown().back().byDefault != Ui::DefaultNo)
                m_faults << name + ": " + way + " asks with Yes as default";
            // The work is asked about before a file is chosen: after a No nothing else shows.
            if (choseAFile(m_ui))
                m_faults << name + ": " + way + " chose a file though the work was kept";
            if (!window.isVisible() || work->unsavedWork() != held)
                m_faults << name + ": " + way + " dropped the work after a No";
            if (!m_main.isVisible() || !m_main.dbOpen())
                m_faults << name + ": " + way + " went on after a No";
        };
        tryWay("Esc", [&] {
            m_ui.answerNo();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        tryWay("the close box", [&] {
            m_ui.answerNo();
            window.close();
        });
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            const QString text = caption(*button);
            const bool closing = text == "Close" || text == "Quit" || (text == "Cancel" && !ExplicitCancel.contains(name));
            if (closing && button->isVisible() && button->isEnabled())
                tryWay(text, [&, button] {
                    m_ui.answerNo();
                    button->click();
                });
        }
        for (const WayOut &way : m_ways)
            tryWay(QString::fromLatin1(way.what), [&way] { way.go(false); });
    }

    void typeTheValues(QWidget &window)
    {
        m_faults << keystrokesDropped(window);
        m_faults << valuesStoredOtherwise(window, m_ui, m_storedBoxes);
    }
    void pressButtonsWithACellOpen(QWidget &window)
    {
        if (window.isVisible())
            m_faults << cellDroppedByAButton(window, m_ui);
    }
    void startEveryActionWithACellRefused(QWidget &window)
    {
        if (window.isVisible())
            m_faults << actionsRunPastARefusedCell(window, m_ui, m_ways);
    }
    void closeWithACellOpen(QWidget &window)
    {
        if (window.isVisible())
            m_faults << cellDroppedAtClose(window, m_ui);
    }

    // Closes the window without keeping its work.
    static void drop(QWidget &window)
    {
        if (auto *work = qobject_cast<UnsavedWork *>(&window))
            work->closeDropping();
        else
            window.close();
    }

    // Every dialog class of the program was walked, or is named with its
    // reason or its test; every name listed is a class still there.
    QStringList unreached() const
    {
        const SourceClasses classes = classesInSource();
        QStringList faults;
        for (const QString &name : classes.dialogs) {
            if (!m_seen.contains(name) && !HoldNoTypedWork.contains(name) && !CoveredElsewhere.contains(name))
                faults << name + ": a dialog class the walk did not reach; walk it, or list it with its reason or its test";
        }
        for (const QString &name : HoldNoTypedWork.keys() + CoveredElsewhere.keys()) {
            if (!classes.all.contains(name))
                faults << name + ": listed, but no such window is left";
        }
        for (const QString &name : CoveredElsewhere.keys()) {
            if (m_seen.contains(name))
                faults << name + ": walked, so no longer to be listed as covered elsewhere";
        }
        for (const QPair<QString, QString> &box : StoredByButton.keys() + StoredElsewhere.keys()) {
            if (!m_storedBoxes.contains(box))
                faults << box.first + ": the box " + box.second + " is listed with how it is stored, but the walk met no such box";
        }
        return faults;
    }

    QStringList faults() const { return m_faults; }
    QSet<QString> seen() const { return m_seen; }
    int withWork() const { return m_withWork; }

private:
    Ledra6 &m_main;
    ScriptedUi &m_ui;
    std::vector<WayOut> m_ways;
    QMap<QString, int> m_columnSizes;
    QStringList m_faults;
    QSet<QString> m_seen;
    QSet<QPair<QString, QString>> m_storedBoxes;
    int m_withWork = 0;
};

// The command's own questions and file dialogs get No and cancel.
void answerTheCommand(ScriptedUi &ui)
{
    ui.clear();
    for (int i = 0; i < 8; ++i)
        ui.answerWith("");
}

} // namespace

// Every command of the command table on a club with a family and a swimmer
// chosen and a meet current, and every window those windows open: each
// window, modal or modeless, is typed into and every way out is tried, its
// own (Esc, the close box, Close, Quit, Cancel) and the main window's (Exit,
// the title bar, Open, Create, Compact). A window holding work asks each
// time, default No, and No keeps it all. Every dialog class of the program
// is walked or named. A box named after a text column takes no more than the
// column holds. A box held to a kind shows each text of its kind as typed,
// and its action refuses the text in words or stores the value shown.
TEST_F(Ledra6Test, EveryWindowTheMenusOpenAsksAtEveryWayOutAboutItsTypedWork)
{
    makeClub({{"Smith", "John", "", true}});
    addWalkingSwimmer(dbPath());
    recordDatabase(dbPath());
    recordMeet(2, "Spring");
    Ledra6 &w = start();
    w.show();
    w.fillSquads();
    const auto chooseBoth = [&w] { chooseWalkingFamilyAndSwimmer(w); };
    const QString elsewhere = folders.path("elsewhere");
    QDir().mkpath(elsewhere);
    Walk walk(w, ui, waysOut(w, ui, dbPath(), elsewhere + "/Corvalin.mdb"));

    // Guarded: a window deleted on close may leave its address to a new one.
    QList<QPointer<QWidget>> examined;
    std::function<void(QWidget *)> examineNew = [&](QWidget *window) {
        if (!window || window == &w || examined.contains(window) || !window->isVisible() || qobject_cast<QMenu *>(window))
            return;
        examined.append(window);
        // The windows it opens first, while it holds nothing typed: the
        // walk presses their buttons before it types into the window.
        for (const QString &opener : OpenedFrom.values(classOf(*window))) {
            if (auto *button = window->findChild<QAbstractButton *>(opener)) {
                answerTheCommand(ui);
                // A timer of its own: the walk's does not fire again while
                // it waits in this window.
                whenModalOpens([&](QWidget &opened) { examineNew(&opened); });
                button->click();
            }
        }
        walk.examine(*window);
        walk.typeTheValues(*window);
        walk.pressButtonsWithACellOpen(*window);
        walk.startEveryActionWithACellRefused(*window);
        const QPointer<QWidget> still(window);
        walk.closeWithACellOpen(*window);
        ui.clear();
        if (still)
            Walk::drop(*still);
        answerTheCommand(ui);
    };
    QTimer modals;
    modals.setInterval(5);
    QObject::connect(&modals, &QTimer::timeout, [&] { examineNew(QApplication::activeModalWidget()); });
    modals.start();
    const auto take = [&](const std::function<void()> &open) {
        // The family and the swimmer stay chosen whatever the command before did.
        chooseBoth();
        answerTheCommand(ui);
        open();
        for (QWidget *top : QApplication::topLevelWidgets())
            examineNew(top);
        ASSERT_TRUE(w.isVisible());
        ASSERT_TRUE(w.dbOpen());
    };

    const QMetaEnum ids = QMetaEnum::fromType<Ledra6Menus::Command>();
    for (int i = 0; i < ids.keyCount(); ++i) {
        const auto id = Ledra6Menus::Command(ids.value(i));
        SCOPED_TRACE(ids.key(i));
        chooseBoth();
        QAction *command = w.menus().action(id);
        if (!WaysOutThemselves.contains(id) && command->isEnabled())
            take([command] { command->trigger(); });
    }
    // The windows the tabs' own buttons open: the swimmer's meets, all relays.
    for (QAbstractButton *button : windowButtonsOfTheTabs(w)) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->objectName().toStdString());
        take([button] { button->click(); });
    }
    modals.stop();

    EXPECT_TRUE(walk.faults().isEmpty()) << walk.faults().join("\n").toStdString();
    EXPECT_TRUE(walk.unreached().isEmpty()) << walk.unreached().join("\n").toStdString();
    // The walk reached the windows that hold typed work in their boxes.
    for (const char *name : {"Paybills", "BillSwim", "Mtimes", "Setupform", "pDetails", "kDetails", "editTimeStds", "EnterResults",
                             "newMeet", "showMeets", "AllRelays"})
        EXPECT_TRUE(walk.seen().contains(name)) << name;
    EXPECT_GE(walk.withWork(), 10);
}

// Bill > Meet entries, modeless: prices typed and not billed are asked about
// by its Quit, Esc and close box and by every way the database or the
// program goes; No keeps the window and the prices, and stops the way.
TEST_F(Ledra6Test, PricesTypedForMeetEntryBillingAreAskedAboutByEveryWayOut)
{
    makeClub({{"Smith", "John", "", true}});
    recordDatabase(dbPath());
    Ledra6 &w = start();
    w.show();
    w.menus().action(Ledra6Menus::Command::BillMeetEntries)->trigger();
    auto *billing = w.findChild<QWidget *>("BillSwim");
    ASSERT_NE(billing, nullptr);
    auto *price = billing->findChild<QLineEdit *>("evprice");
    price->selectAll();
    QTest::keyClicks(price, "4.50");
    const QString elsewhere = folders.path("elsewhere");
    QDir().mkpath(elsewhere);

    std::vector<WayOut> ways = waysOut(w, ui, dbPath(), elsewhere + "/Corvalin.mdb");
    const auto own = [&](const char *what, std::function<void()> take) {
        ways.push_back({what, [this, take](bool drop) {
                            drop ? ui.answerYes() : ui.answerNo();
                            take();
                        }});
    };
    own("Quit", [billing] { billing->findChild<QAbstractButton *>("Cancel")->click(); });
    own("Esc", [billing] { QTest::keyClick(billing, Qt::Key_Escape); });
    own("the close box", [billing] { billing->close(); });
    for (const WayOut &way : ways) {
        SCOPED_TRACE(way.what);
        ui.clear();
        way.go(false);
        expectAskedOnceDefaultNo(ui, "The prices typed in Bill Swimmers for Meet Entries have not been billed.\r"
                                     "Close the window and drop them?");
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(billing->isVisible());
        EXPECT_EQ(price->text(), "4.50");
        EXPECT_TRUE(w.dbOpen());
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere + "/Corvalin.mdb"));

    // "Select meet file..." (even the meet shown) puts the meet's prices back
    // only when the user lets those typed go.
    Meet meet;
    meet.setMeetname("Spring");
    // A meet billed has a date: an undated one is refused when chosen.
    meet.setMeetDate(QDate(2026, 4, 1));
    meet.setFilename(folders.path("Spring"));
    ASSERT_TRUE(meet.saveMeet());
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        ui.clear();
        ui.answerWith(folders.path("Spring.vs6"));
        yes ? ui.answerYes() : ui.answerNo();
        billing->findChild<QAbstractButton *>("SelectMeet")->click();
        expectAskedOnceDefaultNo(ui, "The prices typed in Bill Swimmers for Meet Entries have not been billed.\r"
                                     "Show the meet's prices instead and drop them?");
        EXPECT_EQ(price->text(), yes ? "2.00" : "4.50");
    }
    ui.clear();
    ui.answerWith(folders.path("Spring.vs6"));
    billing->findChild<QAbstractButton *>("SelectMeet")->click();
    EXPECT_TRUE(ui.questions().isEmpty());

    ui.clear();
    ui.answerYes();
    w.menus().action(Ledra6Menus::Command::Exit)->trigger();
    EXPECT_FALSE(w.isVisible());
}

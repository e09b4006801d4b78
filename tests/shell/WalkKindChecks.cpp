#include "WalkKindChecks.h"
#include "UnsavedWalk.h"

#include "Ledra6Fixture.h"
#include "WalkRoads.h"
#include "WaysOut.h"
#include "support/windows/ActionWays.h"
#include "support/windows/ListClicks.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include "foundation/windows/AgeRangeValidator.h"
#include "foundation/windows/AgeValidator.h"
#include "foundation/windows/AmountValidator.h"
#include "foundation/windows/DistanceValidator.h"
#include "foundation/windows/TimeValidator.h"
#include "foundation/AgeRangeText.h"
#include "foundation/AgeText.h"
#include "foundation/Numbers.h"
#include "foundation/stroke.h"
#include "foundation/times.h"
#include "platform/db/Currency.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTest>

namespace UnsavedWalk {

namespace {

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

} // namespace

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

namespace {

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

} // namespace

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

QList<QPair<QString, QString>> boxesListedWithTheirStore()
{
    return StoredByButton.keys() + StoredElsewhere.keys();
}

} // namespace UnsavedWalk

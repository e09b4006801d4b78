#include "WalkCellChecks.h"
#include "UnsavedWalk.h"

#include "Ledra6Fixture.h"
#include "support/windows/Settle.h"

#include "foundation/Numbers.h"
#include "foundation/times.h"
#include "platform/db/Currency.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

namespace UnsavedWalk {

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

namespace {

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

} // namespace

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

} // namespace UnsavedWalk

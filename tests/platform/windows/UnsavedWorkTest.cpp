#include "platform/windows/QtOpenWindows.h"
#include "platform/windows/UnsavedWork.h"
#include "support/ScriptedUi.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window whose only work is the text of its box; Close closes like Esc,
// Cancel drops the text as asked.
class Typed : public UnsavedWork
{
public:
    explicit Typed(const QString &title)
    {
        setWindowTitle(title);
        box = new QLineEdit(this);
        close = new QPushButton(QStringLiteral("Close"), this);
        cancel = new QPushButton(QStringLiteral("Cancel"), this);
        closesAsking(close);
        cancelsDropping(cancel);
    }
    QString unsavedWork() const override
    {
        return box->text().isEmpty() ? QString() : windowTitle() + QStringLiteral(" holds ") + box->text();
    }

    QLineEdit *box = nullptr;
    QPushButton *close = nullptr;
    QPushButton *cancel = nullptr;
};

struct Way
{
    const char *name;
    std::function<void(Typed &)> take;
};

const std::vector<Way> &waysOfTheWindow()
{
    static const std::vector<Way> ways{
        {"Esc", [](Typed &w) { QTest::keyClick(w.box, Qt::Key_Escape); }},
        {"close box", [](Typed &w) { w.QWidget::close(); }},
        {"Close button", [](Typed &w) { w.close->click(); }},
    };
    return ways;
}

} // namespace

// Each way out of the window asks once, default No; No keeps the window and
// its text, Yes closes it. With nothing typed no way asks.
TEST(UnsavedWork, EveryWayOutOfTheWindowAsksAndNoKeepsTheWork)
{
    for (const Way &way : waysOfTheWindow()) {
        SCOPED_TRACE(way.name);
        ScriptedUi &ui = ScriptedUi::install();
        Typed window(QStringLiteral("Fees"));
        window.show();
        window.box->setText(QStringLiteral("12"));
        ui.answerNo();
        way.take(window);
        EXPECT_EQ(ui.questions(), QStringList{"Fees holds 12"});
        EXPECT_EQ(ui.shown().back().byDefault, Ui::DefaultNo);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.box->text(), "12");

        ui.clear();
        ui.answerYes();
        way.take(window);
        EXPECT_FALSE(window.isVisible());

        ui.clear();
        window.box->clear();
        window.show();
        way.take(window);
        EXPECT_TRUE(ui.questions().isEmpty());
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(UnsavedWork, AnExplicitCancelDropsWithoutAQuestion)
{
    ScriptedUi &ui = ScriptedUi::install();
    Typed window(QStringLiteral("Fees"));
    window.show();
    window.box->setText(QStringLiteral("12"));
    window.cancel->click();
    EXPECT_TRUE(ui.questions().isEmpty());
    EXPECT_FALSE(window.isVisible());
}

// The database's ways out ask every window open with work, modeless ones
// first, whoever made them; a No leaves every window as it was, and after
// every Yes they close without a second question. Windows that hold the
// database close then, and go with it.
TEST(UnsavedWork, TheWaysOutOfTheDatabaseAskEveryWindowWithWorkAndNoClosesNothing)
{
    ScriptedUi &ui = ScriptedUi::install();
    Typed modal(QStringLiteral("Editor"));
    modal.setWindowModality(Qt::ApplicationModal);
    Typed idle(QStringLiteral("Idle"));
    Typed modeless(QStringLiteral("Bills"));
    Typed hidden(QStringLiteral("Hidden"));
    auto *holder = new QWidget;
    QtOpenWindows open;
    open.holds(holder);
    for (Typed *w : {&modal, &idle, &modeless})
        w->show();
    holder->show();
    modal.box->setText(QStringLiteral("a name"));
    modeless.box->setText(QStringLiteral("a bill"));
    hidden.box->setText(QStringLiteral("nothing shown"));

    ui.answerYes();
    ui.answerNo();
    EXPECT_FALSE(open.mayLetGo());
    EXPECT_EQ(ui.questions(), (QStringList{"Bills holds a bill", "Editor holds a name"}));
    for (QWidget *w : {static_cast<QWidget *>(&modal), static_cast<QWidget *>(&modeless), holder})
        EXPECT_TRUE(w->isVisible());

    ui.clear();
    ui.answerYes();
    ui.answerYes();
    EXPECT_TRUE(open.mayLetGo());
    EXPECT_EQ(ui.questions().size(), 2);
    for (QWidget *w : {static_cast<QWidget *>(&modal), static_cast<QWidget *>(&modeless), holder})
        EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(idle.isVisible());

    QPointer<QWidget> held(holder);
    open.closeHolders();
    EXPECT_TRUE(held.isNull());
}

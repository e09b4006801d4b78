#include "platform/QtUi.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

TEST(Ui, ScriptedServiceRecordsTextsAndAnswersInOrder)
{
    ScriptedUi &ui = ScriptedUi::install();
    ui.answerYes();
    ui.answerNo();
    ui.answerWith("/tmp/x.mdb");

    Ui::instance().message("Illegal date");
    EXPECT_TRUE(Ui::instance().question("Delete?", "Confirm"));
    EXPECT_FALSE(Ui::instance().question("Really?", "Confirm"));
    Ui::instance().beep();
    EXPECT_EQ(Ui::instance().saveFile({"Select folder for database", "Record files|*.mdb", "/tmp", "Corvalin.mdb"}),
              QString("/tmp/x.mdb"));

    EXPECT_EQ(ui.messages(), QStringList{"Illegal date"});
    EXPECT_EQ(ui.questions(), (QStringList{"Delete?", "Really?"}));
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.shown().back().request.proposedName, QString("Corvalin.mdb"));
}

TEST(Ui, UnexpectedQuestionFailsTheTest)
{
    ScriptedUi &ui = ScriptedUi::install();
    EXPECT_NONFATAL_FAILURE(ui.question("Overwrite?", "Overwrite database?"), "Unexpected question");
}

TEST(Ui, WaitCursorNests)
{
    ScriptedUi &ui = ScriptedUi::install();
    {
        WaitCursor outer;
        EXPECT_TRUE(ui.busy());
        {
            WaitCursor inner;
        }
        EXPECT_TRUE(ui.busy());
    }
    EXPECT_FALSE(ui.busy());
}

TEST(Ui, WindowsFiltersBecomeQtFilters)
{
    EXPECT_EQ(QtUi::qtFilter("Record files|*.mdb"), QString("Record files (*.mdb)"));
    EXPECT_EQ(QtUi::qtFilter("Meets|*.vs6;*.vs4|All files|*.*"), QString("Meets (*.vs6 *.vs4);;All files (*.*)"));
    EXPECT_EQ(QtUi::qtFilter(""), QString(""));
}

TEST(Ui, ReturnInAQuestionGivesItsDefaultAnswer)
{
    QtUi ui;
    for (const auto &[byDefault, expected] : {std::pair{Ui::DefaultNo, false}, std::pair{Ui::DefaultYes, true}}) {
        QTimer::singleShot(0, [] {
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(ui.question("Do you want to delete it?", "Overwrite database?", byDefault), expected);
    }
}

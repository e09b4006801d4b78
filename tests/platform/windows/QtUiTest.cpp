#include "platform/windows/QtUi.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(QtUi, WindowsFiltersBecomeQtFilters)
{
    EXPECT_EQ(QtUi::qtFilter("Record files|*.mdb"), QString("Record files (*.mdb)"));
    EXPECT_EQ(QtUi::qtFilter("Meets|*.vs6;*.vs4|All files|*.*"), QString("Meets (*.vs6 *.vs4);;All files (*.*)"));
    EXPECT_EQ(QtUi::qtFilter(""), QString(""));
}

TEST(QtUi, ReturnInAQuestionGivesItsDefaultAnswer)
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

#include "platform/windows/QtUi.h"
#include "support/windows/FolderRead.h"
#include "support/windows/NextModal.h"

#include <QApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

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

// The details view of a file dialog shows the size, type and date whole.
TEST(QtUi, FileDialogsShowSizeTypeAndDateWhole)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("Corvalin with a long name.zip"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(123456, 'x'));
    file.close();
    QtUi ui;
    whenModalOpens([&](QWidget &window) {
        auto *view = window.findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        auto *model = window.findChild<QFileSystemModel *>();
        ASSERT_NE(model, nullptr);
        // The folder is read in a thread of the model's own.
        ASSERT_TRUE(waitForFolderRead(*model, folder.path()));
        ASSERT_EQ(view->model()->rowCount(view->rootIndex()), 1);
        const auto shown = [view](int column) { return view->model()->index(0, column, view->rootIndex()).data().toString(); };
        const auto whole = [&](int column) {
            return view->header()->sectionSize(column) > view->fontMetrics().horizontalAdvance(shown(column));
        };
        // The columns take their contents' widths when the view lays itself out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return whole(1) && whole(2) && whole(3); }, 5000));
        for (int column = 1; column <= 3; ++column)
            EXPECT_TRUE(whole(column)) << shown(column).toStdString();
    });
    ui.openFile({QStringLiteral("Open"), QStringLiteral("All files|*.*"), folder.path(), QString()});
}

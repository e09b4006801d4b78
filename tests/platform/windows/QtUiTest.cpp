#include "platform/windows/QtUi.h"
#include "support/windows/FolderRead.h"
#include "support/windows/NextModal.h"

#include <QApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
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

// A long question shows its first lines and its question, and the whole
// list under Show Details; a short one is shown whole.
TEST(QtUi, ALongQuestionKeepsItsQuestionInViewAndTheRestUnderShowDetails)
{
    QStringList lines{"These times repeat another:"};
    for (int i = 1; i <= 102; ++i)
        lines << QString("Swimmer %1 50 Free 31.25").arg(i);
    lines << "Do you want to remove these 102 duplicate times?";
    const QtUi::BoxText longText = QtUi::boxText(lines.join('\r'), 1);
    const QStringList shown = longText.shown.split('\n');
    EXPECT_EQ(shown.size(), 22);
    EXPECT_EQ(shown[19], "Swimmer 19 50 Free 31.25");
    EXPECT_EQ(shown[20], "... and 83 more lines (Show Details...)");
    EXPECT_EQ(shown[21], "Do you want to remove these 102 duplicate times?");
    EXPECT_EQ(longText.details, lines.join('\n'));
    // One line that wraps to a screen of lines is long too: its start shows,
    // the whole of it under Show Details.
    QStringList events;
    for (int i = 1; i <= 120; ++i)
        events << QString("Event %1 Girls 11-12 100 Free").arg(i);
    const QString wide = "No conversion factor for " + events.join(", ") + ".";
    const QtUi::BoxText wrapped = QtUi::boxText(wide, 0);
    EXPECT_EQ(wrapped.details, wide);
    EXPECT_LE(wrapped.shown.size(), 25 * 90);
    EXPECT_TRUE(wrapped.shown.startsWith("No conversion factor for Event 1 Girls 11-12 100 Free"));
    EXPECT_TRUE(wrapped.shown.endsWith("(Show Details...)")) << wrapped.shown.toStdString();
    EXPECT_EQ(QtUi::boxText("Short\r\nquestion?", 1).shown, "Short\nquestion?");
    EXPECT_EQ(QtUi::boxText("Short\r\nquestion?", 1).details, "");

    QtUi ui;
    QString details;
    QString text;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        details = box->detailedText();
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(ui.question(lines.join('\r'), "Remove duplicate times", Ui::DefaultNo));
    EXPECT_EQ(details, lines.join('\n'));
    EXPECT_TRUE(text.endsWith("\nDo you want to remove these 102 duplicate times?"));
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

// A word longer than a line of the box (a refused name typed without a
// blank) wraps within the screen instead of widening the box past it.
TEST(QtUi, AWordLongerThanALineWrapsWithinTheScreen)
{
    const QString typed(105, u'M');
    const QString refusal = "\"" + typed + "\" is too long. The meet name takes at most 100 characters.";
    QtUi ui;
    int width = 0;
    QString text;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->frameGeometry().width();
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    ui.message(refusal, "Meet");
    EXPECT_LE(width, QApplication::primaryScreen()->availableGeometry().width());
    // Only places to break were added: the text reads as it was given.
    EXPECT_EQ(text.remove(QChar(0x200B)), refusal);
}

/*
 * Checks that chooseExportFolder returns the folder chosen, or an empty text on cancel, and that
 * each later dialog opens at the last folder chosen.
 */
#include "foundation/ExportFolder.h"

#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(ExportFolderTest, StartsAtTheLastChoiceAndCancelKeepsIt)
{
    TestFolders folders;
    QDir().mkpath(folders.home() + "/corv4/bills");
    ScriptedUi &ui = ScriptedUi::install();
    ui.answerWith("/media/stick");
    EXPECT_EQ(chooseExportFolder("Copy entry files to"), "/media/stick");
    ui.answerWith("");
    EXPECT_EQ(chooseExportFolder("Copy entry files to"), "");
    ui.answerWith("/media/other");
    chooseExportFolder("Copy entry files to");
    ASSERT_EQ(ui.shown().size(), 3u);
    EXPECT_EQ(ui.shown()[0].title, "Copy entry files to");
    // The second and third dialogs both start at "/media/stick": the cancel between them did not
    // change the folder remembered.
    EXPECT_EQ(ui.shown()[1].text, "/media/stick");
    EXPECT_EQ(ui.shown()[2].text, "/media/stick");
}

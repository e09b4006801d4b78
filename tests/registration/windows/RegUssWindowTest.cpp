/*
 * Tests the window that writes a USS registration file. It opens on the database folder with a
 * proposed name and year, writes the file into a chosen folder and then hides, and keeps its
 * folder when the folder choice is cancelled. It refuses a name with a folder part, the open
 * database and an unwritable folder, and stays open with a message. The fixture gives the window a
 * database with one family and one swimmer before showing it. Each scripted answer is queued
 * before the click that asks for it.
 */
#include "roster/PrintoutFixture.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/Controls.h"

#include "registration/RegUss.h"
#include "registration/windows/RegUssWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class RegUssWindowTest : public PrintoutFixture
{
protected:
    RegUssWindowTest()
    {
        Setupdata s;
        // The LSC set here is the "NE" that the written record's ID starts with in the file test.
        s.setLSC("NE");
        const qint32 family = addFamily({.lname1 = "Lopez", .frname1 = "Maria"});
        addSwimmer(family, {.nickname = "Ana", .lname = "Lopez", .birthday = QDate(2012, 3, 7)});
        window.setDB(db);
        window.show();
    }

    QLineEdit *box(const char *name) { return control<QLineEdit>(window, name); }
    void click(const char *name) { control<QPushButton>(window, name)->click(); }
    // Chooses the folder the file goes to.
    void exportInto(const QString &folder)
    {
        // The answer must be queued first, because the click opens the folder question at once.
        ui.answerWith(folder);
        click("chooseFolder");
    }

    RegUssWindow window;
};

TEST_F(RegUssWindowTest, OpensOnTheDatabaseFolderWithTheProposedNameAndYear)
{
    EXPECT_EQ(window.windowTitle(), "Register Swimmers for USS");
    EXPECT_EQ(box("Drive1")->text(), Setupdata().getPath());
    EXPECT_EQ(box("expfile")->text(), "regfile.sdi");
    // Comparing against proposedYear of today keeps this test true on any date.
    EXPECT_EQ(box("regyear")->text(), RegUss::proposedYear(QDate::currentDate()));
    EXPECT_TRUE(control<QRadioButton>(window, "regall")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(window, "newswimmers")->isChecked());
    keepScreenshot(window);
    EXPECT_EQ(cutCaptions(window), QStringList());
}

TEST_F(RegUssWindowTest, CreateFileWritesIntoTheChosenFolderPrintsTheSummaryAndCloses)
{
    QDir().mkpath(folders.path("stick"));
    exportInto(folders.path("stick"));
    EXPECT_EQ(window.folder(), folders.path("stick"));
    box("expfile")->setText("club.sdi");
    // The leading space is accepted: no message follows, and the ID still carries the year's last
    // digit, 4.
    box("regyear")->setText(" 2024");
    click("Createfile");
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("; ").toStdString();
    EXPECT_FALSE(window.isVisible());
    // A0, C1, D1 and D2 of the one swimmer, Z0; the year's last digit is in the ID.
    const QByteArray file = readFile(folders.path("stick/club.sdi"));
    ASSERT_EQ(file.size(), 5 * 162);
    // The third record (D1) starts at 2 * 162 = 324, so its ID is read at byte 324 + 47 = 371.
    EXPECT_EQ(file.mid(2 * 162 + 47, 4), "NE4L");
    EXPECT_TRUE(texts().contains(" 1 New Registrations"));
}

TEST_F(RegUssWindowTest, CancellingTheFolderChoiceKeepsTheFolder)
{
    const QString before = window.folder();
    // An empty answer is how the folder dialog being cancelled is scripted.
    exportInto("");
    EXPECT_EQ(window.folder(), before);
    click("Cancel");
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST_F(RegUssWindowTest, NamesWithAFolderAndUnwritableFoldersAreRefusedAndSaid)
{
    for (const char *name : {"", "../up.sdi", "a/b.sdi", "a\\b.sdi", ".."}) {
        ui.clear();
        box("expfile")->setText(name);
        click("Createfile");
        EXPECT_EQ(ui.messages(), QStringList({"Type a file name without a folder, such as regfile.sdi."})) << name;
        EXPECT_TRUE(window.isVisible()) << name;
    }
    // The club's database is not written over.
    ui.clear();
    // Splitting the database path into folder and file name makes the target exactly the open
    // database.
    const QFileInfo database(db.path());
    exportInto(database.path());
    box("expfile")->setText(database.fileName());
    click("Createfile");
    EXPECT_EQ(ui.messages(), QStringList({db.path() + " is the open database. It is not written over: choose another file."}));
    EXPECT_TRUE(window.isVisible());
    ui.clear();
    // This folder is never made, so the write fails; only the message's start is checked, since
    // the rest is the system's reason.
    exportInto(folders.path("missing"));
    box("expfile")->setText("regfile.sdi");
    click("Createfile");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().startsWith("Could not write the registration file " +
                                                 QDir::toNativeSeparators(folders.path("missing/regfile.sdi")) + ": "))
        << ui.messages().first().toStdString();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(RegUssWindowTest, EveryButtonHasItsOwnAccessKey)
{
    EXPECT_EQ(accessKeyFaults(window), QStringList());
}

/*
 * Sets up, for each test, a club folder holding a squad list file, a new club database, that
 * database recorded as the program's, and a Valin6.ini with settings plus lines of its own. Tests
 * call open() to build and load a fresh Setupform on the fixture's Setupdata and database.
 * control, box and click look up the form's children by object name, so they need open() first.
 * count, addSwimmer and idOf use the same database the form was given, so a test can see what the
 * form stored. Tests read the questions and messages shown through ui.
 */
#pragma once

#include "foundation/Setupdata.h"
#include "interchange/TextFileShapes.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/KeyLockedTableModel.h"
#include "platform/db/Recordset.h"
#include "shell/DatabaseCreator.h"
#include "shell/NewClub.h"
#include "shell/windows/Setupform.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"
#include "support/windows/GrowthCheck.h"
#include "support/windows/Settle.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QApplication>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

// A club database with the squads Gold and Blue, recorded as the program's
// database, and a Valin6.ini beside it holding some settings and lines of its own.
class SetupformFixture : public ::testing::Test
{
protected:
    SetupformFixture()
        : ui(ScriptedUi::install())
    {
        writeFile(folder() + "/teamlist.dat", "\"Gold\",8,10\r\n\"Blue\",11,12\r\n");
        db = NewClub::at(folder() + "/Corvalin.mdb");
        Setupdata().setDatabase(folder() + "/Corvalin.mdb");
        writeFile(valin6(), ValinLines);
    }

    QString folder() const { return folders.path("club"); }
    QString valin6() const { return folder() + "/Valin6.ini"; }
    Setupform &open()
    {
        // Assigning here destroys any form from an earlier open(), so each call starts from a
        // newly loaded window; the setup and database go in before Load.
        form = std::make_unique<Setupform>();
        form->setSetup(setup);
        form->setDB(*db);
        form->Load();
        return *form;
    }
    template <typename T> T *control(const char *name)
    {
        // A missing child fails the test with its name, and the null is still returned.
        T *found = form->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *box(const char *name) { return control<QLineEdit>(name); }
    void click(const char *name) { control<QPushButton>(name)->click(); }
    int count(const QString &sql, const QVariantList &params = {})
    {
        return db->scalar(sql, params).toInt();
    }
    qint32 addSwimmer(const QString &first, const QString &initial, const QString &middle, const QString &last,
                      const QDate &born, const QString &id = {})
    {
        const std::unique_ptr<Recordset> kids = db->openRecordset("Kids", RecordsetType::Table);
        kids->addNew();
        kids->setValue("Frname", first);
        kids->setValue("Initial", initial);
        kids->setValue("Middle", middle);
        kids->setValue("Lname", last);
        // An invalid date leaves Birthday unset rather than storing it.
        if (born.isValid())
            kids->setValue("Birthday", born);
        kids->setValue("IDNumber", id);
        kids->update();
        // Moving to the last modified row makes value read the key of the row just added.
        kids->setBookmark(kids->lastModified());
        return kids->value("KidKey").toInt();
    }
    QString idOf(qint32 kid)
    {
        // For IDNumber "A1" and a null All_Initials, this gives "A1|".
        return db->scalar("SELECT IDNumber || '|' || COALESCE(All_Initials, '') FROM Kids WHERE KidKey = ?", {kid}).toString();
    }

    // What closing asks while a parameter changed is not saved.
    static inline const QString DropParameters = "The program parameters changed have not been saved.\r"
                                                 "The squads and fees typed in their grids are stored already and stay.\r"
                                                 "Close the window and drop the parameters?";

    // This includes a comment line, a Custom key and an [Other] section beside the settings.
    static constexpr const char *ValinLines = "; the club's own notes\r\n"
                                              "[Team]\r\n"
                                              "TeamName=Blue Fins\r\n"
                                              "Initials=BF\r\n"
                                              "LSC=CT\r\n"
                                              "omitArrears=Yes\r\n"
                                              "Custom=kept\r\n"
                                              "[Other]\r\n"
                                              "Anything=at all\r\n";

    TestFolders folders;
    ScriptedUi &ui;
    std::unique_ptr<Database> db;
    Setupdata setup;
    // Members are destroyed in reverse order, so the form goes before the database it holds by
    // reference.
    std::unique_ptr<Setupform> form;
};

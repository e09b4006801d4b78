#pragma once

#include "EntryWindowTest.h"
#include "../EntryFilesFixture.h"

#include "entries/SDIEntry.h"
#include "entries/SquadEntryFile.h"
#include "entries/Swimmer.h"
#include "entries/Vessa4Entry.h"
#include "entries/wizard/entryWizard.h"
#include "foundation/Numbers.h"
#include "foundation/Setupdata.h"
#include "support/SetupdataTestAccess.h"
#include "roster/RosterTables.h"
#include "support/ScriptedUi.h"
#include "support/windows/CaptionCheck.h"
#include "support/windows/GrowthCheck.h"
#include "support/windows/ListClicks.h"
#include "support/windows/NextModal.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

using namespace EntryWindowTest;

// The small club of the entry files' tests (Ann with one entry, Bea
// relay-only, Cal unattached, one relay team) in squad Gold, its entry saved
// in the meet folder as the wizard saves it; Dan of squad Silver has none.
class EntryWizardFixture : public EntryFilesFixture
{
protected:
    EntryWizardFixture() : ui(ScriptedUi::install()) {}

    void SetUp() override
    {
        EntryFilesFixture::SetUp();
        writeFile(folders.path("teamlist.dat"), "Gold,1,2\r\nSilver,1,2\r\n");
        RosterTables::createSquadsAndLedger(db, folders.path("teamlist.dat"));
        dan = addKid("Dan", "Ott", "M", QDate(2014, 2, 2), 2);
        // Cal, a boy, swims the relay with the girls: a mixed relay.
        meet.getEvent(3)->setSex("N");
        ASSERT_TRUE(meet.saveMeet());
        SetupdataTestAccess::setMeetFile(Setupdata(), meetFolder + "Summer.vs6");
    }

    // Gold's entry file and relays.ini as an earlier run left them.
    void saveGoldEntry()
    {
        std::vector<Swimmer *> gold;
        for (int i = 1; i <= entries.count(); ++i) {
            entries.getSwimmer(i).setSquadkey(1);
            gold.push_back(&entries.getSwimmer(i));
        }
        ASSERT_EQ(SquadEntryFile::save(SquadEntryFile::pathFor(meetFolder, "Gold"), "Gold", meet, gold), entries.count());
        writeFile(meetFolder + "relays.ini", QStringLiteral("[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 3\r\nTeams= 1\r\n"
                                                            "A= 150.5;\r\nANames= %1, 0, %2, 0, %3, 0, 0, 0\r\n")
                                                 .arg(ann)
                                                 .arg(bea)
                                                 .arg(cal)
                                                 .toLatin1());
        // The file names four legs; the fourth is nobody.
        relays = {{3, {{150.5f, {ann, bea, cal, 0}}}}};
    }

    void open()
    {
        wizard.setDB(db);
        wizard.setMeet(meet);
        wizard.show();
    }
    void next() { child<QPushButton>(wizard, "btNext")->click(); }
    void back() { child<QPushButton>(wizard, "btBack")->click(); }
    void choose(const char *name) { child<QRadioButton>(wizard, name)->click(); }
    // Clicks that select each row (a click on a selected row would clear it).
    static void chooseSquads(entryWizard &window, std::initializer_list<int> rows)
    {
        QListWidget *list = child<QListWidget>(window, "sqdlist");
        for (int row : rows)
            clickLine(list, row);
    }
    void chooseSquads(std::initializer_list<int> rows) { chooseSquads(wizard, rows); }
    // From step 1 through the options step with the squads chosen.
    void throughOptions(std::initializer_list<int> rows)
    {
        next();
        chooseSquads(rows);
        next();
        next();
    }
    // Opens the wizard on the first squad and goes to step 6 with finalizing
    // chosen.
    void openAtFinalizing()
    {
        open();
        throughOptions({0});
        next();
        next();
        choose("finalize");
    }
    int entryCountOf(const QString &folder, const QString &squad)
    {
        return Numbers::storedWhole(QString::fromLatin1(readFile(SquadEntryFile::pathFor(folder, squad)))
                                        .section("EntryCount=", 1)
                                        .section('\r', 0, 0),
                                    0, 32767)
            .value_or(-1);
    }
    QByteArray expectedSdif(bool hytek)
    {
        SDIEntry writer;
        writer.setDB(db);
        writer.setEntry(entries);
        writer.setMeet(meet);
        writer.setRelayEntries(relays);
        writer.setHytek(hytek);
        return writer.buildEntry(false);
    }
    QByteArray expectedEnt()
    {
        Vessa4Entry writer;
        writer.setDB(db);
        writer.setEntry(entries);
        writer.setMeet(meet);
        writer.setRelayEntries(relays);
        return writer.buildEntry();
    }

    // Another meet, "Winter Open", in a folder of its own.
    QString winterMeetFolder()
    {
        Meet other;
        const QString folder = folders.path("meets/Winter/");
        QDir().mkpath(folder);
        other.setFilename(folder + "Winter");
        other.setMeetname("Winter Open");
        other.setMeetDate(QDate(2025, 1, 18));
        other.setCourse("YDS");
        other.Addevent("F", 0, 99, 100, 1, 0, 0, false);
        EXPECT_TRUE(other.saveMeet());
        return folder;
    }

    ScriptedUi &ui;
    entryWizard wizard;
    qint32 dan = 0;
};

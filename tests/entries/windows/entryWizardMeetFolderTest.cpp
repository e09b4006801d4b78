#include "EntryWizardFixture.h"

#include "foundation/ClubIdentity.h"
#include "meets/EntryFileOwner.h"

// A meet's entry files are its own, its club's and its squads': another
// meet's or club's in the folder are named and left as they are, and a
// squad's file stays the squad's when it is renamed.
namespace {

class entryWizardMeetFolderTest : public EntryWizardFixture
{
protected:
    // Another meet saved in the folder of the Summer meet.
    void saveWinterBeside()
    {
        winter.setFilename(meetFolder + "Winter");
        winter.setMeetname("Winter Open");
        winter.setMeetDate(QDate(2025, 1, 18));
        winter.setCourse("YDS");
        winter.Addevent("F", 0, 99, 100, 1, 0, 0, false);
        ASSERT_TRUE(winter.saveMeet());
    }
    // Through step 3 with Gold chosen; whether "Edit previous entry" was
    // chosen for it there.
    bool throughOptionsOnGold(Meet &entered)
    {
        wizard.setDB(db);
        wizard.setMeet(entered);
        wizard.show();
        next();
        chooseSquads({0});
        next();
        const bool edits = child<QRadioButton>(wizard, "editPrev")->isChecked();
        next();
        QCoreApplication::processEvents();
        return edits;
    }
    // The files of the folder, but the meet files, that say they are the
    // entry of that meet file.
    QStringList entryFilesOf(const QString &meetFile)
    {
        QStringList names;
        for (const QString &name : QDir(meetFolder).entryList({"*.ini"}, QDir::Files, QDir::Name))
            if (EntryFileOwner::readFrom(meetFolder + name).meetFile() == meetFile)
                names << name;
        return names;
    }

    Meet winter;
};

} // namespace

// Winter saved beside Summer: its entry starts anew, Summer's files stay
// byte for byte and are named, and Winter's own go where they touch none.
TEST_F(entryWizardMeetFolderTest, AnotherMeetsEntryInTheFolderIsNamedAndLeftAsItIs)
{
    saveGoldEntry();
    saveWinterBeside();
    const QByteArray gold = readFile(meetFolder + "Gold.ini");
    const QByteArray relaysFile = readFile(meetFolder + "relays.ini");

    EXPECT_FALSE(throughOptionsOnGold(winter));
    ASSERT_EQ(wizard.currentStep(), 4) << ui.messages().join('\n').toStdString();
    EXPECT_EQ(readFile(meetFolder + "Gold.ini"), gold);
    EXPECT_EQ(readFile(meetFolder + "relays.ini"), relaysFile);
    const QString said = ui.messages().join('\n');
    EXPECT_TRUE(said.contains("Gold.ini: it is the entry of the meet Summer.vs6")) << said.toStdString();
    EXPECT_TRUE(said.contains("relays.ini: it was written by an earlier version")) << said.toStdString();

    const QStringList own = entryFilesOf("Winter.vs6");
    ASSERT_EQ(own.size(), 2) << own.join(", ").toStdString();
    const QByteArray winterGold = readFile(meetFolder + own.filter(QRegularExpression("^Gold~")).value(0));
    EXPECT_TRUE(winterGold.contains("Name=Winter Open\r\n")) << winterGold.toStdString();
    EXPECT_TRUE(winterGold.contains("EntryCount= 3\r\n")) << winterGold.toStdString();
    EXPECT_EQ(own.filter(QRegularExpression("^relays~")).size(), 1);
}

// Summer's own entry is still read for Summer, the earlier version's
// relays.ini too (the folder is Summer's), with Winter's files beside them.
TEST_F(entryWizardMeetFolderTest, TheMeetsOwnEntryIsReadBesideAnothers)
{
    saveGoldEntry();
    saveWinterBeside();
    writeFile(meetFolder + "Gold~0a1b2c3d.ini", "[Meet]\r\nName=Winter Open\r\nMeetFile=Winter.vs6\r\nSquadKey= 1\r\nEntryCount= 0\r\n");
    EXPECT_TRUE(throughOptionsOnGold(meet));
    ASSERT_EQ(wizard.currentStep(), 4);
    EXPECT_EQ(entryCountOf(meetFolder, "Gold"), 3);
    EXPECT_EQ(readFile(meetFolder + "Gold~0a1b2c3d.ini"),
              "[Meet]\r\nName=Winter Open\r\nMeetFile=Winter.vs6\r\nSquadKey= 1\r\nEntryCount= 0\r\n");
    const QByteArray relaysFile = readFile(meetFolder + "relays.ini");
    EXPECT_TRUE(relaysFile.contains("MeetFile=Summer.vs6\r\n")) << relaysFile.toStdString();
    EXPECT_TRUE(relaysFile.contains("ANames=")) << relaysFile.toStdString();
}

// Another club's entry in the same meet (two clubs kept on one account share
// the meets folder) is never read or written over.
TEST_F(entryWizardMeetFolderTest, AnotherClubsEntryIsNeverReadOrWrittenOver)
{
    saveGoldEntry();
    QByteArray gold = readFile(meetFolder + "Gold.ini");
    gold.replace("MeetFile=Summer.vs6\r\n", "MeetFile=Summer.vs6\r\nClub=another-club\r\n");
    writeFile(meetFolder + "Gold.ini", gold);

    EXPECT_FALSE(throughOptionsOnGold(meet));
    ASSERT_EQ(wizard.currentStep(), 4);
    EXPECT_EQ(readFile(meetFolder + "Gold.ini"), gold);
    EXPECT_TRUE(ui.messages().join('\n').contains("Gold.ini: it is another club's entry")) << ui.messages().join('\n').toStdString();
    const QStringList own = entryFilesOf("Summer.vs6").filter(QRegularExpression("^Gold~"));
    ASSERT_EQ(own.size(), 1);
    EXPECT_TRUE(readFile(meetFolder + own.first()).contains("Club=" + ClubIdentity::of(db).toLatin1() + "\r\n"));
}

// A squad renamed after its entry was saved keeps its entry: the file says
// the squad's key.
TEST_F(entryWizardMeetFolderTest, ARenamedSquadKeepsItsEntry)
{
    std::vector<Swimmer *> gold;
    for (int i = 1; i <= entries.count(); ++i) {
        entries.getSwimmer(i).setSquadkey(1);
        gold.push_back(&entries.getSwimmer(i));
    }
    ASSERT_EQ(SquadEntryFile::save(SquadEntryFile::pathFor(meetFolder, "Gold"), "Gold", meet, gold, {}, nullptr,
                                   EntryFileOwner::of(meet, ClubIdentity::of(db), 1)),
              3);
    db.execute("UPDATE Squads SET SquadName = 'Golden' WHERE SquadKey = 1");

    EXPECT_TRUE(throughOptionsOnGold(meet));
    ASSERT_EQ(wizard.currentStep(), 4);
    EXPECT_EQ(items(child<QListWidget>(wizard, "subsqdlist")), QStringList({"Golden"}));
    EXPECT_FALSE(QFile::exists(SquadEntryFile::pathFor(meetFolder, "Golden")));
    const QByteArray saved = readFile(meetFolder + "Gold.ini");
    EXPECT_TRUE(saved.contains("EntryCount= 3\r\n")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("Squad=Golden\r\n")) << saved.toStdString();
    // Ann's entry came from the file, not from the database.
    EXPECT_TRUE(saved.contains("Event 1= 1,  32.1,")) << saved.toStdString();
}

// The roster changed by another program while the wizard stood at step 6:
// every file of the finalize holds the roster as it is at that moment, and
// who changed is said.
TEST_F(entryWizardMeetFolderTest, AFinalizeSendsTheRosterAsItIsThenAndSaysWhoChanged)
{
    saveGoldEntry();
    openAtFinalizing();
    ASSERT_EQ(wizard.currentStep(), 6);
    ui.clear();
    db.execute("UPDATE Kids SET Frname = 'Annabel', Lname = 'Lee-Ross' WHERE KidKey = ?", {ann});
    db.execute("DELETE FROM Kids WHERE KidKey = ?", {cal});
    next();
    QCoreApplication::processEvents();
    ASSERT_EQ(wizard.currentStep(), 7);
    const QString said = ui.messages().join('\n');
    EXPECT_TRUE(said.contains("Ann Lee is Annabel Lee-Ross in the roster now.")) << said.toStdString();
    EXPECT_TRUE(said.contains("Cal Roe is no longer in the database: left out of the entry.")) << said.toStdString();
    for (const QString name : {"CTABC.sd3", "cfile01.cl2", "ABC.Ent", "Gold.ini"}) {
        const QByteArray written = readFile(meetFolder + name);
        EXPECT_FALSE(written.contains("Roe")) << name.toStdString();
        EXPECT_FALSE(written.contains("Lee, Ann")) << name.toStdString();
        EXPECT_TRUE(written.contains("Lee-Ross")) << name.toStdString();
    }
}

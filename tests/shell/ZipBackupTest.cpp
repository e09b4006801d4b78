#include "Ledra6Fixture.h"

#include "foundation/Setupdata.h"
#include "platform/db/Database.h"
#include "shell/windows/Ledra6Menus.h"
#include "shell/ZipBackup.h"
#include "support/FileSizeLimit.h"
#include "support/ZipEntries.h"
#include "support/windows/Settle.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <zip.h>

namespace {

// A club with the Smith and Jones families, and a connection of its own
// open on it, as another program's may be, until the window starts alone.
class ZipBackupTest : public Ledra6Test
{
protected:
    void SetUp() override
    {
        makeClub({{"Smith", "John", "Mary", true}, {"Jones", "Ann", "", true}});
        db = std::make_unique<Database>();
        db->open(dbPath());
    }
    Ledra6 &startClub()
    {
        db.reset();
        return start();
    }

    std::unique_ptr<Database> db;
};

} // namespace

TEST_F(ZipBackupTest, HoldsTheDatabaseWhichStaysOpenWhateverHappens)
{
    // The fixture's connection stays open, as another program's may: closing
    // the window's connection then moves nothing from the journal into the file.
    Ledra6 &w = start();
    ui.answerWith("");
    w.menus().action(Ledra6Menus::Command::MakeZipBackup)->trigger();
    const ScriptedUi::Shown asked = ui.shown().back();
    EXPECT_EQ(asked.request.initialFolder, dataFolder() + "/");
    EXPECT_EQ(asked.request.proposedName, "Corvalin.zip");
    EXPECT_TRUE(w.dbOpen());
    Database *before = w.database();

    // The archive is never written over the database itself, and over
    // another file only after a question.
    ui.answerWith(dbPath());
    w.menus().action(Ledra6Menus::Command::MakeZipBackup)->trigger();
    settle();
    EXPECT_EQ(ui.messages(), QStringList{dbPath() + " is the open database. It is not written over: choose another file."});
    EXPECT_EQ(before, w.database());
    EXPECT_EQ(w.database()->scalar("SELECT COUNT(*) FROM Parents").toInt(), 2);
    writeFile(folders.path("old.zip"), "old");
    ui.answerWith(folders.path("old.zip"));
    ui.answerNo();
    w.menus().action(Ledra6Menus::Command::MakeZipBackup)->trigger();
    settle();
    EXPECT_EQ(readFile(folders.path("old.zip")), "old");
    EXPECT_EQ(before, w.database());
    ui.clear();

    // A family added just now is still only in the journal beside the file.
    w.database()->execute("INSERT INTO Parents (Lname1, Frname1, Active, MemberKey) "
                          "SELECT 'Brown', 'Tom', Active, MemberKey FROM Parents WHERE Lname1 = 'Smith'");
    const QString archive = folders.path("backup.zip");
    ui.answerWith(archive);
    w.menus().action(Ledra6Menus::Command::MakeZipBackup)->trigger();
    settle();
    EXPECT_EQ(ui.messages(), QStringList{"The zip backup was written to " + archive});
    // The database stays open through the backup: the same connection.
    EXPECT_TRUE(w.dbOpen());
    EXPECT_EQ(w.database(), before);
    int error = 0;
    zip_t *zip = zip_open(archive.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    ASSERT_GE(zip_get_num_entries(zip, 0), 1);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(zip, 0, 0, &stat), 0);
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(stat.name)).fileName(), "Corvalin.mdb");
    QByteArray zipped(qsizetype(stat.size), '\0');
    zip_file_t *entry = zip_fopen_index(zip, 0, 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(zip_fread(entry, zipped.data(), stat.size), zip_int64_t(stat.size));
    zip_fclose(entry);
    zip_close(zip);
    // The zipped file alone holds every committed family.
    const QString unzipped = folders.path("unzipped/Corvalin.mdb");
    writeFile(unzipped, zipped);
    {
        Database restored;
        restored.open(unzipped);
        EXPECT_EQ(restored.scalar("SELECT COUNT(*) FROM Parents").toInt(), 3);
    }

    // An archive that cannot be written: the path and why, the database still open.
    ui.clear();
    ui.answerWith(folders.path("no such folder/backup.zip"));
    w.menus().action(Ledra6Menus::Command::MakeZipBackup)->trigger();
    settle();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("Could not write the zip backup " + folders.path("no such folder/backup.zip") + ": "));
    EXPECT_TRUE(ui.messages()[0].endsWith(": No such file or directory")) << ui.messages()[0].toStdString();
    EXPECT_TRUE(w.dbOpen());
    EXPECT_EQ(w.database()->scalar("SELECT COUNT(*) FROM Parents").toInt(), 3);
}

// A club restored from the backup came back without its name, initials,
// LSC and current meet: the archive held the database alone.
TEST_F(ZipBackupTest, HoldsTheClubsSettingsSquadsAndOwnAgeGroups)
{
    Ledra6 &w = startClub();
    const QString settings = dataFolder() + "/Valin6.ini";
    writeFile(settings, "[Team]\r\nTeamName=Sharks\r\nTeamInitials=SHK\r\n");
    writeFile(dataFolder() + "/TeamList.dat", "\"Gold\",8,10\r\n");
    writeFile(folders.data() + "/ages.dat", "8,10\r\n");
    const QString archive = folders.path("backup.zip");
    ui.answerWith(archive);
    w.menus().action(Ledra6Menus::Command::MakeZipBackup)->trigger();
    settle();
    EXPECT_EQ(ui.messages(), QStringList{"The zip backup was written to " + archive});
    const QMap<QString, QByteArray> entries = zipEntries(archive);
    EXPECT_EQ(entries.keys(), QStringList({"Corvalin.mdb", "TeamList.dat", "Valin6.ini", "ages.dat"}));
    EXPECT_EQ(entries.value("Valin6.ini"), readFile(settings));
    EXPECT_EQ(entries.value("TeamList.dat"), "\"Gold\",8,10\r\n");
    EXPECT_EQ(entries.value("ages.dat"), "8,10\r\n");

    // Each entry keeps its file's own permissions: unzipped, the families'
    // addresses are not readable or writable by anyone.
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QFile::setPermissions(dbPath(), QFile::ReadOwner | QFile::WriteOwner);
    ui.answerWith(archive);
    ui.answerYes(); // the backup written just before is replaced
    w.menus().action(Ledra6Menus::Command::MakeZipBackup)->trigger();
    int error = 0;
    zip_t *zip = zip_open(archive.toLocal8Bit().constData(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    for (const auto &[name, mode] : {std::pair{"Corvalin.mdb", 0100600u}, std::pair{"Valin6.ini", 0100640u}}) {
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(zip, zip_uint64_t(zip_name_locate(zip, name, 0)), 0, &system, &attributes);
        EXPECT_EQ(system, ZIP_OPSYS_UNIX) << name;
        EXPECT_EQ(attributes >> 16, mode) << name;
    }
    zip_close(zip);

    // Without a folder of their own, the shipped age groups are not the club's.
    QFile::remove(folders.data() + "/ages.dat");
    writeFile(folders.program() + "/ages.dat", "1,2\r\n");
    EXPECT_EQ(ZipBackup::clubFiles(dbPath()), QStringList({settings, dataFolder() + "/TeamList.dat"}));
}

// A club restored from a backup that held the database alone opened as a
// club without a name, and nothing said why.
TEST_F(ZipBackupTest, ADatabaseOpenedWithoutItsTeamSettingsSaysSo)
{
    Ledra6 &w = startClub();
    writeFile(dataFolder() + "/Valin6.ini", "[Team]\r\nTeamName=Sharks\r\n");
    const QString archive = folders.path("backup.zip");
    ui.answerWith(archive);
    w.menus().action(Ledra6Menus::Command::MakeZipBackup)->trigger();
    const QMap<QString, QByteArray> entries = zipEntries(archive);

    // The database alone, as older backups hold it.
    const QString alone = folders.path("alone/Corvalin.mdb");
    writeFile(alone, entries.value("Corvalin.mdb"));
    ui.clear();
    ui.answerWith(alone);
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_TRUE(w.dbOpen());
    EXPECT_EQ(w.database()->path(), alone);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith(folders.path("alone") + " holds no team settings (Valin6.ini)"))
        << ui.messages()[0].toStdString();
    EXPECT_EQ(ui.shown().back().title, "No team settings");

    // The whole archive: the club comes back with its settings, without a word.
    for (auto it = entries.begin(); it != entries.end(); ++it)
        writeFile(folders.path("whole/") + it.key(), it.value());
    ui.clear();
    ui.answerWith(folders.path("whole/Corvalin.mdb"));
    w.menus().action(Ledra6Menus::Command::OpenDatabase)->trigger();
    settle();
    EXPECT_EQ(w.database()->path(), folders.path("whole/Corvalin.mdb"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join("|").toStdString();
    Setupdata restored;
    restored.useDatabaseFolder(folders.path("whole/Corvalin.mdb"));
    EXPECT_EQ(restored.Teamname(), "Sharks");
}

// On a full disk the backup said "Unknown error": Qt's word for a write
// that the system cut short.
TEST_F(ZipBackupTest, OnAFullDiskSaysTheSystemsReason)
{
    // An archive larger than Qt's write buffer goes to the disk in one write,
    // which the disk cuts short.
    db->execute("CREATE TABLE Filler (data BLOB)");
    db->execute("INSERT INTO Filler VALUES (randomblob(60000))");
    Ledra6 &w = startClub();
    const QString archive = folders.path("backup.zip");
    writeFile(archive, "the last good backup");
    ui.answerWith(archive);
    ui.answerYes(); // replace it
    {
        // The file-size limit of the process stands for a full disk.
        const FileSizeLimit full(8192);
        ASSERT_TRUE(full.set());
        w.menus().action(Ledra6Menus::Command::MakeZipBackup)->trigger();
    }
    EXPECT_EQ(ui.messages(), QStringList{"Could not write the zip backup " + archive + ": File too large"});
    EXPECT_EQ(readFile(archive), "the last good backup");
    EXPECT_EQ(QDir(folders.scratch()).entryList({"backup.zip*"}, QDir::Files | QDir::Hidden), QStringList{"backup.zip"});
    EXPECT_TRUE(w.dbOpen());
}

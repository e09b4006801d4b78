#include "EntryFilesFixture.h"

#include "entries/MeetEntryFiles.h"
#include "entries/SDIEntry.h"
#include "billing/MeetEntryBilling.h"
#include "meets/EventRenumbering.h"
#include "meets/MeetFilesSave.h"
#include "foundation/Setupdata.h"
#include "platform/db/Database.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>

#include <algorithm>
#include <QFile>

TEST_F(EntryFilesFixture, FinalizeWritesThreeFilesAndCopiesTheSdifOnes)
{
    MeetEntryFiles files(db, entries, meet, relays);
    ASSERT_TRUE(files.finalize(false, false)) << files.errors().join('\n').toStdString();
    EXPECT_EQ(files.written(), QStringList({"ABC.Ent", "cfile01.cl2", "CTABC.sd3"}));
    for (const QString &name : files.written())
        EXPECT_TRUE(QFile::exists(meetFolder + name)) << name.toStdString();

    const QString drive = folders.path("stick");
    QDir().mkpath(drive);
    EXPECT_EQ(files.copyTo(drive), "");
    QFile copied(drive + "/CTABC.sd3");
    QFile original(meetFolder + "CTABC.sd3");
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), original.readAll());
    EXPECT_TRUE(QFile::exists(drive + "/cfile01.cl2"));
    // Again: the copies there are replaced only when the user says so, and a
    // failed copy leaves them whole.
    ScriptedUi &ui = ScriptedUi::install();
    writeFile(drive + "/CTABC.sd3", "kept");
    ui.answerNo();
    ui.answerNo();
    EXPECT_EQ(files.copyTo(drive), "No entry file was copied to " + QDir::toNativeSeparators(drive) + ": the files there were kept.");
    EXPECT_EQ(readFile(drive + "/CTABC.sd3"), "kept");
    EXPECT_EQ(ui.questions(), QStringList({"CTABC.sd3 already exists.\nDo you want to replace it?",
                                           "cfile01.cl2 already exists.\nDo you want to replace it?"}));
    QFile::rename(meetFolder + "CTABC.sd3", meetFolder + "moved.sd3");
    QDir().mkpath(meetFolder + "CTABC.sd3");
    ui.answerYes();
    EXPECT_TRUE(files.copyTo(drive).startsWith("Could not copy the entry files to "));
    EXPECT_EQ(readFile(drive + "/CTABC.sd3"), "kept");
    QDir(meetFolder + "CTABC.sd3").removeRecursively();
    QFile::rename(meetFolder + "moved.sd3", meetFolder + "CTABC.sd3");
    ui.answerYes();
    ui.answerYes();
    EXPECT_EQ(files.copyTo(drive), "");
    EXPECT_EQ(readFile(drive + "/CTABC.sd3"), readFile(meetFolder + "CTABC.sd3"));
    Ui::install(nullptr);
    EXPECT_TRUE(files.copyTo(folders.path("nowhere")).startsWith("Could not copy the entry files to "));

    // Initials that would leave the meet folder give names inside it.
    Setupdata().setTeamInitials("../X");
    ASSERT_TRUE(files.finalize(false, false));
    for (const QString &name : files.written())
        EXPECT_TRUE(QFile::exists(meetFolder + name) && !name.contains('/')) << name.toStdString();

    meet.setFilename(folders.path("gone/Summer"));
    EXPECT_FALSE(files.finalize(false, false));
    EXPECT_EQ(files.errors().size(), 3);
    EXPECT_TRUE(files.written().isEmpty());
}

// Two clubs with the same initials and LSC enter one meet folder: the second
// club's finalize never writes over the first's files unasked, and neither
// offers to remove the other's.
TEST_F(EntryFilesFixture, AnotherClubsExchangeFilesAreKeptApartUnlessReplacingIsChosen)
{
    MeetEntryFiles clubA(db, entries, meet, relays);
    ASSERT_TRUE(clubA.finalize(false, false)) << clubA.errors().join('\n').toStdString();
    const QStringList namesA = clubA.written();
    ASSERT_EQ(namesA, QStringList({"ABC.Ent", "cfile01.cl2", "CTABC.sd3"}));
    QList<QByteArray> bytesA;
    for (const QString &name : namesA)
        bytesA << readFile(meetFolder + name);

    const QString copy = folders.path("clubB.mdb");
    db.copyTo(copy);
    Database other;
    other.open(copy);
    other.execute("UPDATE corvalin_club SET identity = 'club-b'");
    MeetEntryFiles clubB(other, entries, meet, relays);
    const QStringList inTheWay = clubB.othersInTheWay();
    ASSERT_EQ(inTheWay.size(), 3);
    for (const QString &named : inTheWay)
        EXPECT_TRUE(named.contains("another club's entry")) << named.toStdString();

    ASSERT_TRUE(clubB.finalize(false, false)) << clubB.errors().join('\n').toStdString();
    const QStringList namesB = clubB.written();
    ASSERT_EQ(namesB.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(namesB[i], namesA[i]);
        EXPECT_EQ(readFile(meetFolder + namesA[i]), bytesA[i]) << namesA[i].toStdString() << " kept as club A wrote it";
        EXPECT_TRUE(namesB[i].contains('~')) << namesB[i].toStdString();
    }
    EXPECT_TRUE(clubB.otherEntryFiles().isEmpty());
    EXPECT_EQ(clubB.othersEntryFiles().size(), 3);
    EXPECT_TRUE(clubA.otherEntryFiles().isEmpty()) << "club B's files are not offered to club A for removal";
    EXPECT_TRUE(clubA.othersInTheWay().isEmpty());
    EXPECT_EQ(clubA.exchangeFiles().fileOf(ExchangeFiles::Kind::Sibling), meetFolder + "ABC.Ent");
    EXPECT_EQ(clubB.exchangeFiles().fileOf(ExchangeFiles::Kind::Sibling), meetFolder + namesB[0]);

    // Club B's copy to a drive takes its own files.
    const QString drive = folders.path("stickB");
    QDir().mkpath(drive);
    EXPECT_EQ(clubB.copyTo(drive), "");
    QStringList copied = QDir(drive).entryList(QDir::Files);
    copied.sort();
    QStringList expected = {namesB[1], namesB[2]};
    expected.sort();
    EXPECT_EQ(copied, expected);

    // Replacing, chosen, writes the host's names, which are club B's then.
    ASSERT_TRUE(clubB.finalize(false, true));
    EXPECT_EQ(clubB.written(), namesA);
    EXPECT_EQ(clubA.othersInTheWay().size(), 3);
}

// Names as volunteers paste them: one folding for every fixed column and
// line (.sd3, cfile01.cl2, .Ent), no control character written, and the
// finalize names the swimmer whose name no file could hold and the one
// without a birthday, whose date no file sends as a real one.
TEST_F(EntryFilesFixture, FinalizeFoldsEveryNameOnceAndNamesWhatTheFilesCouldNotHold)
{
    // Names with a line break or a tab stand as a file of an earlier release
    // holds them: the tables made now refuse them.
    db.execute("PRAGMA ignore_check_constraints = ON");
    db.execute("UPDATE Kids SET Lname = ?, Nickname = ? WHERE KidKey = ?",
               {QString::fromUtf8("\u0141\u00f3d\u017a\nLee"), QString("An\tn"), ann});
    db.execute("UPDATE Kids SET Frname = ?, Lname = ?, Nickname = ? WHERE KidKey = ?",
               {QString::fromUtf8("\u5c71\u7530"), QString::fromUtf8("\u5c71\u7530"), QString::fromUtf8("\u5c71"), bea});
    db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {QDate(1900, 1, 1), cal});
    entries.clear();
    addEntry(enter(ann), 1, 32.1f);
    enter(bea).setRelayOnly(true);
    addEntry(enter(cal), 2, 105.32f);
    relays = {{3, {{150.5f, {ann, bea, cal}}}}};

    MeetEntryFiles files(db, entries, meet, relays);
    ASSERT_TRUE(files.finalize(false, false)) << files.errors().join('\n').toStdString();
    for (const QString &name : {QStringLiteral("CTABC.sd3"), QStringLiteral("cfile01.cl2")}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray file = readFile(meetFolder + name);
        ASSERT_EQ(file.size() % 162, 0);
        for (const QByteArray &record : records(file)) {
            EXPECT_TRUE(record.endsWith("\r\n"));
            EXPECT_FALSE(std::any_of(record.begin(), record.end() - 2, [](char c) { return uchar(c) < 0x20; }))
                << record.constData();
            if (record.startsWith("D0") && record.mid(11, 4) == "Lodz") {
                EXPECT_EQ(record.mid(11, 28), QByteArray("Lodz Lee, Ann Q").leftJustified(28, ' '));
            }
            if (record.startsWith("D0") && record.mid(11, 3) == "Roe") {
                EXPECT_EQ(record.mid(55, 10), QByteArray(10, ' ')) << "no 1-1-1900 birth date, no age";
            }
            if (record.startsWith("F0") && record.mid(22, 3) == "Roe") {
                EXPECT_EQ(record.mid(65, 10), QByteArray(10, ' ')) << "no 1-1-1900 birth date, no age";
            }
            if (record.startsWith("D3") && record.mid(2, 14).trimmed() == "050114ANNQLEE") {
                EXPECT_EQ(record.mid(16, 15).trimmed(), "An n");
            }
        }
        EXPECT_FALSE(file.contains("?"));
        EXPECT_FALSE(file.contains("1900"));
    }
    const QStringList ent = QString::fromLatin1(readFile(meetFolder + "ABC.Ent")).split("\r\n");
    const qsizetype annBlock = ent.indexOf("An n");
    ASSERT_GE(annBlock, 0);
    EXPECT_EQ(ent[annBlock + 1], "Lodz Lee");
    const qsizetype calBlock = ent.indexOf("Roe");
    ASSERT_GE(calBlock, 1);
    EXPECT_EQ(ent[calBlock + 3], "800101");
    EXPECT_FALSE(ent.join("").contains("?"));
    EXPECT_FALSE(ent.join("").contains("\t"));

    EXPECT_EQ(files.notes(),
              QStringList({QString::fromUtf8("\u5c71\u7530 \u5c71\u7530: no plain-letter form for \u5c71 \u7530, so the "
                                             "entry files hold no name."),
                           "No birthday is stored for Cal Roe: the .sd3 and cfile01.cl2 leave the birth date and age "
                           "blank, and the .Ent, which must give one, gives 800101."}));
}

// A meet replaced by another of its name (Save As onto its file) takes its
// finalized files with it: billing the new meet never reads the old entry's
// event numbers against the new events.
TEST_F(EntryFilesFixture, AReplacedMeetsFinalizedFilesAreSetAsideWithIt)
{
    Meet summer;
    summer.setDB(&db);
    summer.setMeetname("Summer");
    summer.Addevent("F", 9, 10, 50, 1, 0, 0, false);
    summer.setFilename(meetFolder + "Summer");
    ASSERT_TRUE(summer.saveMeet());
    MeetEntryFiles files(db, entries, summer, relays);
    ASSERT_TRUE(files.finalize(false, false)) << files.errors().join('\n').toStdString();
    const QStringList finalized = files.written();
    MeetEntryBilling before(db);
    ASSERT_TRUE(before.readEntries(summer, meetFolder + "Summer.vs6", {}, false)) << before.problem().toStdString();
    ASSERT_FALSE(before.charges().empty());

    Meet other;
    other.setDB(&db);
    other.setMeetname("Other");
    other.Addevent("M", 0, 10, 50, 1, 0, 0, false);
    other.setFilename(meetFolder + "Summer");
    QString said;
    ASSERT_TRUE(MeetFilesSave::save(other, std::nullopt, {}, said, true)) << said.toStdString();
    for (const QString &name : finalized) {
        EXPECT_FALSE(QFile::exists(meetFolder + name)) << name.toStdString();
        EXPECT_TRUE(QFile::exists(meetFolder + name + ".replaced")) << name.toStdString();
    }
    MeetEntryBilling billing(db);
    EXPECT_FALSE(billing.readEntries(other, meetFolder + "Summer.vs6", {}, false));
    EXPECT_TRUE(billing.charges().empty());
    EXPECT_TRUE(billing.problem().contains("could not be read")) << billing.problem().toStdString();
}

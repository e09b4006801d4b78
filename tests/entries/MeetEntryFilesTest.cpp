#include "EntryFilesFixture.h"

#include "entries/MeetEntryFiles.h"
#include "entries/SDIEntry.h"
#include "billing/MeetEntryBilling.h"
#include "meets/EventRenumbering.h"
#include "meets/MeetFilesSave.h"
#include "foundation/Setupdata.h"
#include "platform/db/Database.h"
#include "platform/ReplacingFile.h"
#include "platform/ReplacingFileSet.h"
#include "support/FileSizeLimit.h"
#include "support/KilledAtStep.h"
#include "support/PlainConnection.h"
#include "support/ScriptedUi.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QScopeGuard>

#include <cerrno>
#include <map>

#include <algorithm>
#include <QFile>

namespace {

// The meet Summer of one girls' event, saved as Summer.vs6 with the club's database.
void saveSummer(Meet &summer, Database &db, const QString &folder)
{
    summer.setDB(&db);
    summer.setMeetname("Summer");
    summer.setMeetDate(QDate(2026, 7, 4));
    summer.Addevent("F", 9, 10, 50, 1, 0, 0, false);
    summer.setFilename(folder + "Summer");
    ASSERT_TRUE(summer.saveMeet());
}

} // namespace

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

    // Initials no file name or team code can hold, stored by hand in the
    // settings file, write nothing: no file under a name the host never reads.
    for (const char *initials : {"../X", "AB\"C", "ABCDEF"}) {
        SCOPED_TRACE(initials);
        const QStringList before = QDir(meetFolder).entryList(QDir::Files | QDir::Hidden);
        Setupdata().setTeamInitials(initials);
        EXPECT_FALSE(files.finalize(false, false));
        ASSERT_EQ(files.errors().size(), 1);
        EXPECT_TRUE(files.errors()[0].contains(QStringLiteral("\"%1\" cannot be the team initials").arg(initials)))
            << files.errors()[0].toStdString();
        EXPECT_EQ(QDir(meetFolder).entryList(QDir::Files | QDir::Hidden), before);
        EXPECT_TRUE(files.written().isEmpty());
    }
    Setupdata().setTeamInitials("ABC");

    meet.setFilename(folders.path("gone/Summer"));
    EXPECT_FALSE(files.finalize(false, false));
    ASSERT_EQ(files.errors().size(), 1);
    EXPECT_TRUE(files.errors()[0].endsWith("The files there are as they were.")) << files.errors()[0].toStdString();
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

    // Club B's copy to a drive takes its own files, under the names the
    // host reads (not cfile01~<mark>.cl2, which no host looks for).
    const QString drive = folders.path("stickB");
    QDir().mkpath(drive);
    EXPECT_EQ(clubB.copyTo(drive), "");
    QStringList copied = QDir(drive).entryList(QDir::Files);
    copied.sort();
    EXPECT_EQ(copied, QStringList({"CTABC.sd3", "cfile01.cl2"}));
    EXPECT_EQ(readFile(drive + "/cfile01.cl2"), readFile(meetFolder + namesB[1]));
    EXPECT_EQ(readFile(drive + "/CTABC.sd3"), readFile(meetFolder + namesB[2]));
    // The meet folder itself is no place for that copy: there the host's
    // names are club A's files.
    EXPECT_EQ(clubB.copyTo(meetFolder),
              "No entry file was copied to " + QDir::toNativeSeparators(meetFolder) + ": it is the meet's folder, where the "
              "names meet software reads (CTABC.sd3, cfile01.cl2) are another entry's files. Choose a drive or another folder.");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readFile(meetFolder + namesA[i]), bytesA[i]) << namesA[i].toStdString();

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
    PlainConnection earlier(db.path());
    earlier.ignoreChecks();
    ASSERT_EQ(earlier.run("UPDATE Kids SET Lname = ?, Nickname = ? WHERE KidKey = ?",
                          {QString::fromUtf8("\u0141\u00f3d\u017a\nLee"), QString("An\tn"), ann}),
              "done");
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

// Every text a fixed column or line changed is named, whatever field it is
// in; an age or a birth date a file cannot hold leaves that swimmer out of
// every file, named, and is never written cut: 120 or -1 in two columns, a
// birth year the .Ent's yymmdd puts in another century.
TEST_F(EntryFilesFixture, FinalizeNamesEveryChangedTextAndLeavesOutAgesNoFileHolds)
{
    meet.setMeetname(QString::fromUtf8("Winter \u00a9 Cup \u20ac5"));
    Setupdata().setTeamTown(QString::fromUtf8("Hartford \u00a9"));
    db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {QDate(1904, 1, 1), ann});
    db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {QDate(1929, 5, 1), bea});
    db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {QDate(2024, 12, 1), cal});
    entries.clear();
    addEntry(enter(ann), 1, 32.1f);
    enter(bea).setRelayOnly(true);
    addEntry(enter(cal), 2, 105.32f);

    MeetEntryFiles files(db, entries, meet, relays);
    ASSERT_TRUE(files.finalize(false, false)) << files.errors().join('\n').toStdString();
    for (const QString &name : {QStringLiteral("CTABC.sd3"), QStringLiteral("cfile01.cl2")}) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray file = readFile(meetFolder + name);
        int teams = 0;
        for (const QByteArray &record : records(file)) {
            EXPECT_FALSE(record.startsWith("D0") || record.startsWith("D3") || record.startsWith("F0")) << record.constData();
            if (record.startsWith("B1")) {
                EXPECT_EQ(record.mid(11, 30), QByteArray("Winter  Cup 5").leftJustified(30, ' '));
            }
            teams += record.startsWith("E0") ? 1 : 0;
            // Hy-Tek's trailer counts the swimmers the file holds: none left.
            if (record.startsWith("Z0") && name.endsWith(".cl2")) {
                EXPECT_EQ(record.mid(63, 6), QByteArray("     0"));
            }
        }
        EXPECT_EQ(teams, 1);
    }
    const QByteArray ent = readFile(meetFolder + "ABC.Ent");
    for (const char *name : {"Lee", "Fox", "Roe"})
        EXPECT_FALSE(ent.contains(name)) << name;
    EXPECT_EQ(files.notes(),
              QStringList({"Ann Lee is left out of the entry files: aged 120 at the meet, which their age columns (0 to "
                           "99) cannot hold; born 01-01-1904, which the .Ent gives as 040101, read as 01-01-2004.",
                           "Bea Fox is left out of the entry files: born 05-01-1929, which the .Ent gives as 290501, "
                           "read as 05-01-2029.",
                           "Cal Roe is left out of the entry files: aged -1 at the meet, which their age columns (0 to "
                           "99) cannot hold.",
                           QString::fromUtf8("\"Hartford \u00a9\" goes to the .Ent as \"Hartford \": no plain-letter "
                                             "form for \u00a9"),
                           QString::fromUtf8("\"Winter \u00a9 Cup \u20ac5\" goes to columns 12-41 of the B1 record as "
                                             "\"Winter  Cup 5\": no plain-letter form for \u00a9 \u20ac"),
                           QString::fromUtf8("\"Hartford \u00a9\" goes to columns 44-63 of the A0 record as "
                                             "\"Hartford \": no plain-letter form for \u00a9")}));
}

// A name longer than its column (the longest stored names are 33
// characters, "last, first") is named once per finalize, in each record it
// is cut in (D0, F0), however many entries, records and files carry it: no
// column cuts a name unsaid.
TEST_F(EntryFilesFixture, FinalizeNamesEveryCutNameOnce)
{
    db.execute("UPDATE Kids SET Lname = ?, Frname = ? WHERE KidKey = ?", {"Worthington-Smyt", "Alexandrina-Ros", ann});
    entries.clear();
    Swimmer &annEntered = enter(ann);
    addEntry(annEntered, 1, 32.1f);
    addEntry(annEntered, 3, 150.1f);
    enter(bea).setRelayOnly(true);

    MeetEntryFiles files(db, entries, meet, relays);
    ASSERT_TRUE(files.finalize(false, false)) << files.errors().join('\n').toStdString();
    for (const char *record : {"D0", "F0"}) {
        SCOPED_TRACE(record);
        const QStringList named = files.notes().filter(QStringLiteral("of the %1 record").arg(record));
        ASSERT_EQ(named.size(), 1) << files.notes().join('\n').toStdString();
        EXPECT_TRUE(named[0].endsWith(": cut to 28 characters")) << named[0].toStdString();
    }
    EXPECT_TRUE(files.notes().contains("\"Worthington-Smyt, Alexandrina-Ros\" goes to columns 23-50 of the F0 record as "
                                       "\"Worthington-Smyt, Alexandrin\": cut to 28 characters"))
        << files.notes().join('\n').toStdString();
}

// A meet replaced by another of its name (Save As onto its file) takes its
// finalized files with it: billing the new meet never reads the old entry's
// event numbers against the new events.
TEST_F(EntryFilesFixture, AReplacedMeetsFinalizedFilesAreSetAsideWithIt)
{
    Meet summer;
    saveSummer(summer, db, meetFolder);
    MeetEntryFiles files(db, entries, summer, relays);
    ASSERT_TRUE(files.finalize(false, false)) << files.errors().join('\n').toStdString();
    const QStringList finalized = files.written();
    MeetEntryBilling before(db);
    ASSERT_TRUE(before.readEntries(summer, meetFolder + "Summer.vs6", {}, false)) << before.problem().toStdString();
    ASSERT_FALSE(before.charges().empty());

    Meet other;
    other.setDB(&db);
    other.setMeetname("Other");
    other.setMeetDate(QDate(2026, 7, 4));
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

namespace {

using FinalizedFiles = std::map<QString, QByteArray>;

// The files a reader of the folder sees, and the temporary files and journal
// a save left beside them.
FinalizedFiles filesSeenIn(const QString &folder, QStringList *leftBehind = nullptr)
{
    FinalizedFiles files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        if (name.contains(ReplacingFile::temporaryMarker()) || name == ReplacingFileSet::journalName()) {
            if (leftBehind)
                *leftBehind << name;
            continue;
        }
        files[name] = readFile(folder + name);
    }
    return files;
}

} // namespace

// The .Ent, the .sd3, cfile01.cl2 and the record of whose they are go in
// place as one: a failure or a kill at any step leaves, once the meet is read
// again, every file as the last finalize left it or every file new, recorded
// as this club's; a failure says the files are as they were and leaves no
// temporary file.
TEST_F(EntryFilesFixture, AFinalizeStoppedAtAnyStepLeavesEveryFileOldOrEveryFileNew)
{
    Meet summer;
    saveSummer(summer, db, meetFolder);
    MeetEntryFiles files(db, entries, summer, relays);
    ASSERT_TRUE(files.finalize(false, false)) << files.errors().join('\n').toStdString();
    const QStringList names = files.written();
    const FinalizedFiles old = filesSeenIn(meetFolder);
    // The next finalize sends the club under its new name: every file changes.
    Setupdata().setTeamname("Corvalin Aquatics");
    const auto resetFolder = [&] { restoreFolder(meetFolder, old); };
    const auto noHook = qScopeGuard([] { ReplacingFile::setStepHook(nullptr); });
    const auto finalize = [&](const ReplacingFile::StepHook &hook) {
        resetFolder();
        ReplacingFile::setStepHook(hook);
        const bool written = files.finalize(false, false);
        ReplacingFile::setStepHook(nullptr);
        return written;
    };

    int steps = 0;
    ASSERT_TRUE(finalize([&](ReplacingFile::Step, const QString &) { ++steps; return 0; }));
    const FinalizedFiles finalized = filesSeenIn(meetFolder);
    ASSERT_EQ(finalized.size(), old.size());
    for (const QString &name : names + QStringList{ExchangeFiles::ownersFileName()})
        EXPECT_NE(finalized.at(name), old.at(name)) << name.toStdString();
    EXPECT_EQ(steps, 3 * 5); // the three files, the record and the journal: made, synced, renamed
    const int journalRenamed = 4 * 2 + 3;

    ScriptedUi &ui = ScriptedUi::install();
    for (const bool kill : {false, true}) {
        for (int stop = 1; stop <= steps; ++stop) {
            SCOPED_TRACE(QStringLiteral("%1 at step %2").arg(kill ? "kill" : "failure").arg(stop).toStdString());
            if (kill) {
                const auto killed = [&] {
                    finalize(endingAtStep(stop));
                    ::_exit(0);
                };
                EXPECT_EXIT(killed(), testing::ExitedWithCode(KilledAtStep), "");
            } else {
                int step = 0;
                EXPECT_FALSE(finalize([&](ReplacingFile::Step, const QString &) { return ++step == stop ? ENOSPC : 0; }));
                ASSERT_EQ(files.errors().size(), 1);
                const QString said = files.errors()[0];
                EXPECT_TRUE(said.startsWith("Could not write the entry files in " + QDir::toNativeSeparators(meetFolder)))
                    << said.toStdString();
                EXPECT_TRUE(said.contains("No space left on device")) << said.toStdString();
                EXPECT_TRUE(said.endsWith(stop > journalRenamed ? "They are put in place when the meet is next read."
                                                                : "The files there are as they were."))
                    << said.toStdString();
                QStringList leftBehind;
                filesSeenIn(meetFolder, &leftBehind);
                if (stop <= journalRenamed) {
                    EXPECT_EQ(leftBehind, QStringList()) << "a failed finalize leaves nothing beside the files";
                }
            }
            Meet reread;
            reread.setDB(&db);
            EXPECT_TRUE(reread.readMeet(meetFolder + "Summer.vs6"));
            EXPECT_EQ(ui.messages(), QStringList());
            QStringList leftBehind;
            const FinalizedFiles after = filesSeenIn(meetFolder, &leftBehind);
            EXPECT_TRUE(after == old || after == finalized);
            EXPECT_EQ(after == finalized, stop > journalRenamed);
            EXPECT_FALSE(leftBehind.contains(ReplacingFileSet::journalName()));
            if (after == finalized) {
                EXPECT_EQ(leftBehind, QStringList());
            }
            const ExchangeFiles exchange = files.exchangeFiles();
            for (const QString &name : names)
                EXPECT_EQ(exchange.claimOn(name), EntryFileOwner::Claim::Own) << name.toStdString();
        }
    }

    // A disk that has no room: the first file already cannot be written.
    resetFolder();
    {
        const FileSizeLimit full(64);
        ASSERT_TRUE(full.set());
        EXPECT_FALSE(files.finalize(false, false));
    }
    ASSERT_EQ(files.errors().size(), 1);
    EXPECT_TRUE(files.errors()[0].endsWith("The files there are as they were.")) << files.errors()[0].toStdString();
    QStringList leftBehind;
    EXPECT_TRUE(filesSeenIn(meetFolder, &leftBehind) == old);
    EXPECT_EQ(leftBehind, QStringList());
}

// The record of whose the files are never says another meet's name: a meet
// file named with letters the record's code page lacks ("?ód?.vs6" read
// back) writes no file, and says which name and why.
TEST_F(EntryFilesFixture, AMeetFileNameTheOwnersRecordCannotHoldWritesNoFile)
{
    meet.setFilename(meetFolder + QStringLiteral("\u0141\u00f3d\u017a"));
    const QStringList before = QDir(meetFolder).entryList(QDir::Files | QDir::Hidden);
    MeetEntryFiles files(db, entries, meet, relays);
    EXPECT_FALSE(files.finalize(false, false));
    ASSERT_EQ(files.errors().size(), 1);
    EXPECT_TRUE(files.errors()[0].contains(QStringLiteral(
        "the record of whose the files are cannot hold [ABC.Ent] MeetFile=\u0141\u00f3d\u017a.vs6: the file's code page "
        "(Windows-1252) has no \u0141 \u017a")))
        << files.errors()[0].toStdString();
    EXPECT_TRUE(files.errors()[0].endsWith("The files there are as they were.")) << files.errors()[0].toStdString();
    EXPECT_EQ(QDir(meetFolder).entryList(QDir::Files | QDir::Hidden), before);
    EXPECT_TRUE(files.written().isEmpty());
}

#include "EntryWizardFixture.h"

#include "foundation/Profile.h"
#include "platform/ReplacingFile.h"

#include <QScopeGuard>

#include <cerrno>

namespace {

// Gold's entry with a women's 9-10 medley relay (event 4) whose team A
// selection made: back Ann, breast Bea, fly Eve, free Fay.
class entryWizardRelaysTest : public EntryWizardFixture
{
protected:
    void SetUp() override
    {
        EntryWizardFixture::SetUp();
        addEvent("F", 9, 10, 200, 7);
        ASSERT_TRUE(meet.saveMeet());
        eve = addKid("Eve", "Poe", "F", QDate(2014, 9, 9));
        fay = addKid("Fay", "Day", "F", QDate(2014, 10, 10));
        enter(eve).setRelayOnly(true);
        enter(fay).setRelayOnly(true);
        saveGoldEntry();
        const QString legs = QStringLiteral("%1, 35, %2, 40, %3, 36, %4, 31").arg(ann).arg(bea).arg(eve).arg(fay);
        writeFile(meetFolder + "relays.ini", ("[Meet]\r\nRelays= 1\r\n[Relay 1]\r\nEvent= 4\r\nTeams= 1\r\nA= 222; " + legs
                                              + "\r\nANames= " + legs + "\r\n").toLatin1());
    }

    // The kid keys of a relays.ini value's pairs, in leg order.
    static QList<qint32> pairKeys(const QString &pairs)
    {
        const QStringList parts = pairs.split(u',');
        QList<qint32> keys;
        for (int i = 0; i + 1 < parts.size(); i += 2)
            keys << parts[i].trimmed().toInt();
        return keys;
    }

    // The team's F0 records in the .sd3: leg number and name.
    QStringList legRecords()
    {
        QStringList legs;
        for (const QByteArray &record : records(readFile(meetFolder + "CTABC.sd3")))
            if (record.startsWith("F0"))
                legs << QString::fromLatin1(record.mid(76, 1) + ' ' + record.mid(22, 28).trimmed());
        return legs;
    }

    // Edit previous entry, then finalize it.
    void editAndFinalize()
    {
        openAtFinalizing();
        next();
        ASSERT_EQ(wizard.currentStep(), 7);
    }

    void expectTeam(const QList<qint32> &keys, const QStringList &f0)
    {
        Profile stored;
        stored.setFilename(meetFolder + "relays.ini");
        const Profile::Snapshot file = stored.snapshot();
        const QString computed = file.getProfile("Relay 1", "A", QString());
        EXPECT_EQ(computed.section(u';', 0, 0).trimmed(), "10000");
        EXPECT_EQ(pairKeys(computed.section(u';', 1)), keys);
        EXPECT_EQ(pairKeys(file.getProfile("Relay 1", "ANames", QString())), keys);
        EXPECT_EQ(legRecords(), f0);
        EXPECT_EQ(readFile(meetFolder + "cfile01.cl2").count("\nF0"), f0.size());
        for (const QByteArray &record : records(readFile(meetFolder + "CTABC.sd3"))) {
            if (record.startsWith("E0")) {
                EXPECT_EQ(record.mid(45, 8).trimmed(), "NT");
            }
        }
    }

    qint32 eve = 0;
    qint32 fay = 0;
};

} // namespace

// The breaststroker deleted: her place stays empty, and the flyer and the
// freestyler keep legs 3 and 4 in relays.ini and the F0 records (meet
// software reads a medley leg's stroke from its number).
TEST_F(entryWizardRelaysTest, ASwimmerDeletedLeavesAnEmptyPlaceAndTheOtherLegsKeepTheirs)
{
    db.execute("DELETE FROM Kids WHERE KidKey = ?", {bea});
    editAndFinalize();
    EXPECT_TRUE(ui.messages().join('\n').contains(
        "Relay team A of event 4 named a swimmer who is no longer in the database: the swimmer was taken off the "
        "team, whose time is now NT."))
        << ui.messages().join('\n').toStdString();
    expectTeam({ann, 0, eve, fay}, {"1 Lee, Ann", "3 Poe, Eve", "4 Day, Fay"});
}

// Swimmers the roster now has of another sex or an age below the event are
// named and taken off as a deleted one is: their places stay empty.
TEST_F(entryWizardRelaysTest, ASwimmerTheEventNoLongerTakesIsNamedAndLeavesAnEmptyPlace)
{
    db.execute("UPDATE Kids SET Sex = 'M' WHERE KidKey = ?", {ann});
    db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {QDate(2017, 1, 1), eve});
    // The birthday an import stores when its file gave none: no age, not 126.
    db.execute("UPDATE Kids SET Birthday = ? WHERE KidKey = ?", {QDate(1900, 1, 1), fay});
    editAndFinalize();
    const QString said = ui.messages().join('\n');
    for (const char *named : {"Relay team A of event 4 named Ann Lee, whom the event does not take as the roster has "
                              "the swimmer now (M, age 10): the swimmer was taken off the team, whose time is now NT.",
                              "Relay team A of event 4 named Eve Poe, whom the event does not take as the roster has "
                              "the swimmer now (F, age 7)",
                              "Relay team A of event 4 named Fay Day, whom the event does not take as the roster has "
                              "the swimmer now (F, no birthday stored)"})
        EXPECT_TRUE(said.contains(named)) << said.toStdString();
    expectTeam({0, bea, 0, 0}, {"2 Fox, Bea"});
}

// A disk with no room while the entry is saved: each file not written is said
// with the system's reason, as every other writer says it.
TEST_F(entryWizardRelaysTest, AFullDiskIsSaidWithEachEntryFileNotWritten)
{
    openAtFinalizing();
    const QByteArray relaysBefore = readFile(meetFolder + "relays.ini");
    const auto noHook = qScopeGuard([] { ReplacingFile::setStepHook(nullptr); });
    ReplacingFile::setStepHook([](ReplacingFile::Step step, const QString &target) {
        return step == ReplacingFile::Step::Sync && (target.endsWith("Gold.ini") || target.endsWith("relays.ini")) ? ENOSPC : 0;
    });
    next();
    const QString said = ui.messages().join('\n');
    // Each line names its file once, then the system's reason alone.
    for (const char *file : {"Gold.ini", "relays.ini"}) {
        const QString path = QDir::toNativeSeparators(meetFolder + file);
        EXPECT_TRUE(ui.messages().join('\n').split('\n').contains("Could not write " + path + ": No space left on device"))
            << said.toStdString();
        EXPECT_EQ(said.count(path), 1) << said.toStdString();
    }
    EXPECT_EQ(readFile(meetFolder + "relays.ini"), relaysBefore);
}

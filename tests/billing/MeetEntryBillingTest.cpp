#include "roster/PrintoutFixture.h"

#include "billing/Billrelaycol.h"
#include "billing/MeetEntryBilling.h"
#include "foundation/ClubIdentity.h"
#include "foundation/Meets.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/Windows1252.h"
#include "meets/ExchangeFiles.h"
#include "meets/Meet.h"
#include "meets/clsEvents.h"
#include "platform/db/Currency.h"
#include "platform/db/Transaction.h"
#include "support/CurrencyTestAccess.h"

#include <algorithm>
#include <functional>

namespace {

// A meet of girls' 9-10 events (100 free, 1650 free, the 200 free relay), an
// open boys' relay, and a mixed relay; three girls and a boy.
class MeetEntryBillingTest : public PrintoutFixture
{
protected:
    MeetEntryBillingTest()
    {
        settings("[Team]\r\nInitials=DOL\r\n");
        Meets meets;
        meets.setDB(db);
        meets.createTable();
        meet.setMeetname("Winter Open");
        meet.setMeetDate(QDate(2026, 2, 7));
        addEventsOfTheMeet();
        const qint32 family = addFamily({.lname1 = "Smith", .frname1 = "John"});
        anna = addSwimmer(family, {.nickname = "Anna", .lname = "Smith"});
        beth = addSwimmer(family, {.nickname = "Beth", .lname = "Smith"});
        cara = addSwimmer(family, {.nickname = "Cara", .lname = "Smith"});
        dan = addSwimmer(family, {.nickname = "Dan", .lname = "Smith", .sex = "M"});
    }

    void addEventsOfTheMeet()
    {
        addEvent(1, "F", 9, 10, 100, "Free");
        addEvent(2, "F", 9, 10, 1650, "Free");
        addEvent(3, "F", 9, 10, 200, "Free Relay");
        addEvent(4, "M", 0, 99, 200, "Medley Relay");
        addEvent(5, "N", 0, 99, 200, "Free Relay");
    }
    void addEvent(qint16 number, const char *sex, qint16 minage, qint16 maxage, qint16 distance, const char *stroke)
    {
        auto event = std::make_shared<clsEvents>();
        event->setSex(sex);
        event->setMinage(minage);
        event->setMaxage(maxage);
        event->setDistance(distance);
        event->setStroke(stroke);
        meet.insertEvent(number, event);
    }

    static QByteArray header() { return "Dolphins\r\nDOL\r\nABC\r\nF\r\n800000\r\n0\r\n0\r\n*****\r\n"; }
    static QByteArray swimmer(const char *first, qint32 key, int age, const char *sex, const QList<std::pair<int, const char *>> &swims)
    {
        QByteArray block = QByteArray(first) + "\r\nSmith\r\nXX\r\n" + sex + "\r\n150101\r\n" + QByteArray::number(key) + "\r\n" +
                           QByteArray::number(age) + "\r\n";
        for (const auto &[event, time] : swims)
            block += QByteArray::number(event) + "\r\n" + time + "\r\nY\r\nSome meet\r\n250101\r\n";
        return block + "*********\r\n";
    }
    static QByteArray relay(const QList<int> &events)
    {
        QByteArray block = "Dolphins\r\nA\r\nABC\r\nF\r\n800101\r\n10\r\n1\r\n";
        for (int event : events)
            block += QByteArray::number(event) + "\r\n230.5\r\nY\r\nanywhere\r\n800101\r\n";
        return block + "*********\r\n";
    }
    // The entry file, named in another letter case than the initials.
    void entries(const QByteArray &blocks) { writeFile(folders.path("meet/dol.ENT"), header().repeated(4) + blocks); }

    bool read(const billkid::Prices &prices, bool billNoEvents = false)
    {
        return billing.readEntries(meet, folders.path("meet/Winter.vs6"), prices, billNoEvents);
    }
    QList<std::pair<qint32, QString>> ledger()
    {
        QList<std::pair<qint32, QString>> rows;
        const auto found = db.openRecordset("SELECT KidKey, BillAmt FROM Bills ORDER BY BillKey", RecordsetType::Snapshot);
        for (; !found->eof(); found->moveNext())
            rows.append({found->value("KidKey").toInt(), found->currency("BillAmt").toString(2)});
        return rows;
    }
    static Currency cash(const char *amount) { return *CurrencyTestAccess::fromString(amount); }
    static billkid::Prices prices(const char *event, const char *swimmer, const char *distance, const char *relay = "0")
    {
        return {cash(event), cash(swimmer), cash(distance), cash(relay)};
    }

    Meet meet;
    MeetEntryBilling billing{db};
    qint32 anna = 0, beth = 0, cara = 0, dan = 0;
};

TEST_F(MeetEntryBillingTest, SwimsDistanceSwimsAndARelaySharedByThree)
{
    QDir().mkpath(folders.path("meet"));
    entries(swimmer("Anna", anna, 9, "F", {{1, "75.2"}, {2, "2100"}}) + swimmer("Beth", beth, 10, "F", {{1, "30000"}, {1, "10000"}}) +
            swimmer("Cara", cara, 10, "F", {{1, "80"}}) + swimmer("Dan", -dan, 9, "M", {{1, "81"}}) + relay({3, 3}) + relay({4, 5}));
    ASSERT_TRUE(read(prices("2", "1", "5", "5"))) << billing.problem().toStdString();
    ASSERT_EQ(billing.charges().size(), 4u);
    // Two girls' relay teams at 5 cost 10: 3.33, 3.33 and 3.34. Dan swims
    // unattached: no share of the boys' relay, his own swims billed.
    struct Expected
    {
        qint16 events, distance;
        const char *share, *amount;
    };
    const QList<Expected> expected = {{1, 1, "3.33", "-11.33"}, {1, 0, "3.33", "-6.33"}, {1, 0, "3.34", "-6.34"}, {1, 0, "0", "-3"}};
    for (size_t i = 0; i < 4; ++i) {
        const billkid &charge = *billing.charges()[i];
        SCOPED_TRACE(charge.firstName().toStdString());
        EXPECT_EQ(charge.eventCount(), expected[i].events);
        EXPECT_EQ(charge.distCount(), expected[i].distance);
        EXPECT_EQ(charge.relayprice(), cash(expected[i].share));
        EXPECT_EQ(charge.Billamt(), cash(expected[i].amount));
    }
    EXPECT_EQ(billing.charges()[3]->billkey(), dan);
    EXPECT_FALSE(billing.charges()[3]->isAttached());

    {
        Transaction undo(db);
        billing.post(meet);
        EXPECT_EQ(ledger().size(), 4);
        undo.rollback();
    }
    EXPECT_TRUE(ledger().isEmpty());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Meets").toInt(), 0);

    Transaction save(db);
    billing.post(meet);
    save.commit();
    EXPECT_EQ(ledger(), (QList<std::pair<qint32, QString>>{{anna, "-11.33"}, {beth, "-6.33"}, {cara, "-6.34"}, {dan, "-3.00"}}));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Bills WHERE Desc = 'Winter Open' AND BillType = 1 AND MeetKey > 0").toInt(), 4);
}

// The entry file as a text editor or another program may leave it reads the same.
TEST_F(MeetEntryBillingTest, EntryFileOfAnyLineEndBomUtf8OrCtrlZReadsAlike)
{
    QDir().mkpath(folders.path("meet"));
    const QByteArray crLf = header().repeated(4) + swimmer("Zo\xEB", anna, 9, "F", {{1, "75.2"}}) + relay({3});
    struct Shape { const char *name; QByteArray bytes; };
    const Shape shapes[] = {
        {"CR LF", crLf},
        {"LF only", QByteArray(crLf).replace("\r\n", "\n")},
        {"CR only", QByteArray(crLf).replace("\r\n", "\r")},
        {"byte-order mark and UTF-8", "\xEF\xBB\xBF" + Windows1252::decode(crLf).toUtf8()},
        {"Ctrl-Z", crLf + "\x1A\x1A"},
    };
    for (const Shape &shape : shapes) {
        writeFile(folders.path("meet/dol.ENT"), shape.bytes);
        ASSERT_TRUE(read(prices("2", "1", "5", "5"))) << shape.name << ": " << billing.problem().toStdString();
        ASSERT_EQ(billing.charges().size(), 1u) << shape.name;
        EXPECT_EQ(billing.charges()[0]->firstName(), QString::fromUtf8("Zoë")) << shape.name;
        EXPECT_EQ(billing.charges()[0]->Billamt(), cash("-8")) << shape.name;
    }
}

TEST_F(MeetEntryBillingTest, SwimmersWithoutEventsAndUnknownSwimmers)
{
    QDir().mkpath(folders.path("meet"));
    // A distance swim alone does not make a swimmer billable; a swimmer the
    // club does not have is read but not billed.
    entries(swimmer("Anna", anna, 9, "F", {{2, "2100"}}) + swimmer("Beth", 0, 10, "F", {}) + swimmer("Zed", 0, 10, "F", {}) +
            swimmer("Ghost", 9999, 10, "F", {{1, "70"}}));
    struct Case
    {
        billkid::Prices prices;
        bool billNoEvents;
        QStringList amounts;
    };
    const QList<Case> cases = {
        {prices("2", "1", "5"), false, {"0", "0", "0", "-3"}},
        {prices("2", "1", "5"), true, {"-6", "-1", "-1", "-3"}},
        {prices("0", "5", "5"), false, {"-10", "-5", "-5", "-5"}},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(read(c.prices, c.billNoEvents));
        QStringList amounts;
        for (const auto &charge : billing.charges())
            amounts.append(charge->Billamt().toString());
        EXPECT_EQ(amounts, c.amounts);
    }
    EXPECT_EQ(billing.charges()[1]->billkey(), beth) << "found by name";
    EXPECT_EQ(billing.charges()[2]->billkey(), 0);
    EXPECT_FALSE(billing.isBilled(*billing.charges()[2]));
    EXPECT_FALSE(billing.isBilled(*billing.charges()[3]));
    billing.post(meet);
    EXPECT_EQ(ledger().size(), 2);
}

TEST_F(MeetEntryBillingTest, MissingDamagedOrForeignEntryFilesBillNobody)
{
    QDir().mkpath(folders.path("meet"));
    EXPECT_FALSE(read(prices("0", "0", "0")));
    EXPECT_TRUE(billing.problem().contains("could not be read"));

    entries(swimmer("Anna", anna, 9, "F", {{1, "75"}}) + swimmer("Beth", beth, 9, "F", {{7, "75"}}));
    EXPECT_FALSE(read(prices("0", "0", "0")));
    EXPECT_EQ(billing.problem(), "Event 7 of the entry file is not in the meet.");
    EXPECT_TRUE(billing.charges().empty());

    entries("Anna\r\nSmith\r\nXX\r\nF\r\nnot a date\r\n");
    EXPECT_FALSE(read(prices("0", "0", "0")));
    EXPECT_TRUE(billing.problem().contains("damaged"));

    // A 200 MB entry file took minutes and gigabytes: one beyond the limit
    // of every file is not read.
    {
        QFile huge(folders.path("meet/dol.ENT"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(SizeLimitedFile::largest + 1));
    }
    EXPECT_FALSE(read(prices("1", "1", "1")));
    EXPECT_EQ(billing.problem(), QStringLiteral("The entry file %1 could not be read: it is larger than 32 MB, the largest file the "
                                                "program reads.")
                                     .arg(folders.path("meet/dol.ENT")));
    EXPECT_TRUE(billing.charges().empty());
}

// Two clubs with the same initials enter one meet folder: each bills only
// its own entry, found as its finalize named it, and another club's file
// under the initials is named and nothing of it billed.
TEST_F(MeetEntryBillingTest, OnlyThisClubsOwnEntryFileIsBilled)
{
    const QString folder = folders.path("meet");
    QDir().mkpath(folder);
    entries(swimmer("Anna", anna, 9, "F", {{1, "75"}}));
    QString error;
    ASSERT_TRUE(ExchangeFiles(folder, EntryFileOwner::ofMeetFile("Winter.vs6", "another-club")).record({"dol.ENT"}, error));
    EXPECT_FALSE(read(prices("2", "0", "0")));
    EXPECT_EQ(billing.problem(), QStringLiteral("The entry file %1 is not this club's entry of the meet: it is another "
                                                "club's entry (another club database). Nothing of it is billed.")
                                     .arg(folders.path("meet/dol.ENT")));
    EXPECT_TRUE(billing.charges().empty());

    // This club's entry, kept apart beside the other's.
    const ExchangeFiles own(folder, EntryFileOwner::ofMeetFile("Winter.vs6", ClubIdentity::of(db)));
    const QString apart = own.targetFor(ExchangeFiles::Kind::Sibling, false);
    ASSERT_NE(apart.toLower(), "dol.ent");
    writeFile(folder + "/" + apart, header().repeated(4) + swimmer("Beth", beth, 10, "F", {{1, "80"}}));
    ASSERT_TRUE(own.record({apart}, error)) << error.toStdString();
    ASSERT_TRUE(read(prices("2", "0", "0"))) << billing.problem().toStdString();
    ASSERT_EQ(billing.charges().size(), 1u);
    EXPECT_EQ(billing.charges()[0]->billkey(), beth);

    // The other club's file changed since it was recorded (an earlier
    // version wrote it): it says nothing, and a folder of one meet takes it.
    QFile::remove(folder + "/" + apart);
    entries(swimmer("Cara", cara, 10, "F", {{1, "80"}}));
    ASSERT_TRUE(read(prices("2", "0", "0"))) << billing.problem().toStdString();
    ASSERT_EQ(billing.charges().size(), 1u);
    EXPECT_EQ(billing.charges()[0]->billkey(), cara);
}

// An entry is read against the meet's events by number: one finalized for
// events the meet no longer has (renumbered or replaced since, by any club
// sharing the meet) bills nobody and says why; an event added after the last
// changes none of its events.
TEST_F(MeetEntryBillingTest, AnEntryFinalizedForEventsTheMeetNoLongerHasBillsNobody)
{
    const QString folder = folders.path("meet");
    QDir().mkpath(folder);
    const auto event = [](const char *sex, qint16 distance, const char *stroke) {
        auto made = std::make_shared<clsEvents>();
        made->setSex(sex);
        made->setMinage(9);
        made->setMaxage(10);
        made->setDistance(distance);
        made->setStroke(stroke);
        return made;
    };
    struct Case
    {
        const char *what;
        std::function<void(Meet &)> change;
        bool billed;
    };
    const Case cases[] = {
        {"as finalized", [](Meet &) {}, true},
        {"an event added after the last", [&](Meet &m) { m.insertEvent(6, event("F", 50, "Back")); }, true},
        {"renumbered", [&](Meet &m) { m.insertEvent(1, event("F", 50, "Back")); }, false},
        {"replaced", [&](Meet &m) { m.deleteEvent(1); m.insertEvent(1, event("F", 1000, "Free")); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        entries(swimmer("Anna", anna, 9, "F", {{1, "75"}}));
        QString error;
        const ExchangeFiles finalized(folder, EntryFileOwner::ofMeetFile("Winter.vs6", ClubIdentity::of(db)).withEventsOf(meet));
        ASSERT_TRUE(finalized.record({"dol.ENT"}, error)) << error.toStdString();
        c.change(meet);
        EXPECT_EQ(read(prices("20", "0", "22")), c.billed) << billing.problem().toStdString();
        if (!c.billed) {
            EXPECT_EQ(billing.problem(), "The entry file " + folder + "/dol.ENT was finalized for other events than the meet "
                                         "has now: its event 1 has changed since (the meet was renumbered, replaced or "
                                         "edited). Nothing was billed: finalize the entry again (Enter team in meet, "
                                         "Finalize), then bill it.");
            EXPECT_TRUE(billing.charges().empty());
        }
        while (meet.eventCount() > 0)
            meet.deleteEvent(1);
        addEventsOfTheMeet();
    }
}

// Most meets have ten events or more: the record of the events an entry was
// finalized for (eight characters an event) is read back whole, so an entry
// in event 11 bills.
TEST_F(MeetEntryBillingTest, AnEntryInALaterEventOfALargeMeetBills)
{
    const QString folder = folders.path("meet");
    QDir().mkpath(folder);
    for (qint16 number = 6; number <= 12; ++number)
        addEvent(number, "F", 9, 10, 50, "Back");
    entries(swimmer("Anna", anna, 9, "F", {{11, "40"}, {12, "41"}}));
    QString error;
    const ExchangeFiles finalized(folder, EntryFileOwner::ofMeetFile("Winter.vs6", ClubIdentity::of(db)).withEventsOf(meet));
    ASSERT_TRUE(finalized.record({"dol.ENT"}, error)) << error.toStdString();
    ASSERT_GT(EntryFileOwner::eventsOf(meet).size(), 79);
    ASSERT_TRUE(read(prices("2", "0", "5"))) << billing.problem().toStdString();
    ASSERT_EQ(billing.charges().size(), 1u);
    EXPECT_EQ(billing.charges()[0]->eventCount(), 2);
    // Event 12 replaced since: still refused, by its own number.
    meet.deleteEvent(12);
    addEvent(12, "F", 9, 10, 100, "Fly");
    EXPECT_FALSE(read(prices("2", "0", "5")));
    EXPECT_TRUE(billing.problem().contains("its event 12 has changed since")) << billing.problem().toStdString();
}

// A meet once billed stays billed when "Compress bills to single balances"
// has replaced its rows by one balance a family; an undone run leaves no
// mark; a second run counts both.
TEST_F(MeetEntryBillingTest, AMeetBilledOnceIsKnownAfterItsRowsAreCompressed)
{
    QDir().mkpath(folders.path("meet"));
    entries(swimmer("Anna", anna, 9, "F", {{1, "75"}}) + swimmer("Beth", beth, 10, "F", {{1, "80"}}) +
            swimmer("Nobody", 0, 10, "F", {{1, "80"}}));
    ASSERT_TRUE(read(prices("2", "0", "5"))) << billing.problem().toStdString();
    {
        Transaction undone(db);
        billing.post(meet);
        EXPECT_EQ(billing.postedBefore(meet), 2);
        undone.rollback();
    }
    EXPECT_EQ(billing.postedBefore(meet), 0);
    Transaction saved(db);
    billing.post(meet);
    saved.commit();
    // What the compression leaves: one balance a family, on no meet.
    db.execute("DELETE FROM Bills");
    db.execute("INSERT INTO Bills (KidKey, Desc, BillType, PostDate, BillAmt) VALUES (?, 'Brought fwd', 1, ?, ?)",
               {anna, QDate::currentDate(), QVariant::fromValue(Currency::fromUnits(-4))});
    EXPECT_EQ(billing.postedBefore(meet), 2);
    Transaction again(db);
    billing.post(meet);
    again.commit();
    EXPECT_EQ(billing.postedBefore(meet), 4);
}

// A file that says it is no club's (written from a database without an
// identity), or one not recorded while another club's entry is in the folder,
// is not this club's: it is named and not billed, and this club's finalize
// writes beside it.
TEST_F(MeetEntryBillingTest, AFileNoClubCanTellAsItsOwnIsNeitherBilledNorWrittenOver)
{
    const QString folder = folders.path("meet");
    QDir().mkpath(folder);
    const EntryFileOwner own = EntryFileOwner::ofMeetFile("Winter.vs6", ClubIdentity::of(db));
    const QString notOurs = QStringLiteral("The entry file %1 is not this club's entry of the meet: ").arg(folder + "/dol.ENT");
    const QString anotherClubsSquad = "[Meet]\r\nMeetFile=Winter.vs6\r\nClub=club-b\r\nEntryCount= 0\r\n";
    struct Case
    {
        const char *what;
        std::function<void()> scene;
        QString why; // empty: the file is this club's earlier one and billed
    };
    const Case cases[] = {
        {"written without an identity",
         [&] {
             QString error;
             ASSERT_TRUE(ExchangeFiles(folder, EntryFileOwner::ofMeetFile("Winter.vs6", "")).record({"dol.ENT"}, error));
         },
         "it was written from a club database without an identity (an older one opened read-only), so no club can "
         "tell it as its own"},
        {"no record, another club's squad file beside it",
         [&] { writeFile(folder + "/Silver.ini", anotherClubsSquad.toLatin1()); },
         "entryfiles.owners does not record it as this club's, and another club's entry is in the folder"},
        {"no record, nobody else's file", [] {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &name : QDir(folder).entryList(QDir::Files))
            QFile::remove(folder + "/" + name);
        entries(swimmer("Anna", anna, 9, "F", {{1, "75"}}));
        c.scene();
        const ExchangeFiles files(folder, own);
        if (c.why.isEmpty()) {
            EXPECT_TRUE(read(prices("2", "0", "0"))) << billing.problem().toStdString();
            EXPECT_EQ(files.targetFor(ExchangeFiles::Kind::Sibling, false), "dol.ENT");
            continue;
        }
        EXPECT_FALSE(read(prices("2", "0", "0")));
        EXPECT_EQ(billing.problem(), notOurs + c.why + ". Nothing of it is billed.");
        EXPECT_TRUE(billing.charges().empty());
        EXPECT_NE(files.targetFor(ExchangeFiles::Kind::Sibling, false), "dol.ENT");
    }
}

// A club without team initials: billing finds the file the finalize wrote
// under its safe name, not ".ent".
TEST_F(MeetEntryBillingTest, WithoutTeamInitialsTheEntryFileIsFoundByTheWritersName)
{
    settings("[Team]\r\nInitials=\r\n");
    QDir().mkpath(folders.path("meet"));
    writeFile(folders.path("meet/~da39a3ee.Ent"), header().repeated(4) + swimmer("Anna", anna, 9, "F", {{1, "75"}}));
    ASSERT_TRUE(read(prices("2", "0", "0"))) << billing.problem().toStdString();
    ASSERT_EQ(billing.charges().size(), 1u);
    EXPECT_EQ(billing.charges()[0]->billkey(), anna);
}

TEST_F(MeetEntryBillingTest, KeysAgesAndEventNumbersOutsideTheirRangeAreDamageNotOtherSwimmers)
{
    QDir().mkpath(folders.path("meet"));
    struct Case
    {
        QByteArray block;
        const char *problem;
    };
    const QByteArray swims = "1\r\n75\r\nY\r\nSome meet\r\n250101\r\n*********\r\n";
    const Case cases[] = {
        {"Anna\r\nSmith\r\nXX\r\nF\r\n150101\r\n1e20\r\n9\r\n" + swims, "damaged near line"},
        {"Anna\r\nSmith\r\nXX\r\nF\r\n150101\r\n" + QByteArray::number(anna) + "\r\n70000\r\n" + swims, "damaged near line"},
        // A key or an age with a fraction or an exponent is no key the
        // program wrote: "2.9" once billed swimmer 2.
        {"Anna\r\nSmith\r\nXX\r\nF\r\n150101\r\n" + QByteArray::number(anna) + ".9\r\n9\r\n" + swims, "damaged near line"},
        {"Anna\r\nSmith\r\nXX\r\nF\r\n150101\r\n" + QByteArray::number(anna) + "e0\r\n9\r\n" + swims, "damaged near line"},
        {"Anna\r\nSmith\r\nXX\r\nF\r\n150101\r\n" + QByteArray::number(anna) + "\r\n9.5\r\n" + swims, "damaged near line"},
        // 65537 once wrapped round to event 1.
        {swimmer("Anna", anna, 9, "F", {{65537, "75"}}), "Event 65537 of the entry file is not in the meet."},
        {swimmer("Anna", anna, 9, "F", {{0, "75"}}), "Event 0 of the entry file is not in the meet."},
    };
    for (const Case &c : cases) {
        entries(c.block);
        EXPECT_FALSE(read(prices("1", "1", "1")));
        EXPECT_TRUE(billing.problem().contains(c.problem)) << billing.problem().toStdString();
        EXPECT_TRUE(billing.charges().empty());
    }
}

TEST(RelayGroups, SeniorGroupsBesideYoungerOnesAreForFifteenAndOver)
{
    Billrelaycol relays;
    const auto event = [](const char *sex, qint16 minage, qint16 maxage) {
        clsEvents e;
        e.setSex(sex);
        e.setMinage(minage);
        e.setMaxage(maxage);
        return e;
    };
    relays.add(event("F", 0, 99));
    relays.add(event("M", 0, 99));
    EXPECT_EQ(relays.minage(relays.groups()[0]), 0);
    relays.add(event("F", 9, 10));
    relays.add(event("F", 9, 10));
    ASSERT_EQ(relays.groups().size(), 3u);
    EXPECT_EQ(relays.minage(relays.groups()[0]), 15);
    EXPECT_EQ(relays.minage(relays.groups()[2]), 9);
    EXPECT_EQ(relays.ageCount(relays.groups()[2]), 2);
}

// 46 girls sharing one $4 relay paid 0.09 each and the last got a credit of
// 0.05: shares now differ by a cent at most, none below zero, none lost.
TEST(RelayShares, EveryShareWithinACentOfTheOthersAndTheTotalExact)
{
    struct Case
    {
        const char *cost;
        qint64 sharers;
        const char *smallest, *largest;
    };
    const Case cases[] = {
        {"4", 46, "0.08", "0.09"}, {"10", 3, "3.33", "3.34"}, {"0.05", 7, "0", "0.01"},
        {"4.005", 3, "1.33", "1.34"}, {"0", 5, "0", "0"}, {"12", 4, "3", "3"}, {"-4", 46, "-0.09", "-0.08"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.cost) + " among " + std::to_string(c.sharers));
        const Currency cost = *CurrencyTestAccess::fromString(c.cost);
        const std::vector<Currency> shares = Billrelaycol::evenShares(cost, c.sharers);
        ASSERT_EQ(qint64(shares.size()), c.sharers);
        Currency total;
        for (Currency share : shares)
            total += share;
        EXPECT_EQ(total, cost);
        const auto [low, high] = std::minmax_element(shares.begin(), shares.end());
        EXPECT_EQ(low->rounded(2), *CurrencyTestAccess::fromString(c.smallest));
        EXPECT_EQ(high->rounded(2), *CurrencyTestAccess::fromString(c.largest));
        EXPECT_LE((*high - *low).scaled(), Currency::Scale / 100);
        EXPECT_TRUE(cost < Currency() ? *high <= Currency() : *low >= Currency());
    }
}

} // namespace

// Every caller of the billing, not only its window, is held: a meet without
// a meet date (never dated, or past 2099) keeps no charge, so nothing is
// posted and no meet row is made under a day the meets table refuses.
TEST_F(MeetEntryBillingTest, AMeetWithoutAMeetDateKeepsNoCharge)
{
    QDir().mkpath(folders.path("meet"));
    entries(swimmer("Anna", anna, 9, "F", {{1, "75"}}));
    for (const QDate &date : {Meet::undated(), QDate(2150, 1, 1), QDate()}) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        meet.setMeetDate(date);
        EXPECT_FALSE(read(prices("5", "0", "0")));
        EXPECT_TRUE(billing.problem().startsWith("The meet Winter Open (")) << billing.problem().toStdString();
        EXPECT_TRUE(billing.charges().empty());
        billing.post(meet);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Meets").toInt(), 0);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Bills").toInt(), 0);
    }
    meet.setMeetDate(QDate(2099, 12, 31));
    EXPECT_TRUE(read(prices("5", "0", "0")));
    billing.post(meet);
    EXPECT_EQ(ledger().size(), 1);
}

// Every caller is held on the meet's name too: a meet without a name, or
// with one the meets do not keep (too long, not one line), keeps no charge,
// told before the meets table would refuse its row.
TEST_F(MeetEntryBillingTest, AMeetWithoutANameTheMeetsKeepKeepsNoCharge)
{
    QDir().mkpath(folders.path("meet"));
    entries(swimmer("Anna", anna, 9, "F", {{1, "75"}}));
    const struct
    {
        QString name;
        const char *told;
    } cases[] = {{"", "gives the meet no name."}, {"  ", "gives the meet no name."}, {QString(101, 'W'), "has a name of 101 characters"},
                   {"Winter\tOpen", "\"Winter[tab]Open\" holds a tab"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        meet.setMeetname(c.name);
        EXPECT_FALSE(read(prices("5", "0", "0")));
        EXPECT_TRUE(billing.problem().contains(c.told)) << billing.problem().toStdString();
        EXPECT_TRUE(billing.problem().endsWith("Nothing was billed.")) << billing.problem().toStdString();
        EXPECT_TRUE(billing.charges().empty());
        billing.post(meet);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Meets").toInt(), 0);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Bills").toInt(), 0);
    }
    meet.setMeetname(QString(100, 'W'));
    EXPECT_TRUE(read(prices("5", "0", "0")));
    billing.post(meet);
    EXPECT_EQ(ledger().size(), 1);
}

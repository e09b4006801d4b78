/*
 * Fills a new database with a tryout club through the program's own record classes. The
 * constructor adds the meets first because swims and relays need their keys. It then adds each
 * family and, right after it, that family's swimmers; each swimmer's swims and bills are added as
 * soon as the swimmer is stored. Next it sets Active to 1 by SQL on one family and one swimmer,
 * and adds the relays last. The meet keys, the extra meets' keys and the first swimmer's key are
 * kept in members shared by these steps.
 */
#include "TryoutClub.h"

#include "billing/Bills.h"
#include "foundation/Meets.h"
#include "foundation/SwimEvents.h"
#include "foundation/times.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "relays/Relays.h"
#include "roster/Parents.h"
#include "roster/kids.h"
#include "support/CurrencyTestAccess.h"

#include <QDate>
#include <QFile>

#include <memory>
#include <stdexcept>

namespace {

// A family's names and where it lives; a blank second parent is a
// one-parent family.
struct TryoutFamily
{
    QString lname1;
    QString frname1;
    QString frname2;
    QString lname2;
    QString town;
    QString kidFirst;
    QString kidLast;
};

// The families whose names are not made from their number.
const TryoutFamily OddFamilies[] = {
    {"Łódź-Wiśniewska", "Małgorzata Żaneta", "", "", "Łódź", "Zoë Żaneta", "Łódź-Wiśniewska"},
    {"山田", "太郎", "花子", "山田", "", "花子", "山田"},
    {"O'Neil", "Siobhán", "Pádraig", "O'Neil", "Winnipesaukee Harbor", "Siobhán", "O'Neil"},
    {"Smith 😀", "Ava 😀", "", "", "Winnipesaukee Harbor", "Ava 😀", "Smith 😀"},
};

Currency amountOf(const char *text)
{
    // The amounts are ASCII text such as "1234567.89" or "-0.01", so reading them as Latin-1 keeps
    // them unchanged.
    return *CurrencyTestAccess::fromString(QString::fromLatin1(text));
}

constexpr int SquadFamilies = 30;

// A swim of so many seconds as the swims' table keeps it: minutes and seconds.
float packed(float seconds)
{
    return times().getMinutes(seconds);
}

} // namespace

QString TryoutClub::squadName()
{
    return QStringLiteral("Gold Performance Grp");
}

void TryoutClub::writeSquadList(const QString &folder)
{
    QFile list(folder + "/teamlist.dat");
    if (!list.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the squads' list");
    // Writes two CRLF rows of the form "name",0,0. The first row is the squad returned by
    // squadName(); the second has names in other scripts. Swimmers are given squad key 1 or 2,
    // which matches these two rows.
    list.write(("\"" + squadName() + "\",0,0\r\n\"Łódź 山田 O'Neil 😀\",0,0\r\n").toUtf8());
}

TryoutClub::TryoutClub(Database &db, Size size) : m_db(db), m_size(size)
{
    addMeets();
    // Full gives 32 families of 2 swimmers each, so 64 swimmers with indexes 0 to 63. OneFamily
    // gives 1 family with 1 swimmer.
    const int families = size == Size::Full ? SquadFamilies + 2 : 1;
    for (int i = 0; i < families; ++i) {
        const qint32 family = addFamily(i);
        const int swimmers = size == Size::Full ? 2 : 1;
        for (int k = 0; k < swimmers; ++k)
            addSwimmer(family, i * 2 + k);
    }
    // Another program (the sqlite3 shell, whose TRUE is 1) marked a family
    // and a swimmer active: every reader takes them as the program's own -1.
    if (size == Size::Full) {
        // Sets the lowest family key, which is the first family added here.
        m_db.execute("UPDATE Parents SET Active = 1 WHERE Parentkey = (SELECT min(Parentkey) FROM Parents)");
        // Sets the highest key among swimmers already active; every swimmer added here was set
        // active.
        m_db.execute("UPDATE Kids SET Active = 1 WHERE KidKey = (SELECT max(KidKey) FROM Kids WHERE Active <> 0)");
    }
    addRelays();
}

void TryoutClub::addMeets()
{
    Meets meets;
    meets.setDB(m_db);
    meets.openTable();
    meets.AddMeet("Winter Championship Invitational of the Valley", "Winnipesaukee Harbor Regional Aquatic Center",
                  QDate(2025, 1, 11), 1);
    // The key read right after each AddMeet is that new meet's key, kept for the swims and relays.
    m_olderMeet = meets.getKey();
    meets.AddMeet("Łódź 山田 O'Neil 😀 Long Course Open", "Łódź", QDate(2025, 3, 8), 2);
    m_middleMeet = meets.getKey();
    // As long as the meet's name column takes.
    meets.AddMeet(QString("Spring Championship Invitational of the Valley and the Lakes at the Winnipesaukee "
                          "Harbor Regional Aquatic Center")
                      .left(100),
                  "Winnipesaukee Harbor Regional Aquatic Center", QDate(2025, 4, 12), 3);
    m_latestMeet = meets.getKey();
    // Enough meets for one swimmer's times to fill more than a page.
    if (m_size == Size::Full) {
        // Adds 60 meets two weeks apart from 2022-09-03, with the last argument cycling 1, 2, 3.
        // Only the first swimmer has swims at them.
        for (int i = 0; i < 60; ++i) {
            meets.AddMeet(QString("Autumn Time Trial %1 of the Valley and the Lakes").arg(i + 1), "Łódź",
                          QDate(2022, 9, 3).addDays(i * 14), qint16(1 + i % 3));
            m_pastMeets << meets.getKey();
        }
    }
}

qint32 TryoutClub::addFamily(int index)
{
    Parents families;
    families.setDB(m_db);
    families.openTable();
    families.addNew();
    // Families 1 to 4 take the names in OddFamilies; family 0 and families 5 onward get generated
    // names.
    const int odd = index - 1;
    if (m_size == Size::Full && odd >= 0 && odd < int(std::size(OddFamilies))) {
        const TryoutFamily &f = OddFamilies[odd];
        families.setLname1(f.lname1);
        families.setFrname1(f.frname1);
        families.setFrname2(f.frname2);
        families.setLname2(f.lname2);
        families.setTown(f.town);
    } else {
        // Every name as wide as its column: 20 characters.
        families.setLname1(QString("Featherstonehaugh-%1").arg(index, 2, 10, QChar('0')));
        families.setFrname1("Maximiliana Josefina");
        // Even indexes have a second parent; odd ones are one-parent families.
        if (index % 2 == 0) {
            families.setFrname2("Bartholomew Augustus");
            families.setLname2("Cholmondeley-Wyndham");
        }
        // Only family 30 has no town.
        families.setTown(index == SquadFamilies ? QString() : QStringLiteral("Winnipesaukee Harbor"));
    }
    families.setAddress("12345 Longwater Meadows Blvd 1");
    families.setState("NH");
    families.setZip("03894-1234");
    families.setPhone("(555) 555-0101 x12");
    families.setAltphone("(555) 555-0199 x34");
    families.setEmail("maximiliana.featherstonehaugh@ex.org");
    // Family 31 is stored inactive. Its swimmers and family 30's fall in squad 2.
    families.setActive(index != SquadFamilies + 1);
    families.update();
    return families.parentkey();
}

void TryoutClub::addSwimmer(qint32 family, int index)
{
    Parents families;
    families.setDB(m_db);
    families.openTable();
    // The swimmer is added through the kids record the family hands back, so it belongs to that
    // family.
    families.find(family);
    const std::unique_ptr<kids> swimmer = families.kiddies();
    swimmer->addNew();
    const int familyIndex = index / 2;
    const int odd = familyIndex - 1;
    if (m_size == Size::Full && odd >= 0 && odd < int(std::size(OddFamilies))) {
        swimmer->setFrname(OddFamilies[odd].kidFirst);
        swimmer->setNickname(OddFamilies[odd].kidFirst);
        swimmer->setLastName(OddFamilies[odd].kidLast);
    } else {
        // As wide as the columns: 15, 15 and 16 characters.
        swimmer->setFrname(QString("Bartholomew-%1").arg(index, 3, 10, QChar('0')));
        swimmer->setNickname(QString("Maximilianus-%1").arg(index % 100, 2, 10, QChar('0')));
        swimmer->setLastName(QString("Wolfeschlegel-%1").arg(familyIndex, 2, 10, QChar('0')));
    }
    swimmer->setInitial("Q");
    swimmer->setSex(index % 2 ? "M" : "F");
    // Index 13 gives 2011-02-14. Days stop at 28 so that every month is valid.
    swimmer->setBirthday(QDate(2008 + index % 10, 1 + index % 12, 1 + index % 28));
    // Index 13 gives "100013BARQWOLF".
    swimmer->setIdNumber(QString("%1BARQWOLF").arg(100000 + index));
    swimmer->setActive(true);
    // Families 0 to 29 give squad 1 its 60 swimmers.
    swimmer->setSquadkey(familyIndex < SquadFamilies ? 1 : 2);
    swimmer->update();
    const qint32 kid = swimmer->kidkey();
    // Only the swimmer with index 0 is kept, the first one added. It is also the only one given
    // swims at the extra meets.
    if (m_swimmer == 0)
        m_swimmer = kid;
    addSwims(kid, index);

    Bills bills;
    bills.setDB(m_db);
    bills.openNewBills();
    // In Full, family 0's first swimmer carries the whole balance: 1,234,567.89 plus 40 lines of
    // +10.00 and 40 of -10.00, which cancel out. Its second swimmer gets no bill.
    if (m_size == Size::Full && familyIndex == 0) {
        if (index == 0) {
            bills.addNewBill(kid, 1, "Winter season training fees for the whole family", amountOf("1234567.89"));
            // Enough lines for the family's statement to run over a page.
            for (int i = 0; i < 40; ++i) {
                bills.addNewBill(kid, 1, "Lane rental for the Łódź 山田 O'Neil 😀 relay camp", amountOf("10.00"));
                bills.addNewBill(kid, 1, "Payment by cheque, thank you", amountOf("-10.00"));
            }
        }
        return;
    }
    bills.addNewBill(kid, 1, "Winter season training fees for the whole family", amountOf("125.00"));
    // The second family owes -0.01: its first swimmer's payment is a cent over.
    if (m_size == Size::Full && index == 2)
        bills.addNewBill(kid, 1, "Payment by cheque, thank you", amountOf("-125.01"));
    else if (index % 3 == 0 || (m_size == Size::Full && familyIndex == 1))
        bills.addNewBill(kid, 1, "Payment by cheque, thank you", amountOf("-125.00"));
}

void TryoutClub::addSwims(qint32 kid, int index)
{
    const struct
    {
        qint32 meet;
        const char *course;
        float faster;
    } meets[] = {{m_olderMeet, "Y", 0}, {m_middleMeet, "L", -2.5f}, {m_latestMeet, "S", 0.75f}};
    QList<SwimEvents::SwimRow> swims;
    for (const auto &meet : meets) {
        // Index 3 gives 29.11 s at the oldest meet, 31.61 s at the middle one and 28.36 s at the
        // latest. index % 20 keeps the base between 28.00 and 35.03 s.
        const float base = 28.0f + float(index % 20) * 0.37f - meet.faster;
        // Place runs 1 to 8 and points 9 down to 2, so first place earns 9.
        const qint16 place = qint16(1 + index % 8);
        const float points = float(9 - index % 8);
        swims << SwimEvents::SwimRow{1, meet.meet, kid, 50, packed(base), meet.course, place, points}
              << SwimEvents::SwimRow{2, meet.meet, kid, 100, packed(base * 2.3f), meet.course, place, points}
              << SwimEvents::SwimRow{5, meet.meet, kid, 200, packed(base * 5.1f), meet.course, place, points}
              << SwimEvents::SwimRow{1, meet.meet, kid, 1650, packed(base * 40.0f), meet.course, place, points};
    }
    // The 60 extra meets add 180 swims for this swimmer, with courses cycling Y, S, L and a base
    // falling from 30.00 to 27.05 s. In OneFamily the list of extra meets is empty.
    if (index == 0) {
        for (int i = 0; i < int(m_pastMeets.size()); ++i) {
            const char *course = i % 3 == 0 ? "Y" : i % 3 == 1 ? "S" : "L";
            const float base = 30.0f - float(i) * 0.05f;
            swims << SwimEvents::SwimRow{1, m_pastMeets[i], kid, 50, packed(base), course, 3, 6.0f}
                  << SwimEvents::SwimRow{3, m_pastMeets[i], kid, 100, packed(base * 2.6f), course, 4, 5.0f}
                  << SwimEvents::SwimRow{4, m_pastMeets[i], kid, 200, packed(base * 5.4f), course, 2, 7.0f};
        }
    }
    SwimEvents table;
    table.setDB(m_db);
    // All of a swimmer's rows go into the table in one call.
    table.addEvents(swims);
}

void TryoutClub::addRelays()
{
    Relays relays;
    relays.setDB(m_db);
    relays.openTable();
    const struct
    {
        qint32 meet;
        qint16 course;
    } meets[] = {{m_olderMeet, 1}, {m_middleMeet, 2}, {m_latestMeet, 3}};
    for (const auto &meet : meets) {
        // Each of the three meets gets a 200 relay and a 400 relay, with course 1, 2 or 3 in meet
        // order.
        relays.AddRelay("A", 11, 12, false, "F", meet.course, 6, 200, packed(110.5f), meet.meet);
        relays.AddRelay("B", 13, 14, false, "M", meet.course, 7, 400, packed(245.25f), meet.meet);
    }
}

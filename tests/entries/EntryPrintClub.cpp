#include "EntryPrintClub.h"

#include "entries/kidEntry.h"
#include "foundation/Setupdata.h"
#include "support/SetupdataTestAccess.h"
#include "roster/RosterTables.h"
#include "support/PrintedLines.h"
#include "support/CurrencyTestAccess.h"

#include <QFile>

void EntryPrintClub::SetUp()
{
    EntryClub::SetUp();
    const Setupdata setup;
    setup.setTeamname("Dolphins");
    setup.setTeamInitials("DOL");
    setup.setAddress1("1 Pool Rd");
    setup.setAddress2("Box 4");
    setup.setTeamTown("Avon");
    setup.setTeamState("CT");
    setup.setTeamZip("06001");
    setup.setTeamEmail("swim@example.org");
    setup.setTeamContactName("Pat Coach");
    setup.setTeamphone("555-0100");
    SetupdataTestAccess::setMeetFile(setup, meetFolder + "Summer.vs6");
    meet.setLocation("Town Pool");
    QFile teams(folders.path("teamlist.dat"));
    ASSERT_TRUE(teams.open(QIODevice::WriteOnly));
    teams.write("Gold,1,2\r\nSilver,1,2\r\n");
    teams.close();
    RosterTables::createSquadsAndLedger(db, folders.path("teamlist.dat"));
    addEvent("F", 0, 10, 50, 1, 40.0f);   // 1
    addEvent("M", 0, 10, 50, 1);          // 2
    addEvent("F", 11, 12, 100, 2);        // 3
    addEvent("F", 11, 12, 1650, 1);       // 4
    addEvent("M", 11, 12, 100, 3);        // 5
    addEvent("F", 11, 12, 200, 6);        // 6: relay
    addEvent("N", 0, 99, 100, 5);         // 7: mixed senior
    freshPrinter();
    entries.setDB(db);
    entries.setMeet(meet);
    entries.setNameColWidth(1.5f);
    entries.setSwimmerFee(Currency::fromUnits(2));
    entries.setSplashFee(*CurrencyTestAccess::fromString("1.5"));
    entries.setDistanceFee(Currency::fromUnits(4));
    entries.setRelayFee(Currency::fromUnits(10));
    entries.setSquads("Gold Silver");
}

Swimmer &EntryPrintClub::enter(const QString &first, const QString &last, const QString &sex, const QDate &birthday,
                               const std::vector<EntryRow> &rows, qint32 squad)
{
    auto swimmer = std::make_unique<Swimmer>();
    swimmer->setDB(db);
    swimmer->setMeet(meet, false);
    swimmer->setConvert(false, false, nullptr);
    swimmer->setKid(addKid(first, last, sex, birthday, squad), since, ageDate);
    swimmer->setSquadkey(squad);
    for (const EntryRow &row : rows) {
        auto entry = std::make_unique<kidEntry>();
        entry->setEvent(meet, meet.getEvent(row.event));
        entry->setTime(row.time);
        entry->setCourse(row.course);
        entry->setMeetkey(row.meetKey);
        entry->setScratch(row.scratched);
        entry->setBonus(row.bonus);
        swimmer->addEntry(std::move(entry));
    }
    swimmer->setRelayOnly(rows.empty());
    Swimmer &added = *swimmer;
    entries.add(std::move(swimmer));
    return added;
}

void EntryPrintClub::enterClub()
{
    enter("Ann", "Lee", "F", {2012, 5, 1}, {{3, 110.5f, 1, yardsMeet}, {4, 2000, 2, longMeet, false, true}, {7, 65}});
    enter("Bea", "Adams", "F", {2014, 5, 1}, {{1, 35, 1, yardsMeet}});
    enter("Cal", "Zed", "M", {2012, 2, 1}, {}, 2);
    enter("Dan", "Bo", "M", {2012, 3, 1}, {{5, 90, 1, 0, true}});
    enter("Eve", "Cole", "F", {2015, 1, 1}, {{1, 38.2f, 3, shortMetresMeet}}, 2);
}

void EntryPrintClub::enterGirls(int count, float firstTime, float step)
{
    for (int i = 0; i < count; ++i)
        enter("Girl", girlLastName(i), "F", {2014, 5, 1}, {{1, firstTime + float(i) * step}});
}

QString EntryPrintClub::girlLastName(int i) { return QString("Swimmer%1").arg(i, 2, 10, QChar('0')); }

QStringList EntryPrintClub::lines() const { return printedLines(rec->record()); }

QStringList EntryPrintClub::linesFrom(const QString &first, int count) const
{
    const QStringList all = lines();
    const qsizetype at = all.indexOf(first);
    EXPECT_GE(at, 0) << "not printed: " << first.toStdString();
    return at < 0 ? QStringList() : all.mid(at, count);
}

void EntryPrintClub::freshPrinter()
{
    pages.reset();
    rec.reset();
    rec = std::make_unique<RecordingPrinter>();
    pages = std::make_unique<clsPrinters>();
}

#include "EntryFilesFixture.h"

#include "entries/Swimmer.h"
#include "entries/kidEntry.h"
#include "foundation/Setupdata.h"

void EntryFilesFixture::SetUp()
{
    EntryClub::SetUp();
    const Setupdata setup;
    setup.setLSC("CT");
    setup.setTeamInitials("ABC");
    setup.setTeamname("Corvalin Swim Club");
    setup.setShortTeamName("Corvalin");
    setup.setAddress1("1 Pool Rd");
    setup.setContactTown("Hartford");
    setup.setContactState("CT");
    setup.setContactzip("06101");
    setup.setTeamTown("Hartford");
    setup.setTeamContactName("Pat Coach");
    setup.setTeamphone("860-555-0101");
    setup.putCoachName("Sam Coach");
    setup.setContactphone("860-555-0102");
    setup.setContactName("Lou Bills");
    addEvent("F", 9, 10, 50, 1);
    addEvent("M", 0, 10, 100, 3);
    addEvent("F", 9, 10, 200, 6);
    ann = addKid("Ann", "Lee", "F", QDate(2014, 5, 1));
    bea = addKid("Bea", "Fox", "F", QDate(2014, 8, 8));
    cal = addKid("Cal", "Roe", "M", QDate(2015, 3, 3));
    db.execute("UPDATE Kids SET IDNumber = ? WHERE KidKey = ?", {"050114ANNQLEE", ann});
    db.execute("UPDATE Kids SET IDNumber = ?, Attached = 0 WHERE KidKey = ?", {"030315CALQROE", cal});
    entries.setDB(db);
    entries.setMeet(meet);
    addEntry(enter(ann), 1, 32.1f);
    enter(bea).setRelayOnly(true);
    Swimmer &unattached = enter(cal);
    unattached.setAttached(false);
    addEntry(unattached, 2, 105.32f);
    relays = {{3, {{150.5f, {ann, bea, 9999}}}}};
}

Swimmer &EntryFilesFixture::enter(qint32 kidKey)
{
    auto swimmer = std::make_unique<Swimmer>();
    swimmer->setDB(db);
    swimmer->setMeet(meet, false);
    swimmer->setConvert(false, false, nullptr);
    swimmer->setKid(kidKey, since, ageDate);
    Swimmer &added = *swimmer;
    entries.add(std::move(swimmer));
    return added;
}

void EntryFilesFixture::addEntry(Swimmer &swimmer, qint16 eventNumber, float time, bool scratched)
{
    auto entry = std::make_unique<kidEntry>();
    entry->setEvent(meet, meet.getEvent(eventNumber));
    entry->setTime(time);
    entry->setCourse(1);
    entry->setMeetkey(yardsMeet);
    entry->setScratch(scratched);
    swimmer.addEntry(std::move(entry));
}

QByteArray EntryFilesFixture::sdifLine(std::initializer_list<std::pair<int, const char *>> fields)
{
    QByteArray line(160, ' ');
    for (const auto &[column, text] : fields)
        line.replace(column - 1, qsizetype(qstrlen(text)), text);
    return line + "\r\n";
}

QList<QByteArray> EntryFilesFixture::records(const QByteArray &file)
{
    QList<QByteArray> lines;
    for (qsizetype at = 0; at < file.size(); at += 162)
        lines << file.mid(at, 162);
    return lines;
}

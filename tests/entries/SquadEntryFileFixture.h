/*
 * Gives the squad entry file tests a meet with four events, kids to enter in it, and helpers over
 * SquadEntryFile and clsEntries. build makes a Swimmer on the club database and meet with NT
 * entries allowed. save and read write and read a squad's file at the path pathFor gives in the
 * meet folder. newList makes an empty list for the meet. SetUp must run first, because the helpers
 * use the database, meet and kid keys it fills.
 */
#pragma once

#include "EntryClub.h"

#include "entries/SquadEntryFile.h"
#include "meets/EntryFileOwner.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "foundation/Profile.h"
#include "foundation/course.h"
#include "foundation/Setupdata.h"
#include "foundation/SizeLimitedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Three swimmers of two squads in the entry club, and the squad entry files of its meet.
class SquadEntryFileFixture : public EntryClub
{
protected:
    void SetUp() override
    {
        EntryClub::SetUp();
        addEvent("F", 0, 99, 50, 1);
        addEvent("F", 0, 99, 100, 2);
        addEvent("F", 0, 99, 1650, 1);
        addEvent("M", 0, 99, 50, 1);
        ann = addKid("Ann", "O'Brien", "F", QDate(2012, 5, 1), 1, "Annie");
        // Ann's two yards swims seed her entries in events 1 and 2. The 1650 in event 3 has no
        // swim, so it stays NT.
        addSwim(ann, yardsMeet, 1, 50, 30.25f, 1);
        addSwim(ann, yardsMeet, 2, 100, 115.5f, 1);
        bob = addKid("Bob", "Lee", "M", QDate(2011, 1, 2), 2);
        cat = addKid("Cat", "Ng", "F", QDate(2013, 7, 7), 1);
    }
    std::unique_ptr<Swimmer> build(qint32 kidKey, qint32 squadKey)
    {
        auto swimmer = std::make_unique<Swimmer>();
        swimmer->setDB(db);
        swimmer->setMeet(meet, true);
        swimmer->setKid(kidKey, since, ageDate);
        swimmer->setSquadkey(squadKey);
        return swimmer;
    }
    int save(const QString &squad, const std::vector<Swimmer *> &swimmers)
    {
        return SquadEntryFile::save(SquadEntryFile::pathFor(meetFolder, squad), squad, meet, swimmers);
    }
    bool read(clsEntries &list, const QString &squad)
    {
        file squadFile;
        squadFile.setFile(SquadEntryFile::pathFor(meetFolder, squad));
        return list.readEntry(squadFile);
    }
    std::unique_ptr<clsEntries> newList()
    {
        auto list = std::make_unique<clsEntries>();
        list->setDB(db);
        list->setMeet(meet);
        return list;
    }
    // Kid keys filled in by SetUp; zero until it runs.
    qint32 ann = 0, bob = 0, cat = 0;
};

#include "WalkRoads.h"

#include "support/windows/ListClicks.h"

#include "platform/db/Database.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/windows/Ledra6.h"
#include "shell/windows/RelaysTab.h"
#include "shell/windows/SwimmersTab.h"

#include <QAbstractButton>
#include <QDate>
#include <QListWidget>

void addWalkingSwimmer(const QString &path)
{
    Database db;
    db.open(path);
    db.execute("INSERT INTO Squads (SquadName) VALUES ('Walkers')");
    db.execute("INSERT INTO Kids (Frname, Nickname, Lname, Sex, Active, SquadKey, ParentKey) "
               "VALUES ('Anne', 'Annie', 'Smith', 'F', -1, (SELECT max(SquadKey) FROM Squads), (SELECT min(ParentKey) FROM Parents))");
    db.execute("INSERT INTO Meets (MeetName, MeetLocation, MeetDate, ResultCourse) VALUES ('Walk Open', 'Pool', ?, 1)",
               {QDate(2005, 4, 9)});
    // Her swim there lists the meet for the windows that add times to it.
    db.execute("INSERT INTO SwimEvents (kidKey, meetKey, strokeKey, Distance, swimtime, courseKey) "
               "VALUES ((SELECT max(KidKey) FROM Kids), (SELECT max(MeetKey) FROM Meets), 1, 200, 230.0, 1)");
    db.close();
}

void chooseWalkingFamilyAndSwimmer(Ledra6 &w)
{
    // By name: a window walked may have added a family.
    const QList<QListWidgetItem *> family = w.familiesTab().parentList()->findItems("Smith", Qt::MatchStartsWith);
    if (!family.isEmpty())
        clickLine(family.first());
    const QList<QListWidgetItem *> squad = w.swimmersTab().lsSquads()->findItems("Walkers", Qt::MatchExactly);
    if (!squad.isEmpty())
        clickLine(squad.first());
    if (w.swimmersTab().lsSwimmers()->count() > 0)
        clickLine(w.swimmersTab().lsSwimmers(), 0);
}

const QMultiMap<QString, QString> OpenedFrom{
    {"pDetails", "kid_details"},
    {"pDetails", "Addkid"},
    {"EnterResults", "addNew"},
};

QList<QAbstractButton *> windowButtonsOfTheTabs(Ledra6 &w)
{
    return {w.swimmersTab().findChild<QAbstractButton *>("btShowMeets"), w.relaysTab().findChild<QAbstractButton *>("rlShowMeets")};
}

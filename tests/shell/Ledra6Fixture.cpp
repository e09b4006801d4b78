#include "Ledra6Fixture.h"

#include "foundation/Setupdata.h"
#include "support/SetupdataTestAccess.h"
#include "platform/db/Database.h"
#include "relays/Relays.h"
#include "roster/Parents.h"
#include "shell/DatabaseCreator.h"
#include "shell/NewClub.h"

#include <QDir>
#include <QFileInfo>

Ledra6Test::Ledra6Test()
    : ui(ScriptedUi::install())
{
    QDir().mkpath(dataFolder());
    recordDatabase(dbPath());
}

void Ledra6Test::recordDatabase(const QString &path) const
{
    Setupdata().setDatabase(path);
}

void Ledra6Test::makeClub(const QList<std::tuple<QString, QString, QString, bool>> &families,
                          const QList<std::pair<int, int>> &relayAges) const
{
    makeClubAt(dbPath(), families, relayAges);
}

void Ledra6Test::makeClubAt(const QString &path, const QList<std::tuple<QString, QString, QString, bool>> &families,
                            const QList<std::pair<int, int>> &relayAges) const
{
    QDir().mkpath(QFileInfo(path).path());
    std::unique_ptr<Database> db = NewClub::at(path);
    Parents parents;
    parents.setDB(*db);
    parents.openTable();
    for (const auto &[last, first, second, active] : families) {
        parents.addNew();
        parents.setLname1(last);
        parents.setFrname1(first);
        parents.setFrname2(second);
        parents.setActive(active);
        parents.update();
    }
    Relays relays;
    relays.setDB(*db);
    for (const auto &[minage, maxage] : relayAges)
        relays.AddRelay("A", qint16(minage), qint16(maxage), false, "F", 1, 6, 200, 130.5f, 1);
}

QString Ledra6Test::recordMeet(int events, const QString &name) const
{
    const QString path = folders.path("meets/spring/spring.vs6");
    QDir().mkpath(folders.path("meets/spring"));
    Meet meet;
    meet.setFilename(folders.path("meets/spring/spring"));
    meet.setMeetname(name);
    meet.setMeetDate(QDate(2005, 4, 9));
    for (int i = 0; i < events; ++i)
        meet.Addevent("F", 0, 10, 50, 1, 0, 0, false);
    EXPECT_TRUE(meet.saveMeet());
    Setupdata setup;
    setup.getDatabase();
    SetupdataTestAccess::setMeetFile(setup, path);
    return path;
}

Ledra6 &Ledra6Test::start()
{
    window = std::make_unique<Ledra6>();
    EXPECT_TRUE(window->Load());
    return *window;
}

// Start-up to a usable main window: a club database of 3,000 families,
// 3,000 swimmers, 400 meets and 200,000 swims, built through the program's
// classes and recorded as the start-up database; then, five times, a new
// main window runs Load, is shown and has painted its family list. Prints
// each time and the median, then the time of a click on a family. Exits 1
// when the median is 0.5 s or more.
// No plain-SQLite floor: the work is a window built, shown and painted, not
// the database.

#include "BenchSize.h"
#include "BenchFolder.h"

#include "foundation/Meets.h"
#include "foundation/Setupdata.h"
#include "foundation/SwimEvents.h"
#include "platform/db/Database.h"
#include "roster/Parents.h"
#include "roster/kids.h"
#include "shell/DatabaseCreator.h"
#include "support/DatabaseCreatorTestAccess.h"
#include "shell/windows/Ledra6.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int Families = BenchSize::of(3000, 100);
const int MeetCount = BenchSize::of(400, 20);
const int Swims = BenchSize::of(200000, 2000);
constexpr double Limit = 0.5;

void buildClub(const QString &path)
{
    std::unique_ptr<Database> db = DatabaseCreatorTestAccess::create(path);
    Parents families;
    families.setDB(*db);
    families.openTable();
    kids swimmers;
    swimmers.setDB(*db);
    db->beginTrans();
    for (int f = 0; f < Families; ++f) {
        families.addNew();
        families.setLname1(QStringLiteral("Last%1").arg((f * 7919) % Families, 5, 10, QChar(u'0')));
        families.setFrname1(QStringLiteral("Pat%1").arg(f % 97));
        families.setFrname2(QStringLiteral("Sam%1").arg(f % 89));
        families.setActive(f % 10 != 9);
        families.update();
        swimmers.setParentkey(families.parentkey());
        swimmers.addNew();
        swimmers.setFrname(QStringLiteral("Kid%1").arg(f));
        swimmers.setLastName(families.lname1());
        swimmers.setSquadkey(1);
        swimmers.update();
    }
    Meets meets;
    meets.setDB(*db);
    meets.openTable();
    for (int m = 0; m < MeetCount; ++m)
        meets.AddMeet(QStringLiteral("Meet %1").arg(m), QStringLiteral("Pool"), QDate(2020, 1, 1).addDays(m), 1);
    db->commitTrans();
    SwimEvents swims;
    swims.setDB(*db);
    QList<SwimEvents::SwimRow> rows;
    for (int n = 0; n < Swims; ++n)
        rows << SwimEvents::SwimRow{.strokeKey = 1 + n % 5, .meetKey = 1 + n % MeetCount, .kidKey = 1 + (n * 7) % Families,
                                    .distance = 100, .swimtime = 100.0f + float(n % 500) / 10, .courseText = QStringLiteral("YDS")};
    swims.addEvents(rows);
    db->close();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const BenchFolder folder({"club"});
    const QString path = folder.filePath("club/Corvalin.mdb");
    QElapsedTimer building;
    building.start();
    buildClub(path);
    Setupdata().setDatabase(path);
    std::printf("club: %d families, %d swimmers, %d swims (built in %.1f s)\n", Families, Families, Swims,
                double(building.elapsed()) / 1000);

    std::vector<double> times;
    for (int turn = 0; turn < 5; ++turn) {
        QElapsedTimer timer;
        timer.start();
        Ledra6 window;
        if (!window.Load())
            qFatal("the main window did not start");
        window.show();
        QListWidget *list = window.findChild<QListWidget *>(QStringLiteral("parentList"));
        list->repaint();
        QApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
        std::printf("start-up %d: %.3f s, %d families listed\n", turn + 1, times.back(), list->count());
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("median start-up to a painted family list: %.3f s (limit %.1f s)\n", median, Limit);

    // A click on a family shows its swimmers: the family is found by key.
    Ledra6 window;
    window.Load();
    window.show();
    QListWidget *list = window.findChild<QListWidget *>(QStringLiteral("parentList"));
    QListWidget *swimmers = window.findChild<QListWidget *>(QStringLiteral("kidlist"));
    constexpr int Clicks = 300;
    QElapsedTimer clicking;
    clicking.start();
    int shown = 0;
    for (int c = 0; c < Clicks; ++c) {
        QListWidgetItem *item = list->item((c * 7919) % list->count());
        list->setCurrentItem(item);
        emit list->itemClicked(item);
        shown += int(swimmers->count());
    }
    std::printf("a click on a family: %.3f ms (%d clicks, %d swimmers shown)\n", double(clicking.nsecsElapsed()) / 1e6 / Clicks,
                Clicks, shown);
    return median < Limit ? 0 : 1;
}

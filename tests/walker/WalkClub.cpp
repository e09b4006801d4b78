#include "WalkClub.h"

#include "WalkerUi.h"
#include "shell/TryoutClub.h"
#include "shell/WalkRoads.h"
#include "shell/NewClub.h"
#include "support/SetupdataTestAccess.h"

#include "foundation/Setupdata.h"
#include "meets/Meet.h"
#include "platform/db/Database.h"
#include "shell/windows/Ledra6.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

#include <gtest/gtest.h>

namespace {

// A fixed-column line of an SDIF file: each text at its first column.
QByteArray sdifLine(const char *code, std::initializer_list<std::pair<int, QString>> fields)
{
    QString line = QString::fromLatin1(code).leftJustified(160, u' ');
    for (const auto &[column, text] : fields)
        line.replace(column - 1, text.size(), text);
    return line.toUtf8() + "\r\n";
}

} // namespace

// Away from the system's temporary folder, which other programs change all
// the time: a folder tree shown in a window (Import results of meet) reads
// and watches every folder above the one it shows, and its events would
// come as fast as those changes, so the walk would hang or not by what else
// the machine runs.
QString WalkClub::quietFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../walker-folders"));
}

WalkClub::WalkClub() : m_folders(quietFolder())
{
    const QString folder = m_folders.path("club");
    QDir().mkpath(folder);
    Setupdata().setDatabase(dbPath());
    TryoutClub::writeSquadList(folder);
    makeClub();
    // The team's settings, in the folder of its database.
    const Setupdata setup;
    setup.setTeamname(QStringLiteral("Walkers Aquatic Club"));
    setup.setTeamInitials(QStringLiteral("WAC"));
    setup.setCountrycode(QStringLiteral("USA"));
    addWalkingSwimmer(dbPath());
    makeMeet();
    offerFiles();
    m_ui = &WalkerUi::install(m_folders.path("offered"), m_folders.path("saved"));
    m_main = std::make_unique<Ledra6>();
    EXPECT_TRUE(m_main->Load());
    m_main->show();
    m_main->fillSquads();
    chooseFamilyAndSwimmer();
}

WalkClub::~WalkClub()
{
    m_main.reset();
    Ui::install(nullptr);
}

void WalkClub::makeClub() const
{
    std::unique_ptr<Database> db = NewClub::at(dbPath());
    const TryoutClub club(*db, TryoutClub::Size::Full);
    // A swimmer of the former version's numbers, whose bill file is offered.
    db->execute(QStringLiteral("UPDATE Kids SET Billnum = 7 WHERE KidKey = (SELECT min(KidKey) FROM Kids)"));
}

void WalkClub::makeMeet() const
{
    const QString folder = Meet::meetsFolder() + QStringLiteral("/spring");
    QDir().mkpath(folder);
    Meet meet;
    meet.setFilename(folder + QStringLiteral("/spring"));
    meet.setMeetname(QStringLiteral("Spring Open"));
    meet.setMeetDate(QDate(2005, 4, 9));
    // Each stroke at the distances it is swum (the medley from 100).
    for (qint16 stroke = 1; stroke <= 5; ++stroke) {
        for (const qint16 distance : {qint16(stroke == 5 ? 400 : 50), qint16(100), qint16(200)})
            meet.Addevent(stroke % 2 ? "F" : "M", 0, 10, distance, stroke, 0, 0, false);
    }
    EXPECT_TRUE(meet.saveMeet());
    SetupdataTestAccess::setMeetFile(Setupdata(), folder + QStringLiteral("/spring.vs6"));
}

// The files the imports' dialogs are given: as other programs write them,
// with the names a club's files hold (a tab, blanks around, none at all).
void WalkClub::offerFiles() const
{
    QByteArray contacts = sdifLine("A0", {{3, "1"}, {106, "03152024"}});
    contacts += sdifLine("C1", {{12, "CT"}, {14, "WAC"}});
    contacts += sdifLine("D1", {{19, "Jones,\tAnn"}, {64, "01022012"}, {74, "F"}});
    contacts += sdifLine("D2", {{19, "Jones,\tAnn"}, {47, " Jones "}, {77, "1 Main St"}, {107, "Springfield"}});
    contacts += sdifLine("D1", {{19, "JONES,"}, {64, "03042011"}, {74, "M"}});
    contacts += sdifLine("D1", {{19, ","}, {74, "M"}});
    contacts += sdifLine("Z0", {{3, "1"}});
    writeFile(m_folders.path("offered/contacts.cl2"), contacts);
    // The former version's bills: a description with blanks around it, as
    // old files hold them, and one with a tab.
    writeFile(m_folders.path("offered/bills.007"), "240315,240316,1\r\n City Open \r\n-12.5\r\n"
                                                    "240401,240402,1\r\nUSS\tDEP\r\n20\r\n");
    // A meet's results beside the database, where Import results of meet
    // opens: an unmatched swimmer with a tab in her name.
    QByteArray results = sdifLine("A0", {{3, "1"}, {106, "06022024"}});
    results += sdifLine("B1", {{12, "Walk Summer Open"}, {86, "Springfield"}, {106, "IL"}, {122, "06012024"}});
    results += sdifLine("C1", {{12, "CT"}, {14, "WAC"}});
    results += sdifLine("D0", {{12, "Tabby,\tAnn"}, {40, "CT"}, {42, "4"}, {43, "TAA"}, {46, "010212"}, {66, "F"}, {68, "  50"}, {72, "1"},
                               {116, "31.20"}, {124, "Y"}});
    results += sdifLine("D0", {{12, "Smith, Anne"}, {40, "CT"}, {42, "4"}, {43, "ASS"}, {46, "030411"}, {66, "F"}, {68, " 100"}, {72, "2"},
                               {116, "1:15.40"}, {124, "Y"}});
    results += sdifLine("Z0", {{3, "1"}});
    writeFile(m_folders.path("club/summer.sd3"), results);
}

QString WalkClub::meetsFolder() const
{
    return Meet::meetsFolder();
}

void WalkClub::chooseFamilyAndSwimmer()
{
    chooseWalkingFamilyAndSwimmer(*m_main);
}

#pragma once

#include "../ClubSwims.h"
#include "MeetWindowFixture.h"

#include "foundation/AgeRangeText.h"
#include "foundation/windows/TabColumns.h"
#include "meets/Meet.h"
#include "meets/StandardsBuilder.h"
#include "meets/TimeStandards.h"
#include "meets/windows/Mtimes.h"
#include "meets/windows/TimeStdEditor.h"
#include "meets/windows/TimeStdsDist.h"
#include "meets/windows/editTimeStds.h"
#include "platform/ReplacingFile.h"
#include "platform/db/Recordset.h"
#include "support/FileSizeLimit.h"
#include "support/PlainConnection.h"
#include "support/windows/AccessKeyCheck.h"
#include "support/windows/GrowthCheck.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Settle.h"
#include "support/windows/Typing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <QStyle>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>

#include <csignal>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <sys/resource.h>

// Standards files built for the standards windows, and the meets they give cuts to.
class StandardsWindowsFixture : public MeetWindowFixture
{
protected:
    // Classes A and B for girls and boys 11-12 in every course; the girls'
    // class B 50 free cut is 33.00 in yards and 36.00 in short-course metres.
    QString standardsFile()
    {
        const QString path = folders.path("TimesTest.mdb");
        TimeStandards maker;
        AgeGroup group;
        group.setMinage(11);
        group.setMaxage(12);
        StandardsBuilder::buildDatabase(*maker.createDb(path), {{"A", "B"}, {group}, {1, 2, 3}, {"F", "M"}});
        maker.database()->execute("UPDATE Times SET Time = 33 WHERE ClassKey = 2 AND Sex = 'F' AND CourseKey = 1 "
                                  "AND StrokeKey = 1 AND Distance = 50");
        maker.database()->execute("UPDATE Times SET Time = 36 WHERE ClassKey = 2 AND Sex = 'F' AND CourseKey = 3 "
                                  "AND StrokeKey = 1 AND Distance = 50");
        return path;
    }
    // The meet "Cuts" of these 50 free events (sex, least and most age),
    // saved and read back from its file.
    static void saveCutsMeet(Meet &meet, const std::vector<std::tuple<const char *, int, int>> &events)
    {
        for (const auto &[sex, minage, maxage] : events)
            meet.Addevent(sex, minage, maxage, 50, 1, 0, 0, false);
        meet.resetFilename("Cuts");
        ASSERT_TRUE(meet.saveMeet());
        ASSERT_TRUE(meet.readMeet(meet.getPath() + "Cuts.vs6"));
    }
    static float timeOf(const QString &path, const QString &where)
    {
        Database db;
        db.open(path);
        return db.scalar("SELECT Time FROM Times WHERE " + where).toFloat();
    }
    static int rowsOf(const QString &path, const QString &where)
    {
        Database db;
        db.open(path);
        return db.scalar("SELECT COUNT(*) FROM Times WHERE " + where).toInt();
    }
    // Creates TimesClub.mdb with one class and the first age groups listed,
    // replacing the file when there is one; true when it was created.
    bool createClubStandards(const QString &timeClass, int ageGroups = 1)
    {
        editTimeStds creator;
        type(creator, "endFileName", "Club");
        type(creator, "txTimeClass", timeClass);
        click(creator, "Addit");
        for (int group = 0; group < ageGroups; ++group) {
            choose(creator, "lsAgeGroupsFile", group);
            click(creator, "Copyit");
        }
        ui.answerYes(); // replace it, when there is one
        click(creator, "createFile");
        return creator.result() == QDialog::Accepted;
    }
    QString clubStandards() const { return folders.data() + "/TimesClub.mdb"; }
    QStringList clubStandardsFiles() const
    {
        return QDir(folders.data()).entryList({"TimesClub*"}, QDir::Files | QDir::Hidden);
    }
    QStringList classesOf(const QString &path) const
    {
        TimeStandards check;
        check.setFile(path);
        return check.classNames();
    }
};

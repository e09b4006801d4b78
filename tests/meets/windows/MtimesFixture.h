#pragma once

#include "MeetWindowFixture.h"

#include "foundation/AgeRangeText.h"
#include "foundation/stroke.h"
#include "meets/Meet.h"
#include "meets/windows/Mtimes.h"
#include "foundation/MeetType.h"
#include "platform/db/Database.h"
#include <QTemporaryDir>
#include "meets/windows/MeetCommands.h"
#include "support/windows/NextModal.h"
#include "foundation/windows/TabColumns.h"

#include "support/windows/CaptionCheck.h"
#include "support/windows/Settle.h"
#include "support/windows/OpenCell.h"
#include "support/windows/Typing.h"
#include "support/CurrencyTestAccess.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <string>

// The meet editor opened on a meet, and the steps its tests share.
class MtimesFixture : public MeetWindowFixture
{
protected:
    // The editor on a meet, shown (which loads it) but not modal.
    void open(Meet &meet)
    {
        editor = std::make_unique<Mtimes>();
        editor->setMeet(meet);
        editor->show();
    }
    void addEvent(int age, int distance, const char *strokeOption)
    {
        control<QComboBox>(*editor, "Agebox")->setCurrentIndex(age);
        control<QComboBox>(*editor, "Distances")->setCurrentIndex(distance);
        click(*editor, strokeOption);
        click(*editor, "ADDEV");
    }
    // Meets are saved in the meets folder of the settings.
    static QString meetFile(const QString &root) { return Meet::meetsFolder() + "/" + root + "/" + root + ".vs6"; }
    // The meet "Winter" of three events saved and read back from its file.
    static void saveWinter(Meet &meet)
    {
        for (qint16 distance : {50, 100, 200})
            meet.Addevent("F", 0, 10, distance, 1, 0, 0, false);
        meet.resetFilename("Winter");
        EXPECT_TRUE(meet.saveMeet());
        EXPECT_TRUE(meet.readMeet(meetFile("Winter")));
    }

    std::unique_ptr<Mtimes> editor;
};

#include "meets/windows/MeetCommands.h"

#include "meets/windows/Mtimes.h"
#include "meets/windows/TimeStdEditor.h"
#include "meets/windows/TimeStdsDist.h"
#include "meets/windows/editTimeStds.h"

QString MeetCommands::editMeet(QWidget *parent, Database *db, Meet &meet)
{
    Mtimes editor(parent);
    editor.setDB(db);
    editor.setMeet(meet);
    editor.exec();
    return editor.lastMeetFile();
}

void MeetCommands::createTimeStandards(QWidget *parent)
{
    editTimeStds creator(parent);
    creator.exec();
}

void MeetCommands::editTimeStandards(QWidget *parent)
{
    TimeStdEditor editor(parent);
    editor.exec();
}

void MeetCommands::standardsDistribution(QWidget *parent, Database *db)
{
    TimeStdsDist dialog(parent);
    dialog.setDB(db);
    dialog.exec();
}

#include "meets/windows/MeetCommands.h"

#include "foundation/Setupdata.h"
#include "meets/Meet.h"

#include "meets/windows/Mtimes.h"
#include "meets/windows/TimeStdEditor.h"
#include "meets/windows/TimeStdsDist.h"
#include "meets/windows/editTimeStds.h"

QString MeetCommands::editMeet(QWidget *parent, Database *db, Meet &meet,
                               const MeetFilesSave::FollowEntries &followEntries,
                               const MeetFilesSave::DroppedEntries &droppedEntries)
{
    Mtimes editor(parent);
    editor.setDB(db);
    editor.setMeet(meet);
    editor.setFollowEntries(followEntries);
    editor.setDroppedEntries(droppedEntries);
    editor.exec();
    if (!editor.lastMeetFile().isEmpty())
        return editor.lastMeetFile();
    // Events and cut times change in the meet at once. Closed without a
    // save, it holds nothing unsaved: the recorded meet file is read again
    // (with none recorded, the meet stays empty).
    meet.clear();
    return Setupdata().getMeetFile();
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

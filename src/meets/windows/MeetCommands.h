#pragma once

#include "meets/MeetFilesSave.h"

#include <QString>

class Database;
class Meet;
class QWidget;

// The main window's meet and time-standards commands: each shows its window
// modal with the objects the main window hands it.
namespace MeetCommands {

// The meet editor on the current meet. Gives the meet file the main window
// reads again into it: the .vs6 file the editor last opened or saved, else
// the recorded meet file, so that changes not saved do not stay in the
// current meet (which is emptied first). A save over the meet's own file
// with its events renumbered has followEntries write the folder's entry
// files in the same set (Mtimes::setFollowEntries).
QString editMeet(QWidget *parent, Database *db, Meet &meet,
                 const MeetFilesSave::FollowEntries &followEntries = {},
                 const MeetFilesSave::DroppedEntries &droppedEntries = {});
void createTimeStandards(QWidget *parent);
void editTimeStandards(QWidget *parent);
void standardsDistribution(QWidget *parent, Database *db);

} // namespace MeetCommands

#pragma once

#include <QString>

class Database;
class Meet;
class QWidget;

// The main window's meet and time-standards commands: each shows its window
// modal with the objects the main window hands it.
namespace MeetCommands {

// The meet editor on the current meet; gives the .vs6 file it last opened or
// saved, empty when none (the main window then reads nothing again).
QString editMeet(QWidget *parent, Database *db, Meet &meet);
void createTimeStandards(QWidget *parent);
void editTimeStandards(QWidget *parent);
void standardsDistribution(QWidget *parent, Database *db);

} // namespace MeetCommands

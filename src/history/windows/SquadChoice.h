#pragma once
#include "history/SquadBestTimesPrintout.h"

class Database;
class QListWidget;

// A list of squads to choose from, each line carrying its squad key.
namespace SquadChoice {
void fill(QListWidget &list, Database &db);
QList<SquadBestTimesPrintout::Squad> chosen(const QListWidget &list);
}

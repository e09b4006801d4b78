#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class Database;
class QWidget;

namespace UnsavedWalk {

// The most characters each text column of the club's tables holds, by its
// name in lower case (the smallest where two tables share a name).
QMap<QString, int> textColumnSizes(Database &db);

// The boxes of the window named after a text column whose save is not held
// to the column.
QStringList boxesPastTheirColumn(QWidget &window, const QMap<QString, int> &sizes);

// The boxes a grid opens to edit a cell are held to their column too.
QStringList gridEditorsPastTheirColumn(QWidget &window, const QMap<QString, int> &sizes);

} // namespace UnsavedWalk

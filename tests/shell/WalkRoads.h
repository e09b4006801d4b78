#pragma once

#include <QList>
#include <QMultiMap>
#include <QString>

class Ledra6;
class QAbstractButton;

// The roads the walks over the program's windows take to reach every one:
// the commands open most; these open the rest.

// A swimmer of the Smith family (the club's first) in a squad of her own,
// Walkers, and a meet of the history she swam, for the windows that open on
// a swimmer or list meets (Enter results, Times by meet).
void addWalkingSwimmer(const QString &path);

// The Smith family and the walking swimmer chosen on their tabs, whatever a
// command before did (a window walked may have added a family).
void chooseWalkingFamilyAndSwimmer(Ledra6 &w);

// Windows opened from another window's button, by the class of the window
// and the button's name: a walk presses it and walks the window it opens.
extern const QMultiMap<QString, QString> OpenedFrom;

// The tabs' own buttons that open windows: the swimmer's meets, all relays.
QList<QAbstractButton *> windowButtonsOfTheTabs(Ledra6 &w);

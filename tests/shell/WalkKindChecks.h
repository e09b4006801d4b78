#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;
class ScriptedUi;

namespace UnsavedWalk {

// Every box held to a kind of value shows each text of its kind typed into
// it key by key, as typed.
QStringList keystrokesDropped(QWidget &window);

// Each text of its kind typed into a box held to a kind and stored as the
// window stores it: refused in words, or shown as the value typed. The boxes
// met are added to reached (window class, box).
QStringList valuesStoredOtherwise(QWidget &window, ScriptedUi &ui, QSet<QPair<QString, QString>> &reached);

// The boxes listed with how they are stored, or where they are: each must be
// met by the walk.
QList<QPair<QString, QString>> boxesListedWithTheirStore();

} // namespace UnsavedWalk

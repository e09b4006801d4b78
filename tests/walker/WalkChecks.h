#pragma once

#include "support/PlainConnection.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

struct Move;
struct MoveSeen;
class WalkClub;

// What must hold after every step of a walk, each fault in words beginning
// with the name of its check:
//  "layer refusal"  a message is the database layer's own refusal, or an
//                   exception reached the program's edge;
//  "database"       the file fails the engine's checks or holds a row
//                   outside its kind;
//  "meet file"      a file of the meets folder its own reader refuses;
//  "refused cell"   a cell's text refused in words is not open in its cell
//                   after the action, so it was dropped;
//  "good value"     a good value typed and taken with Return in a box that
//                   stores what is typed was neither stored nor asked or
//                   told about;
//  "caption"        a caption of the window is cut off, runs under its
//                   neighbour or past its edge, or sits on a frame's line.
class WalkChecks
{
public:
    explicit WalkChecks(WalkClub &club);

    // Before the step's action runs: what the file holds now.
    void beforeAction();
    QStringList after(const QPointer<QWidget> &window, const Move &move, const MoveSeen &seen);

    // A message that is the database layer's refusal or an exception
    // caught at the program's edge.
    static bool isLayerRefusal(const QString &text);

private:
    QStringList shownFaults() const;
    QStringList databaseFaults();
    QStringList meetFileFaults();
    QStringList refusedCellFaults(const QPointer<QWidget> &window, const MoveSeen &seen) const;
    QStringList goodValueFaults(const QPointer<QWidget> &window, const Move &move, const MoveSeen &seen);
    static QStringList captionFaults(const QPointer<QWidget> &window);
    qint64 dataVersion();

    WalkClub &m_club;
    PlainConnection m_plain;
    qint64 m_versionBefore = 0;
    QMap<QString, QByteArray> m_readFiles; // each file's digest when last read
};

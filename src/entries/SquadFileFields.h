#pragma once

#include "foundation/FieldRange.h"
#include "foundation/Profile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The squad entry file's table: the field each number of a [Swimmer n]
// section is held to. The reader reads every number through it; the writer
// writes a time the reader would not take as NT, and the file is not saved
// with any other value the reader would not take back (unreadable).
class SquadFileFields
{
public:
    static const FieldRange SquadKey;
    static const FieldRange EventCount;
    // The parts of an "Event i" value (" 5,  105.32,  12, OK"), besides its
    // time (FieldRange::EntryTime) and its state.
    static const FieldRange EventNumber;
    static const FieldRange MeetKey;

    // The field of a number key ("Kidkey", "Age", "SquadKey", "EventCount"),
    // as the reader takes it; nothing for any other key.
    static const FieldRange *of(const QString &key);
    // An entry or best time as written: NT for one the reader would not take.
    static QString timeText(float time);
    // The values of a swimmer's section the reader would not take back, each
    // with why ("Age=-3: ..."); empty when there are none.
    static QStringList unreadable(const std::vector<Profile::Write> &writes);
};

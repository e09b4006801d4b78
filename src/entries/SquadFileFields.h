#pragma once

#include "foundation/FieldRange.h"
#include "foundation/Profile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The squad entry file's table: the field each number of a [Swimmer n]
// section is held to. The reader reads every number through it; the writer
// writes a time the reader would not take as NT, and the file is not saved
// with any other value the reader would not take back (unreadable).
class SquadFileFields
{
public:
    // The [Meet] section: the meet's name and date, the squad's name (for a
    // file not named after it) and the number of swimmer sections.
    static const QString MeetSection;
    static const QString MeetName;
    static const QString MeetDate;
    static const QString SquadName;
    static const QString EntryCountKey;
    static const FieldRange EntryCount;

    static const FieldRange SquadKey;
    static const FieldRange EventCount;
    // The parts of an "Event i" value (" 5,  105.32,  12, OK"), besides its
    // time (FieldRange::EntryTime) and its state.
    static const FieldRange EventNumber;
    static const FieldRange MeetKey;

    // The field of a number key ("Kidkey", "Age", "SquadKey", "EventCount",
    // [Meet] "EntryCount"),
    // as the reader takes it; nothing for any other key.
    static const FieldRange *of(const QString &key);
    // The number of swimmer sections: [Meet] EntryCount, or the sections
    // there one after another when it is missing or no count (said in
    // problem then), so no swimmer of the file goes unread unsaid.
    static int swimmerCount(const Profile::Snapshot &file, QString *problem = nullptr);
    // A swimmer's number of entries: its EventCount, or, when the key is
    // missing, the "Event i" keys there one after another (said in problem);
    // nothing when it is no count.
    static std::optional<int> entryCount(const Profile::Snapshot &file, const QString &section,
                                         QString *problem = nullptr);
    static QString swimmerSection(int n);

    // An entry or best time as written: NT for one the reader would not take.
    static QString timeText(float time);
    // The values of the file the reader would not take back, texts and
    // numbers, each with why ("[Swimmer1] Age=-3: ..."); empty when there
    // are none.
    static QStringList unreadable(const std::vector<Profile::Write> &writes);

private:
    static QStringList numbersUnreadable(const std::vector<Profile::Write> &writes);
};

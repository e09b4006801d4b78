#pragma once

#include "platform/db/Currency.h"

#include <QDate>
#include <QString>

#include <optional>

// What a grid column holds: every editable grid declares each of its columns'
// kind, and reads every cell typed through CellReader.
enum class CellKind {
    Time,       // a swim time or NT (a blank cell is NT): seed times, cuts
    Result,     // a swim time above 0: a swim's own time
    Amount,     // money, 0.00 or more
    Factor,     // a conversion factor: 0 (none), or FieldRange::ConversionFactor
    Reciprocal, // one over a conversion factor, in the same range
    Name,       // a text that cannot be empty, of at most size characters
    Text,       // a text of at most size characters, empty or not
    Date,       // a meet's date, mm-dd-yyyy (DateKind::MeetDate)
    Course,     // Yds, Lcm or Scm
};

// A grid column's declaration: its kind, what its value is called in a
// refusal ("seed time", "meet name"), and for a name the most characters.
struct CellColumn
{
    CellKind kind;
    QString what;
    int size = 0;
};

// The one reader of a grid cell typed: what the text is as its column's
// kind, or the refusal that names the text as typed. A grid stores the
// value read, never the text as it stood, and stores nothing refused.
class CellReader
{
public:
    struct Read
    {
        QString refusal;             // empty when taken
        float time = 0;              // Time, Result: packed (NT is 0)
        double number = 0;           // Factor, Reciprocal
        Currency amount;             // Amount
        QDate date;                  // Date
        qint16 courseKey = 0;        // Course: 1 Yds, 2 Lcm, 3 Scm
        QString text;                // Name, Text: trimmed
        bool taken() const { return refusal.isEmpty(); }
    };

    static Read read(const CellColumn &column, const QString &typed);
    // The course's text in a grid: "Yds", "Lcm" or "Scm"; empty for another key.
    static QString courseText(qint16 courseKey);
};

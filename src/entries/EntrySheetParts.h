#pragma once

#include "entries/printEvent.h"
#include "platform/db/Currency.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class Swimmer;
class kidEntry;
class times;

// The pieces of a printed entry that the printed sheets and the entries web
// page share: what the run gathered, each output lays it out its own way.

struct EntrySheetOptions
{
    bool idNumbers = false;
    bool timesOmitted = false;
    bool proofs = false;
    bool pagePerGroup = false;
    bool relayNames = false;
};

// The club heading's lines, as the settings and the meet give them.
struct EntrySheetHeading
{
    QString team;     // Teamname - TeamInitials
    QString address;  // Address1, Address2
    QString town;     // teamTown, TeamState TeamZip
    QString email;
    QString meet;     // Entries in <meet> <mm-dd-yyyy> <location>
    QString squads;
    QString contact;  // TeamContactName -teamphone
};

// One table: an age group of one sex, its event columns and its swimmers in
// the order printed.
struct EntrySheetGroup
{
    QString heading;
    std::vector<printEvent> events;
    std::vector<Swimmer *> swimmers;

    bool hasSlowCuts() const;
    bool hasFastCuts() const;
};

// One table of the long form: a squad's swimmers of one sex, each with all
// of its entries written out.
struct LongFormTable
{
    QString heading;  // <squad> Girls, <squad> Boys
    std::vector<Swimmer *> swimmers;
};

struct EntryFeeRow
{
    QString label;
    qint16 distanceSwims = 0;
    qint16 swimmers = 0;
    qint16 splashes = 0;
    Currency swimmerFees;
    Currency eventFees;
};

struct EntryFeeTable
{
    std::vector<EntryFeeRow> groups;
    qint16 girlRelays = 0;
    qint16 boyRelays = 0;
    qint16 relayOnly = 0;
    Currency relayFee;
    Currency swimmerFee;

    // Whole cents, exact at any sum (prices are whole cents).
    Currency girlRelayFees() const { return relayFee * girlRelays; }
    Currency boyRelayFees() const { return relayFee * boyRelays; }
    Currency relayOnlyFees() const { return swimmerFee * relayOnly; }
    Currency total() const;
};

namespace EntrySheetText {
// "$####.00": 0 gives "$.00", 12.5 gives "$12.50".
QString amount(Currency value);
// A number with the leading blank of a positive one (" 12").
QString number(int value);
// Nickname, a blank, LastName, then " UN" when not attached.
QString swimmerName(const Swimmer &swimmer);
// A stored time as printed ("1:05.32", "NT" for 0).
QString formatted(times &converter, float time);
// The swimmer's entries in that event, scratched ones too, in entry order.
std::vector<kidEntry *> entriesIn(Swimmer &swimmer, qint16 eventNumber);
}

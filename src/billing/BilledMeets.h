#pragma once

#include <QtGlobal>

class Database;

// How many meet-entry charges were posted for each meet, kept apart from the
// ledger: "Compress bills to single balances" replaces the ledger's rows of a
// meet by one balance a family, so the rows alone would no longer tell that
// the meet was billed. A plain table of the club file (MeetKey, a meet's
// key; Charges, a count above 0: each held by its CHECK),
// written inside the posting's transaction, so Undo takes it back too.
class BilledMeets
{
public:
    // The charges posted for the meet: the ledger's rows of the meet, or the
    // count kept, whichever is more (a ledger of an earlier version has no
    // count kept).
    static int posted(Database &db, qint32 meetKey);
    // Adds the charges a run posted to the meet's count.
    static void add(Database &db, qint32 meetKey, int charges);

private:
    static int kept(Database &db, qint32 meetKey);
    static int inLedger(Database &db, qint32 meetKey);
};

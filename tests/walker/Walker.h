#pragma once

#include "WalkStep.h"

#include <QStringList>

// A walk over the windows the menus open: each step types a value of the
// control's kind and runs an action of the window by one of its ways, and
// the checks (WalkChecks) run after it. Every run starts from a new club
// (WalkClub); a walk is made from a seed as it runs, and any walk replays
// alike.
class Walker
{
public:
    struct Outcome
    {
        Walk walk;          // the steps taken, up to the first that failed
        QStringList faults; // that step's faults, each naming its check and window
        int steps = 0;      // the steps taken
    };

    // Makes and runs a walk of so many steps from the seed.
    static Outcome generate(quint32 seed, int steps);
    // Runs the walk: the faults of its first step that has any.
    static Outcome replay(const Walk &walk);
    // The walk cut to the fewest steps that still fail alike (the same
    // check in the same window), shortest first: whole visits dropped, then
    // steps.
    static Walk shrink(const Walk &walk, const QStringList &faults);
    // The check and the window of a fault: what a shrunk walk must keep.
    static QString kindOf(const QString &fault);
};

// A walk pasted into a test: it must run without a fault.
void expectNoFaults(const Walk &walk);

/*
 * Drives walks. generate draws and takes visits from a seed until the run stops, and replay takes
 * a given walk on a fresh club. shrink cuts a failing walk down by delta debugging, first over
 * whole visits and then over single steps, keeping each smaller walk whose replay still shows a
 * fault of the same kind as the first one. expectNoFaults is the call that the replay tests
 * written by walkAsCode make.
 */
#include "Walker.h"

#include "WalkRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The walk without the units (visits, or the steps of every visit) that
// the mask drops.
using Units = QList<QPair<int, int>>; // (visit, step); step -1 is the whole visit

// A visit is kept if any of its units is kept. By visit, it keeps all its moves; otherwise it
// keeps only the moves whose (visit, step) is listed, and (v, -1) alone keeps its opening with no
// steps.
Walk keep(const Walk &walk, const Units &kept, bool byVisit)
{
    Walk out;
    for (int v = 0; v < walk.size(); ++v) {
        Visit visit{walk.at(v).command, {}};
        bool any = false;
        for (int m = -1; m < int(walk.at(v).moves.size()); ++m) {
            if (!kept.contains({v, m}))
                continue;
            any = true;
            if (m >= 0)
                visit.moves << walk.at(v).moves.at(m);
        }
        if (byVisit && any)
            visit.moves = walk.at(v).moves;
        if (any)
            out << visit;
    }
    return out;
}

// Delta debugging: the units cut into n parts, each part's complement tried
// alone; the fewest units that still fail.
Units reduce(Units units, const std::function<bool(const Units &)> &fails)
{
    // Each part holds ceil(size / parts) units. With 5 units and 2 parts it tries dropping units 0
    // to 2, then 3 to 4. A success keeps the smaller list and lowers parts, never below 2. When no
    // drop works, parts doubles up to the number of units, and the search ends once every part is
    // a single unit.
    int parts = 2;
    while (units.size() >= 2) {
        const int size = int((units.size() + parts - 1) / parts);
        bool reduced = false;
        for (int start = 0; start < units.size(); start += size) {
            Units rest = units.mid(0, start) + units.mid(start + size);
            // An empty rest is never tried.
            if (!rest.isEmpty() && fails(rest)) {
                units = rest;
                parts = qMax(parts - 1, 2);
                reduced = true;
                break;
            }
        }
        if (!reduced) {
            if (parts >= units.size())
                break;
            parts = int(qMin<qsizetype>(units.size(), parts * 2));
        }
    }
    return units;
}

} // namespace

Walker::Outcome Walker::generate(quint32 seed, int steps)
{
    WalkRun run(seed);
    run.allowSteps(steps);
    Outcome outcome;
    for (;;) {
        outcome.walk << run.makeVisit();
        // The visit that ended the run stays in the walk, with the moves drawn for it.
        if (!run.take(outcome.walk.last()))
            break;
    }
    outcome.faults = run.faults();
    outcome.steps = run.steps();
    return outcome;
}

Walker::Outcome Walker::replay(const Walk &walk)
{
    WalkRun run;
    Outcome outcome;
    for (Visit visit : walk) {
        outcome.walk << visit;
        if (!run.take(outcome.walk.last()))
            break;
    }
    outcome.faults = run.faults();
    outcome.steps = run.steps();
    return outcome;
}

// For example, "database in Roster, step 3 (Return): ..." gives "database in Roster": the check
// together with the window or command, so shrinking keeps the same failure at the same place.
QString Walker::kindOf(const QString &fault)
{
    // "<check> in <window>, step ...: ..." or "<check> in <command>: ..."
    return fault.section(u':', 0, 0).section(u',', 0, 0);
}

Walk Walker::shrink(const Walk &walk, const QStringList &faults)
{
    if (faults.isEmpty())
        return walk;
    const QString kind = kindOf(faults.first());
    // Each try replays on a new club, so shrinking costs one full replay per candidate.
    const auto failsAlike = [&kind](const Walk &tried) {
        const QStringList found = replay(tried).faults;
        return std::any_of(found.begin(), found.end(), [&kind](const QString &f) { return kindOf(f) == kind; });
    };
    Units visits;
    for (int v = 0; v < walk.size(); ++v)
        visits << QPair<int, int>(v, -1);
    const Walk fewerVisits = keep(walk, reduce(visits, [&](const Units &u) { return failsAlike(keep(walk, u, true)); }), true);
    Units moves;
    for (int v = 0; v < fewerVisits.size(); ++v) {
        moves << QPair<int, int>(v, -1);
        for (int m = 0; m < fewerVisits.at(v).moves.size(); ++m)
            moves << QPair<int, int>(v, m);
    }
    // A visit's opening stays with each of its steps kept.
    const auto withVisits = [](Units u) {
        for (const auto &unit : Units(u)) {
            if (!u.contains({unit.first, -1}))
                u << QPair<int, int>(unit.first, -1);
        }
        std::sort(u.begin(), u.end());
        return u;
    };
    // The steps are reduced within the visits that are left, and a step never survives without its
    // visit being opened.
    const Units kept = reduce(moves, [&](const Units &u) { return failsAlike(keep(fewerVisits, withVisits(u), false)); });
    return keep(fewerVisits, withVisits(kept), false);
}

void expectNoFaults(const Walk &walk)
{
    const Walker::Outcome outcome = Walker::replay(walk);
    // The faults are joined one per line into the failure message.
    EXPECT_TRUE(outcome.faults.isEmpty()) << outcome.faults.join(u'\n').toStdString();
}

#include "Walker.h"
#include "WalkChecks.h"
#include "WalkValues.h"

#include "foundation/windows/AgeRangeValidator.h"
#include "foundation/windows/AgeValidator.h"
#include "foundation/windows/AmountValidator.h"
#include "foundation/windows/DateValidator.h"
#include "foundation/windows/DistanceValidator.h"
#include "foundation/windows/NameValidator.h"
#include "foundation/windows/TimeValidator.h"
#include "foundation/DateKind.h"
#include "foundation/Numbers.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// The walk's seed and length: CORVALIN_WALK_SEED and CORVALIN_WALK_STEPS, or
// the short walk of the test command.
quint32 walkSeed()
{
    bool given = false;
    const quint32 seed = qEnvironmentVariable("CORVALIN_WALK_SEED").toUInt(&given);
    return given ? seed : 105u;
}

int walkSteps()
{
    bool given = false;
    const int steps = qEnvironmentVariable("CORVALIN_WALK_STEPS").toInt(&given);
    return given && steps > 0 ? steps : 300;
}

} // namespace

// The walk: from its seed, steps across the windows the menus open, each
// checked; a failure prints the shortest walk that still fails as a test.
TEST(Walker, WalksTheWindowsWithoutAFault)
{
    const quint32 seed = walkSeed();
    const int steps = walkSteps();
    std::cout << "The walker's seed: " << seed << " (CORVALIN_WALK_SEED), " << steps << " steps (CORVALIN_WALK_STEPS)" << std::endl;
    const Walker::Outcome outcome = Walker::generate(seed, steps);
    std::cout << "Walked " << outcome.steps << " steps." << std::endl;
    if (outcome.faults.isEmpty())
        return;
    std::cout << "Fault after " << outcome.steps << " steps: " << outcome.faults.join(u'\n').toStdString() << std::endl;
    const Walk shortest = Walker::shrink(outcome.walk, outcome.faults);
    const Walker::Outcome again = Walker::replay(shortest);
    ADD_FAILURE() << "seed " << seed << ", found after " << outcome.steps << " steps:\n"
                  << outcome.faults.join(u'\n').toStdString() << "\nThe shortest walk that fails alike ("
                  << again.steps << " steps), to paste into tests/walker/WalkerReplayTest.cpp:\n"
                  << walkAsCode(shortest).toStdString() << "\nIt fails with:\n"
                  << again.faults.join(u'\n').toStdString();
}

// The same walk twice is the same walk: every step made from the seed
// replays alike, with the same outcome.
TEST(Walker, AWalkReplaysAlikeFromItsSteps)
{
    const Walker::Outcome made = Walker::generate(7, 25);
    const Walker::Outcome replayed = Walker::replay(made.walk);
    EXPECT_EQ(replayed.steps, made.steps);
    ASSERT_EQ(replayed.faults.size(), made.faults.size());
    for (qsizetype i = 0; i < made.faults.size(); ++i)
        EXPECT_EQ(Walker::kindOf(replayed.faults.at(i)), Walker::kindOf(made.faults.at(i)));
    EXPECT_EQ(walkAsCode(replayed.walk), walkAsCode(made.walk));
    EXPECT_GE(made.walk.size(), 3);
}

// The kinds' tables: every good text is a value of a box of its kind, and
// every impossible one is not (else the walk's checks would judge a box by
// a wrong table).
TEST(Walker, TheValuesOfEachKindAreWhatItsBoxesTake)
{
    QLineEdit time, distance, age, range, amount, date, name;
    time.setValidator(new TimeValidator(&time));
    distance.setValidator(new DistanceValidator(&distance));
    age.setValidator(new AgeValidator(&age));
    range.setValidator(new AgeRangeValidator(&range));
    amount.setValidator(new AmountValidator(&amount, Numbers::AmountSign::Either));
    new DateValidator(&date, DateKind::MeetDate);
    new NameValidator(&name, QStringLiteral("meet name"), true);
    const std::pair<QLineEdit *, BoxKind> boxes[] = {{&time, BoxKind::Time},     {&distance, BoxKind::Distance},
                                                     {&age, BoxKind::Age},       {&range, BoxKind::AgeRange},
                                                     {&amount, BoxKind::Amount}, {&date, BoxKind::Date},
                                                     {&name, BoxKind::Name}};
    for (const auto &[box, kind] : boxes) {
        EXPECT_EQ(WalkValues::kindOf(*box), kind);
        for (const QString &text : WalkValues::good(kind)) {
            box->setText(text);
            EXPECT_TRUE(WalkValues::holdsGoodValue(*box)) << "\"" << text.toStdString() << "\" of kind " << int(kind);
        }
        for (const QString &text : WalkValues::impossible(kind)) {
            box->setText(text);
            EXPECT_FALSE(WalkValues::holdsGoodValue(*box)) << "\"" << text.toStdString() << "\" of kind " << int(kind);
        }
    }
    EXPECT_EQ(WalkValues::kindOf(QLineEdit()), BoxKind::Text);
}

// The layer's own words are told from a window's: a refusal naming its
// table, an engine's constraint or a failure at the program's edge is the
// layer's; a box's refusal naming the text typed is not.
TEST(Walker, TellsTheLayersRefusalFromAWindows)
{
    const std::pair<const char *, bool> texts[] = {
        {"Kids: the first name cannot be \"Blue^ITeam\"; it takes a name of 1 to 20 characters.", true},
        {"Could not import the contacts: Parents: the last name cannot be \" Jones \"; it takes a name.", true},
        {"UNIQUE constraint failed: Meets.MeetName", true},
        {"Could not finish what was asked: unexpected error", true},
        {"The record cannot be added, changed or deleted: a related record is required, ...", true},
        {"\"75.5\" is no swim time: seconds go up to 59.99.", false},
        {"\"Blue\tTeam\" is too long. The last name takes at most 20 characters.", false},
        {"Choose the results file to import from the list of files.", false},
    };
    for (const auto &[text, layer] : texts)
        EXPECT_EQ(WalkChecks::isLayerRefusal(QString::fromUtf8(text)), layer) << text;
}

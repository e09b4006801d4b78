#include "Walker.h"

#include <gtest/gtest.h>

// Walks the walker found failing, each cut to its fewest steps and pasted
// here as it printed them. Those of faults not yet mended on this branch wait
// disabled; each is enabled with its mend.

// Program parameters: a squad name pasted with a tab is refused in words,
// and a click on another tab dropped it (the tab changed, the text was
// gone) until every tab became a command of its window. Seed 11, after 596
// steps.
TEST(WalkerReplay, ATabClickKeepsARefusedSquadName)
{
    expectNoFaults({
        {"ProgramParameters", {
            {"", -1, -1, Input::None, "", 0, Way::Tab, "tab:QTabBar#0:3", 1843391166u},
            {"squadgrid", 2, 1, Input::Paste, "Blue\x09""Team", 0, Way::Tab, "tab:QTabBar#0:2", 1518786102u},
        }},
    });
}

// Import bills: a description with blanks around it (" City Open ", as the
// former version's files hold them) reaches the database, whose refusal of
// the meet's name refuses the whole import in the layer's words, naming no
// line. Seed 105, after 254 steps.
TEST(WalkerReplay, ABillDescriptionWithBlanksAroundIsHeldBeforeTheDatabase)
{
    expectNoFaults({
        {"ImportBills", {}},
    });
}

// The swimmer's meets: a time stored from the box, then its last digits
// corrected (2:10.07, Backspace twice, 17), is a new value, yet Return
// stores nothing and says nothing. Seed 21, after 55 steps.
TEST(WalkerReplay, ACorrectedTimeIsStoredByReturn)
{
    expectNoFaults({
        {"button:btShowMeets", {
            {"meetList", 0, -1, Input::Choose, "", 0, Way::Trigger, "button:Opstroke2", 1113926224u},
            {"txTime", -1, -1, Input::Whole, "2:10.07", 0, Way::Return, "", 1177897451u},
            {"txTime", -1, -1, Input::Correct, "17", 2, Way::Return, "", 840140227u},
        }},
    });
}

// The family editor: Active ticked, a last name typed, then Return.
TEST(WalkerReplay, AFamilySavedByReturnAfterActiveIsTickedSettles)
{
    expectNoFaults({
        {"ParentDetail", {
            {"", -1, -1, Input::None, "", 0, Way::Click, "button:Active", 1299295279u},
            {"lname1", -1, -1, Input::Whole, "X", 0, Way::Return, "", 77597033u},
        }},
    });
}

// Edit meets: a location longer than the column takes, then Delete meet by a
// call: the refused text stays open in its cell and no meet goes. Seed 7,
// after 312 steps.
TEST(WalkerReplay, ALocationTooLongStaysOpenWhenDeleteMeetIsCalled)
{
    expectNoFaults({
        {"EditMeets", {
            {"mtGrid", 2, 1, Input::Whole, QString(300, u'x'), 0, Way::Trigger, "button:deleteMeet", 3368500805u},
        }},
    });
}

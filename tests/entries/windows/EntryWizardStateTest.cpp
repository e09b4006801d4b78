/*
 * Tests EntryWizardState on its own, with no wizard window. The table test puts a fresh state
 * through a series of calls and checks three answers: what leaving the options step would do
 * (optionsPass), whether the previous entry is replaced, and which Previous is chosen. The second
 * test checks the MeetEntryBuild that startBuild hands out. The same object comes back until
 * forgetBuild or reset drops it.
 */
#include "entries/clsEntries.h"
#include "entries/wizard/EntryWizardState.h"
#include "meets/Meet.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using Pass = EntryWizardState::OptionsPass;
using Previous = EntryWizardState::Previous;

// Squad choices handed to setChosenSquads. Gold alone and Gold with Silver, so a later choice can
// differ from the one that was built.
const std::vector<ChosenSquad> Gold = {{"Gold", 1}};
const std::vector<ChosenSquad> GoldAndSilver = {{"Gold", 1}, {"Silver", 2}};

// Step 2 chosen, step 3 shown (a squad with an entry file or not), and the
// build made when leaving it builds.
void passStep3(EntryWizardState &state, const std::vector<ChosenSquad> &squads, bool hasFile)
{
    state.setChosenSquads(squads);
    state.enterOptions(hasFile);
    // Keep and Refuse build nothing, so built() is only called after a Build or SaveThenBuild
    // pass. The next call then starts from a built state.
    if (state.optionsPass() != Pass::Keep && state.optionsPass() != Pass::Refuse)
        state.built();
}

} // namespace

// What leaving step 3 does, after the passes and choices that lead there.
TEST(EntryWizardStateTest, WhatLeavingTheOptionsStepDoes)
{
    // The fields are the trace label, the calls that bring a fresh state to where the case begins,
    // and the three expected answers.
    struct Case {
        const char *what;
        std::function<void(EntryWizardState &)> steps;
        Pass pass;
        bool replaces;
        Previous previous;
    };
    // With nothing chosen, the pass is Refuse. After a build, Replace alone builds again. Replace
    // with saving swimmers without events gives Keep, while Previous stays Replace and
    // replacesPrevious turns false.
    const std::vector<Case> cases = {
        {"no squad chosen", [](EntryWizardState &) {}, Pass::Refuse, false, Previous::Edit},
        {"a first entry: the wizard chooses Replace",
         [](EntryWizardState &s) { s.setChosenSquads(Gold); s.enterOptions(false); }, Pass::Build, true, Previous::Replace},
        {"a squad with a file: its entry is read",
         [](EntryWizardState &s) { s.setChosenSquads(Gold); s.enterOptions(true); }, Pass::Build, false, Previous::Edit},
        {"built: the wizard's Replace turns to Edit, so the edits stay",
         [](EntryWizardState &s) { passStep3(s, Gold, false); s.enterOptions(true); }, Pass::Keep, false, Previous::Edit},
        {"built, another squad chosen since",
         [](EntryWizardState &s) { passStep3(s, Gold, true); s.setChosenSquads(GoldAndSilver); }, Pass::SaveThenBuild,
         false, Previous::Edit},
        {"built, the user chooses Replace",
         [](EntryWizardState &s) { passStep3(s, Gold, true); s.choosePrevious(Previous::Replace); }, Pass::Build, true,
         Previous::Replace},
        {"built, Replace with \"Save all swimmers with no events\"",
         [](EntryWizardState &s) {
             passStep3(s, Gold, true);
             s.choosePrevious(Previous::Replace);
             s.setSaveWithoutEvents(true);
         },
         Pass::Keep, false, Previous::Replace},
        {"built, then another meet",
         [](EntryWizardState &s) { passStep3(s, Gold, true); s.forgetBuild(); }, Pass::Build, false, Previous::Edit},
        {"built, then Load again",
         [](EntryWizardState &s) { passStep3(s, Gold, true); s.reset(); }, Pass::Refuse, false, Previous::Edit},
    };
    // Each case gets a new state, so no case inherits another's choices or build.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EntryWizardState state;
        c.steps(state);
        EXPECT_EQ(state.optionsPass(), c.pass);
        EXPECT_EQ(state.replacesPrevious(), c.replaces);
        EXPECT_EQ(state.previous(), c.previous);
    }
}

// The build goes with what is known of it: one build per meet, none after
// another meet or Load, so no list of an earlier meet is saved.
TEST(EntryWizardStateTest, TheBuildLastsUntilTheMeetChangesOrTheWizardLoads)
{
    // These are only passed to startBuild. The test compares which build object comes back, not
    // what it holds.
    Database db;
    Meet meet;
    clsEntries entries;
    // The same checks run for both ways of dropping a build, with the pair's first item as the
    // trace label.
    for (const auto &[what, forget] : std::vector<std::pair<const char *, std::function<void(EntryWizardState &)>>>{
             {"another meet", [](EntryWizardState &s) { s.forgetBuild(); }},
             {"Load", [](EntryWizardState &s) { s.reset(); }}}) {
        SCOPED_TRACE(what);
        EntryWizardState state;
        EXPECT_EQ(state.entryBuild(), nullptr);
        state.setChosenSquads(Gold);
        MeetEntryBuild &build = state.startBuild(db, meet, entries);
        state.built();
        // After built(), a second startBuild returns the same object, so there is one build per
        // meet.
        EXPECT_EQ(&state.startBuild(db, meet, entries), &build);
        EXPECT_EQ(state.entryBuild(), &build);
        forget(state);
        // Once it is forgotten, there is no build, no built flag and no built squads. A later save
        // has no earlier meet's list to write.
        EXPECT_EQ(state.entryBuild(), nullptr);
        EXPECT_FALSE(state.isBuilt());
        EXPECT_TRUE(state.builtSquads().empty());
    }
}

#pragma once

#include "entries/MeetEntryBuild.h"

#include <memory>
#include <vector>

// What the entry wizard has built and what the user chose, kept in one place:
// the steps write their choices here and read each other's only from here.
// Whether leaving step 3 builds, and how, is decided from it alone. It owns
// the build, so the build and what is known of it go together.
class EntryWizardState
{
public:
    enum class Previous { Edit, Replace };
    // What leaving step 3 does with the entry list.
    enum class OptionsPass {
        // No squad chosen: nothing is built or written.
        Refuse,
        // The list stays with the edits of steps 4 and 5; it is saved.
        Keep,
        // Built from the chosen squads' files or the database ("Replace
        // previous entry": from the database, the files deleted).
        Build,
        // The squads chosen differ from the ones built: the list is saved
        // into its squads' files first, then built again for the chosen
        // squads, each read from its file (so the edits stay) or, for a
        // squad new to the entry without one, from the database.
        SaveThenBuild,
    };

    // Load: nothing chosen or built.
    void reset();
    // Another meet: the list built for the earlier one is not this meet's;
    // the build goes with it.
    void forgetBuild();

    // Step 2: the squads chosen, in the order of its list.
    void setChosenSquads(std::vector<ChosenSquad> squads) { m_chosen = std::move(squads); }
    const std::vector<ChosenSquad> &chosenSquads() const { return m_chosen; }

    // Step 3 is shown. anyChosenSquadHasFile: a chosen squad has an entry
    // file in the meet folder. Before the first build with no such file the
    // wizard chooses "Replace previous entry" itself, since there is nothing
    // to edit; a choice of the wizard's turns back to "Edit previous entry"
    // once there is an entry. True when the build options are open.
    bool enterOptions(bool anyChosenSquadHasFile);
    // The user's own choice in step 3.
    void choosePrevious(Previous previous);
    Previous previous() const { return m_previous; }

    // Step 6's "Save all swimmers with no events": with it, "Replace
    // previous entry" builds nothing anew.
    void setSaveWithoutEvents(bool on) { m_saveWithoutEvents = on; }
    bool saveWithoutEvents() const { return m_saveWithoutEvents; }

    OptionsPass optionsPass() const;
    // Whether the build of this pass deletes the squads' files and builds
    // every chosen squad from the database.
    bool replacesPrevious() const;
    // The build of the entry list for the meet: made on the first call
    // after Load or forgetBuild, the same one after.
    MeetEntryBuild &startBuild(Database &db, const Meet &meet, clsEntries &entries);
    // The build started, none before the first: what a save writes from.
    MeetEntryBuild *entryBuild() const { return m_build.get(); }
    // A build was made of the chosen squads.
    void built();
    bool isBuilt() const { return m_built; }
    // The squads the entry list holds: the ones of the last build.
    const std::vector<ChosenSquad> &builtSquads() const { return m_builtSquads; }

    // Steps 4 and 5 edit the list built: once shown, it may hold edits that
    // no file has until the next save (leaving step 3, or step 6's choice).
    void editsOpened() { m_unsavedEdits = m_built; }
    void editsSaved() { m_unsavedEdits = false; }
    bool holdsUnsavedEdits() const { return m_unsavedEdits; }

private:
    std::unique_ptr<MeetEntryBuild> m_build;
    std::vector<ChosenSquad> m_chosen;
    std::vector<ChosenSquad> m_builtSquads;
    bool m_built = false;
    Previous m_previous = Previous::Edit;
    // "Replace previous entry" was chosen by the wizard for a first entry.
    bool m_previousByWizard = false;
    bool m_saveWithoutEvents = false;
    bool m_unsavedEdits = false;
};

/*
 * Holds the wizard's choices and what it has built, and decides from them what leaving step 3
 * does. The build is made lazily by startBuild and owned here. built records the squads it used,
 * and optionsPass compares them with the current choice. enterOptions, choosePrevious and built
 * keep track of whether "Replace" was picked by the wizard rather than the user, so that a
 * wizard-made choice is turned back to "Edit" once an entry exists.
 */
#include "entries/wizard/EntryWizardState.h"

#include <algorithm>

namespace {

// The squads are compared pair by pair, by key and name. The four-iterator std::equal is false
// when the lengths differ, and the same squads in another order also count as different, which
// gives SaveThenBuild.
bool sameWizardSquads(const std::vector<ChosenSquad> &one, const std::vector<ChosenSquad> &other)
{
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [](const ChosenSquad &a, const ChosenSquad &b) { return a.key == b.key && a.name == b.name; });
}

} // namespace

void EntryWizardState::reset()
{
    *this = EntryWizardState();
}

void EntryWizardState::forgetBuild()
{
    m_build.reset();
    m_built = false;
    m_builtSquads.clear();
    m_unsavedEdits = false;
}

MeetEntryBuild &EntryWizardState::startBuild(Database &db, const Meet &meet, clsEntries &entries)
{
    if (!m_build)
        m_build = std::make_unique<MeetEntryBuild>(db, meet, entries);
    return *m_build;
}

bool EntryWizardState::enterOptions(bool anyChosenSquadHasFile)
{
    const bool firstEntry = !m_built && !anyChosenSquadHasFile;
    if (firstEntry) {
        m_previous = Previous::Replace;
        m_previousByWizard = true;
    } else if (m_previousByWizard) {
        // The wizard's own choice must not delete an entry.
        m_previous = Previous::Edit;
        m_previousByWizard = false;
    }
    return firstEntry;
}

void EntryWizardState::choosePrevious(Previous previous)
{
    m_previous = previous;
    m_previousByWizard = false;
}

EntryWizardState::OptionsPass EntryWizardState::optionsPass() const
{
    if (m_chosen.empty())
        return OptionsPass::Refuse;
    // With "Replace" chosen and "save without events" off, every pass builds anew, even after an
    // earlier build.
    if (!m_built || (m_previous == Previous::Replace && !m_saveWithoutEvents))
        return OptionsPass::Build;
    if (!sameWizardSquads(m_chosen, m_builtSquads))
        return OptionsPass::SaveThenBuild;
    return OptionsPass::Keep;
}

bool EntryWizardState::replacesPrevious() const
{
    return m_previous == Previous::Replace && optionsPass() == OptionsPass::Build;
}

void EntryWizardState::built()
{
    m_built = true;
    m_builtSquads = m_chosen;
    if (m_previousByWizard) {
        // The entry is there now: passing step 3 again keeps its edits.
        m_previous = Previous::Edit;
        m_previousByWizard = false;
    }
}

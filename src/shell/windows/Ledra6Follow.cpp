// The tabs of the main window follow what the commands store.
#include "shell/windows/Ledra6.h"

#include "platform/db/Database.h"
#include "relays/Relays.h"
#include "roster/Parents.h"
#include "roster/Squads.h"
#include "shell/windows/FamiliesTab.h"
#include "shell/windows/RelaysTab.h"
#include "shell/windows/SwimmersTab.h"

void Ledra6::followDatabase()
{
    if (!dbOpen() || !database()->isOpen())
        return;
    // Rows of their own: the window's Parents may be in a dialog's hands
    // now, standing on the family it edits.
    Parents families;
    families.setDB(*database());
    families.openTable();
    m_families->refill(families, m_showAll);
    // The window's Squads too: the squad lists of its dialogs come from it.
    m_squads->buildTable(*database());
    m_swimmers->followDatabase(*m_squads);
    // A relay stored in a group the tab did not list, or the last of one
    // deleted, shows there at once.
    Relays relayResults;
    relayResults.setDB(*database());
    m_relayAges = relayResults.getRelayAges();
    m_relays->followAgeGroups(m_relayAges);
}

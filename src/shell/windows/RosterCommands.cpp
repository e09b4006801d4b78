/*
 * Runs the main window's roster menu commands. Each builds the roster dialog it needs, hands it
 * the database and shared objects from the Objects bundle, and runs it modally. Print and
 * squad-view commands first call clubHasSquads, which tells the user when the club has no squad;
 * some commands go on anyway and others stop. The swimmers-by-squad view is the one modeless
 * window. It is kept through a guarded pointer together with the database it was opened on, so it
 * is reused, rebuilt for another database, or closed by closeWindows.
 */
#include "shell/windows/RosterCommands.h"

#include "billing/LedgerBalances.h"
#include "platform/Ui.h"
#include "roster/windows/Kiddata.h"
#include "roster/windows/MoveSqds.h"
#include "roster/windows/MoveSwim.h"
#include "roster/AddedSwimmerSquad.h"
#include "roster/Parents.h"
#include "roster/kids.h"
#include "roster/windows/pDetails.h"
#include "roster/windows/prRoster.h"
#include "roster/windows/printLabels.h"
#include "roster/windows/teamlistDialog.h"

namespace {

// Shared by add and detail. In add mode the editor is switched to adding and given the swimmer
// list before the rest. In detail mode the swimmer list itself is pointed at the database instead,
// just before the editor runs.
void openFamilyEditor(const RosterCommands::Objects &objects, bool adding)
{
    pDetails editor(objects.window);
    if (adding) {
        editor.setAdd();
        editor.setKids(*objects.swimmers);
    }
    editor.setDB(*objects.db);
    editor.setParents(*objects.parents);
    editor.setSquads(*objects.squads);
    editor.setCategories(*objects.categories);
    editor.setSetupdata(*objects.setup);
    editor.setBilling(*objects.billing);
    if (!adding)
        objects.swimmers->setDB(*objects.db);
    editor.exec();
}

} // namespace

void RosterCommands::addFamily(const Objects &objects)
{
    // The new family row is made before the editor exists, so it is there when the editor runs in
    // add mode.
    objects.parents->addNew();
    openFamilyEditor(objects, true);
}

void RosterCommands::parentDetail(const Objects &objects)
{
    openFamilyEditor(objects, false);
}

void RosterCommands::moveToOtherFamily(const Objects &objects, qint32 familyKey)
{
    MoveSwim move(objects.window);
    move.setParentkey(*objects.parents, familyKey);
    // The family key picks the family whose swimmers are offered for moving.
    move.exec();
}

void RosterCommands::moveBetweenSquads(const Objects &objects)
{
    MoveSqds move(objects.window);
    // Without a database the window opens all the same, listing no squad.
    if (objects.db)
        move.setDB(*objects.db);
    move.exec();
}

void RosterCommands::printFamilies(const Objects &objects, bool active)
{
    // The balances read from the database live only for this call and are passed to the family
    // printout.
    LedgerBalances balances(*objects.db);
    objects.parents->printFamilies(active, *objects.printer, balances);
}

bool RosterCommands::clubHasSquads(Database &db, const QString &lacking)
{
    // A squad found by AddedSwimmerSquad::find is enough; no message is shown then.
    if (AddedSwimmerSquad::find(db))
        return true;
    // The caller's text and the hint on where squads are made are joined by a carriage return into
    // one message.
    Ui::instance().message(lacking + QStringLiteral("\rSquads are added under Setup > Program parameters, on the tab \"Squad names\"."));
    return false;
}

void RosterCommands::printRoster(const Objects &objects)
{
    // Without squads the entire roster still prints; the empty list is said.
    clubHasSquads(*objects.db, QStringLiteral("The club has no squads: only the entire roster can be printed."));
    prRoster dialog(objects.window);
    dialog.setprinters(*objects.printer);
    dialog.setParents(*objects.parents);
    dialog.setDB(*objects.db);
    dialog.exec();
}

void RosterCommands::printSquadLists(const Objects &objects)
{
    if (!clubHasSquads(*objects.db, QStringLiteral("The club has no squads to print lists of.")))
        return;
    LedgerBalances balances(*objects.db);
    teamlist dialog(objects.window);
    dialog.setDB(*objects.db);
    dialog.setBalances(balances);
    dialog.setprinters(*objects.printer);
    dialog.exec();
}

void RosterCommands::printAddressLabels(const Objects &objects)
{
    // The result is ignored: without squads the message shows and the labels dialog still opens.
    clubHasSquads(*objects.db, QStringLiteral("The club has no squads: labels can be printed by category only."));
    LedgerBalances balances(*objects.db);
    printLabels dialog(objects.window);
    dialog.setDB(*objects.db);
    dialog.setBalances(balances);
    dialog.setSquads(*objects.squads);
    dialog.exec();
}

void RosterCommands::showKidsBySquad(const Objects &objects)
{
    // A club without squads would get an empty window.
    if (!clubHasSquads(*objects.db, QStringLiteral("The club has no squads to show swimmers by.")))
        return;
    // A window left open on another database starts afresh on this one.
    if (m_kidsBySquad && m_kidsBySquadDb != objects.db)
        closeWindows();
    if (!m_kidsBySquad) {
        // The database is kept only to compare with on later calls, so a window opened on another
        // database is closed and rebuilt.
        m_kidsBySquadDb = objects.db;
        m_kidsBySquad = new Kiddata(objects.window);
        // WA_DeleteOnClose frees the window when the user closes it. The QPointer then reads null,
        // so the next call builds a new window.
        m_kidsBySquad->setAttribute(Qt::WA_DeleteOnClose);
        m_kidsBySquad->setDB(*objects.db);
        m_kidsBySquad->setBilling(*objects.billing);
    }
    m_kidsBySquad->show();
    m_kidsBySquad->raise();
}

void RosterCommands::closeWindows()
{
    // Deleting the window clears the QPointer, so the next showKidsBySquad builds a new one on the
    // current database.
    if (m_kidsBySquad)
        delete m_kidsBySquad.data();
}

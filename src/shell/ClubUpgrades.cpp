#include "shell/ClubUpgrades.h"

#include "platform/db/Database.h"
#include "relays/Relays.h"
#include "roster/Squads.h"
#include "roster/kids.h"
#include "shell/DatabaseCreator.h"

TableUpgrades clubTableUpgrades()
{
    TableUpgrades upgrades;
    upgrades.relays62To63 = [](Database &db) {
        Relays relays;
        relays.setDB(db);
        relays.upgrade62_63();
    };
    upgrades.swimmers60To62 = [](Database &db) {
        kids swimmers;
        swimmers.setDB(db);
        swimmers.upgrade_60_62();
    };
    upgrades.swimmers66To67 = [](Database &db) {
        kids swimmers;
        swimmers.setDB(db);
        swimmers.upgrade_66_67();
    };
    upgrades.swimmersMissingFields = [](Database &db) {
        kids swimmers;
        swimmers.setDB(db);
        swimmers.addMissingFields();
    };
    upgrades.captions = DatabaseCreator::giveCaptions;
    upgrades.squadNamesUnique = Squads::holdNamesUnique;
    return upgrades;
}

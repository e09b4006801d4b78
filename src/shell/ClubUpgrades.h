#pragma once

#include "foundation/dbUpdate.h"

// The table upgrades of every subsystem, in the form the database opener
// takes them.
TableUpgrades clubTableUpgrades();

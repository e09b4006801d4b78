#pragma once

#include <QString>

// The club's team initials ([Team] Initials) go into the SDIF team code
// (the LSC code and four initials, the fifth in C2 column 150) and name the
// entry files (ABC.Ent, CTABC.sd3, ABCEntries.htm): letters and digits only,
// five at most. The settings box and the finalize hold them to it.
namespace TeamInitials {

constexpr int MostCharacters = 5;

// Why the initials cannot stand, naming what was typed ("\"A/B\" cannot be
// the team initials: ..."); empty when they can. Empty initials are none
// typed yet, and can.
QString refusal(const QString &initials);

} // namespace TeamInitials

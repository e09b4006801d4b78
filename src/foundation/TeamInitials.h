#pragma once

#include <QString>

// The club's team initials ([Team] Initials) go into the SDIF team code
// (the LSC code and four initials, the fifth in C2 column 150) and name the
// entry files (ABC.Ent, CTABC.sd3, ABCEntries.htm): letters and digits only,
// five at most. The settings box and the finalize hold them to it.
namespace TeamInitials {

constexpr int MostCharacters = 5;

// Whether a file's club code (an SDIF C1's, a sibling swimmer's team) is
// the club of these initials: the same letters in any case, blanks around
// them aside ("abc" is ABC: earlier versions wrote the initials as typed);
// never for a club without initials.
bool sameClub(const QString &code, const QString &initials);

// Why the initials cannot stand, naming what was typed ("\"A/B\" cannot be
// the team initials: ..."); empty when they can. Empty initials are none
// typed yet, and can.
QString refusal(const QString &initials);

} // namespace TeamInitials

#pragma once

#include <QString>

class Swimmer;

// The age and birth date every entry file gives a swimmer: the two age
// columns of the .sd3 and cfile01.cl2 (D0 64-65, F0 74-75), and the .Ent's
// age line and yymmdd birth date, whose reader places the year in 1930-2029.
// A swimmer one of them cannot hold is left out of every one, and named:
// a number is never written cut.
namespace EntryFileAges {

// The oldest age the two columns hold.
constexpr int MostAge = 99;

// Why the entry files leave the swimmer out ("Ann Lee is left out of the
// entry files: ..."); empty when they hold its age and birth date.
QString refusal(const Swimmer &swimmer);
inline bool holds(const Swimmer &swimmer) { return refusal(swimmer).isEmpty(); }

} // namespace EntryFileAges

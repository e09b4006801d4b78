#pragma once

#include "platform/db/CaseFold.h"

#include <QString>

// The one place of the rules by which a name read from a file or typed finds
// a stored swimmer, for every finder by name (kids::findKeybyName,
// kids::nameFits, KidNameIndex, kids::findSwimmer's passes): names compare
// without regard to letter case over every letter, folded as the database
// folds its last names (CaseFold), first names and nicknames the same way.
// A finder takes its comparisons from here and keeps none of its own.
namespace KidNameMatch {

// A name as names are compared.
inline QString folded(const QString &name)
{
    return name.toCaseFolded();
}

// A stored name is the given one: the given text trimmed, both folded (the
// stored value is not trimmed).
inline bool sameName(const QString &stored, const QString &given)
{
    // Plain ASCII folds to its small letters alone: compared in place, with
    // no folded copies, as an import compares names once a swimmer.
    if (CaseFold::plainAscii(stored) && CaseFold::plainAscii(given))
        return stored.compare(given.trimmed(), Qt::CaseInsensitive) == 0;
    return folded(stored) == folded(given.trimmed());
}

// The stored first name holds the given one (findSwimmer's first pass, last
// test: "Katherine" is found by "Kat").
inline bool holdsName(const QString &storedFirst, const QString &given)
{
    return folded(storedFirst).contains(folded(given.trimmed()));
}

// Whether a swimmer of that last name is one the first name means
// (findKeybyName, nameFits, KidNameIndex): the nickname holds it, or the
// first name is it (so the empty first name fits every swimmer). givenFirst
// is folded already.
inline bool firstNameFits(const QString &storedFirst, const QString &nickname, const QString &givenFirst)
{
    return folded(nickname).contains(givenFirst) || folded(storedFirst) == givenFirst;
}

} // namespace KidNameMatch

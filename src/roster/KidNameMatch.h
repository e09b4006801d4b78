#pragma once

#include <QString>

// The one rule by which a name read from a file or typed finds a stored
// swimmer, for every finder by name (kids::findKeybyName, kids::nameFits,
// KidNameIndex, kids::findSwimmer's comparisons): names compare without
// regard to letter case over every letter, folded as the database folds its
// last names (CaseFold), first names and nicknames the same way.
namespace KidNameMatch {

// A name as names are compared.
inline QString folded(const QString &name)
{
    return name.toCaseFolded();
}

// Whether a swimmer of that last name is one the first name means: the
// nickname holds it, or the first name is it (so the empty first name fits
// every swimmer). givenFirst is folded already.
inline bool firstNameFits(const QString &storedFirst, const QString &nickname, const QString &givenFirst)
{
    return folded(nickname).contains(givenFirst) || folded(storedFirst) == givenFirst;
}

} // namespace KidNameMatch

#pragma once

#include <QString>

struct sqlite3;

// Names compared without regard to letter case over every letter, not only
// A to Z: text columns are COLLATE NOCASE, which folds ASCII letters alone,
// so "MÜLLER, JOSÉ" from a results file would not find Müller, José.
namespace CaseFold {

// Registers the SQL function fold_case(text) (the text case-folded; Null
// stays Null) on a connection.
void registerFunction(sqlite3 *db);

// The SQL of the column's text case-folded: "fold_case(<column>)".
QString folded(const QString &column);

// A value of plain ASCII: the column's own NOCASE compares it (equals, like).
bool plainAscii(const QString &text);
// "<column> = ?" for that value, without regard to letter case: the column's
// own NOCASE (which its index serves) for a value of plain ASCII, which only
// ASCII text can equal; fold_case on both sides for any other value.
QString equals(const QString &column, const QString &value);
// The same for "<column> LIKE ? ESCAPE '\'" with that pattern.
QString like(const QString &column, const QString &pattern);

} // namespace CaseFold

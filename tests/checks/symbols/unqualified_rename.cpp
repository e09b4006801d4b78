// refused: rename
#include <cstdio>

// The unqualified C rename, returning zero only on success.
int snippetMoves(const char *from, const char *to) { return rename(from, to); }

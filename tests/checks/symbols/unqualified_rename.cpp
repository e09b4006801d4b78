// refused as: a file step of its own
#include <cstdio>

int snippetMoves(const char *from, const char *to) { return rename(from, to); }

// refused: fopen
// A file opened by the C library, its reference made weak.
#include <cstdio>

#pragma weak fopen

std::FILE *snippetOpensWeakly(const char *path)
{
    return std::fopen(path, "w");
}

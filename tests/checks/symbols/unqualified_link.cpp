// refused: link
#include <unistd.h>

// A plain POSIX hard link, returning 0 on success and -1 on failure.
int snippetLinks(const char *from, const char *to) { return link(from, to); }

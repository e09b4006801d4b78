// refused as: a file step of its own
#include <unistd.h>

int snippetLinks(const char *from, const char *to) { return link(from, to); }

// refused as: a file step of its own
#include <unistd.h>

int snippetSyncs(int fd) { return fsync(fd); }

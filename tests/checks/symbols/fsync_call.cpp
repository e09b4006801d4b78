// refused: fsync
#include <unistd.h>

int snippetSyncs(int fd) { return fsync(fd); }

// refused: syscall
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

long snippetRenamesByNumber(const char *from, const char *to)
{
    // Renames by raw call number, with both paths relative to the working directory.
    return syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0);
}

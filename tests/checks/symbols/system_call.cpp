// refused: system
// A command run by the shell, which may write anything.
#include <cstdlib>

int snippetCopiesByShell() { return std::system("cp Corvalin.mdb Corvalin.bak"); }

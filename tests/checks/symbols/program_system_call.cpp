// refused: system
// checked as: corvalin
// The program's own unit running a command through the shell.
#include <cstdlib>

int snippetRunsCommand()
{
    return std::system("true");
}

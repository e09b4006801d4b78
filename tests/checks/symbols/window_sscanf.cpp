// refused: (__isoc99_|__isoc23_)?sscanf
// checked as: corvalin_entries_windows
#include <cstdio>

int snippetReadsTheAge(const char *typed)
{
    int age = -1;
    std::sscanf(typed, "%d", &age);
    return age;
}

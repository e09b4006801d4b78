// refused as: a number read from text by a window of its own
// checked as: corvalin_entries_windows
#include <cstdio>

int snippetReadsTheAge(const char *typed)
{
    int age = -1;
    std::sscanf(typed, "%d", &age);
    return age;
}

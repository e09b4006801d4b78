#pragma once

#include <string>
#include <vector>

// One library's archive (or the program's own objects) against the
// allow-list: every symbol it references of the toolkit, the C++ library or
// C must be allowed to its scopes.
// Checked on the objects (nm -u), so a call is seen however the source spells
// it (an alias, a macro, a template, a header's inline function that calls
// out); the program's own symbols are not read.
class SymbolCheck
{
public:
    struct Options
    {
        std::string nm;
        std::vector<std::string> inputs; // an archive, or object files
        std::string library;
        std::string allowList;
        std::vector<std::string> scopes;
        bool list = false; // print what the library references instead
    };
    static int run(const Options &options);
};

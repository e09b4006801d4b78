#pragma once

#include <string>
#include <vector>

// The lines of a source file that hold a line directive ("#line 1 "x"", or
// the marker form "# 1 "x"", "%:" for "#" too): after one the compiler names
// another file and line for what follows, so the scan of the preprocessed
// text would judge it as that file. Read as the preprocessor reads a
// directive: first on its line after blanks and comments, a backslash-newline
// anywhere; comments, texts and raw texts hold none.
class LineDirectives
{
public:
    // The physical line numbers, from 1.
    static std::vector<long> in(const std::string &text);
};

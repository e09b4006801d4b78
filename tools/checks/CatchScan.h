#pragma once

#include <set>
#include <string>
#include <vector>

class SourceTree;

// The catches of one preprocessed unit (the compiler's -E output) that stand
// in a file of src/: read after the preprocessor, so a catch behind a
// backslash-newline, in a macro of any name, or in an included .inl file is
// the catch the compiler compiles, and one in a comment or a text is none.
// Its place is where the compiler puts it: a macro's catch is counted where
// the macro is used.
class CatchScan
{
public:
    CatchScan(SourceTree &tree, std::set<std::string> allowed) : m_tree(tree), m_allowed(std::move(allowed)) {}
    // "roster/Kids.cpp:12" for every catch outside the allowed files.
    std::vector<std::string> catchesIn(const std::string &unit);

private:
    void lineMarker(const std::string &line);
    size_t skipLiteral(const std::string &unit, size_t at, char quote);
    size_t skipRawText(const std::string &unit, size_t at);
    void identifier(const std::string &word);

    SourceTree &m_tree;
    std::set<std::string> m_allowed;
    std::string m_file;
    bool m_counted = false;
    long m_line = 1;
    std::vector<std::string> m_found;
};

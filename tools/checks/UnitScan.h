#pragma once

#include <set>
#include <string>
#include <vector>

class SourceTree;

// The catches and the tests' access names (*TestAccess, EngineProbe) of one
// preprocessed unit (the compiler's -E output) that stand in a file outside
// the system's folders (src/, another folder of the repository, anywhere):
// read after the preprocessor, so a word behind a backslash-newline, in a
// macro of any name, or in an included .inl file is the word the compiler
// compiles, and one in a comment or a text is none. Its place is where the
// compiler puts it: a macro's word is counted where the macro is used. A
// header naming an access name as its friend ("friend struct X") grants and
// does not use it.
class UnitScan
{
public:
    UnitScan(SourceTree &tree, std::set<std::string> allowed) : m_tree(tree), m_allowed(std::move(allowed)) {}
    void scan(const std::string &unit);
    // "src/roster/Kids.cpp:12" for every catch outside the allowed files
    // (named as "src/platform/CommandGuard.cpp").
    const std::vector<std::string> &catches() const { return m_found; }
    // "EngineProbe at src/roster/Kids.cpp:12" for every access name.
    const std::vector<std::string> &accessNames() const { return m_accessNames; }

private:
    void lineMarker(const std::string &line);
    size_t skipLiteral(const std::string &unit, size_t at, char quote);
    size_t skipRawText(const std::string &unit, size_t at);
    void identifier(const std::string &word);

    SourceTree &m_tree;
    std::set<std::string> m_allowed;
    std::string m_file;
    bool m_scanned = false; // a file outside the system's folders
    bool m_counted = false; // and no catch place
    long m_line = 1;
    std::vector<std::string> m_found;
    std::vector<std::string> m_accessNames;
    // The words just before, with nothing but blanks between them.
    std::string m_before[2];
};

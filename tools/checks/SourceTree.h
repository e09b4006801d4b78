#pragma once

#include <map>
#include <string>

// Names a file the compiler read by its path below the repository's src/
// ("roster/Kids.h"), or empty for a file outside it (the system's and Qt's
// headers, the build folder's generated files). A path is read as the file
// it reaches: "src/roster/../billing/Bills.h" is "billing/Bills.h".
class SourceTree
{
public:
    explicit SourceTree(const std::string &sourceDir);
    std::string belowSrc(const std::string &path);
    // The same below the repository itself ("tests/support/X.h",
    // "src/roster/Kids.h"), or empty for a file outside it.
    std::string belowRoot(const std::string &path);
    // A file of the system's folders (/usr/include, /usr/lib, where the C++
    // library, Qt and every Debian package keep their headers), or a name
    // the compiler gives no file ("<built-in>"). A file of the repository
    // never is, wherever the repository stands.
    bool isSystem(const std::string &path);
    // A file as a message names it: below the repository ("src/roster/Kids.h",
    // "packaging/Guard.h"), else its whole path.
    std::string shown(const std::string &path);

private:
    std::string m_root;
    std::map<std::string, std::string> m_known;
};

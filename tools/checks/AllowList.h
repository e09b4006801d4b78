#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct SymbolName;

// What of the toolkit, the C++ library and C a library may reference
// (cmake/ExternalSymbols.txt): sections "[scope]" of entries, one a line;
// "Owner" allows a class, namespace or free function whole, "Owner::member"
// one member in all its overloads, and a trailing "*" any name that starts
// so. A library reads the sections of its scopes ("every library", "model"
// or "windows", its own name).
class AllowList
{
public:
    bool read(const std::string &path, std::string &error);
    bool allows(const std::vector<std::string> &scopes, const SymbolName &symbol) const;

private:
    static std::vector<std::string> expanded(const std::string &line);
    static bool matches(const std::string &entry, const std::string &name);

    std::map<std::string, std::vector<std::string>> m_entries;
};

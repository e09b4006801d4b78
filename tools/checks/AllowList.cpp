/*
 * Reads the allow-list file into entries per scope and answers whether a symbol is allowed in any
 * of the given scopes. read strips '#' comments and blanks. It joins an "Owner::{" group over the
 * lines that follow until it ends in '}', and expands it into one entry per member. A line
 * "[name]" starts a scope, and an entry before any scope fails the read. allows tests each entry
 * against the symbol's owner and its member.
 */
#include "AllowList.h"

#include "SymbolName.h"

#include <fstream>

bool AllowList::read(const std::string &path, std::string &error)
{
    std::ifstream file(path);
    if (!file) {
        error = "could not read the allow-list " + path;
        return false;
    }
    std::string scope;
    std::string line;
    while (std::getline(file, line)) {
        const size_t comment = line.find('#');
        if (comment != std::string::npos)
            line.erase(comment);
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        // Trims blanks at both ends; an all-blank or comment-only line was skipped above.
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        // "Owner::{a, b," may go on over the lines that follow, up to its "}".
        std::string more;
        // At the end of the file an unclosed group stops joining, and expanded keeps it as one
        // entry as it stands.
        while (line.find("::{") != std::string::npos && line.back() != '}' && std::getline(file, more)) {
            line += " " + more.substr(0, more.find('#'));
            line.erase(line.find_last_not_of(" \t\r") + 1);
        }
        // A scope named again later adds its entries to the same list.
        if (line.front() == '[' && line.back() == ']')
            scope = line.substr(1, line.size() - 2);
        else if (scope.empty()) {
            error = path + ": an entry before the first [scope]: " + line;
            return false;
        } else {
            for (const std::string &entry : expanded(line))
                m_entries[scope].push_back(entry);
        }
    }
    return true;
}

// "Owner::{a, b}" is "Owner::a" and "Owner::b".
std::vector<std::string> AllowList::expanded(const std::string &line)
{
    const size_t open = line.find("::{");
    if (open == std::string::npos || line.back() != '}')
        return {line};
    // owner keeps its "::", so "Kids::{add, drop}" gives "Kids::add" and "Kids::drop".
    const std::string owner = line.substr(0, open + 2);
    std::vector<std::string> entries;
    std::string member;
    for (size_t i = open + 3; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ',' || c == '}') {
            // An empty member, as in "a,,b" or a comma before '}', gives no entry; blanks inside a
            // member are dropped.
            if (!member.empty())
                entries.push_back(owner + member);
            member.clear();
        } else if (c != ' ') {
            member += c;
        }
    }
    return entries;
}

bool AllowList::matches(const std::string &entry, const std::string &name)
{
    // An empty name matches no entry, not even "*".
    if (name.empty())
        return false;
    // Prefix match: "Q*" matches "QString" but not "Q" alone's shorter neighbours like ""; a lone
    // "*" matches any non-empty name.
    if (!entry.empty() && entry.back() == '*')
        return name.compare(0, entry.size() - 1, entry, 0, entry.size() - 1) == 0;
    return entry == name;
}

bool AllowList::allows(const std::vector<std::string> &scopes, const SymbolName &symbol) const
{
    for (const std::string &scope : scopes) {
        const auto entries = m_entries.find(scope);
        if (entries == m_entries.end())
            continue;
        for (const std::string &entry : entries->second) {
            // An entry allows the symbol if it matches either its owner or its member, in any of
            // the scopes.
            if (matches(entry, symbol.owner) || matches(entry, symbol.member))
                return true;
        }
    }
    return false;
}

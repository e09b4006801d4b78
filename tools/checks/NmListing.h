#pragma once

#include <set>
#include <string>

// The symbols of nm's listing (mangled, as nm prints them without -C): each
// line an address (none for a reference), a kind letter and a name.
class NmListing
{
public:
    explicit NmListing(const std::string &output);

    // What the objects reference and do not define: "U", and the weak
    // references ("w", "v") that a "#pragma weak" or a weak declaration
    // makes; a weak reference the link resolves calls the same function.
    const std::set<std::string> &references() const { return m_references; }
    // What they define for others to use (a global or weak definition).
    const std::set<std::string> &definitions() const { return m_definitions; }

private:
    std::set<std::string> m_references;
    std::set<std::string> m_definitions;
};

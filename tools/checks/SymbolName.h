#pragma once

#include <string>

// What an allow-list entry names of a symbol a library references: its
// owner (a class, a namespace, or a free function; std's by their second
// name: "std::basic_string") and its member ("QString::arg"). Template
// arguments, return types, inline namespaces and the "vtable for" kind of
// prefix are left out.
struct SymbolName
{
    // From nm's name: mangled C++ or a C function.
    static SymbolName of(const std::string &mangled);

    std::string shown;  // demangled, as the failure names it
    std::string owner;  // "QString", "std::basic_string", "strtold"
    std::string member; // "QString::arg", or empty
    bool external = false; // of the toolkit, the C++ library or C, not the program's own
};

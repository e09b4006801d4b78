/*
 * Turns a name as nm prints it into what an allow-list entry names: an owner and a member. A name
 * not starting with "_Z" is taken for a C symbol, owns itself minus any "@" suffix, and is always
 * external. A mangled name is demangled, stripped of its kind prefix and split into scopes, and
 * its first one or two scopes give the owner. Such a symbol is external only when its first scope
 * belongs to Qt or the C++ runtime.
 */
#include "SymbolName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <vector>

namespace {

std::string demangled(const std::string &mangled)
{
    int status = 0;
    // The demangled text is allocated with malloc and freed here; on any failure the mangled name
    // itself is shown.
    char *text = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    if (status != 0 || text == nullptr)
        return mangled;
    std::string result(text);
    std::free(text);
    return result;
}

// Removes "vtable for " and its kind; sets kind to the member name it stands
// for ("vtable"), so that an entry allows a class's vtable apart from its members.
std::string withoutKind(std::string name, std::string &kind)
{
    static const char *const kinds[] = {"vtable for ", "typeinfo name for ", "typeinfo for ", "VTT for ",
                                        "construction vtable for ", "guard variable for ",
                                        "non-virtual thunk to ", "virtual thunk to ", "covariant return thunk to ",
                                        "TLS init function for ", "TLS wrapper function for "};
    // The loop repeats until no prefix matches, and kind keeps the first word of the last prefix
    // removed: "typeinfo name for X" gives "typeinfo".
    bool again = true;
    while (again) {
        again = false;
        for (const char *each : kinds) {
            const std::string prefix(each);
            if (name.compare(0, prefix.size(), prefix) == 0) {
                name.erase(0, prefix.size());
                kind = prefix.substr(0, prefix.find(' '));
                again = true;
            }
        }
    }
    return name;
}

// The names before the parameters, split at "::" outside template
// arguments; a return type ("void QtPrivate::f<int>(...)") is dropped.
std::vector<std::string> scopesOf(const std::string &name)
{
    std::vector<std::string> parts;
    std::string part;
    int depth = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Once a part starts with "operator", every character joins it up to the parameters' '(',
        // so "operator<<" keeps its brackets; the call operator's "()" joins first, giving
        // "operator()".
        if (depth == 0 && part.compare(0, 8, "operator") == 0) {
            // An operator's name holds what would end a name: "operator<<", "operator()".
            if (c == '(' && part == "operator" && i + 1 < name.size() && name[i + 1] == ')') {
                part += "()";
                ++i;
                continue;
            }
            if (c == '(')
                break;
            part += c;
            continue;
        }
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == '(') {
            break;
        } else if (depth == 0 && c == ' ') {
            // A blank outside template arguments ends a return type, which is dropped with any
            // scopes before it: "void QtPrivate::f<int>(int)" gives QtPrivate, f.
            parts.clear();
            part.clear();
        } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            parts.push_back(part);
            part.clear();
            ++i;
        } else if (depth == 0) {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    std::vector<std::string> kept;
    for (const std::string &p : parts) {
        // Inline namespaces are dropped: "std::__cxx11::basic_string<char>::append" gives std,
        // basic_string, append.
        if (p != "__cxx11" && p != "__1" && p != "_V2" && !p.empty())
            kept.push_back(p);
    }
    return kept;
}

bool isToolkit(const std::string &first)
{
    // "QString" (a Q, then a capital) and "qHash" (a q, then a letter) count as the toolkit's.
    if (first.size() >= 2 && first[0] == 'Q' && std::isupper(static_cast<unsigned char>(first[1])))
        return true;
    if (first.size() >= 2 && first[0] == 'q' && std::isalpha(static_cast<unsigned char>(first[1])))
        return true;
    return first == "Qt" || first == "QtPrivate" || first == "QtMetaTypePrivate" || first == "QtMetaContainerPrivate"
           || first == "QtSharedPointer" || first == "QtGlobalStatic";
}

bool isRuntime(const std::string &first)
{
    // Global operators such as "operator new" count as the runtime's.
    return first == "std" || first == "__gnu_cxx" || first == "__cxxabiv1" || first.compare(0, 8, "operator") == 0;
}

} // namespace

SymbolName SymbolName::of(const std::string &mangled)
{
    SymbolName symbol;
    if (mangled.compare(0, 2, "_Z") != 0) {
        symbol.shown = mangled;
        symbol.owner = mangled.substr(0, mangled.find('@'));
        symbol.external = true;
        return symbol;
    }
    symbol.shown = demangled(mangled);
    std::string kind;
    std::vector<std::string> scopes = scopesOf(withoutKind(symbol.shown, kind));
    // The kind becomes a last scope: "vtable for QObject" gives QObject, vtable, and so the member
    // "QObject::vtable".
    if (!kind.empty() && !scopes.empty())
        scopes.push_back(kind);
    // Without scopes, the owner stays empty and the symbol is not external.
    if (scopes.empty())
        return symbol;
    const std::string &first = scopes[0];
    // Runtime namespaces are owned by their second scope: std, basic_string, append gives owner
    // "std::basic_string" and member "std::basic_string::append". A global operator owns itself.
    if (isRuntime(first) && first.compare(0, 8, "operator") != 0 && scopes.size() > 1) {
        symbol.owner = first + "::" + scopes[1];
        if (scopes.size() > 2)
            symbol.member = symbol.owner + "::" + scopes[2];
    } else {
        symbol.owner = first;
        if (scopes.size() > 1)
            symbol.member = first + "::" + scopes[1];
    }
    symbol.external = isToolkit(first) || isRuntime(first);
    return symbol;
}

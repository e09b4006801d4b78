/*
 * Lists the undefined symbols of a library's inputs with nm -u, reads them through NmListing and
 * names each with SymbolName. Each symbol of the toolkit, the C++ library or C is either printed
 * in list mode or tested against the allow-list for the given scopes. Refused names gather in a
 * set, so each is reported once and in sorted order, and any refusal makes the run return 1.
 */
#include "SymbolCheck.h"

#include "AllowList.h"
#include "Command.h"
#include "NmListing.h"
#include "SymbolName.h"

#include <cstdio>
#include <set>

int SymbolCheck::run(const Options &options)
{
    std::string output;
    std::vector<std::string> command = {options.nm, "-u"};
    command.insert(command.end(), options.inputs.begin(), options.inputs.end());
    // No inputs, or an nm that fails, is an error instead of an empty listing that would pass.
    if (options.inputs.empty() || Command(command).capture(output) != 0) {
        std::fprintf(stderr, "Could not list the symbols of %s\n", options.library.c_str());
        return 1;
    }
    AllowList allowList;
    std::string error;
    // In list mode the allow-list is never read, so it need not exist.
    if (!options.list && !allowList.read(options.allowList, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::set<std::string> refused;
    const NmListing listing(output);
    for (const std::string &mangled : listing.references()) {
        const SymbolName symbol = SymbolName::of(mangled);
        // The program's own symbols are neither listed nor judged.
        if (!symbol.external)
            continue;
        // One line per symbol: owner, member (possibly empty) and demangled name, separated by
        // tabs.
        if (options.list)
            std::printf("%s\t%s\t%s\n", symbol.owner.c_str(), symbol.member.c_str(), symbol.shown.c_str());
        else if (!allowList.allows(options.scopes, symbol))
            refused.insert(symbol.shown);
    }
    if (refused.empty())
        return 0;
    std::string shown;
    for (const std::string &name : refused)
        shown += "\n      " + name;
    std::fprintf(stderr,
                 "%s references what cmake/ExternalSymbols.txt does not allow it (a file is written through "
                 "ReplacingFile, a number read from text by its kind's reader, the engine and the dialogs "
                 "reached through their own libraries; see docs/architecture.md):%s\n",
                 options.library.c_str(), shown.c_str());
    return 1;
}

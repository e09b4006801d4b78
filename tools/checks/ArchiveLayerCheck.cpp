/*
 * Lists each archive's symbols with nm and records which layers define each symbol. It then
 * reports every reference a layer makes to a symbol that only layers it does not reach define. A
 * symbol no archive defines is passed over. Returns 0 with no fault. It returns 1 on a fault, or
 * when the layers file cannot be read or nm fails, printing to stderr.
 */
#include "ArchiveLayerCheck.h"

#include "Command.h"
#include "Layers.h"
#include "NmListing.h"
#include "SymbolName.h"

#include <cstdio>
#include <map>
#include <set>
#include <vector>

int ArchiveLayerCheck::run(const Options &options)
{
    Layers layers;
    std::string error;
    if (!layers.read(options.layersFile, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Kept in the order of options.archives, so faults print in that order.
    std::vector<std::pair<std::string, NmListing>> listings;
    std::map<std::string, std::set<std::string>> definers; // symbol -> layers
    for (const auto &[layer, archive] : options.archives) {
        std::string output;
        // A failing nm on any archive stops the whole check.
        if (Command({options.nm, archive}).capture(output) != 0) {
            std::fprintf(stderr, "Could not list the symbols of %s\n", archive.c_str());
            return 1;
        }
        // The reference is used only before the next emplace_back, which may move the listings.
        const NmListing &listing = listings.emplace_back(layer, NmListing(output)).second;
        for (const std::string &name : listing.definitions())
            definers[name].insert(layer);
    }
    std::vector<std::string> faults;
    for (const auto &[layer, listing] : listings) {
        for (const std::string &name : listing.references()) {
            const auto defined = definers.find(name);
            if (defined == definers.end())
                continue; // the toolkit's, C's, or a primitive library's: the symbol check's
            bool reached = false;
            // A symbol several layers define is allowed if any one of them is reached.
            for (const std::string &definer : defined->second)
                reached = reached || layers.reaches(layer, definer);
            // The fault names the first defining layer in name order, as the set sorts them.
            if (!reached)
                faults.push_back(layer + " references " + SymbolName::of(name).shown + ", of "
                                 + *defined->second.begin());
        }
    }
    if (faults.empty())
        return 0;
    std::fprintf(stderr,
                 "A library references the program's own code of a layer it does not depend on (a class declared "
                 "by hand is still the other layer's; a lower layer reaches a higher one through an interface of "
                 "its own that the shell hands in, see docs/architecture.md, \"Libraries and layers\"):\n");
    for (const std::string &fault : faults)
        std::fprintf(stderr, "  %s\n", fault.c_str());
    return 1;
}

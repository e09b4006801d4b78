// The build's checks on what the compiler and the linker's inputs hold:
//   corvalin_checks unit --source-dir S --layers F --layer L [--own F] [--catch-places a,b]
//                        --compiler C -- <compile command>
//   corvalin_checks symbols --nm NM --library L --allow F --scopes a,b [--list] (--archive A | -- OBJECTS...)
//   corvalin_checks layers --nm NM --layers F -- LAYER=ARCHIVE...
// See docs/architecture.md, "Checks".

#include "ArchiveLayerCheck.h"
#include "SymbolCheck.h"
#include "UnitCheck.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Empty items are dropped, so "a,,b," gives a and b, and an empty text gives none.
std::vector<std::string> commaList(const std::string &text)
{
    std::vector<std::string> items;
    std::istringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ',')) {
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

// "--name value" pairs up to "--" (or the end); flags without a value map to "1".
std::map<std::string, std::string> optionsOf(int argc, char **argv, int &next)
{
    std::map<std::string, std::string> options;
    // Options start after the subcommand in argv[1]. next is left at the first argument after
    // "--", or at argc if there is none, and the caller reads its positional arguments from there.
    for (next = 2; next < argc; ++next) {
        const std::string argument = argv[next];
        if (argument == "--") {
            ++next;
            break;
        }
        // --list is the only flag without a value. Every other name takes the next argument
        // whatever it is, even "--". A repeated name keeps its last value.
        if (argument == "--list") {
            options[argument] = "1";
            continue;
        }
        // A name with nothing after it is dropped.
        if (next + 1 < argc)
            options[argument] = argv[++next];
    }
    return options;
}

int unit(int argc, char **argv)
{
    int next = 0;
    std::map<std::string, std::string> given = optionsOf(argc, argv, next);
    UnitCheck::Options options;
    // A missing option reads as an empty string, because operator[] inserts an empty value.
    options.sourceDir = given["--source-dir"];
    options.layersFile = given["--layers"];
    options.layer = given["--layer"];
    options.ownFiles = given["--own"];
    for (const std::string &place : commaList(given["--catch-places"]))
        options.catchPlaces.insert(place);
    options.compiler = given["--compiler"];
    // Everything after "--" is the compile command and is passed on unchanged. With none, the run
    // returns 2 before any check.
    for (int i = next; i < argc; ++i)
        options.command.push_back(argv[i]);
    if (options.command.empty()) {
        std::fprintf(stderr, "corvalin_checks unit: no compile command after --\n");
        return 2;
    }
    return UnitCheck::run(options);
}

int symbols(int argc, char **argv)
{
    int next = 0;
    std::map<std::string, std::string> given = optionsOf(argc, argv, next);
    SymbolCheck::Options options;
    options.nm = given["--nm"];
    // The --archive input is placed before the objects given after "--", so both feed the same
    // list.
    if (given.count("--archive"))
        options.inputs.push_back(given["--archive"]);
    for (int i = next; i < argc; ++i)
        options.inputs.push_back(argv[i]);
    options.library = given["--library"];
    options.allowList = given["--allow"];
    options.scopes = commaList(given["--scopes"]);
    // True only when --list was given.
    options.list = given.count("--list") != 0;
    return SymbolCheck::run(options);
}

int archiveLayers(int argc, char **argv)
{
    int next = 0;
    std::map<std::string, std::string> given = optionsOf(argc, argv, next);
    ArchiveLayerCheck::Options options;
    options.nm = given["--nm"];
    options.layersFile = given["--layers"];
    // Each entry is split at its first '=', so "core=lib/a=b.a" gives layer core and archive
    // lib/a=b.a. The first entry without '=' returns 2, and no check runs.
    for (int i = next; i < argc; ++i) {
        const std::string entry = argv[i];
        const size_t equals = entry.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "corvalin_checks layers: %s is no LAYER=ARCHIVE\n", entry.c_str());
            return 2;
        }
        options.archives.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
    }
    return ArchiveLayerCheck::run(options);
}

} // namespace

int main(int argc, char **argv)
{
    // An unknown or missing subcommand prints the usage line and returns 2, the same status as the
    // argument errors above.
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "unit")
        return unit(argc, argv);
    if (what == "symbols")
        return symbols(argc, argv);
    if (what == "layers")
        return archiveLayers(argc, argv);
    std::fprintf(stderr, "usage: corvalin_checks unit|symbols|layers ... (see docs/architecture.md, \"Checks\")\n");
    return 2;
}

#pragma once

#include <string>
#include <utility>
#include <vector>

// The layers on the archives: what each layer's model or windows library
// references of the program's own that only a library of a layer it does not
// depend on defines. Read after the link's inputs are built, so a class of a
// higher layer declared by hand in a lower one, or reached through a pointer
// the lower one declared, is seen by the symbol its call needs.
class ArchiveLayerCheck
{
public:
    struct Options
    {
        std::string nm;
        std::string layersFile;
        std::vector<std::pair<std::string, std::string>> archives; // layer, archive
    };
    static int run(const Options &options);
};

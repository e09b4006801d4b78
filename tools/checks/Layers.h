#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// The program's layers as the build declares them (layers.txt, written by
// corvalin_layer_check): each layer's folder below src/ and the layers it
// may include, directly or through others.
class Layers
{
public:
    // Reads "<layer>=<folder>=<dep>,<dep>;" entries; false with a reason.
    bool read(const std::string &path, std::string &error);
    // The layer a path below src/ belongs to: the one with the longest folder.
    std::string layerOf(const std::string &pathBelowSrc) const;
    // Whether a file of layer from may include a header of layer to.
    bool reaches(const std::string &from, const std::string &to) const;
    bool knows(const std::string &layer) const { return m_folders.count(layer) != 0; }

private:
    std::map<std::string, std::string> m_folders;
    std::map<std::string, std::set<std::string>> m_reach;
};

/*
 * Loads the layer declarations into two maps: each layer's folder, and the set of layers it
 * reaches through its dependencies, followed transitively. read must succeed before layerOf or
 * reaches answer anything. layerOf picks the layer whose folder is the longest prefix of a path,
 * and reaches looks up the precomputed closure.
 */
#include "Layers.h"

#include <fstream>
#include <sstream>

namespace {

// Empty pieces are dropped, so "a,,b;" split on ',' gives just "a" and "b;".
std::vector<std::string> splitOn(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) {
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

} // namespace

bool Layers::read(const std::string &path, std::string &error)
{
    std::ifstream file(path);
    if (!file) {
        error = "could not read the layers " + path;
        return false;
    }
    std::stringstream whole;
    whole << file.rdbuf();
    std::map<std::string, std::vector<std::string>> direct;
    for (const std::string &entry : splitOn(whole.str(), ';')) {
        const size_t first = entry.find('=');
        const size_t second = entry.find('=', first + 1);
        // Entries with fewer than two '=' are skipped without an error, e.g. "core=core".
        if (first == std::string::npos || second == std::string::npos)
            continue;
        const std::string layer = entry.substr(0, first);
        // A later entry for the same layer replaces the earlier folder and dependencies.
        m_folders[layer] = entry.substr(first + 1, second - first - 1);
        direct[layer] = splitOn(entry.substr(second + 1), ',');
    }
    // A depth-first walk over the direct dependencies; a dependency that no entry declares is
    // still reached but leads no further.
    for (const auto &[layer, deps] : direct) {
        std::set<std::string> &reach = m_reach[layer];
        std::vector<std::string> queue(deps.begin(), deps.end());
        while (!queue.empty()) {
            const std::string next = queue.back();
            queue.pop_back();
            // A name already reached is not expanded again, so a cycle cannot loop forever.
            if (!reach.insert(next).second)
                continue;
            const auto further = direct.find(next);
            if (further != direct.end())
                queue.insert(queue.end(), further->second.begin(), further->second.end());
        }
        // A cycle puts the layer into its own reach: "a=x=b;b=y=a" gives a the reach {a, b}.
        if (reach.count(layer) != 0) {
            error = layer + " depends on itself through its dependencies";
            return false;
        }
    }
    return true;
}

std::string Layers::layerOf(const std::string &pathBelowSrc) const
{
    std::string best;
    size_t bestLength = 0;
    for (const auto &[layer, folder] : m_folders) {
        const std::string prefix = folder + "/";
        // Matching on the folder plus "/" keeps folder "ui" from claiming "uikit/X.h"; with nested
        // folders the longest prefix wins, and no match gives empty.
        if (pathBelowSrc.compare(0, prefix.size(), prefix) == 0 && prefix.size() > bestLength) {
            best = layer;
            bestLength = prefix.size();
        }
    }
    return best;
}

bool Layers::reaches(const std::string &from, const std::string &to) const
{
    // A layer reaches itself, though read never records it in m_reach.
    if (from == to)
        return true;
    const auto reach = m_reach.find(from);
    return reach != m_reach.end() && reach->second.count(to) != 0;
}

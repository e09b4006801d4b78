/*
 * Maps the paths a compiler reports to names relative to the repository root. The root is resolved
 * once and ends with a slash. Each path is resolved through links and "..", and its answer, empty
 * ones included, is cached in m_known by its spelling. belowSrc, isSystem and shown all build on
 * belowRoot.
 */
#include "SourceTree.h"

#include <filesystem>

namespace fs = std::filesystem;

SourceTree::SourceTree(const std::string &sourceDir)
{
    std::error_code error;
    m_root = fs::weakly_canonical(fs::path(sourceDir), error).string() + "/";
}

std::string SourceTree::belowSrc(const std::string &path)
{
    const std::string below = belowRoot(path);
    // Only a name that starts with src/ is kept without that prefix: "src/roster/Kids.h" gives
    // "roster/Kids.h", and anything else gives empty.
    return below.compare(0, 4, "src/") == 0 ? below.substr(4) : std::string();
}

std::string SourceTree::belowRoot(const std::string &path)
{
    const auto known = m_known.find(path);
    if (known != m_known.end())
        return known->second;
    std::error_code error;
    fs::path real = fs::weakly_canonical(fs::path(path), error);
    // When resolving fails, the path is only normalised lexically, so ".." is still folded.
    if (error)
        real = fs::path(path).lexically_normal();
    std::string name = real.string();
    std::string below;
    if (name.compare(0, m_root.size(), m_root) == 0)
        below = name.substr(m_root.size());
    // A file outside the root is cached with an empty answer too, so it is resolved only once.
    m_known.emplace(path, below);
    return below;
}

bool SourceTree::isSystem(const std::string &path)
{
    // An empty path or a pseudo-name such as "<built-in>" counts as the system's.
    if (path.empty() || path.front() == '<')
        return true;
    // The repository is checked first, so a checkout kept below /usr/include still counts as the
    // program's.
    if (!belowRoot(path).empty())
        return false;
    std::error_code error;
    const std::string real = fs::weakly_canonical(fs::path(path), error).string();
    for (const char *folder : {"/usr/include/", "/usr/lib/", "/usr/local/include/"}) {
        if (real.compare(0, std::char_traits<char>::length(folder), folder) == 0)
            return true;
    }
    return false;
}

std::string SourceTree::shown(const std::string &path)
{
    const std::string below = belowRoot(path);
    if (!below.empty())
        return below;
    std::error_code error;
    return fs::weakly_canonical(fs::path(path), error).string();
}

#pragma once

#include <string>
#include <vector>

// The files a compiler read for one unit, from the dependency file it wrote
// beside the object (-MD -MF): every header it opened, however the include
// was spelled, and every file a unity batch compiled.
class DependencyFile
{
public:
    // False with a reason when the file cannot be read.
    static bool read(const std::string &path, std::vector<std::string> &files, std::string &error);
};

#pragma once

#include <set>
#include <string>
#include <vector>

// The compile of one unit of the program's libraries, then what the compiler
// saw of it: the files its dependency file names (the layers, Qt's SQL
// module, the files of the tests beside the program) and its preprocessed
// text (the catches, the tests' access names). Run as the libraries'
// compiler launcher, so every unit is checked when it is compiled and only
// then. A unit that breaks a rule fails its compile and leaves no object.
class UnitCheck
{
public:
    struct Options
    {
        std::string sourceDir;
        std::string layersFile;
        std::string layer;
        std::string ownFiles;             // the library's own sources, one a line
        std::set<std::string> catchPlaces; // files below src/ that may catch
        std::string compiler;
        std::vector<std::string> command;  // the compile, launchers first
    };
    static int run(const Options &options);

private:
    static std::vector<std::string> includeFaults(const Options &options, const std::string &depfile);
    static std::vector<std::string> scanFaults(const Options &options);
};

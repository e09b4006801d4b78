/*
 * Acts as a compiler launcher: runs the compile first and checks only a unit that compiled.
 * includeFaults judges each file named in the dependency file the compile wrote: line directives,
 * Qt's SQL module, files beside the program, and includes across layers. scanFaults reruns the
 * command with -E and gives the preprocessed text to UnitScan, which finds access names and
 * catches. Any fault is printed under the source's name and the object is deleted, so the build
 * cannot use the unit and compiles it again next time.
 */
#include "UnitCheck.h"

#include "UnitScan.h"
#include "Command.h"
#include "DependencyFile.h"
#include "Layers.h"
#include "LineDirectives.h"
#include "SourceTree.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// The value after a flag of the compile ("-MF x", "-o x").
std::string valueOf(const std::vector<std::string> &command, const std::string &flag)
{
    // Only the separate form is found: "-MF x" gives "x", while "-MFx" gives empty.
    for (size_t i = 0; i + 1 < command.size(); ++i) {
        if (command[i] == flag)
            return command[i + 1];
    }
    return {};
}

// A missing file gives an empty set, and blank lines are left out.
std::set<std::string> linesOf(const std::string &path)
{
    std::set<std::string> lines;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty())
            lines.insert(line);
    }
    return lines;
}

// A file that cannot be opened reads as empty text.
std::string contentOf(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream whole;
    whole << file.rdbuf();
    return whole.str();
}

// A file of the tests, benchmarks, fuzz targets or tools: the program is
// built without them (a test's access to a member is the test's alone).
bool isBesideProgram(const std::string &belowRoot)
{
    // Only the first folder counts: "tests/support/X.h" is beside the program, while a bare
    // "tests" has no '/', so top equals the whole path and it is not.
    const std::string top = belowRoot.substr(0, belowRoot.find('/'));
    return top != belowRoot && (top == "tests" || top == "bench" || top == "fuzz" || top == "tools");
}

bool isQtSql(const std::string &path)
{
    // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path is the file name.
    const std::string name = path.substr(path.rfind('/') + 1);
    return path.find("/QtSql/") != std::string::npos || name.compare(0, 4, "qsql") == 0
           || name.compare(0, 4, "QSql") == 0 || name == "QtSql";
}

} // namespace

int UnitCheck::run(const Options &options)
{
    // A failed compile's status is passed back unchanged, and nothing is checked.
    const int compiled = Command(options.command).run();
    if (compiled != 0)
        return compiled;
    const std::string depfile = valueOf(options.command, "-MF");
    std::vector<std::string> faults;
    // Without a dependency file the includes go unchecked, but the scan still runs.
    if (depfile.empty())
        faults.push_back("the compile writes no dependency file (-MD -MF): its includes cannot be checked");
    else
        faults = includeFaults(options, depfile);
    const std::vector<std::string> scanned = scanFaults(options);
    faults.insert(faults.end(), scanned.begin(), scanned.end());
    if (faults.empty())
        return 0;
    // The source is taken to be the compile's last argument.
    std::string source = options.command.back();
    std::fprintf(stderr, "%s (layer %s) breaks the build's rules (see docs/architecture.md, \"Checks\"):\n",
                 source.c_str(), options.layer.c_str());
    for (const std::string &fault : faults)
        std::fprintf(stderr, "  %s\n", fault.c_str());
    const std::string object = valueOf(options.command, "-o");
    // Without the object, the build has to compile the unit again instead of using its output.
    if (!object.empty())
        unlink(object.c_str());
    return 1;
}

std::vector<std::string> UnitCheck::includeFaults(const Options &options, const std::string &depfile)
{
    std::vector<std::string> faults;
    std::vector<std::string> files;
    std::string error;
    Layers layers;
    // Both reads share one error string, and the first failure ends the check with that single
    // fault.
    if (!DependencyFile::read(depfile, files, error) || !layers.read(options.layersFile, error))
        return {error};
    if (!layers.knows(options.layer))
        return {"the layer " + options.layer + " is not in " + options.layersFile};
    const std::set<std::string> own = linesOf(options.ownFiles);
    SourceTree tree(options.sourceDir);
    std::set<std::string> named;
    for (const std::string &file : files) {
        // Line directives are searched in every file that is not the system's, generated files
        // outside the tree included.
        if (!tree.isSystem(file)) {
            for (const long line : LineDirectives::in(contentOf(file)))
                faults.push_back("sets the line at " + tree.shown(file) + ":" + std::to_string(line)
                                 + " (#line): the compiler would name another file for what follows, unseen by the "
                                 "scan of its words");
        }
        // A file of Qt's SQL module is reported even among system headers, and nothing more is
        // judged of it.
        if (isQtSql(file)) {
            faults.push_back("reads " + file + ", of Qt's SQL module, which the program does not link "
                             "(the database layer opens SQLite itself)");
            continue;
        }
        const std::string fromRoot = tree.belowRoot(file);
        if (isBesideProgram(fromRoot)) {
            faults.push_back("reads " + fromRoot + ", a file beside the program (tests, benchmarks, fuzz targets, "
                             "tools): the program builds on src/ alone");
            continue;
        }
        const std::string below = tree.belowSrc(file);
        // Files outside src/, the library's own sources and names already judged are skipped, so a
        // header reached by several spellings gives at most one layer fault.
        if (below.empty() || own.count(below) != 0 || !named.insert(below).second)
            continue;
        const std::string layer = layers.layerOf(below);
        // A file in no declared layer is not judged.
        if (!layer.empty() && !layers.reaches(options.layer, layer))
            faults.push_back("reads src/" + below + " (layer " + layer + "), a layer " + options.layer
                             + " does not depend on");
    }
    return faults;
}

std::vector<std::string> UnitCheck::scanFaults(const Options &options)
{
    std::vector<std::string> preprocess;
    // The preprocess starts at the compiler, so any launcher before it is dropped.
    const auto compiler = std::find(options.command.begin(), options.command.end(), options.compiler);
    if (compiler == options.command.end())
        return {"the compiler " + options.compiler + " is not in the compile's command"};
    for (auto it = compiler; it != options.command.end(); ++it) {
        const std::string &argument = *it;
        // Flags that take the next argument are dropped together with it, and -c and the
        // dependency flags are dropped too, so the preprocess writes to standard output and writes
        // no dependency file.
        if (argument == "-o" || argument == "-MF" || argument == "-MT" || argument == "-MQ") {
            ++it;
            if (it == options.command.end())
                break;
            continue;
        }
        if (argument == "-c" || argument == "-MD" || argument == "-MMD")
            continue;
        preprocess.push_back(argument);
    }
    // -E goes just before the last argument, the source.
    preprocess.insert(preprocess.end() - 1, "-E");
    std::string unit;
    if (Command(preprocess).capture(unit) != 0)
        return {"its preprocessed text could not be read for the scan of its words"};
    SourceTree tree(options.sourceDir);
    std::set<std::string> catchPlaces;
    // Catch places are given below src/ and are prefixed so they match the names that UnitScan is
    // given through the tree.
    for (const std::string &place : options.catchPlaces)
        catchPlaces.insert("src/" + place);
    UnitScan scan(tree, catchPlaces);
    scan.scan(unit);
    std::vector<std::string> faults;
    for (const std::string &name : scan.accessNames())
        faults.push_back("names " + name + ", the tests' access to a private member: the program reaches its "
                         "members through their friends");
    for (const std::string &place : scan.catches())
        faults.push_back("catches at " + place + ": let CommandGuard::run tell the error, ErrorResult::orElse "
                         "give a value in its place, OnFailure undo work on the way out");
    return faults;
}

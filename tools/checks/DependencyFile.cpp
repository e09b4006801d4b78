/*
 * Parses a Make-style dependency file into its prerequisite names and drops the targets. The whole
 * file is read into memory, then one pass builds each name character by character and hands it to
 * finish, which keeps it unless a target colon ended it.
 */
#include "DependencyFile.h"

#include <fstream>
#include <sstream>

bool DependencyFile::read(const std::string &path, std::vector<std::string> &files, std::string &error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "could not read the compiler's dependency file " + path;
        return false;
    }
    std::stringstream whole;
    whole << file.rdbuf();
    const std::string text = whole.str();
    // Make's syntax: "target: dep dep \<newline> dep"; "\ " is a blank
    // inside a name, "$$" a dollar. The names before a ':' are targets.
    std::string name;
    // Closes the name being built: "a.o: b.h" yields only "b.h", and the empty names that runs of
    // blanks leave are dropped.
    auto finish = [&](bool endsTarget) {
        if (!name.empty() && !endsTarget)
            files.push_back(name);
        name.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash before a line end continues the list, so the current name ends and the line
        // end is consumed with it.
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
            finish(false);
            ++i;
        } else if (c == '\\' && i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '#')) {
            name += text[++i];
        } else if (c == '$' && i + 1 < text.size() && text[i + 1] == '$') {
            name += '$';
            ++i;
        } else if (c == ':' && (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n'
                                || text[i + 1] == '\r' || text[i + 1] == '\t')) {
            // A colon ends a target only when a blank, a line end or the end of the text follows,
            // so in "a:b" the colon stays part of the name.
            finish(true);
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            finish(false);
        } else {
            name += c;
        }
    }
    // The last name may have no line end after it.
    finish(false);
    return true;
}

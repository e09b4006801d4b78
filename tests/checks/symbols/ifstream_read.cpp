// refused: std::basic_filebuf<char
#include <fstream>
#include <string>

// Returns only the first line, or empty when the file cannot open.
std::string snippetReads(const char *path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

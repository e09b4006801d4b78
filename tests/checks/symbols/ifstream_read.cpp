// refused as: a file opened around the size rule
#include <fstream>
#include <string>

std::string snippetReads(const char *path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

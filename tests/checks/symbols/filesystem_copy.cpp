// refused as: a file step of its own
#include <filesystem>

void snippetCopies(const std::filesystem::path &from, const std::filesystem::path &to) { std::filesystem::copy(from, to); }

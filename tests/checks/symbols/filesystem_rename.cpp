// refused as: a file step of its own
#include <filesystem>

void snippetMoves(const std::filesystem::path &from, const std::filesystem::path &to) { std::filesystem::rename(from, to); }

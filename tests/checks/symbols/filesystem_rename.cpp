// refused: std::filesystem::rename\(
#include <filesystem>

// Moves straight through the standard library's rename, with no helper in between.
void snippetMoves(const std::filesystem::path &from, const std::filesystem::path &to) { std::filesystem::rename(from, to); }

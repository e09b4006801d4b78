// refused: std::filesystem::copy\(
#include <filesystem>

// Copies straight through the standard library, with no helper in between.
void snippetCopies(const std::filesystem::path &from, const std::filesystem::path &to) { std::filesystem::copy(from, to); }

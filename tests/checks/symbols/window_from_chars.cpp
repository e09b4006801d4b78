// refused: std::from_chars\(
// checked as: corvalin_relays_windows
#include <charconv>
#include <string_view>

double snippetReadsTheTime(std::string_view typed)
{
    double seconds = 0;
    // The result is ignored: on text that is no number, seconds is left untouched and stays 0.
    std::from_chars(typed.data(), typed.data() + typed.size(), seconds);
    return seconds;
}

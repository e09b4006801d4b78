/*
 * Walks one preprocessed unit byte by byte and records each catch keyword and each access name
 * that stands in code. scan drives the walk. A '#' at a line start goes to lineMarker, which sets
 * m_line, m_file and the two flags. Literals and raw strings are skipped, so their words never
 * reach identifier. Every other word goes to identifier, which reads the shared file state and
 * keeps the last two words in m_before.
 */
#include "UnitScan.h"

#include "SourceTree.h"

#include <cctype>

namespace {

// The cast to unsigned char keeps bytes above 127 from reaching <cctype> as negative values.
bool startsName(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool inName(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

} // namespace

void UnitScan::scan(const std::string &unit)
{
    // lineStart stays true until the first non-blank of a line, so a '#' counts as a marker only
    // after blanks alone.
    bool lineStart = true;
    size_t i = 0;
    while (i < unit.size()) {
        const char c = unit[i];
        if (c == '\n') {
            ++m_line;
            lineStart = true;
            ++i;
            continue;
        }
        // Blanks neither end lineStart nor clear m_before, so "friend   struct X" still reads as
        // one run of words.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            // The marker's own newline is consumed without raising m_line, because lineMarker has
            // just set the number that the next line carries.
            const size_t end = unit.find('\n', i);
            lineMarker(unit.substr(i, end == std::string::npos ? std::string::npos : end - i));
            i = end == std::string::npos ? unit.size() : end + 1;
            continue;
        }
        lineStart = false;
        // Anything but a word or a blank parts the words before it from the next.
        if (!startsName(c))
            m_before[0] = m_before[1] = std::string();
        // A word directly before a quote is a string prefix. Only the raw forms are matched here.
        // Others such as u8 go to identifier, and their quote is then skipped as a plain literal.
        if (startsName(c)) {
            size_t end = i;
            while (end < unit.size() && inName(unit[end]))
                ++end;
            const std::string word = unit.substr(i, end - i);
            if (end < unit.size() && unit[end] == '"' && !word.empty() && word.back() == 'R'
                && (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
                i = skipRawText(unit, end);
            } else {
                identifier(word);
                i = end;
            }
        } else if (std::isdigit(static_cast<unsigned char>(c))
                   || (c == '.' && i + 1 < unit.size() && std::isdigit(static_cast<unsigned char>(unit[i + 1])))) {
            // A number, digit separators (1'000) and exponents (1e+5) included.
            ++i;
            // Example: 1'000e+5 is taken whole. The apostrophe and the digit after it move
            // together, so the ' never opens a character literal. e+ is stepped over as one pair.
            while (i < unit.size()) {
                const char d = unit[i];
                if ((d == 'e' || d == 'E' || d == 'p' || d == 'P') && i + 1 < unit.size()
                    && (unit[i + 1] == '+' || unit[i + 1] == '-'))
                    i += 2;
                else if (d == '\'' && i + 1 < unit.size() && inName(unit[i + 1]))
                    i += 2;
                else if (inName(d) || d == '.')
                    ++i;
                else
                    break;
            }
        } else if (c == '"' || c == '\'') {
            // skipLiteral steps over each escaped character. It stops at the closing quote or a
            // line end and returns the index after it.
            i = skipLiteral(unit, i, c);
        } else {
            ++i;
        }
    }
}

// "# 12 "file" flags" or "#line 12 "file"": the lines after it are that file's.
void UnitScan::lineMarker(const std::string &line)
{
    // Starts after the '#'. Example: '# 12 "src/a.cpp" 1' gives m_line 12 and path src/a.cpp.
    size_t at = 1;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
        ++at;
    if (line.compare(at, 4, "line") == 0)
        at += 4;
    size_t digits = at;
    while (digits < line.size() && (line[digits] == ' ' || line[digits] == '\t'))
        ++digits;
    size_t end = digits;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
        ++end;
    if (end == digits)
        return; // a #pragma the compiler passes on
    m_line = std::stol(line.substr(digits, end - digits));
    const size_t open = line.find('"', end);
    const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close == std::string::npos)
        return;
    const std::string path = line.substr(open + 1, close - open - 1);
    // For a system path both flags are off and m_file is empty. Otherwise m_file is the tree's
    // shown form, and catches count only if that form is not in the allowed set.
    m_scanned = !m_tree.isSystem(path);
    m_file = m_scanned ? m_tree.shown(path) : std::string();
    m_counted = m_scanned && m_allowed.count(m_file) == 0;
}

size_t UnitScan::skipLiteral(const std::string &unit, size_t at, char quote)
{
    size_t i = at + 1;
    while (i < unit.size() && unit[i] != quote && unit[i] != '\n')
        i += unit[i] == '\\' ? 2 : 1;
    return i + 1;
}

// R"delimiter( ... )delimiter": its body may hold anything, line ends too.
size_t UnitScan::skipRawText(const std::string &unit, size_t quote)
{
    const size_t open = unit.find('(', quote);
    if (open == std::string::npos)
        return unit.size();
    // The delimiter is the text between the quote and the first '('. For R"x(a)")x" the body
    // closes only at )x".
    const std::string closing = ")" + unit.substr(quote + 1, open - quote - 1) + "\"";
    const size_t end = unit.find(closing, open);
    const size_t stop = end == std::string::npos ? unit.size() : end + closing.size();
    // The newlines inside are counted here, because scan never sees them.
    for (size_t i = open; i < stop; ++i) {
        if (unit[i] == '\n')
            ++m_line;
    }
    return stop;
}

void UnitScan::identifier(const std::string &word)
{
    // An access name is EngineProbe or any word ending in TestAccess. It is reported in every
    // scanned file unless the two words before it are friend, then struct or class.
    if (m_counted && word == "catch")
        m_found.push_back(m_file + ":" + std::to_string(m_line));
    const std::string suffix = "TestAccess";
    const bool accessName = word == "EngineProbe"
                            || (word.size() >= suffix.size()
                                && word.compare(word.size() - suffix.size(), suffix.size(), suffix) == 0);
    const bool granted = m_before[0] == "friend" && (m_before[1] == "struct" || m_before[1] == "class");
    if (accessName && !granted && m_scanned)
        m_accessNames.push_back(word + " at " + m_file + ":" + std::to_string(m_line));
    // Punctuation clears this window in scan, so "friend struct A, B" grants only A.
    m_before[0] = m_before[1];
    m_before[1] = word;
}

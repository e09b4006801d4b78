/*
 * Finds the physical lines that hold line directives. SplicedText first takes out every
 * backslash-newline and keeps, for each remaining character, the physical line it came from.
 * DirectiveReader then walks the spliced text token by token, stepping over comments, quoted texts
 * and raw strings so that a '#' inside them is never seen. in records the physical line of each
 * '#' or "%:" that comes first on its logical line and is followed by a number or the word line.
 * The reader holds a reference to the spliced text, which must outlive it.
 */
#include "LineDirectives.h"

#include <cctype>

namespace {

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The text with its backslash-newlines taken out, and the physical line of
// each character left.
struct SplicedText
{
    std::string text;
    std::vector<long> lineOf;

    explicit SplicedText(const std::string &source)
    {
        long line = 1;
        for (size_t i = 0; i < source.size(); ++i) {
            if (source[i] == '\\') {
                size_t next = i + 1;
                if (next < source.size() && source[next] == '\r')
                    ++next;
                if (next < source.size() && source[next] == '\n') {
                    ++line;
                    i = next;
                    continue;
                }
            }
            text.push_back(source[i]);
            lineOf.push_back(line);
            if (source[i] == '\n')
                ++line;
        }
    }
};

class DirectiveReader
{
public:
    explicit DirectiveReader(const std::string &text) : m_text(text) {}

    // Past blanks (not line ends) and comments; a comment over several lines
    // counts as one blank, as the preprocessor reads it.
    size_t skipBlanks(size_t at) const
    {
        // An unterminated block comment runs to the end of the text.
        while (at < m_text.size()) {
            const char c = m_text[at];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++at;
            } else if (m_text.compare(at, 2, "/*") == 0) {
                const size_t end = m_text.find("*/", at + 2);
                at = end == std::string::npos ? m_text.size() : end + 2;
            } else if (m_text.compare(at, 2, "//") == 0) {
                // A line comment stops at its newline, not past it, so the caller still sees the
                // line end and resets lineStart.
                const size_t end = m_text.find('\n', at);
                at = end == std::string::npos ? m_text.size() : end;
            } else {
                break;
            }
        }
        return at;
    }

    // A backslash skips the next character, so an escaped quote does not end the text; a newline
    // also ends it, as an unterminated literal.
    size_t skipQuoted(size_t at) const
    {
        const char quote = m_text[at];
        ++at;
        while (at < m_text.size() && m_text[at] != quote && m_text[at] != '\n')
            at += m_text[at] == '\\' ? 2 : 1;
        return at + 1;
    }

    // R"delimiter( ... )delimiter", at its quote.
    size_t skipRaw(size_t quote) const
    {
        // The delimiter is the text between the quote and '(', and only ')' plus the delimiter
        // plus '"' ends the string: R"x(a)"b)x" ends after ")x\"", not at the first ")\"".
        const size_t open = m_text.find('(', quote);
        if (open == std::string::npos)
            return m_text.size();
        const std::string closing = ")" + m_text.substr(quote + 1, open - quote - 1) + "\"";
        const size_t end = m_text.find(closing, open);
        return end == std::string::npos ? m_text.size() : end + closing.size();
    }

    // A name, a number (digit separators included) or a text starting at at.
    size_t skipToken(size_t at) const
    {
        const char c = m_text[at];
        if (c == '"' || c == '\'')
            return skipQuoted(at);
        // A number runs over name characters, dots and any quote followed by a name character, so
        // in 1'000 the quote does not open a character literal.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++at;
            while (at < m_text.size()
                   && (isNameChar(m_text[at]) || m_text[at] == '.'
                       || (m_text[at] == '\'' && at + 1 < m_text.size() && isNameChar(m_text[at + 1]))))
                ++at;
            return at;
        }
        if (isNameChar(c)) {
            size_t end = at;
            while (end < m_text.size() && isNameChar(m_text[end]))
                ++end;
            const std::string word = m_text.substr(at, end - at);
            // A prefix such as R or u8R directly before a quote opens a raw string, which can hold
            // a '#' at the start of a line.
            if (end < m_text.size() && m_text[end] == '"'
                && (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR"))
                return skipRaw(end);
            return end;
        }
        // Any other character is a token of its own.
        return at + 1;
    }

    // At a directive's "#": whether it sets the line.
    bool setsLine(size_t at) const
    {
        // Blanks and comments may stand between the '#' and the directive's name.
        at = skipBlanks(at);
        if (at >= m_text.size())
            return false;
        // A digit after the '#' is the marker form "# 1".
        if (std::isdigit(static_cast<unsigned char>(m_text[at])))
            return true;
        return m_text.compare(at, 4, "line") == 0 && (at + 4 >= m_text.size() || !isNameChar(m_text[at + 4]));
    }

private:
    const std::string &m_text;
};

} // namespace

std::vector<long> LineDirectives::in(const std::string &source)
{
    const SplicedText spliced(source);
    const std::string &text = spliced.text;
    const DirectiveReader reader(text);
    std::vector<long> found;
    // True while only blanks and comments have come since the last line end.
    bool lineStart = true;
    size_t at = 0;
    while (at < text.size()) {
        const size_t next = reader.skipBlanks(at);
        if (next != at) {
            at = next;
            continue;
        }
        if (text[at] == '\n') {
            lineStart = true;
            ++at;
            continue;
        }
        // "%:" is the alternative spelling of '#'; setsLine is given the position after either
        // spelling.
        const bool hash = text[at] == '#' || text.compare(at, 2, "%:") == 0;
        // The recorded line is the physical line of the '#' itself, which can differ from the
        // logical line when backslash-newlines come before it.
        if (hash && lineStart && reader.setsLine(at + (text[at] == '#' ? 1 : 2)))
            found.push_back(spliced.lineOf[at]);
        lineStart = false;
        // After a directive's '#' the rest of its line is read as ordinary tokens with lineStart
        // false, so a second '#' on that line is never taken as a directive.
        at = hash ? at + 1 : reader.skipToken(at);
    }
    return found;
}

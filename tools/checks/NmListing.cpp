/*
 * Sorts the names of an nm listing into references and definitions. Each line splits into at most
 * three whitespace fields, and the kind letter decides the set.
 */
#include "NmListing.h"

#include <sstream>

NmListing::NmListing(const std::string &output)
{
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        // An archive member's name ("Kids.o:") and blank lines have no kind.
        std::istringstream fields(line);
        std::string first, second, third;
        fields >> first >> second >> third;
        // Two fields mean no address, as nm prints for an undefined symbol; a lone member name
        // leaves name empty.
        const bool referenced = third.empty();
        const std::string &kind = referenced ? first : second;
        const std::string &name = referenced ? second : third;
        if (kind.size() != 1 || name.empty())
            continue;
        const char letter = kind[0];
        // Lowercase kinds other than 'u' count as neither, and 'w' or 'v' count only without an
        // address.
        if (letter == 'U' || (referenced && (letter == 'w' || letter == 'v')))
            m_references.insert(name);
        else if ((letter >= 'A' && letter <= 'Z') || letter == 'u')
            m_definitions.insert(name);
    }
}

#pragma once

#include <QString>

// Turns names typed all in capitals into mixed case. A text that already has
// a small letter comes back as it was.
class MixedCase
{
public:
    // "SMITH" gives "Smith", "JOHN PAUL" gives "John paul"; one character
    // stays as it is.
    static QString LeadCap(const QString &text);
    // Last names: "MCDONALD" McDonald, "MACDONALD" MacDonald, "SMITH-JONES"
    // Smith-Jones, "O'BRIEN" O'Brien, "VAN DYKE" Van Dyke (the first "-",
    // "'" and blank each start a capital, never on the last letter).
    static QString LastName(const QString &text);

private:
    // Capitalises the character at a 1-based position before the last one.
    static void capital(QString &text, qsizetype position);
};

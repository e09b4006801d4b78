#pragma once

#include <QHashFunctions>
#include <QString>

// A printer font as the program names it: a Windows font name, a size in
// points and the two style flags. PrintFonts turns it into a Qt font.
struct PrintFont
{
    QString name = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const PrintFont &, const PrintFont &) = default;
};

inline size_t qHash(const PrintFont &font, size_t seed = 0)
{
    return qHashMulti(seed, font.name, font.size, font.bold, font.italic);
}

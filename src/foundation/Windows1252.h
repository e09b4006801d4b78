#pragma once

#include <QByteArray>
#include <QString>

// Our own text files and every exchange file are single-byte Windows-1252 on
// disk; texts are decoded and encoded at that boundary only.
class Windows1252
{
public:
    // Every byte gives one character (the five bytes the code page leaves
    // open come back as the control characters of the same number).
    static QString decode(const QByteArray &bytes);
    // One byte per character; a character the code page lacks becomes "?".
    static QByteArray encode(const QString &text);
};

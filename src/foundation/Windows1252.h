#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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
    // The characters of the text the code page lacks, each once, in order
    // ("Łódź 山田" gives Ł, ź, 山, 田).
    static QStringList lacking(const QString &text);
    // Why a box's text cannot go into a file of this code page, naming the
    // characters it lacks (what: "The team name"; file: "the settings
    // file"); empty when the file can hold it.
    static QString refusal(const QString &what, const QString &text, const QString &file);
};

#pragma once

#include <QString>
#include <QStringView>

// Text sizes count UTF-16 units, as the database's text columns do: a
// character outside the Basic Multilingual Plane (an emoji) takes two. Text is
// cut only between whole characters, and text holding half a character is
// never stored.
class WholeCharacters
{
public:
    // At most size units of text from its start, never half a character.
    static QString left(const QString &text, qsizetype size);
    // False when the text holds a lone half of a surrogate pair, which no
    // file or database can store unchanged.
    static bool valid(QStringView text);
};

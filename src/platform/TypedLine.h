#pragma once

#include <QString>

// What a box that takes a name or an address line stores: one line, no
// control character. A line break or tab pasted into a name would split the
// records of the files that carry it, so the box refuses it in words and
// never changes what was typed.
class TypedLine
{
public:
    // Empty when the text holds no control character; else the refusal,
    // naming the text with each control character shown in words
    // (what: "The last name").
    static QString refusal(const QString &what, const QString &typed);
    // The words of a control character ("tab", "line break"); empty for
    // any other character.
    static QString controlName(QChar c);
    // The text with each control character in its words between brackets
    // ("Mary[tab]Ann"), as the refusal shows it.
    static QString shown(const QString &text);
};

#pragma once

#include <QString>

// The words a message names a field by ("last name" for Lname), as the
// windows label it. The table builder takes one with every field it makes,
// so a field is not declared without its words, and its words go with it
// when it goes. A field no window or reader fills says why it has none.
// Both are literals, checked as the program is built.
class FieldCaption
{
public:
    consteval FieldCaption(const char *words)
        : m_words(words)
    {
        if (!words || !*words || *words == ' ')
            throw "a caption is words, not empty and not starting with a blank";
    }
    // A field the program alone fills, or nothing writes: named by its name.
    static consteval FieldCaption none(const char *why)
    {
        if (!why || !*why)
            throw "a field without a caption says why";
        return FieldCaption(NoWords{});
    }

    QString words() const { return QString::fromLatin1(m_words); }

private:
    struct NoWords
    {
    };
    consteval explicit FieldCaption(NoWords)
        : m_words("")
    {
    }

    const char *m_words;
};

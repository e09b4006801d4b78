#pragma once

#include <QString>

// Why a field takes any value of its type: a code the program only passes
// on, a number nothing reads. Every field of a table says what it holds (a
// kind, a range) or this; a literal, checked as the program is built.
class TakesAny
{
public:
    consteval TakesAny(const char *why)
        : m_why(why)
    {
        if (!why || !*why)
            throw "a field that takes any value says why";
    }

    QString why() const { return QString::fromLatin1(m_why); }

private:
    const char *m_why;
};

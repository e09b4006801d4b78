#pragma once

#include <QString>

// Hands out the comma-separated parts of a text one at a time: no quoting, no
// trimming ("a,,b" gives "a", "", "b"); after the last part, empty text.
class Tokenizer
{
public:
    void setString(const QString &text);
    QString nextToken();

private:
    QString m_rest;
    static constexpr QChar m_delimiter{u','};
};

#include "foundation/Tokenizer.h"

void Tokenizer::setString(const QString &text) { m_rest = text; }

QString Tokenizer::nextToken()
{
    const qsizetype at = m_rest.indexOf(m_delimiter);
    QString token;
    if (at < 0) {
        token.swap(m_rest);
    } else {
        token = m_rest.left(at);
        m_rest.remove(0, at + 1);
    }
    return token;
}

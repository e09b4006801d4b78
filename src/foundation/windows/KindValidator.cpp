#include "foundation/windows/KindValidator.h"

KindValidator::KindValidator(QObject *parent, std::function<bool(const QString &)> takes, const QString &partial)
    : QValidator(parent), m_takes(std::move(takes)),
      m_partial(QRegularExpression::anchoredPattern(partial), QRegularExpression::CaseInsensitiveOption)
{
}

QValidator::State KindValidator::validate(QString &input, int &) const
{
    if (m_takes(input))
        return Acceptable;
    return m_partial.match(input).hasMatch() ? Intermediate : Invalid;
}

#include "foundation/windows/KindValidator.h"

KindValidator::KindValidator(QObject *parent, std::function<bool(const QString &)> takes)
    : QValidator(parent), m_takes(std::move(takes))
{
}

QValidator::State KindValidator::validate(QString &input, int &) const
{
    // Never Invalid: the box would drop the key, and the reader would see a
    // text nobody typed.
    return m_takes(input) ? Acceptable : Intermediate;
}

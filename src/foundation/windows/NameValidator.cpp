/*
 * Holds a line edit to a name: a text is acceptable when refusal returns empty, which refuses
 * blank text where a name is required and otherwise whatever TypedLine::refusal refuses under the
 * capitalised label.
 */
#include "foundation/windows/NameValidator.h"

#include "platform/TypedLine.h"

#include <QLineEdit>

NameValidator::NameValidator(QLineEdit *box, QString what, bool required)
    : KindValidator(box, [this](const QString &text) { return refusal(text).isEmpty(); }), m_what(std::move(what)),
      m_required(required)
{
    box->setValidator(this);
}

QString NameValidator::refusal(const QString &typed) const
{
    if (m_required && read(typed).isEmpty())
        return QStringLiteral("\"%1\" is no %2: the %2 cannot be blank.").arg(typed, m_what);
    // The label is capitalised for the message: "first name" becomes "First name".
    return TypedLine::refusal(m_what.left(1).toUpper() + m_what.mid(1), typed);
}

const NameValidator *NameValidator::of(const QLineEdit &box)
{
    return dynamic_cast<const NameValidator *>(box.validator());
}

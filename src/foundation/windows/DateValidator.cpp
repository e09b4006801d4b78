/*
 * Binds a line edit to one DateKind: the box accepts blank or any text the kind reads, and the
 * static helpers find that kind again through the box's validator.
 */
#include "foundation/windows/DateValidator.h"

#include "foundation/DateKind.h"

#include <QLineEdit>

DateValidator::DateValidator(QLineEdit *box, const DateKind &kind)
    : KindValidator(box, [&kind](const QString &text) { return text.trimmed().isEmpty() || kind.read(text).has_value(); }),
      m_kind(kind)
{
    box->setValidator(this);
}

const DateKind *DateValidator::kindOf(const QLineEdit &box)
{
    const auto *validator = dynamic_cast<const DateValidator *>(box.validator());
    return validator ? &validator->kind() : nullptr;
}

std::optional<QDate> DateValidator::read(const QLineEdit &box)
{
    const DateKind *kind = kindOf(box);
    return kind ? kind->read(box.text()) : std::nullopt;
}

QString DateValidator::refusal(const QLineEdit &box)
{
    const DateKind *kind = kindOf(box);
    // Without a date kind, the refusal still names the text typed, trimmed.
    return kind ? kind->refusal(box.text()) : QStringLiteral("\"%1\" is not a date.").arg(box.text().trimmed());
}

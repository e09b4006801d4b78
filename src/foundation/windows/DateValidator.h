#pragma once

#include "foundation/windows/KindValidator.h"

#include <QDate>

#include <optional>

class DateKind;
class QLineEdit;

// A box of one kind of date, declared where the box is made: the window
// reads the box through the kind declared here, so a box and its reader
// cannot hold two ranges. Blank is left to the window (a date joined may be
// none, a birthday may not).
class DateValidator : public KindValidator
{
public:
    DateValidator(QLineEdit *box, const DateKind &kind);

    const DateKind &kind() const { return m_kind; }

    // The kind the box was made with; null for a box of no date kind.
    static const DateKind *kindOf(const QLineEdit &box);
    // The day typed, as the box's kind reads it; nothing for a text that is
    // no day of the kind (or a box of no date kind).
    static std::optional<QDate> read(const QLineEdit &box);
    // Why the box's kind refuses its text, naming it; empty when it does not.
    static QString refusal(const QLineEdit &box);

private:
    const DateKind &m_kind;
};

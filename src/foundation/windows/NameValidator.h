#pragma once

#include "foundation/windows/KindValidator.h"

class QLineEdit;

// A box of a name, declared where the box is made: the name stored is the
// text read without the blanks typed around it, one line, and where a name
// is required never blanks only.
class NameValidator : public KindValidator
{
public:
    // what: the name as a message calls it ("first name").
    NameValidator(QLineEdit *box, QString what, bool required);

    // The name as stored: the text without the blanks around it.
    static QString read(const QString &typed) { return typed.trimmed(); }
    // Why the text is no name, naming it; empty when it is one.
    QString refusal(const QString &typed) const;

    bool required() const { return m_required; }

    // The validator the box was made with; null for a box of no name.
    static const NameValidator *of(const QLineEdit &box);

private:
    QString m_what;
    bool m_required;
};

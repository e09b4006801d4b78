#pragma once

#include <QRegularExpression>
#include <QValidator>

#include <functional>

// A box held to one kind of value: the text its kind's reader takes is
// acceptable, a text on the way to one (a shape the kind allows, such as
// "1:0" for a time) may stand while typed, and a key that can lead to none is
// not taken. The command that reads the box still refuses, with the kind's
// message, a text that stood but is no value.
class KindValidator : public QValidator
{
public:
    State validate(QString &input, int &pos) const override;

protected:
    // takes: whether the kind's reader takes the text; partial: the shapes
    // of texts on the way to a value (matched whole, any letter case).
    KindValidator(QObject *parent, std::function<bool(const QString &)> takes, const QString &partial);

private:
    std::function<bool(const QString &)> m_takes;
    QRegularExpression m_partial;
};

#pragma once

#include <QValidator>

#include <functional>

// A box held to one kind of value. It only tells whether the text is a value
// of its kind yet (acceptable) or not (intermediate): it never refuses a key
// nor changes the text, so the box always shows what was typed, and the
// command that reads it refuses a text that is no value with the kind's
// message naming that text. Made with its line edit as parent, it also lets
// the box answer Return and its leaving on a text that is no value, as on
// any other (returnPressed, editingFinished): the box would stay silent on
// exactly the text its hook must refuse in words.
class KindValidator : public QValidator
{
public:
    State validate(QString &input, int &pos) const override;

protected:
    // takes: whether the kind's reader takes the text.
    KindValidator(QObject *parent, std::function<bool(const QString &)> takes);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool(const QString &)> m_takes;
};

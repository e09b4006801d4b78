#pragma once

#include <QGroupBox>
#include <QStringList>

class QRadioButton;

// A captioned frame of option buttons, the first one chosen; each button has
// its object name so that code and tests find it.
class OptionFrame : public QGroupBox
{
    Q_OBJECT

public:
    OptionFrame(const QString &title, const QStringList &names, const QStringList &captions, QWidget *parent = nullptr);

    // The frame "Course": Yds, Lcm, Scm, named prefix0 to prefix2.
    static OptionFrame *courses(const QString &prefix, QWidget *parent);

    // Position from 0 of the chosen option.
    int chosen() const;
    QRadioButton *option(int position) const { return m_options.value(position); }

signals:
    void optionClicked(int position);

private:
    QList<QRadioButton *> m_options;
};

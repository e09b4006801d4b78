#include "support/windows/AccessKeyCheck.h"

#include <QAbstractButton>
#include <QMap>

#include <algorithm>
#include <QPushButton>
#include <QTest>

namespace {

// The letter after a single "&", in lower case; a null character when none.
QChar accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// Return and Escape already reach a dialog's default and cancelling buttons;
// a caption of fewer than two letters (">>", a sex shown as "F") is a sign or
// a value, not a word to take a key from.
bool needsNoKey(const QAbstractButton &button)
{
    const auto *push = qobject_cast<const QPushButton *>(&button);
    if (push && push->isDefault())
        return true;
    const QString bare = QString(button.text()).remove('&');
    if (bare == "OK" || bare == "Cancel" || bare == "Close")
        return true;
    return std::count_if(bare.begin(), bare.end(), [](QChar c) { return c.isLetter(); }) < 2;
}

} // namespace

QStringList accessKeyFaults(QWidget &form)
{
    form.show();
    QTest::qWait(20);
    QMap<QChar, QStringList> owners;
    QList<const QAbstractButton *> buttons;
    for (const QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(&form) || button->text().isEmpty())
            continue;
        const QChar key = accessKey(button->text());
        if (!key.isNull())
            owners[key] << button->text();
        if (qobject_cast<const QPushButton *>(button))
            buttons << button;
    }
    QStringList faults;
    for (const QAbstractButton *button : buttons) {
        const QChar key = accessKey(button->text());
        if (key.isNull() && !needsNoKey(*button))
            faults << button->text() + ": no access key";
        else if (!key.isNull() && owners[key].size() > 1) {
            QStringList others = owners[key];
            others.removeOne(button->text());
            faults << button->text() + ": shares " + QString(key) + " with " + others.join(", ");
        }
    }
    form.close();
    return faults;
}

QStringList accessKeyFaults(const std::vector<GrowingWindow> &windows)
{
    QStringList faults;
    for (const GrowingWindow &window : windows) {
        const std::unique_ptr<QWidget> form = window.open();
        for (const QString &fault : accessKeyFaults(*form))
            faults << form->objectName() + ": " + fault;
    }
    return faults;
}

#include "support/windows/AccessKeyCheck.h"

#include <QMap>
#include <QSet>
#include <QPushButton>
#include <QTabWidget>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <functional>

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

// Whether Return reaches a button: its form's default.
using DefaultTest = std::function<bool(const QPushButton &)>;

// Return and Escape already reach a dialog's default and cancelling buttons;
// a caption of fewer than two letters (">>", a sex shown as "F") is a sign or
// a value, not a word to take a key from.
bool needsNoKey(const QPushButton &button, const DefaultTest &isDefault)
{
    if (isDefault(button))
        return true;
    const QString bare = QString(button.text()).remove('&');
    if (bare == "OK" || bare == "Cancel" || bare == "Close")
        return true;
    return std::count_if(bare.begin(), bare.end(), [](QChar c) { return c.isLetter(); }) < 2;
}

QStringList faultsAsShown(const QWidget &form, const DefaultTest &isDefault)
{
    QMap<QChar, QStringList> owners;
    QList<const QPushButton *> buttons;
    for (const QPushButton *button : form.findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(&form) || button->text().isEmpty())
            continue;
        const QChar key = accessKey(button->text());
        if (!key.isNull())
            owners[key] << button->text();
        buttons << button;
    }
    QStringList faults;
    for (const QPushButton *button : buttons) {
        const QChar key = accessKey(button->text());
        if (key.isNull() && !needsNoKey(*button, isDefault))
            faults << button->text() + ": no access key";
        else if (!key.isNull() && owners[key].size() > 1) {
            QStringList others = owners[key];
            others.removeOne(button->text());
            faults << button->text() + ": shares " + QString(key) + " with " + others.join(", ");
        }
    }
    return faults;
}

} // namespace

namespace {

// The faults of each page of the form's tabs in turn.
QStringList faultsShown(QWidget &form, const DefaultTest &isDefault)
{
    QStringList faults = faultsAsShown(form, isDefault);
    for (QTabWidget *tabs : form.findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(&form))
            continue;
        const int current = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            faults << faultsAsShown(form, isDefault);
        }
        tabs->setCurrentIndex(current);
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

QStringList accessKeyFaultsShown(QWidget &form)
{
    return faultsShown(form, [](const QPushButton &button) { return button.isDefault(); });
}

QStringList accessKeyFaults(QWidget &form)
{
    // Only the default the form chose before it is shown: a dialog shown
    // without one makes its first button the default, and the button with
    // the focus is default while it has it, so neither tells that Return is
    // that button's key.
    QSet<const QPushButton *> chosen;
    for (const QPushButton *button : form.findChildren<QPushButton *>()) {
        if (button->isDefault())
            chosen.insert(button);
    }
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return {QStringLiteral("the form was never shown")};
    const QStringList faults =
        faultsShown(form, [&chosen](const QPushButton &button) { return chosen.contains(&button); });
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

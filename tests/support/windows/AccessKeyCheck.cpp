#include "support/windows/AccessKeyCheck.h"

#include <QMap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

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
bool needsNoKey(const QPushButton &button)
{
    if (button.isDefault())
        return true;
    const QString bare = QString(button.text()).remove('&');
    if (bare == "OK" || bare == "Cancel" || bare == "Close")
        return true;
    return std::count_if(bare.begin(), bare.end(), [](QChar c) { return c.isLetter(); }) < 2;
}

QStringList faultsAsShown(const QWidget &form)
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
        if (key.isNull() && !needsNoKey(*button))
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

QStringList accessKeyFaultsShown(QWidget &form)
{
    QStringList faults = faultsAsShown(form);
    for (QTabWidget *tabs : form.findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(&form))
            continue;
        const int current = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            faults << faultsAsShown(form);
        }
        tabs->setCurrentIndex(current);
    }
    faults.removeDuplicates();
    return faults;
}

QStringList accessKeyFaults(QWidget &form)
{
    form.show();
    QTest::qWait(20);
    const QStringList faults = accessKeyFaultsShown(form);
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

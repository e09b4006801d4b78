#include "platform/windows/FormValues.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

QStringList FormValues::of(const QWidget &form)
{
    QStringList values;
    for (const QWidget *control : form.findChildren<QWidget *>())
        if (const std::optional<QString> value = valueOf(*control))
            values << *value;
    return values;
}

std::optional<QString> FormValues::valueOf(const QWidget &control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(&control)) {
        // A combo box's own line is read as the combo box.
        if (!qobject_cast<const QComboBox *>(box->parentWidget()))
            return box->text();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(&control)) {
        if (button->isCheckable())
            return button->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    } else if (const auto *combo = qobject_cast<const QComboBox *>(&control)) {
        return combo->currentText();
    } else if (const auto *list = qobject_cast<const QAbstractItemView *>(&control)) {
        return QString::number(list->currentIndex().row());
    }
    return std::nullopt;
}

/*
 * Compares what an editor's boxes show now with a snapshot taken by keep, one text per box in
 * setBoxes order, and words the question asked before typed work is dropped.
 */
#include "roster/windows/TypedBoxes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

QString TypedBoxes::unsavedWork(const QString &what) const
{
    // An empty snapshot counts as nothing to lose; otherwise the lists differ as soon as any box's
    // text differs.
    if (m_kept.isEmpty() || shown() == m_kept)
        return {};
    return QStringLiteral("The ") + what + QStringLiteral(" typed has not been saved.\rClose the window and drop it?");
}

QStringList TypedBoxes::shown() const
{
    QStringList values;
    for (const QWidget *box : m_boxes) {
        // QCheckBox is tested before QAbstractButton because a check box is also a button, and
        // would otherwise be read by its caption instead of its tick.
        if (const auto *line = qobject_cast<const QLineEdit *>(box))
            values << line->text();
        else if (const auto *tick = qobject_cast<const QCheckBox *>(box))
            values << QString::number(int(tick->isChecked()));
        else if (const auto *choice = qobject_cast<const QComboBox *>(box))
            values << QString::number(choice->currentIndex());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(box))
            values << button->text();
    }
    return values;
}

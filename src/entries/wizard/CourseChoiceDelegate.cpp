/*
 * Gives the course cell of the entries grid a drop-down editor. Each of its three course names
 * carries its course key from 1 to 3 as item data. The editor is set from the row's stored key and
 * writes the chosen key back to the model.
 */
#include "entries/wizard/CourseChoiceDelegate.h"

#include "entries/SwimmerEntriesModel.h"
#include "platform/windows/KeptNumber.h"

#include <QComboBox>

QWidget *CourseChoiceDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("courseChoice"));
    // The item data, not the text, is what findData matches and setModelData stores, so these keys
    // must match the model's course keys.
    box->addItem(QStringLiteral("YDS"), 1);
    box->addItem(QStringLiteral("LCM"), 2);
    box->addItem(QStringLiteral("SCM"), 3);
    return box;
}

void CourseChoiceDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = static_cast<QComboBox *>(editor);
    // A key outside the three shows no choice until one is made.
    box->setCurrentIndex(box->findData(KeptNumber::of(index, SwimmerEntriesModel::CourseKeyRole)));
}

void CourseChoiceDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const auto *box = static_cast<QComboBox *>(editor);
    // With no choice made (index -1) the model is left as it was, so an unknown stored key is not
    // overwritten with an empty value.
    if (box->currentIndex() >= 0)
        model->setData(index, box->currentData(), Qt::EditRole);
}

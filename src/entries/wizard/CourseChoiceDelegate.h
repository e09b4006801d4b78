#pragma once

#include <QStyledItemDelegate>

// Edits an entry's course in the entries grid by choosing "YDS", "LCM" or
// "SCM" (course keys 1 to 3).
class CourseChoiceDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

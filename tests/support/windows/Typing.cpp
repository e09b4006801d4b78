#include "support/windows/Typing.h"

#include "support/windows/Settle.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

void typeInto(QLineEdit &box, const QString &text)
{
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Backspace);
    else
        QTest::keyClicks(&box, text);
}

void typeIntoCell(QAbstractItemView &grid, const QModelIndex &cell, const QString &text)
{
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(grid.indexWidget(cell));
    ASSERT_NE(editor, nullptr) << "no box opens to type in the cell " << cell.row() << ", " << cell.column();
    typeInto(*editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
}

void typeIntoCell(QAbstractItemView &grid, int row, int column, const QString &text)
{
    typeIntoCell(grid, grid.model()->index(row, column), text);
}

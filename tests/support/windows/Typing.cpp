/*
 * Drives line edits and grid cells with synthetic key events, holding each widget through a
 * QPointer because a key may delete it. typeIntoCell opens the cell's editor, types through
 * typeInto, commits with Return and settles.
 */
#include "support/windows/Typing.h"

#include "support/windows/Settle.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

void typeKeys(QWidget &widget, const QString &text)
{
    // A key may close the box (a window closed by what it set off): the
    // keys after it go nowhere.
    const QPointer<QWidget> held(&widget);
    for (qsizetype at = 0; at < text.size() && held;) {
        // A surrogate pair makes one character of width 2; a lone high surrogate at the end counts
        // as 1.
        const qsizetype width = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(at, width);
        // A character below 0x7f goes as its own key; anything else goes as an unknown key
        // carrying the text. Example: "é" is sent as Qt::Key_unknown with text "é".
        if (width == 1 && character.at(0).unicode() < 0x7f)
            QTest::keyClicks(held, character);
        else
            QTest::sendKeyEvent(QTest::Click, held, Qt::Key_unknown, character, Qt::NoModifier);
        at += width;
    }
}

void typeInto(QLineEdit &box, const QString &text)
{
    const QPointer<QLineEdit> held(&box);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    if (!held)
        return;
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Backspace);
    else
        typeKeys(box, text);
}

void pasteInto(QLineEdit &box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    const QPointer<QLineEdit> held(&box);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    if (held)
        QTest::keyClick(held, Qt::Key_V, Qt::ControlModifier);
}

void typeIntoCell(QAbstractItemView &grid, const QModelIndex &cell, const QString &text)
{
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(grid.indexWidget(cell));
    // ASSERT_NE returns from this function only; the caller carries on.
    ASSERT_NE(editor, nullptr) << "no box opens to type in the cell " << cell.row() << ", " << cell.column();
    typeInto(*editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
}

void typeIntoCell(QAbstractItemView &grid, int row, int column, const QString &text)
{
    typeIntoCell(grid, grid.model()->index(row, column), text);
}

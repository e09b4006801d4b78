#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

// The room the billing windows give an amount or a total: each box, label
// and grid column shows whole the widest value it can hold, whatever the
// form's first size in twips would give it.
class AmountRoom
{
public:
    // "-999999.99": the widest amount that can be posted or typed.
    static QString widestAmount();
    // "-922337203685477.58": the widest total the ledger can hold.
    static QString widestTotal();

    // Which edge stays where the form put it when a box grows.
    enum class Keep { Left, Right };
    // Widens a box or label until it shows `text` whole.
    static void widen(QLineEdit &box, const QString &text, Keep keep);
    static void widen(QLabel &label, const QString &text, Keep keep);
    // The width a grid column needs to show `text` whole in a cell (and a
    // pixel for the grid line).
    static int columnWidth(const QTableWidget &grid, const QString &text);

private:
    static void growTo(QWidget &widget, int width, Keep keep);
};

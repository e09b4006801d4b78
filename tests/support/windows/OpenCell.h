#pragma once

class QAbstractItemView;
class QLineEdit;

// The box of the cell open in the grid for typing, if any (an editor the grid
// closed and has not deleted yet is hidden, and not it).
QLineEdit *openCellBox(const QAbstractItemView &grid);

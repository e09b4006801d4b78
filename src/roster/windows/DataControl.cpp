/*
 * Builds a record-navigation bar for a grid: four tool buttons around a centred caption label,
 * each moving the grid's current index to a row it works out when clicked. Target rows are read
 * from the grid's current index and model at click time. moveTo refuses any row outside the model,
 * so Previous on the first row or Next on the last does nothing.
 */
#include "roster/windows/DataControl.h"

#include "platform/GuardedSlot.h"
#include "platform/windows/WindowAction.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

DataControl::DataControl(const QString &caption, QAbstractItemView *grid, QWidget *parent)
    : QWidget(parent), m_grid(grid), m_caption(new QLabel(caption, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // row is a function, not a number, so each click asks the grid afresh rather than using the
    // row current when the bar was built.
    auto addButton = [this, layout](const char *name, const QString &text, auto row) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(text);
        layout->addWidget(button);
        WindowAction::on(button, this, GuardedSlot(QStringLiteral("move to the row"), [this, row] { moveTo(row()); }));
    };
    addButton("First", QStringLiteral("|<"), [] { return 0; });
    // With no current row, currentRow() is -1 and Previous asks for -2, which moveTo refuses.
    addButton("Previous", QStringLiteral("<"), [this] { return currentRow() - 1; });
    // A key in the caption ("&Kids") takes the keyboard to the grid.
    m_caption->setBuddy(grid);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrameShape(QFrame::Panel);
    layout->addWidget(m_caption, 1);
    addButton("Next", QStringLiteral(">"), [this] { return currentRow() + 1; });
    addButton("Last", QStringLiteral(">|"), [this] { return lastRow(); });
}

QString DataControl::caption() const
{
    return m_caption->text();
}

int DataControl::currentRow() const
{
    return m_grid->currentIndex().row();
}

int DataControl::lastRow() const
{
    // An empty model also gives -1, so every button is refused until rows exist.
    return m_grid->model() ? m_grid->model()->rowCount() - 1 : -1;
}

void DataControl::moveTo(int row)
{
    if (!m_grid->model() || row < 0 || row > lastRow())
        return;
    // Keeps the column the user is in; with no current index the column is -1, so column 0 is
    // used.
    const int column = qMax(0, m_grid->currentIndex().column());
    m_grid->setCurrentIndex(m_grid->model()->index(row, column));
}

#include "moc_DataControl.cpp"

/*
 * Builds the Families tab: a three-column family list, a swimmer list that takes no selection,
 * View and Bill buttons that start disabled, and the program's name label. A click on the family
 * list enables both buttons and emits familyClicked with the chosen key. A double-click or View
 * emits viewClicked, and Bill emits billClicked, each wrapped in GuardedSlot. fill walks the
 * Parents rows and stores each family key on its entry. refill keeps the chosen family and the
 * horizontal scroll across a refill, and reads that family's swimmers through the same Parents
 * object.
 */
#include "shell/windows/FamiliesTab.h"

#include "platform/windows/ListChoice.h"
#include "roster/Parents.h"
#include "roster/kids.h"
#include "shell/windows/ColumnList.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

FamiliesTab::FamiliesTab(QWidget *parent)
    : QWidget(parent)
{
    m_families = new ColumnList(3, this);
    m_families->setObjectName(QStringLiteral("parentList"));
    m_kids = new QListWidget(this);
    m_kids->setObjectName(QStringLiteral("kidlist"));
    m_kids->setSelectionMode(QAbstractItemView::NoSelection);
    m_view = new QPushButton(QStringLiteral("V&iew"), this);
    m_view->setObjectName(QStringLiteral("View"));
    m_view->setToolTip(QStringLiteral("Show family and swimmer details"));
    m_bill = new QPushButton(QStringLiteral("Bi&ll"), this);
    m_bill->setObjectName(QStringLiteral("Bill"));
    m_bill->setToolTip(QStringLiteral("Show bills for family"));
    m_view->setEnabled(false);
    m_bill->setEnabled(false);

    // The program's picture: its name on the window's blue.
    auto *picture = new QLabel(QStringLiteral("Corvalin\nPro"), this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: white; font: bold 12pt; padding: 6px; }"));
    picture->setToolTip(QStringLiteral("KVR Corvalin Pro 6.0"));

    auto *side = new QVBoxLayout;
    side->addWidget(m_kids, 1);
    side->addWidget(m_view);
    side->addWidget(m_bill);
    side->addWidget(picture, 0, Qt::AlignHCenter);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_families, 3);
    layout->addLayout(side, 1);

    ListChoice::connect(m_families, this, GuardedSlot(QStringLiteral("show the family"), [this] { listClicked(); }));
    // The main window runs the commands of the buttons, in their words.
    const auto view = GuardedSlot(QStringLiteral("show the family"), [this] { emit viewClicked(); });
    WindowAction::onChoice(m_families, &QListWidget::itemDoubleClicked, this, view);
    WindowAction::on(m_view, this, view);
    WindowAction::on(m_bill, this, GuardedSlot(QStringLiteral("receive funds"), [this] { emit billClicked(); }));
}

void FamiliesTab::clear()
{
    m_families->clear();
    m_kids->clear();
    // No family is chosen now: nothing to view or bill.
    m_view->setEnabled(false);
    m_bill->setEnabled(false);
}

void FamiliesTab::fill(Parents &parents, bool showAll)
{
    for (parents.MoveFirst(); !parents.eof(); parents.moveNext()) {
        // Inactive families are skipped unless showAll is set.
        if (!parents.Active() && !showAll)
            continue;
        auto *item = new QListWidgetItem(parents.listEntry());
        // A name too long for its column is read whole on pointing at it.
        item->setToolTip(item->text());
        item->setData(Qt::UserRole, parents.parentkey());
        m_families->addItem(item);
    }
}

void FamiliesTab::refill(Parents &parents, bool showAll)
{
    // Read before clearing, since clearing the list drops its current item and selection.
    const qint32 chosen = chosenFamily();
    // Saved because clearing and refilling resets the horizontal scroll position.
    const int scrolled = m_families->horizontalScrollBar()->value();
    {
        // The program chooses the family again: no click, no command.
        const QSignalBlocker quiet(m_families->selectionModel());
        m_families->clear();
        fill(parents, showAll);
        // A chosen value of -1 skips the search. The loop does not stop at a match, so if a key
        // were listed twice, the last matching row would be the one chosen.
        for (int row = 0; chosen >= 0 && row < m_families->count(); ++row) {
            if (KeptNumber::of(m_families->item(row)) == chosen)
                m_families->setCurrentRow(row);
        }
    }
    // The selection model's signals were blocked while the row was chosen, so the view may not
    // have repainted that selection; this forces the repaint.
    m_families->viewport()->update();
    m_families->horizontalScrollBar()->setValue(scrolled);
    // Swimmers are shown only if the old family is listed and selected again, and Parents can be
    // positioned on it. For example, when family 12 is inactive and showAll is false, it is not
    // listed, so the swimmer list is cleared and both buttons are disabled.
    if (chosen >= 0 && chosenFamily() == chosen && parents.find(chosen)) {
        showSwimmersOf(parents);
    } else {
        m_kids->clear();
        m_view->setEnabled(false);
        m_bill->setEnabled(false);
    }
}

void FamiliesTab::showSwimmersOf(const Parents &family)
{
    QStringList nicknames;
    // kiddies hands over its own swimmer rows, which are freed when this method returns.
    const std::unique_ptr<kids> swimmers = family.kiddies();
    for (swimmers->MoveFirst(); !swimmers->eof(); swimmers->moveNext())
        nicknames << swimmers->Nickname();
    showSwimmers(nicknames);
}

qint32 FamiliesTab::chosenFamily() const
{
    const QListWidgetItem *item = m_families->currentItem();
    // An entry counts only if it is both current and selected; otherwise the result is -1.
    return item && item->isSelected() ? KeptNumber::of(item) : -1;
}

void FamiliesTab::showSwimmers(const QStringList &nicknames)
{
    m_kids->clear();
    m_kids->addItems(nicknames);
}

QListWidget *FamiliesTab::parentList() const
{
    return m_families;
}

void FamiliesTab::listClicked()
{
    // Both buttons are enabled on any click, even when chosenFamily then returns -1.
    m_view->setEnabled(true);
    m_bill->setEnabled(true);
    emit familyClicked(chosenFamily());
}

#include "moc_FamiliesTab.cpp"

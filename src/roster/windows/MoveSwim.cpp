/*
 * Moves chosen swimmers of one family to another family picked from a list. setParentkey must come
 * first: it hands over the family recordset and the source key, which load reads on the first
 * show. load lists the source family's swimmers in their recordset's order and lists every family
 * with the source marked. moveClicked and billsGoAlong then walk that recordset and the list
 * together, entry by entry, so the list's order must stay the recordset's. Move asks about bills
 * when any chosen swimmer has some, rewrites each chosen swimmer's parent key and closes the
 * window as accepted.
 */
#include "roster/windows/MoveSwim.h"

#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/db/DbError.h"
#include "roster/windows/FormControls.h"
#include "roster/Parents.h"
#include "roster/kids.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

MoveSwim::MoveSwim(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MoveSwim"));
    setWindowTitle(QStringLiteral("Move Swimmers"));
    FormGeometry::setUpForm(this, 6120, 4275);
    using C = FormControls;
    C::blueLabel(this, "Label1", QStringLiteral("Move swimmers from"), 120, 120, 2655, 255);
    m_kidnames = C::listBox(this, "kidnames", 120, 420, 2655, 2895);
    QLabel *toLabel = C::blueLabel(this, "Label2", QStringLiteral("Move swimmers to"), 3120, 120, 2775, 255);
    m_familyList = C::listBox(this, "families", 3120, 420, 2895, 2895);
    m_moveit = C::button(this, "moveit", QStringLiteral("&Move"), 1200, 3480, 1215, 375);
    // Off until a swimmer is selected; the selection handler below turns it on and off.
    m_moveit->setEnabled(false);
    QPushButton *close = C::button(this, "Closit", QStringLiteral("Close"), 3600, 3480, 1215, 375);

    // Both lists take the room of a larger window.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    growth->follow(m_kidnames, Share{.growX = 0.5, .growY = 1});
    growth->follow(toLabel, Share{.moveX = 0.5});
    growth->follow(m_familyList, Share{.moveX = 0.5, .growX = 0.5, .growY = 1});
    growth->follow(m_moveit, Share{.moveX = 0.25, .moveY = 1});
    growth->follow(close, Share{.moveX = 0.75, .moveY = 1});

    // A clicked swimmer, not the current entry a focused list shows.
    WindowAction::onChoice(m_kidnames, &QListWidget::itemSelectionChanged, this, GuardedSlot(QStringLiteral("choose the swimmer"), [this] {
                m_moveit->setEnabled(FormControls::chosenEntry(m_kidnames) != nullptr);
            }));
    WindowAction::on(m_moveit, this, GuardedSlot(QStringLiteral("move the swimmer"), [this] { moveClicked(); }));
    WindowAction::on(close, this, &MoveSwim::reject);
}

MoveSwim::~MoveSwim() = default;

void MoveSwim::setParentkey(Parents &families, qint32 familyKey)
{
    m_families = &families;
    m_source = familyKey;
}

void MoveSwim::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag limits load to the first show, so showing the window again never lists the families
    // twice.
    if (!m_loaded) {
        m_loaded = true;
        // The window opens even when its first reading fails.
        CommandGuard::run(QStringLiteral("list the families"), [this] { load(); });
    }
}

void MoveSwim::load()
{
    Parents &families = *m_families;
    // When the source family isn't found, m_swimmers stays empty, no swimmer is listed and Move
    // does nothing.
    if (families.find(m_source)) {
        m_swimmers = families.kiddies();
        // One entry per row in the recordset's order, so entry i is row i; the loops of
        // moveClicked and billsGoAlong rely on this.
        for (m_swimmers->MoveFirst(); !m_swimmers->eof(); m_swimmers->moveNext())
            m_kidnames->addItem(m_swimmers->Nickname());
    }
    // Walks the whole family recordset, so the loop leaves it at its end.
    for (families.MoveFirst(); !families.eof(); families.moveNext()) {
        const qint32 key = families.parentkey();
        // The first parent's last and first names, then " & " and the second parent's first name.
        QString name = families.lname1() + u' ' + families.frname1() + QStringLiteral(" & ") + families.frname2();
        // The source family stays listed, marked "* " and made current so the list opens on it;
        // choosing it as the target does nothing.
        if (key == m_source)
            name.prepend(QStringLiteral("* "));
        auto *entry = new QListWidgetItem(name, m_familyList);
        // The family key is kept in the entry; moveClicked takes the target's key from it through
        // KeptNumber::of.
        entry->setData(Qt::UserRole, key);
        if (key == m_source)
            m_familyList->setCurrentItem(entry);
    }
}

void MoveSwim::moveClicked()
{
    const QListWidgetItem *target = m_familyList->currentItem();
    // Nothing moves when no family is current or when the source family wasn't found.
    if (!target || !m_swimmers)
        return;
    const qint32 targetKey = KeptNumber::of(target);
    // Moving into the same family changes nothing, so this returns without a message and the
    // window stays open.
    if (targetKey == m_source)
        return;
    // A No to the bills question leaves every swimmer where it was.
    if (!billsGoAlong(target->text()))
        return;
    kids &swimmers = *m_swimmers;
    swimmers.MoveFirst();
    // The entry counter and the recordset advance together and the loop stops at whichever ends
    // first; only selected entries are rewritten, each with its own Edit and update.
    for (int entry = 0; !swimmers.eof() && entry < m_kidnames->count(); ++entry, swimmers.moveNext()) {
        if (!m_kidnames->item(entry)->isSelected())
            continue;
        swimmers.Edit();
        swimmers.setParentkeyProc(targetKey);
        swimmers.update();
    }
    // Accepted only after the rewrite; every early return above keeps the window open.
    accept();
}

// A swimmer's bills stay on the swimmer: moved, they count in the other
// family's balance. The user is told before anything moves.
bool MoveSwim::billsGoAlong(const QString &targetName)
{
    QStringList billed;
    kids &swimmers = *m_swimmers;
    swimmers.MoveFirst();
    // This walk pairs entries and rows exactly as moveClicked does, so the question covers exactly
    // the swimmers that would move.
    for (int entry = 0; !swimmers.eof() && entry < m_kidnames->count(); ++entry, swimmers.moveNext()) {
        if (!m_kidnames->item(entry)->isSelected())
            continue;
        const kids::LedgerRows rows = swimmers.ledgerRows();
        // A swimmer with no ledger rows adds no line; one with a single row reads "<nickname>: 1
        // bill, together " followed by rows.sum.toString(2).
        if (rows.count > 0)
            billed << QStringLiteral("%1: %2 %3, together %4").arg(swimmers.Nickname()).arg(rows.count)
                          .arg(rows.count == 1 ? QStringLiteral("bill") : QStringLiteral("bills"), rows.sum.toString(2));
    }
    // No chosen swimmer has bills, so the move goes ahead without a question.
    if (billed.isEmpty())
        return true;
    // The parts are split by '\r': the question, one line per billed swimmer, then the final ask;
    // the answer decides whether moveClicked goes on.
    return Ui::instance().question(QStringLiteral("The bills go along with the swimmer to the family %1 and count in its balance "
                                                  "from now on:")
                                           .arg(targetName.trimmed()) +
                                       u'\r' + billed.join(u'\r') + u'\r' + QStringLiteral("Move the swimmer with the bills?"),
                                   windowTitle());
}

#include "moc_MoveSwim.cpp"

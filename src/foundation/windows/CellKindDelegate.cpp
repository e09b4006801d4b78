#include "foundation/windows/CellKindDelegate.h"

#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/windows/TypedWork.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>

namespace {

// The cell's box open in the grid, if any.
QLineEdit *openEditor(const QAbstractItemView &view)
{
    const QList<QLineEdit *> editors = view.viewport()->findChildren<QLineEdit *>();
    for (QLineEdit *editor : editors) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

} // namespace

CellKindDelegate::CellKindDelegate(QAbstractItemView &view, const CellColumn &kind)
    : QStyledItemDelegate(&view), m_view(view), m_kind(kind)
{
}

void CellKindDelegate::declare(QAbstractItemView &view, int column, const CellColumn &kind)
{
    if (auto *declared = dynamic_cast<CellKindDelegate *>(view.itemDelegateForColumn(column))) {
        declared->m_kind = kind;
        return;
    }
    view.setItemDelegateForColumn(column, new CellKindDelegate(view, kind));
}

void CellKindDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *box = qobject_cast<QLineEdit *>(editor);
    if (box == nullptr) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString typed = box->text();
    // Left as it was shown: nothing typed, nothing to read.
    if (typed == index.data(Qt::EditRole).toString())
        return;
    const CellReader::Read read = CellReader::read(m_kind, typed);
    const QString refusal = read.taken() ? columnRefusal(index, read.text) : read.refusal;
    if (!refusal.isEmpty()) {
        Ui::instance().message(refusal);
        reopen(index, typed);
        return;
    }
    // A name or text is stored as read, without the blanks around it; the
    // model reads every other kind again from the text.
    const bool asRead = m_kind.kind == CellKind::Name || m_kind.kind == CellKind::Text;
    // A rule of the model's own (a name another row has) refuses in its words.
    if (!model->setData(index, asRead ? read.text : typed, Qt::EditRole))
        reopen(index, typed);
}

QString CellKindDelegate::columnRefusal(const QModelIndex &, const QString &) const
{
    return {};
}

void CellKindDelegate::reopen(const QModelIndex &index, const QString &typed) const
{
    const QPointer<QAbstractItemView> view(&m_view);
    const QAbstractItemView *refusedIn = &m_view;
    const QPersistentModelIndex cell(index);
    // No action of the window runs until the cell holds the text again: the
    // grid closes the editor once this returns, so it reopens queued.
    TypedWork::cellRefused(refusedIn);
    QMetaObject::invokeMethod(
        &m_view,
        GuardedSlot(QStringLiteral("keep the text typed"),
                    [view, refusedIn, cell, typed] {
                        TypedWork::cellReopened(refusedIn);
                        // A window that went meanwhile keeps nothing open.
                        if (!view || !cell.isValid() || !view->isVisible())
                            return;
                        // The next cell Tab or a click opened has nothing typed
                        // yet: the refused one comes first.
                        if (QLineEdit *next = openEditor(*view))
                            emit view->itemDelegateForIndex(view->currentIndex())->closeEditor(next);
                        view->setCurrentIndex(cell);
                        view->edit(cell);
                        // Chosen whole, as a cell opens: what is typed next
                        // replaces it, never runs on from it.
                        if (QLineEdit *editor = openEditor(*view)) {
                            editor->setText(typed);
                            editor->setModified(true);
                            editor->selectAll();
                        }
                    }),
        Qt::QueuedConnection);
}

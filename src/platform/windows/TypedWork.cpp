#include "platform/windows/TypedWork.h"

#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/windows/WindowAction.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMultiHash>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace {

// Posted as the user's key or click reaches a control: it arrives once that
// event, and all it set off, has been handled.
const QEvent::Type ActingEnds = QEvent::Type(QEvent::registerEventType());

bool fromTheUser(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

// A cell's editor: a box on a grid's viewport.
bool isCellEditor(const QWidget &box)
{
    const QWidget *viewport = box.parentWidget();
    return viewport && qobject_cast<const QAbstractItemView *>(viewport->parentWidget());
}

// The lines of a list, tree or grid: the view's viewport, where its clicks land.
bool isViewOf(const QObject &watched)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(watched.parent());
    return view && view->viewport() == &watched;
}

// A key typed at a grid whose cells open by typing, where the current cell
// opens none: the toolkit would search the grid for the text and jump to
// another row's cell, which the next keys open and store into.
bool searchesAway(const QObject &watched, const QEvent &event)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(&watched);
    if (event.type() != QEvent::KeyPress || !view || !(view->editTriggers() & QAbstractItemView::AnyKeyPressed))
        return false;
    const auto &key = static_cast<const QKeyEvent &>(event);
    const QString text = key.text();
    // Space ticks a cell's box; a key with Ctrl or Alt is a command's.
    if (text.isEmpty() || !text.at(0).isPrint() || text == QStringLiteral(" ") ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QModelIndex at = view->currentIndex();
    if (at.isValid() && (at.flags() & Qt::ItemIsEditable) && (at.flags() & Qt::ItemIsEnabled))
        return false;
    // The search runs down the current column: one holding no cell to type
    // into finds nothing to open, and a list is searched as ever.
    const QAbstractItemModel *model = view->model();
    const int column = at.isValid() ? at.column() : 0;
    for (int row = 0; model && row < model->rowCount(at.parent()); ++row) {
        if (model->index(row, column, at.parent()).flags() & Qt::ItemIsEditable)
            return true;
    }
    return false;
}

// The grids whose refused cell is still to reopen.
QSet<const QAbstractItemView *> &refusedCells()
{
    static QSet<const QAbstractItemView *> views;
    return views;
}

} // namespace

// The one filter of the application: hands each event that reaches a window
// holding a TypedWork, or a control inside one, to that TypedWork.
class TypedWork::Hub : public QObject
{
public:
    static Hub *instance()
    {
        static QPointer<Hub> hub;
        QCoreApplication *application = QCoreApplication::instance();
        if (!hub && application) {
            // Gone with the application it filters.
            hub = new Hub(application);
            application->installEventFilter(hub);
        }
        return hub;
    }
    void add(TypedWork &work) { m_works.insert(&work.m_window, &work); }
    void remove(TypedWork &work) { m_works.remove(&work.m_window, &work); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Typing where no value is stored changes nothing else.
        if (searchesAway(*watched, *event)) {
            Ui::instance().beep();
            return true;
        }
        if (!m_works.isEmpty() && startsAnAction(*watched, *event)) {
            // Each window the action belongs to takes its open cell first;
            // a refused one stops the action, said in words already.
            bool taken = true;
            for (const QObject *at = watched; at; at = at->parent()) {
                for (TypedWork *work : m_works.values(at))
                    taken = work->takeOpenWork() && taken;
            }
            if (!taken)
                return true;
        }
        if (!m_works.isEmpty() && (fromTheUser(*event) || event->type() == QEvent::Show || event->type() == QEvent::ChildAdded)) {
            for (const QObject *at = watched; at; at = at->parent()) {
                // A window inside another one is each one's.
                for (TypedWork *work : m_works.values(at))
                    work->seen(*watched, *event);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
    QMultiHash<const QObject *, TypedWork *> m_works;
};

TypedWork::TypedWork(QWidget &window) : QObject(&window), m_window(window)
{
    if (Hub *hub = Hub::instance())
        hub->add(*this);
}

TypedWork::~TypedWork()
{
    if (Hub *hub = Hub::instance())
        hub->remove(*this);
}

void TypedWork::seen(QObject &watched, const QEvent &event)
{
    if (event.type() == QEvent::ChildAdded)
        m_added = true;
    else if (event.type() == QEvent::Show) {
        if (&watched == &m_window)
            watchControls();
    } else
        userActsOn(watched);
}

bool TypedWork::typed() const
{
    if (m_typed)
        return true;
    // A cell's editor opened after the controls were found: its text typed
    // and not yet taken into the grid.
    const auto boxes = m_window.findChildren<QLineEdit *>();
    if (std::any_of(boxes.begin(), boxes.end(), [this](const QLineEdit *box) {
            return !m_watched.contains(box) && box->isModified() && box->isVisible() && !inViewChoice(box);
        }))
        return true;
    // A cell still being typed in a grid that holds work, whatever its editor.
    const auto views = m_window.findChildren<QAbstractItemView *>();
    return std::any_of(views.begin(), views.end(), [this](const QAbstractItemView *view) {
        const QWidget *editor = openEditor(*view);
        if (!editor || inViewChoice(view))
            return false;
        const auto *line = qobject_cast<const QLineEdit *>(editor);
        return !line || line->isModified();
    });
}

void TypedWork::kept()
{
    m_typed = false;
    for (QLineEdit *box : m_window.findChildren<QLineEdit *>())
        box->setModified(false);
}

void TypedWork::holdsNoWork(QWidget &control)
{
    m_views.insert(&control);
    connect(&control, &QObject::destroyed, this,
            GuardedSlot(QStringLiteral("close the window"), [this, at = &control] { m_views.remove(at); }));
}

bool TypedWork::takeOpenWork()
{
    // A cell taken may set off a command (a list refilled, its line chosen
    // anew): the cell is being taken already, and is taken once.
    static bool taking = false;
    if (taking)
        return !refusalPending();
    const QScopedValueRollback<bool> once(taking, true);
    takeOpenCells(true);
    // A box being typed, as a click elsewhere would leave it: what it
    // takes as it is left (a session's name) is taken.
    if (auto *box = qobject_cast<QLineEdit *>(m_window.focusWidget());
        box && box->window() == &m_window && box->isModified() && !isCellEditor(*box))
        emit box->editingFinished();
    return !refusalPending();
}

bool TypedWork::takeOpenWorkOf(const QWidget &window)
{
    auto *work = window.findChild<TypedWork *>(QString(), Qt::FindDirectChildrenOnly);
    return !work || work->takeOpenWork();
}

bool TypedWork::holdsOpenWork(const QWidget &window)
{
    if (auto *box = qobject_cast<QLineEdit *>(window.focusWidget()); box && box->window() == &window && box->isModified())
        return true;
    const auto views = window.findChildren<QAbstractItemView *>();
    return std::any_of(views.begin(), views.end(), [&window](const QAbstractItemView *view) {
        const auto *box = qobject_cast<const QLineEdit *>(openEditor(*view));
        return view->window() == &window && box && box->isModified();
    });
}

void TypedWork::serveApplication()
{
    Hub::instance();
}

bool TypedWork::storeOpenCells()
{
    takeOpenCells(false);
    return !refusalPending();
}

void TypedWork::takeOpenCells(bool everyGrid)
{
    for (QAbstractItemView *view : m_window.findChildren<QAbstractItemView *>()) {
        QWidget *editor = openEditor(*view);
        // A grid of a window this one opened is that window's; a cell opened
        // and not typed in holds nothing to take.
        const auto *box = qobject_cast<const QLineEdit *>(editor);
        if (!editor || view->window() != &m_window || (box && !box->isModified()) || (!everyGrid && !inViewChoice(view)))
            continue;
        // As Return does: the grid takes the text, and stores or refuses it.
        QAbstractItemDelegate *delegate = view->itemDelegateForIndex(view->currentIndex());
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TypedWork::cellRefused(const QAbstractItemView *view)
{
    if (refusedCells().contains(view))
        return;
    refusedCells().insert(view);
    // A grid that goes before its cell reopens holds nothing refused.
    connect(view, &QObject::destroyed, view,
            GuardedSlot(QStringLiteral("close the window"), [view] { refusedCells().remove(view); }));
}

void TypedWork::cellReopened(const QAbstractItemView *view)
{
    refusedCells().remove(view);
}

bool TypedWork::refusalPending() const
{
    return std::any_of(refusedCells().cbegin(), refusedCells().cend(),
                       [this](const QAbstractItemView *view) { return m_window.isAncestorOf(view); });
}

bool TypedWork::startsAnAction(const QObject &watched, const QEvent &event)
{
    // A click on another cell of a grid whose choice is no command of its
    // window: a cell refused meanwhile must not reopen in what it shows. A
    // choice that is a command takes the cell itself, however it is made.
    if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick)
        return false;
    return isViewOf(watched) && !WindowAction::holdsChoice(*watched.parent()) &&
           static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
}

bool TypedWork::event(QEvent *event)
{
    if (event->type() != ActingEnds)
        return QObject::event(event);
    m_acting = nullptr;
    return true;
}

void TypedWork::userActsOn(QObject &control)
{
    // A control added since the window showed is watched before the user's
    // first key or click reaches it.
    if (m_added)
        watchControls();
    m_acting = &control;
    QCoreApplication::postEvent(this, new QEvent(ActingEnds));
}

void TypedWork::markIfActing(const QObject *control)
{
    if (m_acting && unitOf(m_acting) == unitOf(control) && !inViewChoice(control))
        m_typed = true;
}

const QObject *TypedWork::unitOf(const QObject *control) const
{
    const QObject *unit = control;
    for (const QObject *at = control; at && at != &m_window; at = at->parent()) {
        if (qobject_cast<const QAbstractSpinBox *>(at) || qobject_cast<const QAbstractItemView *>(at) ||
            qobject_cast<const QComboBox *>(at) || qobject_cast<const QTextEdit *>(at) || qobject_cast<const QPlainTextEdit *>(at))
            unit = at;
    }
    return unit;
}

QWidget *TypedWork::openEditor(const QAbstractItemView &view)
{
    // The toolkit tells an editor open at a cell by indexWidget (and calls
    // every one persistent): the current cell is the one being typed.
    const QModelIndex at = view.currentIndex();
    return at.isValid() ? view.indexWidget(at) : nullptr;
}

void TypedWork::watchControls()
{
    m_added = false;
    for (QWidget *control : m_window.findChildren<QWidget *>()) {
        if (!m_watched.contains(control) && !m_views.contains(control)) {
            m_watched.insert(control);
            connect(control, &QObject::destroyed, this,
                    GuardedSlot(QStringLiteral("close the window"), [this, control] { m_watched.remove(control); }));
            watch(*control);
        }
    }
}

void TypedWork::watch(QWidget &control)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(&control))
        WindowAction::holdTabs(*tabs);
    const GuardedSlot mark(QStringLiteral("take the typing"), [this, at = &control] {
        if (!inViewChoice(at))
            m_typed = true;
    });
    // A text's undo history: the user's typing fills it, while the
    // program's setPlainText and setText clear it. Once a store kept it, a
    // change counts while the user's key reaches the text (Ctrl+Z too).
    const GuardedSlot markUndoable(QStringLiteral("take the typing"), [mark](bool undoable) {
        if (undoable)
            mark();
    });
    // A change the user's own key or click makes: a spin box's arrows, a
    // grid cell ticked or taken from any delegate's editor.
    const GuardedSlot markActing(QStringLiteral("take the typing"), [this, at = &control] { markIfActing(at); });
    if (auto *box = qobject_cast<QLineEdit *>(&control)) {
        connect(box, &QLineEdit::textEdited, this, mark);
        connect(box, &QLineEdit::textChanged, this, markActing);
    } else if (auto *spin = qobject_cast<QSpinBox *>(&control))
        connect(spin, &QSpinBox::valueChanged, this, markActing);
    else if (auto *amount = qobject_cast<QDoubleSpinBox *>(&control))
        connect(amount, &QDoubleSpinBox::valueChanged, this, markActing);
    else if (auto *day = qobject_cast<QDateTimeEdit *>(&control))
        connect(day, &QDateTimeEdit::dateTimeChanged, this, markActing);
    else if (auto *check = qobject_cast<QCheckBox *>(&control))
        connect(check, &QCheckBox::clicked, this, mark);
    else if (auto *combo = qobject_cast<QComboBox *>(&control))
        connect(combo, &QComboBox::activated, this, mark);
    else if (auto *text = qobject_cast<QTextEdit *>(&control)) {
        connect(text->document(), &QTextDocument::undoAvailable, this, markUndoable);
        connect(text->document(), &QTextDocument::contentsChanged, this, markActing);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(&control)) {
        connect(plain->document(), &QTextDocument::undoAvailable, this, markUndoable);
        connect(plain->document(), &QTextDocument::contentsChanged, this, markActing);
    }
    else if (auto *view = qobject_cast<QAbstractItemView *>(&control))
        watchGrid(*view);
}

void TypedWork::watchGrid(QAbstractItemView &view)
{
    if (!view.model())
        return;
    // A cell taken from any of the grid's editors, its own or a column's.
    QSet<QAbstractItemDelegate *> delegates{view.itemDelegate()};
    for (int column = 0; column < view.model()->columnCount(); ++column)
        delegates.insert(view.itemDelegateForColumn(column));
    delegates.remove(nullptr);
    const GuardedSlot taken(QStringLiteral("take the typing"), [this, at = &view] {
        if (at->editTriggers() != QAbstractItemView::NoEditTriggers && !inViewChoice(at))
            m_typed = true;
    });
    for (QAbstractItemDelegate *delegate : std::as_const(delegates))
        connect(delegate, &QAbstractItemDelegate::commitData, this, taken);
    // A tick box in a cell changes the grid's data, no editor opened.
    connect(view.model(), &QAbstractItemModel::dataChanged, this,
            GuardedSlot(QStringLiteral("take the typing"), [this, at = &view](const QModelIndex &cell) {
                if (at->editTriggers() != QAbstractItemView::NoEditTriggers || (cell.flags() & Qt::ItemIsUserCheckable))
                    markIfActing(at);
            }));
}

bool TypedWork::inViewChoice(const QObject *control) const
{
    for (const QObject *at = control; at && at != &m_window; at = at->parent()) {
        if (m_views.contains(at))
            return true;
        // A window the window opened (a file dialog, a form of its own) holds
        // its own work: a file name typed there is none of this window's.
        if (at->isWidgetType() && static_cast<const QWidget *>(at)->isWindow())
            return true;
    }
    return false;
}

#include "moc_TypedWork.cpp"

/*
 * A dialog that adds one event to a swimmer's entry: setEvents fills the list and resets every
 * flag and the entry, choosing a row proposes that event's slow cut as the seed time, and Add
 * checks the typed seed and fills the owned kidEntry with the meet, the event and the time.
 * m_chosen records that Add filled the entry, and leave clears it again. ownWork treats a chosen
 * row or a seed edited since the last workKept as work that would be lost.
 */
#include "entries/wizard/addEvents.h"

#include "foundation/Numbers.h"
#include "foundation/TypedTime.h"
#include "foundation/times.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/windows/TimeValidator.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/WindowAction.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

addEvents::addEvents(QWidget *parent) : UnsavedWork(parent), m_entry(std::make_unique<kidEntry>())
{
    setObjectName(QStringLiteral("addEvents"));
    setWindowTitle(QStringLiteral("Add new  event for Swimmer"));
    FormGeometry::setUpForm(this, 4695, 4005);
    using C = FormControls;
    C::label(this, QStringLiteral("Seed time"), 240, 255, 1095, 255);
    m_seedTime = C::textBox(this, "seedTime", 1440, 210, 1335, 315);
    // The box starts at "0", and the validator checks each edit as it is typed; the full check
    // comes only in addClicked.
    m_seedTime->setText(QStringLiteral("0"));
    m_seedTime->setValidator(new TimeValidator(m_seedTime));
    m_list = C::listBox(this, "evlist", 240, 720, 4215, 2535);
    auto *add = C::button(this, "Addit", QStringLiteral("Add"), 1920, 3420, 1215, 375);
    auto *cancel = C::button(this, "Cancel", QStringLiteral("Cancel"), 3240, 3420, 1215, 375);
    add->setDefault(true);

    ListChoice::connect(m_list, this, GuardedSlot(QStringLiteral("show the event's cut"), [this] { eventClicked(); }));
    connect(m_seedTime, &QLineEdit::textEdited, this,
            GuardedSlot(QStringLiteral("take the seed time"), [this] { m_seedTyped = true; }));
    WindowAction::on(add, this, GuardedSlot(QStringLiteral("add the event"), [this] { addClicked(); }));
    cancelsDropping(cancel);

    // The event list takes the room of a larger window.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    growth->follow(m_list, Share{.growX = 1, .growY = 1});
    growth->follow(add, Share{.moveX = 1, .moveY = 1});
    growth->follow(cancel, Share{.moveX = 1, .moveY = 1});
}

addEvents::~addEvents() = default;

// List rows match m_events by position, which is how chosenEvent turns a row back into its event;
// each row reads the event number, a tab, then its name.
void addEvents::setEvents(std::vector<Meet::EventPtr> events)
{
    m_events = std::move(events);
    m_chosen = false;
    m_seedTyped = false;
    // getEntry moves the entry out, so without a fresh one a second use would find m_entry null
    // and Add would close with nothing filled.
    m_entry = std::make_unique<kidEntry>();
    m_list->clear();
    for (const Meet::EventPtr &event : m_events)
        m_list->addItem(Numbers::str(int(event->eventnumber())) + u'\t' + event->eventName());
    // The freshly filled list becomes the baseline, so ownWork sees no edit until the user types.
    workKept();
}

QString addEvents::ownWork() const
{
    // Nothing chosen and nothing typed since the baseline means nothing to lose, so the window
    // closes without asking.
    if (!chosenEvent() && !editedSinceKept())
        return {};
    return QStringLiteral("The event chosen for the swimmer has not been added.\rClose the window and drop it?");
}

Meet::EventPtr addEvents::chosenEvent() const
{
    const QListWidgetItem *item = FormControls::chosenEntry(m_list);
    const int row = item ? m_list->row(item) : -1;
    // No chosen item gives row -1, and a row beyond m_events also gives null rather than reading
    // past the vector.
    return row >= 0 && std::size_t(row) < m_events.size() ? m_events[std::size_t(row)] : nullptr;
}

void addEvents::eventClicked()
{
    const Meet::EventPtr event = chosenEvent();
    // A seed time typed first stays; the slow cut is only a proposal.
    if (!event || m_seedTyped)
        return;
    // The cut is passed through times so the box shows it in the same formatted form as a typed
    // time.
    float cut = event->slowcut();
    times shown;
    shown.setSingle(cut);
    m_seedTime->setText(shown.getFormatted());
}

void addEvents::addClicked()
{
    const Meet::EventPtr event = chosenEvent();
    // With no event, no meet, or the entry already handed over, Add still closes the dialog but
    // m_chosen stays false, so isEvent reports nothing added.
    if (event && m_meet && m_entry) {
        // Read as every seed box reads: a time the divide limit would read
        // back as another (45:00.00 as 45.00) is refused naming it.
        const std::optional<float> seed = TypedTime::value(m_seedTime->text());
        // A refused seed keeps the dialog open with the text as typed so it can be corrected.
        if (!seed) {
            Ui::instance().message(TypedTime::refusal(m_seedTime->text()));
            return;
        }
        m_chosen = true;
        m_entry->setEvent(*m_meet, event);
        m_entry->setTime(*seed);
    }
    accept();
}

void addEvents::leave()
{
    // Leaving this way always reports no event, even if Add had filled the entry earlier.
    m_chosen = false;
    UnsavedWork::leave();
}

#include "moc_addEvents.cpp"

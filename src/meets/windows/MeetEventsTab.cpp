/*
 * Builds two pages of the meet editor and keeps the current meet's events in step with them: the
 * events page adds, inserts, changes and deletes events in the Meet and mirrors them in a numbered
 * list, and the cycle page picks age groups that the age box steps through after each add. load
 * must run first, because it sets m_meet and fills m_presets and m_distances, whose order matches
 * the items of the age and distance boxes. m_cycle keeps source-list rows, which are also age-box
 * indexes because load fills both lists from m_presets in the same order. Every edit that reaches
 * the meet emits changed().
 */
#include "meets/windows/MeetEventsTab.h"

#include "foundation/windows/AgeRangeValidator.h"
#include "foundation/windows/DistanceValidator.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/TabColumns.h"
#include "foundation/AgeRangeText.h"
#include "foundation/Numbers.h"
#include "foundation/stroke.h"
#include "meets/windows/MeetForm.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/WindowAction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Index-parallel with m_sex: the option at index i stands for the code at index i, which is how
// chosenSex, prioritySex and eventSelected turn options into codes and back.
const QString EventSexCodes[] = {QStringLiteral("F"), QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("U")};
// Stroke options from this index on (Float, Walk, Unassisted, Assisted) stay hidden unless the
// meet type chosen is special olympics.
constexpr int SpecialStrokesFrom = 8;

} // namespace

// Parented to the events page, so the tab is deleted with it; the exception check boxes are kept
// to force timed finals in applyExceptions.
MeetEventsTab::MeetEventsTab(QWidget *eventsPage, QWidget *cyclePage, const Exceptions &exceptions)
    : QObject(eventsPage), m_exceptions(exceptions)
{
    buildEventsPage(eventsPage);
    buildCyclePage(cyclePage);
}

void MeetEventsTab::buildEventsPage(QWidget *page)
{
    using C = FormControls;
    m_eventlst = C::listBox(page, "eventlst", 120, 120, 3615, 4095);
    // The distance and stroke in one column, whatever the age text's width.
    TabColumns::install(m_eventlst);
    C::label(page, QStringLiteral("Event name or number"), 3960, 120, 2055, 255);
    m_eventext = C::textBox(page, "eventext", 3960, 390, 2055, 315);
    QGroupBox *sexFrame = MeetForm::frame(page, QStringLiteral("Sex"), 3960, 840, 2055, 1335);
    const QString sexCaptions[] = {QStringLiteral("&Female"), QStringLiteral("&Male"), QStringLiteral("&None"),
                                   QStringLiteral("Unified")};
    // Option i matches EventSexCodes[i]; the order of the captions must not change on its own.
    for (int i = 0; i < 4; ++i)
        m_sex[std::size_t(i)] = MeetForm::option(sexFrame, QStringLiteral("sex"), i, sexCaptions[i], 120, 240 + i * 255, 1815, 255);
    m_agebox = FormGeometry::named(new QComboBox(page), "Agebox", 3960, 2280, 2055, 315);
    m_agebox->setEditable(true);
    m_agebox->setEditText(QStringLiteral("Ages"));
    m_agebox->setValidator(new AgeRangeValidator(m_agebox));
    m_distances_box = FormGeometry::named(new QComboBox(page), "Distances", 3960, 2700, 2055, 315);
    m_distances_box->setEditable(true);
    m_distances_box->setEditText(QStringLiteral("Distances"));
    m_distances_box->setValidator(new DistanceValidator(m_distances_box));
    QGroupBox *strokeFrame = MeetForm::frame(page, QStringLiteral("Strokes"), 6120, 120, 2655, 3375);
    const QString strokeCaptions[] = {
        QStringLiteral("F&ree"), QStringLiteral("B&ack"), QStringLiteral("&Breast"), QStringLiteral("F&ly"),
        QStringLiteral("&IM"), QStringLiteral("Free &Relay"), QStringLiteral("M&ed Relay"), QStringLiteral("&Diving"),
        QStringLiteral("F&loat"), QStringLiteral("&Walk"), QStringLiteral("Unassisted"), QStringLiteral("Assisted")};
    // Option i is stroke key i + 1, the mapping chosenStrokeKey and eventSelected rely on.
    for (int i = 0; i < 12; ++i)
        m_strokes[std::size_t(i)] = MeetForm::option(strokeFrame, QStringLiteral("Strokes"), i, strokeCaptions[i], 120,
                                                     240 + i * 255, 2415, 255);
    m_finls = FormGeometry::named(new QRadioButton(QStringLiteral("&Prelims/Finals"), page), "Finls", 3960, 3120, 2055, 255);
    m_timed = FormGeometry::named(new QRadioButton(QStringLiteral("&Timed Finals "), page), "Timed", 3960, 3390, 2055, 255);
    // One exclusive group lets at most one of Prelims/Finals and Timed Finals be checked.
    m_formatGroup = new QButtonGroup(page);
    m_formatGroup->addButton(m_finls);
    m_formatGroup->addButton(m_timed);
    m_both = C::checkBox(page, "Both", QStringLiteral("&Alternate Sexes"), 3960, 3720, 2055, 255);
    QPushButton *add = C::button(page, "ADDEV", QStringLiteral("&Add Event"), 6120, 3600, 1275, 375);
    m_edit = C::button(page, "Edit", QStringLiteral("&Change Evt"), 7500, 3600, 1275, 375);
    m_insert = C::button(page, "Insert", QStringLiteral("Insert e&vent"), 6120, 4050, 1275, 375);
    m_delet = C::button(page, "Delet", QStringLiteral("&Del Event"), 7500, 4050, 1275, 375);

    // A chosen row fills the form from its event; fillEventList blocks this signal, so rebuilding
    // the list does not refill the form.
    WindowAction::onChoice(m_eventlst, &QListWidget::currentRowChanged, this,
            GuardedSlot(QStringLiteral("show the event"), [this](int row) { eventSelected(row); }));
    WindowAction::on(add, this, GuardedSlot(QStringLiteral("add the event"), [this] { addEvent(); }));
    WindowAction::on(m_insert, this, GuardedSlot(QStringLiteral("insert the event"), [this] { insertEvent(); }));
    WindowAction::on(m_edit, this, GuardedSlot(QStringLiteral("change the event"), [this] { changeEvent(); }));
    WindowAction::on(m_delet, this, GuardedSlot(QStringLiteral("delete the event"), [this] { deleteEvent(); }));
}

void MeetEventsTab::buildCyclePage(QWidget *page)
{
    using C = FormControls;
    C::label(page, QStringLiteral("Cycle between age groups:"), 120, 120, 3000, 255);
    m_cycsrc = C::listBox(page, "cycsrc", 120, 420, 2295, 3255);
    m_addcyc = C::button(page, "addcyc", QStringLiteral("&>>"), 2520, 1500, 615, 375);
    m_addcyc->setToolTip(QStringLiteral("Select age group and click here"));
    m_cycdest = C::listBox(page, "cycdest", 3240, 420, 2295, 3255);
    QPushButton *clear = C::button(page, "clr", QStringLiteral("Cl&r"), 2520, 2040, 615, 375);
    clear->setToolTip(QStringLiteral("Clear all age groups in list"));
    C::checkBox(page, "add1", QStringLiteral("Add .01 sec to fast cut"), 120, 3840, 3000, 255);
    // Stays disabled until an age group is chosen in the source list.
    m_addcyc->setEnabled(false);
    ListChoice::connect(m_cycsrc, this, GuardedSlot(QStringLiteral("choose the age group"), [this] { m_addcyc->setEnabled(true); }));
    WindowAction::on(m_addcyc, this, GuardedSlot(QStringLiteral("add the age group to the cycle"), [this] {
        // With no row chosen the click does nothing; the same group may be added more than once,
        // and each time it takes a further place in the cycle.
        const int row = m_cycsrc->currentRow();
        if (row < 0)
            return;
        m_cycdest->addItem(m_cycsrc->item(row)->text());
        m_cycle.push_back(row);
    }));
    WindowAction::on(clear, this, GuardedSlot(QStringLiteral("clear the cycle"), [this] {
        // The position is reset too, so it can never point past the end of an emptied cycle.
        m_cycdest->clear();
        m_cycle.clear();
        m_cyclePosition = 0;
    }));
}

// Empties the lists and the cycle only; m_meet and the age and distance boxes keep what they hold
// until the next load.
void MeetEventsTab::clear()
{
    m_eventlst->clear();
    m_cycsrc->clear();
    m_cycdest->clear();
    m_cycle.clear();
    m_cyclePosition = 0;
}

// Resets the form to its defaults (Female, Free, alternate sexes, no format chosen), disables
// Change, Insert and Delete until a row is chosen, and fills the age and distance boxes in preset
// order. Selecting row 0 at the end is not blocked, so it fills the form from the first event.
void MeetEventsTab::load(Meet &meet, const std::vector<AgeGroup> &presets, const std::vector<qint16> &distances)
{
    m_meet = &meet;
    m_presets = presets;
    m_distances = distances;
    m_sex[0]->setChecked(true);
    m_strokes[0]->setChecked(true);
    showSpecialStrokes(false);
    m_both->setChecked(true);
    setFormat(std::nullopt);
    for (QPushButton *button : {m_edit, m_insert, m_delet})
        button->setEnabled(false);
    m_agebox->clear();
    m_cycsrc->clear();
    for (const AgeGroup &group : m_presets) {
        const QString text = meet.AgeStr(group.minage(), group.maxage());
        m_agebox->addItem(text);
        m_cycsrc->addItem(text);
    }
    // An empty preset list leaves no item chosen rather than index 0 on nothing.
    m_agebox->setCurrentIndex(m_presets.empty() ? -1 : 0);
    m_distances_box->clear();
    for (qint16 distance : m_distances)
        m_distances_box->addItem(Numbers::str(int(distance)));
    m_distances_box->setCurrentIndex(m_distances.empty() ? -1 : 0);
    fillEventList();
    if (m_eventlst->count() > 0)
        m_eventlst->setCurrentRow(0);
}

void MeetEventsTab::fillEventList()
{
    // Without the blocker, clearing and refilling would send row changes to eventSelected part way
    // through.
    const QSignalBlocker quiet(m_eventlst);
    m_eventlst->clear();
    for (qint16 i = 1; i <= m_meet->eventCount(); ++i) {
        const Meet::EventPtr event = m_meet->Events(i);
        // Each line is the event number, sex code and age text, then after a tab the distance and
        // stroke, drawn in their own column.
        m_eventlst->addItem(Numbers::str(int(i)) + u' ' + event->Sex() + u' ' + event->AgeString() + u'\t'
                            + Numbers::str(int(event->Distance())) + u' ' + event->stroke());
    }
}

// With nullopt neither button stays checked: an exclusive group will not uncheck its checked
// button, so exclusivity is lifted for the unchecking and then restored.
void MeetEventsTab::setFormat(std::optional<bool> final)
{
    if (!final) {
        m_formatGroup->setExclusive(false);
        m_finls->setChecked(false);
        m_timed->setChecked(false);
        m_formatGroup->setExclusive(true);
        return;
    }
    (*final ? m_finls : m_timed)->setChecked(true);
}

void MeetEventsTab::showSpecialStrokes(bool shown)
{
    for (std::size_t i = SpecialStrokesFrom; i < m_strokes.size(); ++i)
        m_strokes[i]->setVisible(shown);
}

void MeetEventsTab::eventSelected(int row)
{
    // List rows start at 0 and event numbers at 1: row 2 shows event 3. Without a meet or an event
    // at that number the form is left as it was.
    const Meet::EventPtr event = m_meet ? m_meet->getEvent(qint16(row + 1)) : nullptr;
    if (!event)
        return;
    m_eventext->setText(event->Name());
    for (std::size_t i = 0; i < m_sex.size(); ++i)
        if (EventSexCodes[i] == event->Sex())
            m_sex[i]->setChecked(true);
    setFormat(event->final());
    // The preset whose minimum and maximum both match is chosen, the last one if several do; with
    // none, the event's age text is put in the box as if typed.
    int age = -1;
    for (std::size_t i = 0; i < m_presets.size(); ++i)
        if (m_presets[i].minage() == event->minage() && m_presets[i].maxage() == event->maxage())
            age = int(i);
    if (age >= 0)
        m_agebox->setCurrentIndex(age);
    else
        m_agebox->setEditText(event->AgeString());
    // A distance that is not in the list leaves the distance box as it was.
    for (std::size_t i = 0; i < m_distances.size(); ++i)
        if (m_distances[i] == event->Distance())
            m_distances_box->setCurrentIndex(int(i));
    const qint16 strokeKey = event->strokeKey();
    // A stroke key outside 1 to 12 leaves the stroke options as they were.
    if (strokeKey >= 1 && strokeKey <= qint16(m_strokes.size()))
        m_strokes[std::size_t(strokeKey - 1)]->setChecked(true);
    for (QPushButton *button : {m_edit, m_insert, m_delet})
        button->setEnabled(true);
}

bool MeetEventsTab::parseAge(const QString &typed, qint16 &minage, qint16 &maxage)
{
    const std::optional<AgeRangeText::Range> range = AgeRangeText::value(typed);
    // On text that is no age range both ages are set to 0 and false is returned.
    minage = range ? range->minage : qint16(0);
    maxage = range ? range->maxage : qint16(0);
    return range.has_value();
}

std::optional<std::pair<qint16, qint16>> MeetEventsTab::currentAgeRange() const
{
    const int index = m_agebox->currentIndex();
    // A preset counts only while the box text still equals that item's text: with "9-10" chosen
    // and "9-12" typed over it, the typed text is parsed instead.
    if (index >= 0 && std::size_t(index) < m_presets.size() && m_agebox->currentText() == m_agebox->itemText(index))
        return std::pair{m_presets[std::size_t(index)].minage(), m_presets[std::size_t(index)].maxage()};
    qint16 minage = 0;
    qint16 maxage = 0;
    if (!parseAge(m_agebox->currentText(), minage, maxage))
        return std::nullopt;
    return std::pair{minage, maxage};
}

std::optional<qint16> MeetEventsTab::typedDistance() const
{
    return stroke::distanceValue(m_distances_box->currentText());
}

std::optional<qint16> MeetEventsTab::chosenDistance() const
{
    const int index = m_distances_box->currentIndex();
    // As with ages, a listed distance is taken only while its text is unchanged; otherwise the
    // typed text is parsed.
    if (index >= 0 && std::size_t(index) < m_distances.size()
        && m_distances_box->currentText() == m_distances_box->itemText(index))
        return m_distances[std::size_t(index)];
    return typedDistance();
}

std::optional<MeetEventsTab::TypedEvent> MeetEventsTab::typedEvent(qint16 strokeKey, const QString &notDone) const
{
    // Shows the reason followed by what was not done, puts the focus in the box at fault and
    // returns no event.
    const auto refuse = [&](QComboBox *box, const QString &why) {
        Ui::instance().message(why + u' ' + notDone);
        box->setFocus();
        return std::nullopt;
    };
    const auto ages = currentAgeRange();
    if (!ages)
        return refuse(m_agebox, AgeRangeText::refusal(m_agebox->currentText()));
    const auto distance = chosenDistance();
    if (!distance)
        return refuse(m_distances_box, stroke::distanceRefusal(m_distances_box->currentText()));
    // A distance that parses may still be refused for the chosen stroke.
    if (const QString why = stroke::eventDistanceRefusal(strokeKey, *distance); !why.isEmpty())
        return refuse(m_distances_box, why);
    return TypedEvent{ages->first, ages->second, *distance};
}

qint16 MeetEventsTab::chosenStrokeKey() const
{
    for (std::size_t i = 0; i < m_strokes.size(); ++i)
        if (m_strokes[i]->isChecked())
            return qint16(i + 1);
    // With no stroke option checked, stroke key 1 is used.
    return 1;
}

QString MeetEventsTab::chosenSex() const
{
    for (std::size_t i = 0; i < m_sex.size(); ++i)
        if (m_sex[i]->isChecked())
            return EventSexCodes[i];
    return EventSexCodes[0];
}

// Insert and Change read the sex options by priority: Unified, None, Male, Female.
QString MeetEventsTab::prioritySex() const
{
    for (std::size_t i : {3, 2, 1})
        if (m_sex[i]->isChecked())
            return EventSexCodes[i];
    return EventSexCodes[0];
}

QString MeetEventsTab::eventLine(qint16 number, const QString &sex, qint16 minage, qint16 maxage, qint16 strokeKey) const
{
    // As the list is filled: the distance and stroke after a tab, drawn in
    // their own column.
    return Numbers::str(int(number)) + u' ' + sex + u' ' + m_meet->AgeStr(minage, maxage) + u'\t'
           + m_distances_box->currentText() + u' ' + ::stroke().getStrokeName(strokeKey);
}

void MeetEventsTab::applyExceptions(qint16 maxage, qint16 distance, qint16 strokeKey)
{
    // A missing check box counts as unticked.
    const auto ticked = [](const QCheckBox *box) { return box && box->isChecked(); };
    // Any one rule forces Timed Finals, for example a maximum age of 10 with the under-10 box
    // ticked, or a 400 IM with its box ticked; nothing here sets Prelims/Finals. It must run
    // before the event is added, because addOneEvent reads the format buttons.
    if ((ticked(m_exceptions.under10) && maxage <= 10) || (distance >= 500 && ticked(m_exceptions.distance))
        || (distance == 400 && strokeKey == stroke::getIM() && ticked(m_exceptions.im400))
        || ((strokeKey == stroke::getFreeRelay() || strokeKey == stroke::getMedrelay()) && ticked(m_exceptions.relays)))
        m_timed->setChecked(true);
}

void MeetEventsTab::addOneEvent(const QString &sex, qint16 minage, qint16 maxage, qint16 distance, qint16 strokeKey)
{
    const QSignalBlocker quiet(m_eventlst);
    // The new line is numbered after the last one, so the list's numbering follows the meet, where
    // the event is appended.
    m_eventlst->addItem(eventLine(qint16(m_eventlst->count() + 1), sex, minage, maxage, strokeKey));
    m_meet->Addevent(sex, minage, maxage, distance, strokeKey, 0, 0, m_finls->isChecked());
}

void MeetEventsTab::addEvent()
{
    if (!m_meet)
        return;
    const QString sex = chosenSex();
    const qint16 strokeKey = chosenStrokeKey();
    const std::optional<TypedEvent> typed = typedEvent(strokeKey, QStringLiteral("The event was not added."));
    if (!typed)
        return;
    const auto [minage, maxage, distance] = *typed;
    applyExceptions(maxage, distance, strokeKey);
    addOneEvent(sex, minage, maxage, distance, strokeKey);
    const bool alternate = m_both->isChecked();
    // Only Female and Male events get the copy of the other sex, added right after the first one;
    // None and Unified events are added once.
    if (alternate && (sex == u"F" || sex == u"M"))
        addOneEvent(sex == u"F" ? QStringLiteral("M") : QStringLiteral("F"), minage, maxage, distance, strokeKey);
    m_eventlst->setCurrentRow(m_eventlst->count() - (alternate ? 2 : 1));
    if (!m_cycle.empty()) {
        // The position moves before it is used: with the cycle [2, 0, 1] at position 0, the first
        // add picks age item 0, the next item 1, and the third wraps back to item 2.
        m_cyclePosition = (m_cyclePosition + 1) % int(m_cycle.size());
        m_agebox->setCurrentIndex(m_cycle[std::size_t(m_cyclePosition)]);
    }
    emit changed();
}

void MeetEventsTab::insertEvent()
{
    // The new event takes the chosen row's number and the events after it move down one, so the
    // whole list is rebuilt.
    const int row = m_eventlst->currentRow();
    if (!m_meet || row < 0)
        return;
    const qint16 strokeKey = chosenStrokeKey();
    const std::optional<TypedEvent> typed = typedEvent(strokeKey, QStringLiteral("No event was inserted."));
    if (!typed)
        return;
    // Unlike Add, Insert applies no exceptions and adds no copy of the other sex.
    auto event = std::make_shared<clsEvents>();
    event->setSex(prioritySex());
    event->setMinage(typed->minage);
    event->setMaxage(typed->maxage);
    event->setDistance(typed->distance);
    event->setStrokeKey(strokeKey);
    event->setFinal(m_finls->isChecked());
    m_meet->insertEvent(qint16(row + 1), event);
    fillEventList();
    emit changed();
}

void MeetEventsTab::changeEvent()
{
    const int row = m_eventlst->currentRow();
    const Meet::EventPtr event = m_meet ? m_meet->getEvent(qint16(row + 1)) : nullptr;
    if (!event)
        return;
    const QString sex = prioritySex();
    const qint16 strokeKey = chosenStrokeKey();
    const std::optional<TypedEvent> typed = typedEvent(strokeKey, QStringLiteral("The event was not changed."));
    if (!typed)
        return;
    const auto [minage, maxage, distance] = *typed;
    // Working on a copy keeps the old event intact, so its name can still be compared and it can
    // be replaced whole when its entries are dropped.
    clsEvents edited = *event;
    edited.setSex(sex);
    edited.setMinage(minage);
    edited.setMaxage(maxage);
    edited.setDistance(distance);
    const QString strokeName = ::stroke().getStrokeName(strokeKey);
    // A key without a stroke name keeps the stroke the event had.
    if (!strokeName.isEmpty())
        edited.setStroke(strokeName);
    edited.setFinal(m_finls->isChecked());
    if (edited.eventName() != event->eventName() && !keepsEntriesOf(event, edited))
        // The entries stay with the event as it was, which the save drops
        // and names as it does a deleted event's.
        m_meet->replaceEvent(qint16(row + 1), std::make_shared<clsEvents>(edited));
    else
        *event = edited;
    // Only this row's text changes; no event number moves.
    m_eventlst->item(row)->setText(eventLine(qint16(row + 1), sex, minage, maxage, strokeKey));
    emit changed();
}

// An event swum otherwise (800 Free made 400 Free) would keep entries made,
// and seeded, for the old one: the user says whether they stay.
bool MeetEventsTab::keepsEntriesOf(const Meet::EventPtr &event, const clsEvents &changed) const
{
    // Without a callback for entries, or with no entries found, the change is made in place.
    const QStringList entries = m_entriesOf ? m_entriesOf(event) : QStringList();
    if (entries.isEmpty())
        return true;
    // Yes, the default answer, keeps the entries on the changed event.
    return Ui::instance().question(
        QStringLiteral("Event %1 (%2) has entries in the meet's entry files:").arg(event->eventnumber()).arg(event->eventName().simplified()) +
            u'\r' + entries.join(u'\r') + u'\r' +
            QStringLiteral("Changed to %1, they keep the seed times of the event as it was.").arg(changed.eventName().simplified()) + u'\r' +
            QStringLiteral("Keep these entries on the changed event? No drops them when the meet is saved."),
        QStringLiteral("Change event"), Ui::DefaultYes);
}

void MeetEventsTab::deleteEvent()
{
    const int row = m_eventlst->currentRow();
    // The row must name an existing event; an empty list or no selection does nothing.
    if (!m_meet || row < 0 || row >= m_meet->eventCount())
        return;
    m_meet->deleteEvent(qint16(row + 1));
    // Delete stays disabled until another row is chosen; rebuilding the list renumbers the events
    // after the deleted one.
    m_delet->setEnabled(false);
    fillEventList();
    // No event is chosen now: nothing names the one deleted.
    m_eventext->clear();
    emit changed();
}

void MeetEventsTab::selectAgeByName(const QString &name)
{
    // The name is compared with each item trimmed and lowercased, so it must already be lowercase;
    // the last matching item is chosen.
    for (int i = 0; i < m_agebox->count(); ++i)
        if (m_agebox->itemText(i).trimmed().toLower() == name)
            m_agebox->setCurrentIndex(i);
}

void MeetEventsTab::meetTypeChosen(const QString &typeName)
{
    // Every type but special olympics hides the special strokes; a type named like an age group,
    // such as Masters, also chooses the age item of that name.
    showSpecialStrokes(false);
    const QString name = typeName.toLower();
    static const QStringList AgeNames = {QStringLiteral("senior"), QStringLiteral("varsity"),
                                         QStringLiteral("junior varsity"), QStringLiteral("open"),
                                         QStringLiteral("masters")};
    if (AgeNames.contains(name))
        selectAgeByName(name);
    if (name == u"special olympics")
        showSpecialStrokes(true);
}

#include "moc_MeetEventsTab.cpp"

/*
 * Builds the Sessions page and keeps m_sessions, the session table, in step with two lists that
 * share its row order: row k of the session-ends list and of the session-names list both describe
 * m_sessions[k]. listEvents fills the event list and stores each event's 1-based position in
 * Qt::UserRole. endSession reads that position back to create a session ending at that event, for
 * the sex chosen. load rebuilds all three from the meet's sessions, up to MaxSessions. Ending,
 * renaming or clearing sessions emits changed; load and clear do not.
 */
#include "meets/windows/SessionsTab.h"

#include "foundation/Numbers.h"
#include "foundation/windows/TabColumns.h"
#include "meets/windows/MeetForm.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QEvent>
#include <QGroupBox>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Indexed like m_sexes (All, Female, Male): endSession takes the code at the index of the checked
// button.
const QString SessionSexCodes[] = {QStringLiteral("N"), QStringLiteral("F"), QStringLiteral("M")};

// The line of an event as the session lists show it.
QString sessionEventLine(const Meet &meet, const clsEvents &event, qint16 position)
{
    // The tab splits the line into two columns that TabColumns lines up. For example, position 3
    // gives "3 F <age text>", a tab, then "100 <stroke>".
    return Numbers::str(int(position)) + u' ' + event.Sex() + u' ' + meet.AgeStr(event.minage(), event.maxage())
           + u'\t' + Numbers::str(int(event.Distance())) + u' ' + event.stroke();
}

} // namespace

SessionsTab::SessionsTab(QWidget *page) : QObject(page)
{
    using C = FormControls;
    C::label(page, QStringLiteral("Meet events"), 120, 120, 3135, 255);
    m_evlist = C::listBox(page, "evlist", 120, 420, 3135, 3735);
    m_moveit = C::button(page, "moveit", QStringLiteral("\u2192"), 3360, 1800, 495, 375);
    m_moveit->setToolTip(QStringLiteral("Select last event of session and click here"));
    m_moveit->setEnabled(false);
    QGroupBox *sexFrame = MeetForm::frame(page, QString(), 3360, 2400, 1095, 1035);
    const QString captions[] = {QStringLiteral("All"), QStringLiteral("Female"), QStringLiteral("Male")};
    for (int i = 0; i < 3; ++i)
        m_sexes[std::size_t(i)] = MeetForm::option(sexFrame, QStringLiteral("Sexes"), i, captions[i], 60, 120 + i * 285, 975, 255);
    C::label(page, QStringLiteral("Ends of sessions"), 4560, 120, 2535, 255);
    m_sessends = C::listBox(page, "sessends", 4560, 420, 2535, 3735);
    C::label(page, QStringLiteral("Session Names"), 7200, 120, 1695, 255);
    m_sesnames = C::listBox(page, "sesnames", 7200, 420, 1695, 3255);
    m_sestext = C::textBox(page, "sestext", 7200, 3780, 1695, 315);
    m_sestext->setText(QStringLiteral("Morning"));
    m_sestext->installEventFilter(this);
    // The distance and stroke in one column, whatever the age text's width.
    for (QListWidget *list : {m_evlist, m_sessends})
        TabColumns::install(list);
    m_clear = C::button(page, "Command1", QStringLiteral("&Clear"), 7200, 4200, 1695, 375);
    m_clear->setToolTip(QStringLiteral("Remove all session names"));

    // Only a chosen event can end a session; listEvents turns the arrow off again because it
    // replaces every event line.
    ListChoice::connect(m_evlist, this, GuardedSlot(QStringLiteral("choose the event"), [this] { m_moveit->setEnabled(true); }));
    WindowAction::on(m_moveit, this, GuardedSlot(QStringLiteral("end the session"), [this] { endSession(); }));
    WindowAction::onChoice(m_sesnames, &QListWidget::currentRowChanged, this, GuardedSlot(QStringLiteral("show the session name"), [this](int row) {
        if (row >= 0)
            m_sestext->setText(m_sesnames->item(row)->text());
    }));
    connect(m_sestext, &QLineEdit::editingFinished, this, GuardedSlot(QStringLiteral("rename the session"), [this] { rename(); }));
    // changed is emitted only when sessions existed, so clearing an empty table leaves the form
    // unchanged. The event list is kept.
    WindowAction::on(m_clear, this, GuardedSlot(QStringLiteral("clear the sessions"), [this] {
        const bool held = !m_sessions.empty();
        m_sessends->clear();
        m_sesnames->clear();
        m_sessions.clear();
        if (held)
            emit changed();
    }));
}

// Unlike the Clear button, this also empties the event list and emits nothing.
void SessionsTab::clear()
{
    m_sessends->clear();
    m_sesnames->clear();
    m_sessions.clear();
    m_evlist->clear();
}

void SessionsTab::listEvents(const Meet &meet)
{
    m_evlist->clear();
    m_moveit->setEnabled(false);
    // Events are numbered from 1 to eventCount. Each line keeps its position i as data, which
    // endSession reads back through KeptNumber::of.
    for (qint16 i = 1; i <= meet.eventCount(); ++i) {
        auto *line = new QListWidgetItem(sessionEventLine(meet, *meet.Events(i), i), m_evlist);
        line->setData(Qt::UserRole, int(i));
    }
}

void SessionsTab::load(Meet &meet)
{
    clear();
    m_sexes[0]->setChecked(true);
    listEvents(meet);
    // A meet that does not exist, or has no events, keeps an empty session table; the sex reset
    // and the event list still take effect.
    if (!meet.exists() || meet.eventCount() == 0)
        return;
    // Sessions past MaxSessions are neither listed nor kept, so sessions() never returns more than
    // MaxSessions.
    for (qint16 i = 1; i <= meet.numsessions() && int(m_sessions.size()) < MaxSessions; ++i) {
        const Meet::SessionPtr session = meet.getSession(i);
        m_sesnames->addItem(session->SessionName());
        const qint16 last = session->lastEvent();
        // When the session's last event is not found, the number is shown with "(no such event)"
        // and the session is still kept in the table.
        const Meet::EventPtr event = meet.getEvent(last);
        m_sessends->addItem(event ? Numbers::str(int(event->eventnumber())) + u' ' + event->Sex() + u' '
                                        + event->AgeString() + Numbers::str(int(event->Distance())) + u' '
                                        + event->stroke()
                                  : Numbers::str(int(last)) + QStringLiteral(" (no such event)"));
        m_sessions.push_back(session);
    }
}

void SessionsTab::endSession()
{
    QListWidgetItem *line = m_evlist->currentItem();
    if (!line)
        return;
    // Refuses before anything is added, so the lists and the table stay the same length.
    if (int(m_sessions.size()) >= MaxSessions) {
        Ui::instance().message(QStringLiteral("A meet has at most %1 sessions.").arg(MaxSessions));
        return;
    }
    // Defaults to "N" (All) when no sex button is checked.
    QString sex = SessionSexCodes[0];
    for (std::size_t i = 0; i < m_sexes.size(); ++i)
        if (m_sexes[i]->isChecked())
            sex = SessionSexCodes[i];
    const int position = KeptNumber::of(line);
    auto session = std::make_shared<clsSession>();
    session->setLastEvent(qint16(position));
    session->setSex(sex);
    m_sessends->addItem(Numbers::str(position) + u' ' + sex + u' ' + line->text());
    m_sessions.push_back(session);
    // The name is set after push_back, so the table size is the new session's 1-based number: the
    // third session becomes "Session3".
    session->setSessionName(QStringLiteral("Session") + Numbers::str(int(m_sessions.size())));
    m_sesnames->addItem(session->SessionName());
    emit changed();
}

void SessionsTab::rename()
{
    const int row = m_sesnames->currentRow();
    // Returns when no row is chosen, the row has no session, or the text is unchanged. An
    // editingFinished without a real rename therefore emits nothing.
    if (row < 0 || row >= int(m_sessions.size()) || m_sessions[std::size_t(row)]->SessionName() == m_sestext->text())
        return;
    m_sesnames->item(row)->setText(m_sestext->text());
    m_sessions[std::size_t(row)]->setSessionName(m_sestext->text());
    emit changed();
}

bool SessionsTab::eventFilter(QObject *watched, QEvent *event)
{
    // After the focus change, which would otherwise place the cursor over the selection.
    if (watched == m_sestext && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, m_sestext, &QLineEdit::selectAll);
    return QObject::eventFilter(watched, event);
}

#include "moc_SessionsTab.cpp"

// The current meet of the main window: read at start-up, changed through
// MeetChange (Select meet, the meet editor, the entry wizard), shown in
// status panels 1 to 3.
#include "shell/windows/Ledra6.h"

#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "platform/Ui.h"

#include <QFileInfo>
#include <QLabel>

namespace {

QString meetEventCountText(int count)
{
    return Numbers::str(count) + QStringLiteral(" events");
}

} // namespace

void Ledra6::showMeetAtStartup()
{
    const QString meetFile = m_setup.getMeetFile();
    if (meetFile.isEmpty())
        return;
    m_meet.setDB(dbOpen() ? database() : nullptr);
    m_meet.readMeet(meetFile);
    showMeetPanels();
}

// After Open and Create database: the meet that the settings beside the
// database now in use name, or none. The meet already current stays as it
// is, with the windows that read it.
void Ledra6::showRecordedMeet()
{
    const QString meetFile = m_setup.getMeetFile();
    const QString current = m_meet.getFile().getFile();
    m_meet.setDB(dbOpen() ? database() : nullptr);
    if (!meetFile.isEmpty() && !current.isEmpty() && QFileInfo(meetFile) == QFileInfo(current))
        return;
    m_meet.clear();
    for (int panel = 1; panel <= 3; ++panel)
        setPanel(panel, QString());
    showMeetAtStartup();
}

// The panels of the current meet, at start-up as after Select meet: name
// (and tooltip), date, count.
void Ledra6::showMeetPanels()
{
    // No meet (none chosen yet, or the editor left without one): empty
    // panels rather than a date of nothing and "0 events".
    if (m_meet.getFile().getFile().isEmpty() && m_meet.Meetname().isEmpty() && m_meet.eventCount() == 0) {
        for (int panel = 1; panel <= 3; ++panel)
            setPanel(panel, QString());
        return;
    }
    setPanel(1, m_meet.Meetname());
    setPanel(2, DateText::format(m_meet.MeetDate(), QStringLiteral("mm-dd-yyyy")));
    setPanel(3, meetEventCountText(m_meet.eventCount()));
}

void Ledra6::selectMeet()
{
    const QString path = Ui::instance().openFile(FileDialogRequest{.title = QString(),
                                                                   .filter = QStringLiteral("Meet files|*.vs4;*.vs6"),
                                                                   .initialFolder = Meet::meetsFolder(),
                                                                   .proposedName = QStringLiteral("*.VS6")});
    m_meetChange.select(path, dbOpen() ? database() : nullptr);
}

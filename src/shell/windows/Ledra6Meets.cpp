// The current meet of the main window: read at start-up, changed through
// MeetChange (Select meet, the meet editor, the entry wizard), shown in
// status panels 1 to 3.
#include "shell/windows/Ledra6.h"

#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "platform/Ui.h"

#include <QLabel>

namespace {

QString meetEventCountText(int count)
{
    return Numbers::str(count) + QStringLiteral(" events");
}

} // namespace

// The meet already current stays as it is, with the windows that read it.
void Ledra6::showRecordedMeet()
{
    m_meetChange.readRecorded(m_setup.getMeetFile(), dbOpen() ? database() : nullptr);
}

// The panels of the current meet, at start-up as after Select meet: name
// (and tooltip), date, count; empty without a meet file.
void Ledra6::showMeetPanels()
{
    // No meet (none chosen yet, or the editor left without one): empty
    // panels rather than a date of nothing and "0 events".
    if (m_meet.getFile().getFile().isEmpty()) {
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

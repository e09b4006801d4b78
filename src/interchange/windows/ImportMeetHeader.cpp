#include "interchange/windows/ImportMeet.h"

#include "foundation/DateKind.h"
#include "foundation/DateText.h"
#include "foundation/Meets.h"
#include "foundation/Numbers.h"
#include "foundation/Profile.h"
#include "foundation/dates.h"
#include "interchange/SDIFile.h"
#include "meets/Meet.h"
#include "meets/MeetFiles.h"
#include "platform/Ui.h"

#include <QLineEdit>
#include <QRadioButton>

// The meet a picked file describes, shown for the user to check or edit
// before the import, and the course chosen.

void ImportMeet::showVs4Header()
{
    // A file without a date line shows none, not the file picked before's.
    m_date->clear();
    MeetFiles::Vs4TextFile file(pickedPath());
    QStringList lines;
    if (file.open()) {
        for (std::optional<QString> line; lines.size() < 5 && (line = file.readLine());)
            lines << *line;
    }
    if (lines.size() >= 2)
        m_meetName->setText(lines[1]);
    if (lines.size() >= 3)
        m_location->setText(lines[2]);
    if (lines.size() >= 4) {
        dates date;
        // A line that is no yymmdd number shows as no date, as 0 does.
        date.setSDate(float(Numbers::storedValue(lines[3]).value_or(0)));
        m_date->setText(date.formatDate());
    }
    if (lines.size() < 5) {
        Ui::instance().message(QStringLiteral("Incomplete data file"));
        return;
    }
    const QString course = lines[4].toUpper();
    const QStringList courses = {QStringLiteral("YDS"), QStringLiteral("LCM"), QStringLiteral("SCM")};
    if (courses.contains(course))
        selectCourse(qint16(courses.indexOf(course) + 1));
}

void ImportMeet::showVs6Header()
{
    Meet meet;
    meet.setDB(m_db);
    meet.readMeet(pickedPath());
    m_meetName->setText(meet.Meetname());
    m_location->setText(meet.location());
    // The meet reader takes today for a file without a date: the import
    // shows none, so the swims are never stored under a day nobody chose.
    Profile file;
    file.setFilename(pickedPath());
    // Nor under a day no meet is held on, which the reader named.
    const bool dated =
        DateKind::MeetDate.read(file.getProfile(MeetFiles::meetSection, QStringLiteral("Date"), QString())).has_value();
    m_date->setText(dated ? DateText::shortDate(meet.getDate()) : QString());
    if (meet.courseKey() > 0)
        selectCourse(meet.courseKey());
}

void ImportMeet::showSdifHeader()
{
    if (!m_sdif)
        m_sdif = std::make_unique<SDIFile>();
    const bool whole = m_sdif->readMeet(pickedPath());
    m_meetName->setText(m_sdif->Meetname());
    m_location->setText(m_sdif->meetlocation());
    // A file without a meet date (no SDIF file) shows none rather than the zero date.
    const QDate date = m_sdif->getDate();
    m_date->setText(date == Meets::zeroDate() ? QString() : DateText::format(date, QStringLiteral("mm-dd-yyyy")));
    if (m_sdif->meetCourseKey() > 0)
        selectCourse(m_sdif->meetCourseKey());
    if (!whole)
        Ui::instance().message(m_sdif->headerProblem());
}

void ImportMeet::selectCourse(qint16 key)
{
    if (key >= 1 && key <= 3)
        m_course[key - 1]->setChecked(true);
}

QString ImportMeet::courseText() const
{
    if (m_course[1]->isChecked())
        return QStringLiteral("LCM");
    if (m_course[2]->isChecked())
        return QStringLiteral("SCM");
    return QStringLiteral("YDS");
}

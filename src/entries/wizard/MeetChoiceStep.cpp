/*
 * Shows step 1 in three labels, with the meet's name in bold. showMeet fills them, and clear
 * replaces them with a hint. The "Select different meet" button gets no connection here;
 * selectButton hands it out.
 */
#include "entries/wizard/MeetChoiceStep.h"

#include "entries/wizard/WizardControls.h"
#include "foundation/DateText.h"
#include "meets/Meet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MeetChoiceStep::MeetChoiceStep(QWidget *parent)
    : QWidget(parent)
{
    m_meetName = WizardControls::named<QLabel>("lbMeetName");
    // The bold font is taken from the label's own font, so only its weight changes.
    QFont bold = m_meetName->font();
    bold.setBold(true);
    m_meetName->setFont(bold);
    m_meetDate = WizardControls::named<QLabel>("lbMeetDate");
    m_location = WizardControls::named<QLabel>("lbLocation");
    m_selNewMeet = WizardControls::named<QPushButton>("SelNewMeet", QStringLiteral("&Select different meet"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_meetName);
    layout->addWidget(m_meetDate);
    layout->addWidget(m_location);
    layout->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_selNewMeet);
    row->addStretch();
    layout->addLayout(row);
}

// No meet to go on with: the step says how to choose one.
void MeetChoiceStep::clear()
{
    // Only the name label carries the hint; the date and location labels are emptied.
    m_meetName->setText(QStringLiteral("No meet selected: choose one with \"Select different meet\"."));
    m_meetDate->clear();
    m_location->clear();
}

void MeetChoiceStep::showMeet(const Meet &meet)
{
    m_meetName->setText(meet.Meetname());
    // The date is written with DateText::format and the pattern "mm-dd-yyyy", after a leading
    // space.
    m_meetDate->setText(u' ' + DateText::format(meet.MeetDate(), QStringLiteral("mm-dd-yyyy")));
    m_location->setText(meet.location());
}

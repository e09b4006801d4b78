/*
 * Builds the Add new meet form and hands back what Create accepted through the getters. The
 * constructor lays out name, location, date and a three-way course choice, then snapshots the form
 * into m_kept; ownWork compares the live form with that snapshot to tell whether typing would be
 * lost. Create checks the fields, asks before a duplicate, stores the values and snapshots again;
 * leave resets every field and snapshots the fresh form before rejecting.
 */
#include "history/windows/newMeet.h"

#include "foundation/DateKind.h"
#include "foundation/windows/DateValidator.h"
#include "foundation/windows/NameValidator.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/windows/FormValues.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/WindowAction.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// One format writes both the date the form opens with and the date leave restores, so either reads
// back as the mm-dd-yyyy the date check asks for.
const QString newMeetDateFormat = QStringLiteral("MM-dd-yyyy");
}

newMeet::newMeet(const TableDef &meets, QWidget *parent) : UnsavedWork(parent)
{
    setObjectName(QStringLiteral("newMeet"));
    setWindowTitle(QStringLiteral("Add new meet"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("txMeetname"));
    m_locationEdit = new QLineEdit(this);
    m_locationEdit->setObjectName(QStringLiteral("txMeetLocation"));
    FormControls::fitToColumns(meets, {{m_nameEdit, "MeetName"}, {m_locationEdit, "MeetLocation"}});
    m_dateEdit = new QLineEdit(QDate::currentDate().toString(newMeetDateFormat), this);
    m_dateEdit->setObjectName(QStringLiteral("txMeetDate"));
    new NameValidator(m_nameEdit, QStringLiteral("meet name"), true);
    new DateValidator(m_dateEdit, DateKind::MeetDate);
    form->addRow(QStringLiteral("Meet name"), m_nameEdit);
    form->addRow(QStringLiteral("Meet location"), m_locationEdit);
    form->addRow(QStringLiteral("Meet date"), m_dateEdit);
    layout->addLayout(form);
    auto *courses = new QGroupBox(this);
    auto *courseRow = new QHBoxLayout(courses);
    const char *captions[] = {"YDS", "LCM", "SCM"};
    for (int i = 0; i < 3; ++i) {
        m_courses[i] = new QRadioButton(QString::fromLatin1(captions[i]), courses);
        m_courses[i]->setObjectName(QStringLiteral("opcourse%1").arg(i));
        courseRow->addWidget(m_courses[i]);
    }
    // YDS starts checked, so create always finds one course checked and m_courseKey starts out
    // matching it.
    m_courses[0]->setChecked(true);
    layout->addWidget(courses);
    auto *buttons = new QHBoxLayout;
    auto *createButton = new QPushButton(QStringLiteral("Create"), this);
    createButton->setObjectName(QStringLiteral("Create"));
    createButton->setDefault(true);
    auto *cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("Cancel"));
    buttons->addStretch();
    buttons->addWidget(createButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    WindowAction::on(createButton, this, GuardedSlot(QStringLiteral("create the meet"), [this] { create(); }));
    cancelsDropping(cancelButton);
    // Taken after every field has its starting value, so the untouched form counts as no work to
    // lose.
    m_kept = FormValues::of(*this);
    workKept();
}

QString newMeet::ownWork() const
{
    // An empty string means nothing typed would be lost; any difference from the snapshot gives
    // the question instead.
    return FormValues::of(*this) == m_kept
               ? QString()
               : QStringLiteral("The meet typed in Add new meet has not been created.\rClose the window and drop it?");
}

void newMeet::create()
{
    // An incomplete form stays open, saying what it lacks.
    // A name or location of blanks only is none; both are stored trimmed.
    if (m_nameEdit->text().trimmed().isEmpty() || m_locationEdit->text().trimmed().isEmpty()) {
        Ui::instance().message(QStringLiteral("Type the meet's name and location."));
        return;
    }
    if (FormControls::refusesTooLong(*this))
        return;
    // The date is read only once the text fields pass; a refused date puts the cursor back in its
    // box.
    const std::optional<QDate> date = DateValidator::read(*m_dateEdit);
    if (!date) {
        Ui::instance().message(DateValidator::refusal(*m_dateEdit) + QStringLiteral(" Type the meet's date as mm-dd-yyyy."));
        m_dateEdit->setFocus();
        return;
    }
    // Return must not make the same meet twice: the name is compared as it
    // will be stored, without the blanks around it.
    const QString name = NameValidator::read(m_nameEdit->text());
    // The duplicate test runs only when a callback was set; answering No, the default, leaves the
    // form open as typed.
    if (m_stored && m_stored(name, *date)
        && !Ui::instance().question(QStringLiteral("A meet with this name and date is already stored.\r"
                                                   "Do you want to add it anyway?"),
                                    QStringLiteral("Duplicate meet"), Ui::DefaultNo))
        return;
    m_ok = true;
    m_name = name;
    m_location = m_locationEdit->text().trimmed();
    m_date = *date;
    // The course key is the checked button's position plus one: YDS 1, LCM 2, SCM 3.
    for (int i = 0; i < 3; ++i)
        if (m_courses[i]->isChecked())
            m_courseKey = qint16(i + 1);
    // The accepted values become the new snapshot, so the next opening shows them and counts them
    // as kept.
    m_kept = FormValues::of(*this);
    workKept();
    accept();
}

void newMeet::leave()
{
    // Cleared first, so a caller reading isOK after Cancel sees no meet even when an earlier
    // Create succeeded.
    m_ok = false;
    m_nameEdit->clear();
    m_locationEdit->clear();
    m_dateEdit->setText(QDate::currentDate().toString(newMeetDateFormat));
    m_courses[0]->setChecked(true);
    // The reset form is the snapshot, so the next opening starts with nothing counted as unsaved.
    m_kept = FormValues::of(*this);
    workKept();
    QDialog::reject();
}

#include "moc_newMeet.cpp"

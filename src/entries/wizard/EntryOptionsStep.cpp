/*
 * Builds the options page of the entry wizard: the senior age and two date boxes, the build check
 * boxes, the conversion choice and the previous-entry choice. readOptions checks the since date
 * first, then the age date, and stops at the first refusal. It writes into MeetEntryOptions only
 * once both dates pass. previousChosen, called from a click, opens the build options on Replace
 * and closes them on Edit, then tells the wizard through its stored callback. showPrevious takes
 * the choice and the openness from its caller instead.
 */
#include "entries/wizard/EntryOptionsStep.h"

#include "entries/MeetEntryBuild.h"
#include "entries/windows/EditConversions.h"
#include "platform/GuardedSlot.h"
#include "entries/wizard/WizardControls.h"
#include "foundation/windows/AgeValidator.h"
#include "foundation/windows/DateValidator.h"
#include "foundation/AgeText.h"
#include "foundation/DateKind.h"
#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "platform/Ui.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// "0", as the since date starts, takes every swim: day 0 of the old date
// numbers, before any meet a club file holds.
const QDate EverySwim(1899, 12, 30);

// The day typed in a box of the step, through the kind it was made with;
// nothing, said and the box focused, when the kind refuses it.
std::optional<QDate> wizardDateOf(QLineEdit &box, const QString &hint)
{
    // The validator made for the box with its date kind decides whether the text is a day.
    if (const std::optional<QDate> day = DateValidator::read(box))
        return day;
    // The validator's own refusal is followed by this step's hint on what to type.
    Ui::instance().message(DateValidator::refusal(box) + u' ' + hint);
    box.setFocus();
    return std::nullopt;
}

} // namespace

EntryOptionsStep::EntryOptionsStep(QWidget *parent)
    : QWidget(parent)
{
    auto *texts = new QFormLayout;
    m_txMinage = WizardControls::textBox("txMinage");
    // The validator is parented to the box, so it lives and dies with it.
    m_txMinage->setValidator(new AgeValidator(m_txMinage));
    m_txageDate = WizardControls::textBox("txageDate");
    // The validator is not kept in a member; readOptions reaches the date through the box alone.
    // The age date uses the meet-date kind and the since date the swims-since kind.
    new DateValidator(m_txageDate, DateKind::MeetDate);
    m_txSinceDate = WizardControls::textBox("txSinceDate");
    new DateValidator(m_txSinceDate, DateKind::SwimsSince);
    // Starting at "0" means every swim until the user types a day; readOptions takes "0" without
    // asking the validator.
    m_txSinceDate->setText(QStringLiteral("0"));
    texts->addRow(QStringLiteral("Minimum age for Senior events"), m_txMinage);
    texts->addRow(QStringLiteral("Calculate ages from this date"), m_txageDate);
    texts->addRow(QStringLiteral("Use times achieved since"), m_txSinceDate);
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addLayout(texts);
    left->addWidget(buildOptionChecks());
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(buildConversionFrame());
    right->addWidget(buildPreviousFrame());
    right->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(columns);
    m_lbStatus = WizardControls::named<QLabel>("lbStatus");
    layout->addWidget(m_lbStatus);

    // These connections need the radio buttons and the button made by buildPreviousFrame and
    // buildConversionFrame above. Moved before the layout is built, they would see null pointers.
    WindowAction::on(m_editPrev, this, GuardedSlot(QStringLiteral("edit the previous entry"), [this] {
                previousChosen(EntryWizardState::Previous::Edit);
            }));
    WindowAction::on(m_replacePrev, this, GuardedSlot(QStringLiteral("replace the previous entry"), [this] {
                previousChosen(EntryWizardState::Previous::Replace);
            }));
    // The conversion table opens as a modal dialog over this step and is closed before the slot
    // returns.
    WindowAction::on(m_showConvFactors, this,
            GuardedSlot(QStringLiteral("show the conversion factors"), [this] { EditConversions(this).exec(); }));
}

QWidget *EntryOptionsStep::buildOptionChecks()
{
    auto *checks = new QWidget;
    auto *layout = new QVBoxLayout(checks);
    layout->setContentsMargins(0, 0, 0, 0);
    m_ckNoTime = WizardControls::named<QCheckBox>("ckNoTime", QStringLiteral("Allow No Time (NT) entries"));
    m_ckOvercut = WizardControls::named<QCheckBox>("ckOvercut", QStringLiteral("Enter over cut swimmers at cutoff time"));
    m_allScratched = WizardControls::named<QCheckBox>("allScratched", QStringLiteral("Start with all entries scratched"),
                                                      QStringLiteral("You then unscratch those you want to actually enter"));
    layout->addWidget(m_ckNoTime);
    layout->addWidget(m_ckOvercut);
    layout->addWidget(m_allScratched);
    return checks;
}

QWidget *EntryOptionsStep::buildConversionFrame()
{
    auto *box = new QGroupBox(QStringLiteral("Convert  times"));
    auto *layout = new QVBoxLayout(box);
    m_noConv = WizardControls::named<QRadioButton>("noConv", QStringLiteral("No conversion"),
                                                   QStringLiteral("Do not allow conversion or times form other courses"));
    m_yesConv = WizardControls::named<QRadioButton>(
        "yesConv", QStringLiteral("Convert from other courses"),
        QStringLiteral("Use conversion table to convert times from other courses to this course"));
    m_nonConform = WizardControls::named<QRadioButton>("nonConform", QStringLiteral("Allow nonconforming times"),
                                                       QStringLiteral("Entries use times from other course unconverted"));
    m_showConvFactors = WizardControls::named<QPushButton>("showConvFactors", QStringLiteral("Con&v factors..."),
                                                           QStringLiteral("Display and edit conversion factor table"));
    // The three radio buttons share the group box, so they exclude each other. With "No
    // conversion" chosen, readOptions sets both convert and nonconforming to false.
    m_noConv->setChecked(true);
    layout->addWidget(m_noConv);
    layout->addWidget(m_yesConv);
    layout->addWidget(m_nonConform);
    layout->addWidget(m_showConvFactors);
    return box;
}

QWidget *EntryOptionsStep::buildPreviousFrame()
{
    auto *box = new QGroupBox(QStringLiteral("Previous entry"));
    auto *layout = new QVBoxLayout(box);
    m_editPrev = WizardControls::named<QRadioButton>("editPrev", QStringLiteral("Edit previous entry"));
    m_replacePrev = WizardControls::named<QRadioButton>("replacePrev", QStringLiteral("Replace previous entry"));
    // Edit is the default, matching the build options being open only after Replace is chosen by
    // previousChosen.
    m_editPrev->setChecked(true);
    layout->addWidget(m_editPrev);
    layout->addWidget(m_replacePrev);
    return box;
}

void EntryOptionsStep::setSeniorMinimum(int age)
{
    m_txMinage->setText(Numbers::str(age));
}

qint16 EntryOptionsStep::seniorMinimum() const
{
    // Blank is no minimum; anything else that is no age was refused before.
    return AgeText::value(m_txMinage->text()).value_or(0);
}

// Trimmed first, so "  15 " is read as 15 and a box of spaces counts as blank.
bool EntryOptionsStep::seniorMinimumRefused() const
{
    const QString typed = m_txMinage->text().trimmed();
    // A blank box is not refused, and seniorMinimum reads it as 0.
    if (typed.isEmpty() || AgeText::value(typed))
        return false;
    Ui::instance().message(
        QStringLiteral("\"%1\" is not an age. Type the minimum age for senior events in whole years, such as 15.")
            .arg(typed));
    m_txMinage->setFocus();
    return true;
}

void EntryOptionsStep::setAgeDate(const QDate &date)
{
    m_txageDate->setText(DateText::format(date, QStringLiteral("mm-dd-yyyy")));
}

bool EntryOptionsStep::readOptions(MeetEntryOptions &options) const
{
    // Only the text "0", after trimming (" 0 " too), means every swim. Anything else, "00"
    // included, goes through the swims-since validator.
    const std::optional<QDate> since =
        m_txSinceDate->text().trimmed() == u'0'
            ? std::optional<QDate>(EverySwim)
            : wizardDateOf(*m_txSinceDate, QStringLiteral("Type the first day of the swims to use as mm-dd-yyyy, or 0 for every swim."));
    // Returning here leaves the age date unread, so only one refusal is shown and only the since
    // box gets focus.
    if (!since)
        return false;
    const std::optional<QDate> ageDate = wizardDateOf(*m_txageDate, QStringLiteral("Type the day ages are counted on as mm-dd-yyyy."));
    if (!ageDate)
        return false;
    // Nothing is written to options before both dates pass, so a false return leaves the caller's
    // options untouched.
    options.allowNT = m_ckNoTime->isChecked();
    options.minageSenior = seniorMinimum();
    options.convert = m_yesConv->isChecked();
    options.nonconforming = m_nonConform->isChecked();
    options.sinceDate = *since;
    options.ageDate = *ageDate;
    options.scratchAll = m_allScratched->isChecked();
    return true;
}

void EntryOptionsStep::showPrevious(EntryWizardState::Previous previous, bool buildOptionsOpen)
{
    (previous == EntryWizardState::Previous::Replace ? m_replacePrev : m_editPrev)->setChecked(true);
    setBuildOptionsEnabled(buildOptionsOpen);
}

void EntryOptionsStep::setOnPreviousChosen(std::function<void(EntryWizardState::Previous)> chosen)
{
    m_previousChosen = std::move(chosen);
}

void EntryOptionsStep::previousChosen(EntryWizardState::Previous previous)
{
    // Replace opens the build options and Edit closes them, before the wizard hears of the choice.
    setBuildOptionsEnabled(previous == EntryWizardState::Previous::Replace);
    if (m_previousChosen)
        m_previousChosen(previous);
}

void EntryOptionsStep::showStatus(const QString &text)
{
    m_lbStatus->setText(text);
    // repaint paints the label at once rather than at the next event-loop pass, so progress text
    // set during a long build shows while the build is still running.
    m_lbStatus->repaint();
}

void EntryOptionsStep::setBuildOptionsEnabled(bool enabled)
{
    // The conversion-factor button and the previous-entry radio buttons are not in this list, so
    // they stay usable while the build options are closed.
    for (QWidget *option : std::initializer_list<QWidget *>{m_ckNoTime, m_ckOvercut, m_allScratched, m_noConv,
                                                            m_yesConv, m_nonConform})
        option->setEnabled(enabled);
}

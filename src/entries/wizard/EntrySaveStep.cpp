/*
 * Builds the wizard's save step. Three mutually exclusive radio buttons choose between saving the
 * entry, finalizing it or not saving at all. Beside them are a diskette check box, usable only
 * while finalize is chosen, and a no-events check box whose changes go to a callback the wizard
 * sets. The wizard reads the choice back through saves, finalizes and copiesToFolder.
 */
#include "entries/wizard/EntrySaveStep.h"

#include "entries/wizard/WizardControls.h"
#include "platform/GuardedSlot.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

EntrySaveStep::EntrySaveStep(QWidget *parent)
    : QWidget(parent)
{
    auto *options = new QGroupBox(QStringLiteral("Select a save option"));
    auto *layout = new QVBoxLayout(options);
    m_saveentry = WizardControls::named<QRadioButton>("saveentry", QStringLiteral("Save meet entry for now"));
    m_finalize = WizardControls::named<QRadioButton>("finalize", QStringLiteral("Finalize and make meet entry files"),
                                                     QStringLiteral("Make SDI v3 entry file"));
    m_abandon = WizardControls::named<QRadioButton>("abandon", QStringLiteral("Do not save at all"));
    m_diskette = WizardControls::named<QCheckBox>("diskette", QStringLiteral("Create entry diskette"));
    m_noEvents = WizardControls::named<QCheckBox>("noEvents", QStringLiteral("Save all swimmers with no events"),
                                                  QStringLiteral("Used in dual meets"));
    m_saveentry->setChecked(true);
    // Saving is the default and finalize is not, so the diskette box starts disabled to match the
    // connection below.
    m_diskette->setEnabled(false);
    layout->addWidget(m_saveentry);
    layout->addWidget(m_finalize);
    layout->addWidget(m_abandon);
    layout->addWidget(m_diskette);
    layout->addWidget(m_noEvents);
    auto *step = new QVBoxLayout(this);
    step->setContentsMargins(0, 0, 0, 0);
    step->addWidget(options);
    step->addStretch();
    // Choosing another option disables the diskette box but leaves its check as it was.
    connect(m_finalize, &QRadioButton::toggled, m_diskette, &QCheckBox::setEnabled);
    // The wizard hears each change of the box; with no callback set, the change only shows.
    connect(m_noEvents, &QCheckBox::toggled, this,
            GuardedSlot(QStringLiteral("choose to save the swimmers with no events"), [this](bool checked) {
                if (m_withoutEvents)
                    m_withoutEvents(checked);
            }));
}

// "Do not save at all" is the only choice for which this is false.
bool EntrySaveStep::saves() const { return m_saveentry->isChecked() || m_finalize->isChecked(); }

bool EntrySaveStep::finalizes() const { return m_finalize->isChecked(); }

// Requiring finalize here keeps a diskette box that was checked, then disabled by another choice,
// from counting.
bool EntrySaveStep::copiesToFolder() const { return m_finalize->isChecked() && m_diskette->isChecked(); }

// setChecked emits toggled when the state changes, so the callback set by setOnWithoutEvents also
// runs for a change made here.
void EntrySaveStep::showWithoutEvents(bool on) { m_noEvents->setChecked(on); }

void EntrySaveStep::setOnWithoutEvents(std::function<void(bool)> changed)
{
    m_withoutEvents = std::move(changed);
}

#pragma once

#include "entries/wizard/EntryWizardState.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QDate;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct MeetEntryOptions;

// Step 3 of the entry wizard: the senior age, the dates and the options a
// build takes, whether to edit or replace the previous entry, and the build's
// progress.
class EntryOptionsStep : public QWidget
{
public:
    explicit EntryOptionsStep(QWidget *parent = nullptr);

    void setSeniorMinimum(int age);
    // The senior age typed, rounded to a whole number.
    qint16 seniorMinimum() const;
    // True, said and the box focused, when the senior age typed is no whole
    // number ("16x"), never read as the digits at its start; blank is 0.
    bool seniorMinimumRefused() const;
    void setAgeDate(const QDate &date);
    // The build's options as typed; false, said and the box focused, for a
    // date that is none.
    bool readOptions(MeetEntryOptions &options) const;
    // The previous-entry option chosen, and whether the build options are
    // open.
    void showPrevious(EntryWizardState::Previous previous, bool buildOptionsOpen);
    // Told when the user chooses one of the two previous-entry options.
    void setOnPreviousChosen(std::function<void(EntryWizardState::Previous)> chosen);
    // Progress of a build, shown at once.
    void showStatus(const QString &text);

private:
    QWidget *buildOptionChecks();
    QWidget *buildConversionFrame();
    QWidget *buildPreviousFrame();
    void setBuildOptionsEnabled(bool enabled);
    void previousChosen(EntryWizardState::Previous previous);

    std::function<void(EntryWizardState::Previous)> m_previousChosen;
    QLineEdit *m_txMinage = nullptr;
    QLineEdit *m_txageDate = nullptr;
    QLineEdit *m_txSinceDate = nullptr;
    QCheckBox *m_ckNoTime = nullptr;
    QCheckBox *m_ckOvercut = nullptr;
    QCheckBox *m_allScratched = nullptr;
    QRadioButton *m_noConv = nullptr;
    QRadioButton *m_yesConv = nullptr;
    QRadioButton *m_nonConform = nullptr;
    QPushButton *m_showConvFactors = nullptr;
    QRadioButton *m_editPrev = nullptr;
    QRadioButton *m_replacePrev = nullptr;
    QLabel *m_lbStatus = nullptr;
};

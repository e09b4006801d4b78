#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QRadioButton;

// Step 6 of the entry wizard: save the entry for now, finalize it into the
// entry files (and copy them to a folder), or not save at all.
class EntrySaveStep : public QWidget
{
public:
    explicit EntrySaveStep(QWidget *parent = nullptr);

    // "Save meet entry for now" or "Finalize and make meet entry files".
    bool saves() const;
    bool finalizes() const;
    // "Create entry diskette", taken only when finalizing.
    bool copiesToFolder() const;
    // "Save all swimmers with no events" as the wizard's state holds it; the
    // box tells each change (setOnWithoutEvents) and is read nowhere else.
    void showWithoutEvents(bool on);
    void setOnWithoutEvents(std::function<void(bool)> changed);

private:
    QRadioButton *m_saveentry = nullptr;
    QRadioButton *m_finalize = nullptr;
    QRadioButton *m_abandon = nullptr;
    QCheckBox *m_diskette = nullptr;
    QCheckBox *m_noEvents = nullptr;
    std::function<void(bool)> m_withoutEvents;
};

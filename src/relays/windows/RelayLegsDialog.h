#pragma once

#include "platform/windows/UnsavedWork.h"
#include "relays/RelayPicker.h"

#include <QList>

class QLabel;
class QListWidget;
class QVBoxLayout;
class Meet;
class clsEntries;
class clsEvents;

// What the free and medley relay-swimmer dialogs share: the team list, the
// current team's swimmers, the summed time, "Use this time as entry time"
// and "Close". Picks reach the model on another team or on Close; Esc and
// the title-bar close write nothing, once the user agrees to drop them.
class RelayLegsDialog : public UnsavedWork
{
    Q_OBJECT

public:
    void setMeet(const Meet &meet) { m_meet = &meet; }
    // The current team's picks changed since it was chosen.
    QString ownWork() const override;

protected:
    RelayLegsDialog(RelayPicker::Kind kind, QWidget *parent);
    void load(const clsEntries &entries, RelayEventEntry &teams, const clsEvents &event);
    // The stroke lists of the dialog, filled again after each change.
    virtual void fillCandidates() = 0;
    // Shows the current team's picks and the sum.
    void showPicks();
    void picked(bool done);
    // A list line per candidate with its key as item data.
    static void fillCandidateList(QListWidget *list, const std::vector<const SwimmerBest *> &candidates,
                                  qint16 strokeKey, bool withTime);
    // A heading over a list, named after it ("lsEventsHeading").
    static QLabel *listHeading(const QString &text, QWidget *list, QWidget *parent);
    // The layout under the team list where the dialog puts its own lists.
    QVBoxLayout *candidateArea() const { return m_area; }

    RelayPicker m_picker;
    QListWidget *m_entrants = nullptr;

private:
    void fillTeams();
    void teamClicked();
    void useThisTime();
    void closeClicked();
    QList<qint32> pickedKeys() const;

    RelayPicker::Kind m_kind;
    const Meet *m_meet = nullptr;
    QListWidget *m_teamList = nullptr;
    QLabel *m_sum = nullptr;
    QVBoxLayout *m_area = nullptr;
    // The current team's swimmers as it was chosen.
    QList<qint32> m_chosenPicks;
};

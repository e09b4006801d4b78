/*
 * Picks the four legs of each medley relay team from four stroke lists in back, breast, fly and
 * free order. Each list is filled with the picker's offer for its stroke, showing that stroke's
 * best time. A press on a line asks the picker to add that swimmer for that list's stroke, and
 * picked then refreshes the team's picks and, queued, all four lists. Clear drops the current
 * team's picks and refreshes the same way.
 */
#include "relays/windows/MedRelayNames.h"

#include "meets/clsEvents.h"
#include "platform/GuardedSlot.h"
#include "platform/windows/ListChoice.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Stroke keys of the four lists, by SwimmerBest's numbering: back is 2, breast 3, fly 4 and free
// 1.
constexpr std::array<qint16, 4> MedleyListStrokes = {2, 3, 4, 1};

} // namespace

MedRelayNames::MedRelayNames(QWidget *parent)
    : RelayLegsDialog(RelayPicker::Kind::Medley, parent)
{
    setObjectName(QStringLiteral("MedRelayNames"));
    setWindowTitle(QStringLiteral("Medley Relay Names"));
    const char *names[] = {"BackList", "BreastList", "FlyList", "FreeList"};
    const char *captions[] = {"Backstroke", "Breaststroke", "Butterfly", "Freestyle"};
    auto *grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        m_lists[i] = new QListWidget(this);
        m_lists[i]->setObjectName(QString::fromLatin1(names[i]));
        grid->addWidget(listHeading(QString::fromLatin1(captions[i]), m_lists[i], this), 0, i);
        grid->addWidget(m_lists[i], 1, i);
        // Each list's stroke key is captured so a press adds the swimmer for that list's leg.
        const qint16 strokeKey = MedleyListStrokes[i];
        // A line adds a leg: moving through the list with the arrow keys adds none.
        ListChoice::connectPress(m_lists[i], this,
                                 GuardedSlot(QStringLiteral("pick the swimmer"), [this, strokeKey](const QModelIndex &line) {
                                     // addPick returns false when the pick is not taken; picked
                                     // then shows nothing new.
                                     picked(m_picker.addPick(KeptNumber::of(line), strokeKey));
                                 }));
    }
    auto *clear = new QPushButton(QStringLiteral("&Clear"), this);
    clear->setObjectName(QStringLiteral("Clearit"));
    grid->addWidget(clear, 2, 3, Qt::AlignRight);
    candidateArea()->addLayout(grid);
    resize(900, 460);
    WindowAction::on(clear, this, GuardedSlot(QStringLiteral("clear the swimmers picked"), [this] {
                m_picker.clearPicks();
                // Passed true so the emptied picks and the full lists are shown again.
                picked(true);
            }));
}

void MedRelayNames::setEntries(const clsEntries &entries, RelayEventEntry &teams, const clsEvents &event)
{
    // "Women Open 200 Medley Relay": the stroke name holds the distance.
    setWindowTitle((event.sexString() + u' ' + event.AgeString() + u' ' + event.Strokename()).simplified());
    load(entries, teams, event);
}

void MedRelayNames::fillCandidates()
{
    for (int i = 0; i < 4; ++i)
        fillCandidateList(m_lists[i], m_picker.offered(MedleyListStrokes[i]), MedleyListStrokes[i], true);
}

#include "moc_MedRelayNames.cpp"

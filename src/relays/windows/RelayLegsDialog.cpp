/*
 * Holds the team list, the current team's swimmers, the summed time and the two buttons that the
 * free and medley relay dialogs share, around a RelayPicker that keeps the picks. load gives the
 * picker its entries, then lists the teams and the subclass's candidates and takes a snapshot of
 * the current picks. Choosing a team or pressing Close passes through the picker; ownWork compares
 * the picks with the snapshot. Each accepted pick goes through picked, which shows the picks at
 * once and refills the candidate lists once the current event has been handled.
 */
#include "relays/windows/RelayLegsDialog.h"

#include "foundation/Setupdata.h"
#include "foundation/times.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/windows/ListChoice.h"
#include "platform/windows/WindowAction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString legsTimeText(float time)
{
    times shown(4000);
    shown.setSingle(time);
    return shown.getFormatted();
}

} // namespace

RelayLegsDialog::RelayLegsDialog(RelayPicker::Kind kind, QWidget *parent)
    : UnsavedWork(parent)
    , m_kind(kind)
{
    m_teamList = new QListWidget(this);
    m_teamList->setObjectName(QStringLiteral("lsEvents"));
    m_entrants = new QListWidget(this);
    m_entrants->setObjectName(QStringLiteral("lsEntrants"));
    m_sum = new QLabel(this);
    m_sum->setObjectName(QStringLiteral("lbSum"));
    m_sum->setToolTip(QStringLiteral("Summed entry time"));
    m_sum->setFrameShape(QFrame::Box);
    m_sum->setStyleSheet(QStringLiteral("background: white; color: red;"));
    auto *useTime = new QPushButton(QStringLiteral("&Use this time as entry time"), this);
    useTime->setObjectName(QStringLiteral("UsethisTime"));
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closeit"));

    m_area = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    right->addWidget(listHeading(QStringLiteral("Swimmers on this team"), m_entrants, this));
    right->addWidget(m_entrants);
    right->addWidget(m_sum);
    right->addWidget(useTime);
    right->addWidget(close);
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(listHeading(QStringLiteral("Teams"), m_teamList, this));
    left->addWidget(m_teamList);
    left->addLayout(m_area, 1);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    ListChoice::connect(m_teamList, this, GuardedSlot(QStringLiteral("show the team"), [this] { teamClicked(); }));
    WindowAction::on(useTime, this,
            GuardedSlot(QStringLiteral("use this time as entry time"), [this] { useThisTime(); }));
    WindowAction::on(close, this, GuardedSlot(QStringLiteral("keep the swimmers picked"), [this] { closeClicked(); }));
}

QLabel *RelayLegsDialog::listHeading(const QString &text, QWidget *list, QWidget *parent)
{
    auto *heading = new QLabel(text, parent);
    heading->setObjectName(list->objectName() + QStringLiteral("Heading"));
    heading->setBuddy(list);
    return heading;
}

void RelayLegsDialog::load(const clsEntries &entries, RelayEventEntry &teams, const clsEvents &event)
{
    // The kind given at construction tells the picker whether legs are free or by medley stroke.
    m_picker.setEntries(entries, teams, event, m_kind);
    if (const QString noBirthday = m_picker.noBirthdayText(); !noBirthday.isEmpty())
        Ui::instance().message(noBirthday);
    fillTeams();
    fillCandidates();
    if (m_teamList->count() > 0)
        m_teamList->setCurrentRow(0);
    // Snapshot taken after the team is set, so ownWork stays empty until a pick changes.
    m_chosenPicks = pickedKeys();
    workKept();
    showPicks();
}

void RelayLegsDialog::fillTeams()
{
    m_teamList->clear();
    m_teamList->addItems(m_picker.teamLines(Setupdata().shortTeamName()));
}

void RelayLegsDialog::teamClicked()
{
    // Teams are numbered from 1: row 0 is team 1.
    m_picker.chooseTeam(m_teamList->currentRow() + 1);
    // A new snapshot for the team just chosen, so changes to the previous team are not asked
    // about.
    m_chosenPicks = pickedKeys();
    workKept();
    showPicks();
}

QList<qint32> RelayLegsDialog::pickedKeys() const
{
    QList<qint32> keys;
    for (const RelayLegPtr &pick : m_picker.picks())
        keys << pick->getKidKey();
    return keys;
}

QString RelayLegsDialog::ownWork() const
{
    // Keys compared in order, so the same swimmers in other legs count as a change.
    if (pickedKeys() == m_chosenPicks)
        return {};
    return QStringLiteral("The swimmers picked for this team have not been kept.\rClose the window and drop them?");
}

void RelayLegsDialog::showPicks()
{
    m_entrants->clear();
    for (const RelayLegPtr &pick : m_picker.picks()) {
        // An empty place keeps the legs after it at their strokes' numbers.
        const QString text = pick->isEmptyPlace() ? QStringLiteral("(no swimmer)") : pick->getName() + u' ' + legsTimeText(pick->getTime());
        auto *line = new QListWidgetItem(text, m_entrants);
        // Each line keeps the swimmer's key as item data.
        line->setData(Qt::UserRole, pick->getKidKey());
    }
    // The sum is shown whether or not it is a full team time; useThisTime checks that separately.
    m_sum->setText(legsTimeText(m_picker.sum()));
}

void RelayLegsDialog::picked(bool done)
{
    // false means the picker did not change anything, so nothing is redrawn.
    if (!done)
        return;
    showPicks();
    // Refilled after the click that picked has been handled: that click's
    // line is one of those the refill removes.
    QMetaObject::invokeMethod(this, GuardedSlot(QStringLiteral("list the swimmers"), [this] { fillCandidates(); }),
                              Qt::QueuedConnection);
}

void RelayLegsDialog::fillCandidateList(QListWidget *list, const std::vector<const SwimmerBest *> &candidates,
                                        qint16 strokeKey, bool withTime)
{
    list->clear();
    for (const SwimmerBest *candidate : candidates) {
        // withTime false shows the name alone, as the free relay list does.
        const QString text = withTime ? candidate->getName() + u' ' + legsTimeText(candidate->strokeTime(strokeKey))
                                      : candidate->getName();
        auto *line = new QListWidgetItem(text, list);
        line->setData(Qt::UserRole, candidate->getKey());
    }
}

void RelayLegsDialog::useThisTime()
{
    const int row = m_teamList->currentRow();
    // No team row is chosen, so there is no team to give the time to.
    if (row < 0)
        return;
    if (!m_picker.sumIsATeamTime()) {
        Ui::instance().message(QStringLiteral("The entry time is the sum of four swimmers' times: pick four swimmers, "
                                              "each with a time, first. The team keeps its entry time."));
        return;
    }
    if (m_picker.useSumAsTime(row + 1))
        fillTeams();
}

void RelayLegsDialog::closeClicked()
{
    // The picker is closed before the dialog is accepted, which is when the picks reach the model.
    m_picker.close();
    accept();
}

#include "moc_RelayLegsDialog.cpp"

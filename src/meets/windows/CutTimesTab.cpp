#include "meets/windows/CutTimesTab.h"

#include "foundation/CellReader.h"
#include "foundation/windows/CellKindDelegate.h"

#include "foundation/windows/FormGeometry.h"
#include "foundation/Numbers.h"
#include "foundation/times.h"
#include "meets/CutTimes.h"
#include "meets/windows/MeetForm.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/windows/ListChoice.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/WindowAction.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int CutFirstCourseColumn = 4;
// The course columns hold cuts: a swim time, or NT for none.
const CellColumn CutColumn{CellKind::Time, QStringLiteral("cut")};

QString cutTimeText(float cut)
{
    times time;
    time.setSingle(cut);
    return time.getFormatted();
}

// A frame whose options start with none chosen.
QButtonGroup *cutOptionGroup(QObject *owner, std::initializer_list<QRadioButton *> options)
{
    auto *group = new QButtonGroup(owner);
    for (QRadioButton *option : options)
        group->addButton(option);
    return group;
}

} // namespace

CutTimesTab::CutTimesTab(QWidget *page) : QObject(page)
{
    using C = FormControls;
    m_grid = FormGeometry::named(new QTableWidget(0, 7, page), "cutGrid", 120, 120, 6255, 4455);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("EvNum"), QStringLiteral("Sex"), QStringLiteral("Age"),
                                       QStringLiteral("Event"), QStringLiteral("YDS"), QStringLiteral("LCM"),
                                       QStringLiteral("SCM")});
    m_grid->verticalHeader()->setVisible(false);
    for (int column = CutFirstCourseColumn; column < m_grid->columnCount(); ++column)
        CellKindDelegate::declare(*m_grid, column, CutColumn);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The event column takes what the others leave, so the three course
    // columns show whole at the designed size and the event names get the
    // room of a larger window. The others are as wide as their cells and
    // heads ask: a cut of ten minutes or more ("12:00.00") shows whole, and
    // so does a head drawn in bold for the row chosen, in the desktop's font.
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);

    QGroupBox *showCuts = MeetForm::frame(page, QStringLiteral("Show cuts"), 6480, 120, 1215, 855);
    m_showSlow = FormGeometry::named(new QRadioButton(QStringLiteral("Slow"), showCuts), "showSlow", 120, 240, 975, 255);
    m_showFast = FormGeometry::named(new QRadioButton(QStringLiteral("Fast"), showCuts), "showFast", 120, 510, 975, 255);
    m_showSlow->setChecked(true);
    QGroupBox *bySex = MeetForm::frame(page, QStringLiteral("Show by sex"), 7800, 120, 1215, 1095);
    m_fsex = FormGeometry::named(new QRadioButton(QStringLiteral("F"), bySex), "Fsex", 120, 240, 975, 255);
    m_msex = FormGeometry::named(new QRadioButton(QStringLiteral("M"), bySex), "Msex", 120, 510, 975, 255);
    m_opboth = FormGeometry::named(new QRadioButton(QStringLiteral("Both"), bySex), "opboth", 120, 780, 975, 255);
    cutOptionGroup(bySex, {m_fsex, m_msex, m_opboth});
    C::label(page, QStringLiteral("Show  events by age group"), 6480, 1260, 2535, 255);
    m_cutAgeList = C::listBox(page, "cutAgeList", 6480, 1530, 1455, 1335);
    QPushButton *showAll = C::button(page, "Showall", QStringLiteral("S&how all"), 8040, 1530, 975, 375);
    QGroupBox *select = MeetForm::frame(page, QStringLiteral("Select time standards"), 6480, 2940, 2535, 2055);
    QPushButton *getTimeStd = C::button(select, "getTimeStd", QStringLiteral("S&elect..."), 120, 240, 1095, 375);
    m_classList = C::listBox(select, "classList", 120, 660, 1155, 1275);
    m_lsAges = C::listBox(select, "lsAges", 1320, 660, 1095, 1275);
    m_assign = C::button(select, "Assign", QStringLiteral("&Assign"), 1320, 240, 1095, 375);
    m_assSingle = C::button(page, "AssSingle", QStringLiteral("Assign si&ngle..."), 4800, 4620, 1575, 375);
    m_assSingle->setToolTip(QStringLiteral("Assign time to selected event only"));
    m_assign->setEnabled(false);
    m_assSingle->setEnabled(false);

    const GuardedSlot reload(QStringLiteral("show the cuts"), [this] {
        m_assSingle->setEnabled(false);
        refreshGrid();
    });
    WindowAction::on(m_showSlow, this, reload);
    WindowAction::on(m_showFast, this, GuardedSlot(QStringLiteral("show the cuts"), [this] { refreshGrid(); }));
    const GuardedSlot sexClicked(QStringLiteral("show the events"), [this] {
        const QString sex = chosenSex();
        showEvents([sex](const clsEvents &event) { return sex.isEmpty() || event.Sex() == sex; });
    });
    for (QRadioButton *option : {m_fsex, m_msex, m_opboth})
        WindowAction::on(option, this, sexClicked);
    ListChoice::connect(m_cutAgeList, this, GuardedSlot(QStringLiteral("show the events"), [this] {
        const int row = m_cutAgeList->currentRow();
        if (row < 0 || std::size_t(row) >= m_ageGroups.size())
            return;
        const qint16 maxage = m_ageGroups[std::size_t(row)].maxage();
        const QString sex = m_opboth->isChecked() ? QString() : chosenSex();
        showEvents([maxage, sex](const clsEvents &event) {
            return event.maxage() == maxage && (sex.isEmpty() || event.Sex() == sex);
        });
    }));
    WindowAction::on(showAll, this, GuardedSlot(QStringLiteral("show the events"), [this] {
        m_cutAgeList->setCurrentRow(-1);
        m_cutAgeList->clearSelection();
        showEvents([](const clsEvents &) { return true; });
    }));
    ListChoice::connect(m_grid, this, GuardedSlot(QStringLiteral("choose the event"), [this] { m_assSingle->setEnabled(true); }));
    connect(m_grid, &QTableWidget::cellChanged, this,
            GuardedSlot(QStringLiteral("store the cut"), [this](int row, int column) { cellEdited(row, column); }));
    WindowAction::on(getTimeStd, this,
            GuardedSlot(QStringLiteral("open the time standards"), [this] { chooseStandards(); }));
    ListChoice::connect(m_classList, this, GuardedSlot(QStringLiteral("choose the class"), [this] { m_assign->setEnabled(true); }));
    WindowAction::on(m_assign, this, GuardedSlot(QStringLiteral("assign the cut times"), [this] { assignAll(); }));
    WindowAction::on(m_assSingle, this,
            GuardedSlot(QStringLiteral("assign the cut times"), [this] { assignSingle(); }));
}

CutTimesTab::~CutTimesTab() = default;

bool CutTimesTab::fast() const { return m_showFast->isChecked(); }

QString CutTimesTab::chosenSex() const
{
    if (m_fsex->isChecked())
        return QStringLiteral("F");
    if (m_msex->isChecked())
        return QStringLiteral("M");
    return {};
}

void CutTimesTab::clear(Meet &meet)
{
    m_meet = &meet;
    m_cutAgeList->clear();
    m_ageGroups.clear();
    m_classList->clear();
    m_lsAges->clear();
    m_shown.clear();
    refreshGrid();
}

void CutTimesTab::load(Meet &meet)
{
    m_meet = &meet;
    m_shown.clear();
    if (meet.exists() && meet.eventCount() > 0) {
        buildCutAgeList();
        for (qint16 i = 1; i <= meet.eventCount(); ++i)
            m_shown.push_back(meet.Events(i));
    }
    refreshGrid();
}

void CutTimesTab::buildCutAgeList()
{
    m_cutAgeList->clear();
    m_ageGroups = m_meet->ageGroupsByMaximum();
    for (AgeGroup &group : m_ageGroups)
        m_cutAgeList->addItem(AgeGroup(group).AgeString());
}

void CutTimesTab::showEvents(const std::function<bool(const clsEvents &)> &wanted)
{
    m_shown.clear();
    if (m_meet)
        for (qint16 i = 1; i <= m_meet->eventCount(); ++i)
            if (wanted(*m_meet->Events(i)))
                m_shown.push_back(m_meet->Events(i));
    m_assSingle->setEnabled(false);
    refreshGrid();
}

void CutTimesTab::refreshGrid()
{
    const QSignalBlocker quiet(m_grid);
    m_grid->setRowCount(int(m_shown.size()));
    for (int row = 0; row < int(m_shown.size()); ++row) {
        const clsEvents &event = *m_shown[std::size_t(row)];
        const QString cells[] = {Numbers::str(int(event.eventnumber())), event.Sex(), event.AgeString(),
                                 event.Strokename()};
        for (int column = 0; column < CutFirstCourseColumn; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(row, column, item);
        }
        for (qint16 courseKey = 1; courseKey <= 3; ++courseKey)
            m_grid->setItem(row, CutFirstCourseColumn + courseKey - 1,
                            new QTableWidgetItem(cutTimeText(fast() ? event.getFastCut(courseKey) : event.getSlowCut(courseKey))));
    }
}

void CutTimesTab::cellEdited(int row, int column)
{
    if (row < 0 || std::size_t(row) >= m_shown.size() || column < CutFirstCourseColumn)
        return;
    const QString typed = m_grid->item(row, column)->text();
    const CellReader::Read read = CellReader::read(CutColumn, typed);
    const qint16 courseKey = qint16(column - CutFirstCourseColumn + 1);
    clsEvents &event = *m_shown[std::size_t(row)];
    const QSignalBlocker quiet(m_grid);
    if (!read.taken()) {
        Ui::instance().message(read.refusal);
        m_grid->item(row, column)->setText(cutTimeText(fast() ? event.getFastCut(courseKey) : event.getSlowCut(courseKey)));
        return;
    }
    if (fast())
        event.setFastCut(courseKey, read.time);
    else
        event.setSlowCut(courseKey, read.time);
    m_grid->item(row, column)->setText(cutTimeText(read.time));
    emit changed();
}

void CutTimesTab::chooseStandards()
{
    const QString path = MeetForm::chooseStandardsFile(QStringLiteral("Time standards|Times*.mdb"));
    if (path.isEmpty())
        return;
    if (!m_standards)
        m_standards = std::make_unique<TimeStandards>();
    m_standards->setFile(path);
    m_classList->addItems(m_standards->classNames());
    for (const auto &[minage, maxage] : m_standards->ageRanges())
        m_lsAges->addItem(Numbers::str(int(minage)) + QStringLiteral(" - ") + Numbers::str(int(maxage)));
}

void CutTimesTab::assignAll()
{
    QListWidgetItem *chosen = m_classList->currentItem();
    if (!chosen || !m_standards || !m_standards->isOpen())
        return;
    const WaitCursor hourglass;
    std::optional<CutTimes::AgeRange> fallback;
    if (QListWidgetItem *range = m_lsAges->currentItem(); range && range->isSelected())
        fallback = CutTimes::readRange(range->text());
    for (const Meet::EventPtr &event : m_shown)
        CutTimes::assign(*m_standards, *event, chosen->text(), fast(), fallback);
    refreshGrid();
    emit changed();
}

void CutTimesTab::assignSingle()
{
    QListWidgetItem *chosen = m_classList->currentItem();
    const int row = m_grid->currentRow();
    if (!chosen || !m_standards || !m_standards->isOpen() || row < 0 || std::size_t(row) >= m_shown.size())
        return;
    CutTimes::assign(*m_standards, *m_shown[std::size_t(row)], chosen->text(), fast());
    refreshGrid();
    emit changed();
}

#include "moc_CutTimesTab.cpp"

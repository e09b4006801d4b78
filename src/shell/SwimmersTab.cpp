#include "shell/SwimmersTab.h"

#include "foundation/stroke.h"
#include "history/ProgressSeries.h"
#include "history/SwimmerTimes.h"
#include "history/windows/myPlot.h"
#include "platform/Ui.h"
#include "platform/db/DbError.h"
#include "roster/Squads.h"
#include "shell/OptionFrame.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

SwimmersTab::SwimmersTab(QWidget *parent)
    : QWidget(parent)
{
    m_squads = new QListWidget(this);
    m_squads->setObjectName(QStringLiteral("lsSquads"));
    m_squads->setToolTip(QStringLiteral("Select squad to list"));
    m_swimmers = new QListWidget(this);
    m_swimmers->setObjectName(QStringLiteral("lsSwimmers"));
    m_swimmers->setToolTip(QStringLiteral("Select swimmer"));
    auto *times = new QTableView(this);
    times->setObjectName(QStringLiteral("SwmrTimes"));
    m_times = new QStandardItemModel(0, 3, this);
    m_times->setHorizontalHeaderLabels({QStringLiteral("Distance"), QStringLiteral("Stroke"), QStringLiteral("Time")});
    times->setModel(m_times);
    times->setEditTriggers(QAbstractItemView::NoEditTriggers);
    times->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_timesView = times;

    auto *buttons = new QVBoxLayout;
    for (const auto &[name, caption, tip] : {std::tuple{"printBest", "Print best times", ""},
                                             std::tuple{"btShowMeets", "Show meets", "Show all swimmer's meets"},
                                             std::tuple{"Plot", "Plot", "PLot selected stroke"}}) {
        auto *button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(tip));
        // Printing a swimmer's times and the list of meets are not here yet.
        button->setEnabled(false);
        if (button->objectName() == QLatin1String("Plot"))
            m_plotButton = button;
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_squads, 0, 0, 2, 1);
    m_sex = new OptionFrame(QStringLiteral("Sex"), {QStringLiteral("Sex0"), QStringLiteral("Sex1")}, {QStringLiteral("F"), QStringLiteral("M")}, this);
    layout->addWidget(m_sex, 0, 1);
    layout->addWidget(m_swimmers, 1, 1);
    m_course = OptionFrame::courses(QStringLiteral("opCourse"), this);
    layout->addWidget(m_course, 0, 2);
    layout->addWidget(times, 1, 2);
    layout->addLayout(buttons, 1, 3);
    layout->setColumnStretch(2, 2);

    connect(m_squads, &QListWidget::itemClicked, this, &SwimmersTab::fillSwimmers);
    connect(m_sex, &OptionFrame::optionClicked, this, &SwimmersTab::fillSwimmers);
    connect(m_swimmers, &QListWidget::itemClicked, this, &SwimmersTab::showBestTimes);
    connect(m_course, &OptionFrame::optionClicked, this, &SwimmersTab::showBestTimes);
    connect(m_plotButton, &QPushButton::clicked, this, &SwimmersTab::plot);
    connect(this, &SwimmersTab::swimmerChosen, m_plotButton, &QPushButton::setEnabled);
}

qint32 SwimmersTab::kidKey() const
{
    const QListWidgetItem *item = m_swimmers->currentItem();
    return item != nullptr && item->isSelected() ? item->data(Qt::UserRole).toInt() : 0;
}

QString SwimmersTab::kidName() const
{
    const QListWidgetItem *item = m_swimmers->currentItem();
    return item != nullptr ? item->text() : QString();
}

void SwimmersTab::fillSwimmers()
{
    const QListWidgetItem *squad = m_squads->currentItem();
    if (m_db == nullptr || squad == nullptr)
        return;
    m_swimmers->clear();
    m_times->removeRows(0, m_times->rowCount());
    emit swimmerChosen(false);
    // The squad is known by its key, never by its place in the list.
    const QString sex = m_sex->chosen() == 0 ? QStringLiteral("F") : QStringLiteral("M");
    for (const SwimmerTimes::Swimmer &swimmer : SwimmerTimes::squadSwimmers(*m_db, squad->data(Qt::UserRole).toInt(), sex)) {
        auto *item = new QListWidgetItem(swimmer.name);
        item->setData(Qt::UserRole, swimmer.kidKey);
        m_swimmers->addItem(item);
    }
}

void SwimmersTab::showBestTimes()
{
    const qint32 key = kidKey();
    if (m_db == nullptr || key == 0)
        return;
    m_times->removeRows(0, m_times->rowCount());
    for (const SwimmerTimes::Best &best : SwimmerTimes::bestTimes(*m_db, key, qint16(m_course->chosen() + 1)))
        m_times->appendRow({new QStandardItem(QString::number(best.distance)), new QStandardItem(best.strokeName),
                            new QStandardItem(best.time)});
    emit swimmerChosen(true);
}

void SwimmersTab::clearLists()
{
    m_swimmers->clear();
    m_times->removeRows(0, m_times->rowCount());
    m_squads->clear();
}

bool SwimmersTab::hasSquads() const
{
    return m_squads->count() > 0;
}

void SwimmersTab::fillSquads(Squads &squads)
{
    for (squads.MoveFirst(); !squads.endFile(); squads.moveNext()) {
        auto *item = new QListWidgetItem(squads.SquadName());
        item->setData(Qt::UserRole, squads.squadkey());
        m_squads->addItem(item);
    }
}

void SwimmersTab::plot()
{
    const QModelIndex row = m_timesView->currentIndex();
    if (m_db == nullptr || kidKey() == 0 || !row.isValid())
        return;
    const qint16 distance = qint16(m_times->index(row.row(), 0).data().toInt());
    const QString strokeName = m_times->index(row.row(), 1).data().toString();
    const qint16 courseKey = qint16(m_course->chosen() + 1);
    try {
        const strokeset series =
            ProgressSeries::load(*m_db, kidKey(), stroke().getStrokeKey(strokeName), distance, courseKey);
        if (series.counter() == 0)
            return;
        if (m_plot == nullptr)
            m_plot = new myPlot(this);
        m_plot->setName(kidName());
        m_plot->setStrokeName(ProgressSeries::eventText(distance, courseKey, strokeName));
        m_plot->clear();
        m_plot->add(series);
        m_plot->show();
        m_plot->plotit_Click();
    } catch (const DbError &error) {
        Ui::instance().message(QStringLiteral("The chart could not be drawn: ") + error.message());
    }
}

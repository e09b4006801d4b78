#include "history/windows/PrintTimes.h"

#include "foundation/DateKind.h"
#include "foundation/windows/DateValidator.h"
#include "foundation/Setupdata.h"
#include "foundation/SettingsWrites.h"
#include "foundation/clsPrinters.h"
#include "history/SquadAllTimesPrintout.h"
#include "history/SquadBestTimesPrintout.h"
#include "history/windows/HistoryControls.h"
#include "history/windows/SquadChoice.h"
#include "meets/windows/MeetForm.h"
#include "platform/CommandGuard.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/windows/ListChoice.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString noTimeStandards = QStringLiteral("no time standards");
}

PrintTimes::PrintTimes(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintTimes"));
    setWindowTitle(QStringLiteral("Print Swimmer Times"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Squads"), this), 0, 0);
    m_squads = new QListWidget(this);
    m_squads->setObjectName(QStringLiteral("squadlist"));
    m_squads->setSelectionMode(QAbstractItemView::MultiSelection);
    grid->addWidget(m_squads, 1, 0, 3, 1);

    auto *sinceRow = new QHBoxLayout;
    sinceRow->addWidget(new QLabel(QStringLiteral("Meets since"), this));
    m_since = new QLineEdit(QStringLiteral("1-1-1990"), this);
    m_since->setObjectName(QStringLiteral("sinceDate"));
    new DateValidator(m_since, DateKind::SwimsSince);
    sinceRow->addWidget(m_since);
    grid->addLayout(sinceRow, 0, 1);

    auto *courseFrame = new QGroupBox(QStringLiteral("Courses"), this);
    auto *courseColumn = new QVBoxLayout(courseFrame);
    const char *names[] = {"opYDS", "opLCM", "opSCM"};
    const char *captions[] = {"YDS", "LCM", "SCM"};
    for (int i = 0; i < 3; ++i) {
        m_courses[i] = new QCheckBox(QString::fromLatin1(captions[i]), courseFrame);
        m_courses[i]->setObjectName(QString::fromLatin1(names[i]));
        courseColumn->addWidget(m_courses[i]);
    }
    grid->addWidget(courseFrame, 1, 1);
    grid->addWidget(buildTimesFrame(), 2, 1);

    auto *standardsRow = new QHBoxLayout;
    auto *standards = new QPushButton(QStringLiteral("&Time standards..."), this);
    standards->setObjectName(QStringLiteral("btTimestds"));
    m_standardsLabel = new QLabel(noTimeStandards, this);
    m_standardsLabel->setObjectName(QStringLiteral("lbTmstd"));
    standardsRow->addWidget(standards);
    standardsRow->addWidget(m_standardsLabel, 1);
    grid->addLayout(standardsRow, 4, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    m_print = new QPushButton(QStringLiteral("&Print"), this);
    m_print->setObjectName(QStringLiteral("Printit"));
    m_print->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 2);
    // The swimmer being processed while the printout runs.
    m_status = new QLabel(QStringLiteral(" "), this);
    m_status->setObjectName(QStringLiteral("status"));
    grid->addWidget(m_status, 6, 0, 1, 2);
    ListChoice::connect(m_squads, m_print, GuardedSlot(QStringLiteral("choose the squad"), [this] { m_print->setEnabled(true); }));
    WindowAction::on(standards, this,
            GuardedSlot(QStringLiteral("open the time standards"), [this] { chooseStandards(); }));
    WindowAction::on(m_print, this, GuardedSlot(QStringLiteral("print the swimmer times"), [this] { printIt(); }));
    WindowAction::on(cancel, this, &QDialog::reject);
}

QWidget *PrintTimes::buildTimesFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("Times"), this);
    auto *column = new QVBoxLayout(frame);
    m_bestTimes = new QRadioButton(QStringLiteral("Show best times"), frame);
    m_bestTimes->setObjectName(QStringLiteral("bestTimes"));
    m_bestTimes->setToolTip(QStringLiteral("Show only best times for spec'd courses"));
    m_bestTimes->setChecked(true);
    auto *allMeets = new QRadioButton(QStringLiteral("Show all events"), frame);
    allMeets->setObjectName(QStringLiteral("allMeets"));
    allMeets->setToolTip(QStringLiteral("Show every meet"));
    m_landscape = new QCheckBox(QStringLiteral("Landscape mode"), frame);
    m_landscape->setObjectName(QStringLiteral("ckLandscape"));
    m_landscape->setToolTip(QStringLiteral("Print horizontally"));
    m_landscape->setEnabled(false);
    m_onePerPage = new QCheckBox(QStringLiteral("One swimmer per page"), frame);
    m_onePerPage->setObjectName(QStringLiteral("OnePerPage"));
    for (QWidget *control : {static_cast<QWidget *>(m_bestTimes), static_cast<QWidget *>(allMeets),
                             static_cast<QWidget *>(m_landscape), static_cast<QWidget *>(m_onePerPage)})
        column->addWidget(control);
    // Only the grid of every meet can use the width of a landscape page.
    connect(allMeets, &QRadioButton::toggled, m_landscape, &QCheckBox::setEnabled);
    return frame;
}

void PrintTimes::setDB(Database &db)
{
    m_db = &db;
    SquadChoice::fill(*m_squads, db);
    loadStandards();
}

// The standards file remembered from an earlier run names the classes
// without being chosen again.
void PrintTimes::loadStandards()
{
    const QString path = Setupdata().TimeStandards();
    m_useStandards = false;
    showStandards(path);
    if (path == noTimeStandards || path.isEmpty())
        return;
    m_useStandards = CommandGuard::run(QStringLiteral("open the time standards"), [&] { m_standards.setFile(path); });
    if (!m_useStandards)
        m_standardsLabel->setText(noTimeStandards);
}

void PrintTimes::chooseStandards()
{
    const QString path = MeetForm::chooseStandardsFile(QStringLiteral("Time standards|Time*.mdb"));
    if (path.isEmpty())
        return;
    // On a failure the standards in use stay as they were.
    m_standards.setFile(path);
    m_useStandards = true;
    showStandards(path);
    SettingsWrites::save([&path] { Setupdata().setTimeStandards(path); });
}

void PrintTimes::showStandards(const QString &path)
{
    m_standardsLabel->setText(path);
    m_standardsLabel->setToolTip(path);
}

void PrintTimes::printIt()
{
    if (m_db == nullptr)
        return;
    const QList<SquadBestTimesPrintout::Squad> squads = SquadChoice::chosen(*m_squads);
    QList<qint16> courses;
    for (int i = 0; i < 3; ++i)
        if (m_courses[i]->isChecked())
            courses.append(qint16(i + 1));
    if (squads.isEmpty() || courses.isEmpty()) {
        Ui::instance().message(QStringLiteral("Choose at least one squad and one course."));
        return;
    }
    // The swims listed start at the day typed: a text that is no such day
    // is said, never read as some other day.
    const std::optional<QDate> since = DateValidator::read(*m_since);
    if (!m_bestTimes->isChecked() && !since) {
        Ui::instance().message(DateValidator::refusal(*m_since) +
                               QStringLiteral(" Type the first day of the swims to print as mm-dd-yyyy."));
        m_since->setFocus();
        return;
    }
    clsPrinters pages;
    // A cancelled printer dialog ends the printout: nothing is printed and
    // the dialog closes, as after a printout.
    if (!historyChoosePrinter(pages)) {
        reject();
        return;
    }
    const SwimmerProgress progress = [this](const QString &name) { historyShowStatus(m_status, name); };
    {
        const WaitCursor wait;
        if (m_bestTimes->isChecked()) {
            SquadBestTimesPrintout printout(*m_db, pages);
            printout.setOnePerPage(m_onePerPage->isChecked());
            printout.setClassLookup(m_useStandards ? &m_standards : nullptr);
            printout.setProgress(progress);
            printout.print(squads, courses, QDate::currentDate());
        } else {
            SquadAllTimesPrintout::Options options;
            options.since = *since;
            for (int i = 0; i < 3; ++i)
                options.courses[i] = m_courses[i]->isChecked();
            options.landscape = m_landscape->isChecked();
            options.onePerPage = m_onePerPage->isChecked();
            SquadAllTimesPrintout printout(*m_db, pages);
            printout.setProgress(progress);
            printout.print(squads, options);
        }
    }
    // A failure (told by the button's guard) keeps the dialog open.
    accept();
}

#include "moc_PrintTimes.cpp"

#include "history/windows/PrintTimes.h"

#include "foundation/clsPrinters.h"
#include "history/SquadBestTimesPrintout.h"
#include "history/windows/SquadChoice.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

PrintTimes::PrintTimes(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintTimes"));
    setWindowTitle(QStringLiteral("Print Swimmer Times"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Squads"), this), 0, 0);
    m_squads = new QListWidget(this);
    m_squads->setObjectName(QStringLiteral("squadlist"));
    m_squads->setSelectionMode(QAbstractItemView::MultiSelection);
    grid->addWidget(m_squads, 1, 0, 2, 1);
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
    m_onePerPage = new QCheckBox(QStringLiteral("One swimmer per page"), this);
    m_onePerPage->setObjectName(QStringLiteral("OnePerPage"));
    grid->addWidget(m_onePerPage, 2, 1);
    auto *buttons = new QHBoxLayout;
    m_print = new QPushButton(QStringLiteral("Print"), this);
    m_print->setObjectName(QStringLiteral("Printit"));
    m_print->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(m_squads, &QListWidget::itemClicked, m_print, [this] { m_print->setEnabled(true); });
    connect(m_print, &QPushButton::clicked, this, &PrintTimes::printIt);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PrintTimes::setDB(Database &db)
{
    m_db = &db;
    SquadChoice::fill(*m_squads, db);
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
    Ui::instance().setBusy(true);
    try {
        clsPrinters pages;
        SquadBestTimesPrintout printout(*m_db, pages);
        printout.setOnePerPage(m_onePerPage->isChecked());
        printout.print(squads, courses, QDate::currentDate());
    } catch (const std::exception &error) {
        Ui::instance().setBusy(false);
        Ui::instance().message(QStringLiteral("The swimmer times could not be printed: ") + QString::fromUtf8(error.what()));
        return;
    }
    Ui::instance().setBusy(false);
    accept();
}

#include "meets/windows/TimeStdsDist.h"

#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/windows/TabColumns.h"
#include "foundation/file.h"
#include "meets/TimeStandards.h"
#include "meets/windows/MeetForm.h"
#include "platform/GuardedSlot.h"
#include "platform/SaveTarget.h"
#include "platform/NoDatabase.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "roster/windows/FormControls.h"
#include "platform/windows/WindowAction.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

TimeStdsDist::TimeStdsDist(QWidget *parent) : QDialog(parent)
{
    using C = FormControls;
    setObjectName(QStringLiteral("TimeStdsDist"));
    setWindowTitle(QStringLiteral("Compute time standars distribution"));
    FormGeometry::setUpForm(this, 6600, 5160);
    QPushButton *seltimes = C::button(this, "seltimes", QStringLiteral("&Select time standards..."), 120, 120, 2415, 375);
    m_lbtstd = FormGeometry::named(new QLabel(QStringLiteral("No time standards selected"), this), "lbtstd", 120, 600, 6315, 315);
    m_lbtstd->setFrameShape(QFrame::Box);
    m_compute = C::button(this, "Compute", QStringLiteral("&Compute"), 2640, 120, 1215, 375);
    m_pbar = FormGeometry::named(new QProgressBar(this), "pbar", 120, 1020, 6315, 255);
    m_lbName = FormGeometry::named(new QLabel(QStringLiteral(" "), this), "lbName", 120, 1380, 6315, 255);
    m_tlist = C::listBox(this, "tlist", 120, 1740, 4335, 3255);
    // Counts in one column, however long a class name.
    TabColumns::install(m_tlist);
    m_saveas = C::button(this, "Saveas", QStringLiteral("Save &As..."), 4680, 1740, 1755, 375);
    QPushButton *close = C::button(this, "Closit", QStringLiteral("Close"), 4680, 4620, 1755, 375);

    // The distribution list takes the room of a larger window.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    for (QWidget *line : {static_cast<QWidget *>(m_lbtstd), static_cast<QWidget *>(m_pbar), static_cast<QWidget *>(m_lbName)})
        growth->follow(line, Share{.growX = 1});
    growth->follow(m_tlist, Share{.growX = 1, .growY = 1});
    growth->follow(m_saveas, Share{.moveX = 1});
    growth->follow(close, Share{.moveX = 1, .moveY = 1});
    m_compute->setEnabled(false);
    m_saveas->setEnabled(false);

    WindowAction::on(seltimes, this, GuardedSlot(QStringLiteral("choose the time standards"), [this] { chooseFile(); }));
    WindowAction::on(m_compute, this, GuardedSlot(QStringLiteral("compute the distribution"), [this] { compute(); }));
    WindowAction::on(m_saveas, this, GuardedSlot(QStringLiteral("save the distribution"), [this] { saveAs(); }));
    WindowAction::on(close, this, &QDialog::reject);
}

TimeStdsDist::~TimeStdsDist() = default;

void TimeStdsDist::chooseFile()
{
    const QString path = MeetForm::chooseStandardsFile(QStringLiteral("Time stds|Times*.mdb"));
    if (path.isEmpty())
        return;
    m_path = path;
    m_compute->setEnabled(true);
    m_lbtstd->setText(path);
}

void TimeStdsDist::compute()
{
    if (!m_db || !m_db->isOpen() || !m_db->hasTable(QStringLiteral("Kids"))) {
        Ui::instance().message(NoDatabase::refusal());
        return;
    }
    TimeStandards standards;
    standards.setFile(m_path);
    m_tlist->clear();
    {
        const WaitCursor hourglass;
        m_pbar->setMinimum(0);
        m_pbar->setValue(0);
        m_distribution.compute(*m_db, standards, [this](const QString &name, int done, int total) {
            m_pbar->setMaximum(std::max(total, 1));
            if (!name.isEmpty()) {
                m_lbName->setText(name);
                m_lbName->repaint();
            } else {
                m_pbar->setValue(done);
            }
        });
    }
    m_saveas->setEnabled(true);
    m_tlist->addItems(m_distribution.lines(standards));
    if (const QString noBirthday = m_distribution.noBirthdayText(); !noBirthday.isEmpty())
        Ui::instance().message(noBirthday);
}

void TimeStdsDist::saveAs()
{
    file standardsFile;
    standardsFile.setFile(m_path);
    const QString path = SaveTarget::chooseFile(FileDialogRequest{.title = QString(),
                                                                   .filter = QStringLiteral("*.*"),
                                                                   .initialFolder = standardsFile.pathName(),
                                                                   .proposedName = standardsFile.rootName() + QStringLiteral(".txt")});
    if (path.isEmpty())
        return;
    QStringList lines;
    for (int i = 0; i < m_tlist->count(); ++i)
        lines << m_tlist->item(i)->text();
    if (const QString failure = StandardsDistribution::save(path, lines); !failure.isEmpty())
        Ui::instance().message(QStringLiteral("Could not write the file ") + path + QStringLiteral(": ") + failure);
}

#include "moc_TimeStdsDist.cpp"

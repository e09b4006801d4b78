#include "history/windows/Improved.h"

#include "foundation/DateText.h"
#include "foundation/Meets.h"
#include "foundation/clsPrinters.h"
#include "history/ImprovedTimesPrintout.h"
#include "history/windows/HistoryControls.h"
#include "history/windows/SquadChoice.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/windows/ListChoice.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

Improved::Improved(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Improved"));
    setWindowTitle(QStringLiteral("Print times from meet"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Print improved times at selected meet"), this), 0, 0);
    m_meets = new QListWidget(this);
    m_meets->setObjectName(QStringLiteral("lsMeets"));
    grid->addWidget(m_meets, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("From swimmers in selected squads"), this), 0, 1);
    m_squads = new QListWidget(this);
    m_squads->setObjectName(QStringLiteral("lsSquads"));
    m_squads->setSelectionMode(QAbstractItemView::MultiSelection);
    grid->addWidget(m_squads, 1, 1);
    m_improved = new QRadioButton(QStringLiteral("Improved times"), this);
    m_improved->setObjectName(QStringLiteral("btImproved"));
    m_improved->setChecked(true);
    auto *all = new QRadioButton(QStringLiteral("All times"), this);
    all->setObjectName(QStringLiteral("btAll"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_improved);
    buttons->addWidget(all);
    buttons->addStretch();
    m_print = new QPushButton(QStringLiteral("&Print"), this);
    m_print->setObjectName(QStringLiteral("Printit"));
    m_print->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    buttons->addWidget(m_print);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // The swimmer being processed while the report prints.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Status"));
    grid->addWidget(m_status, 3, 0, 1, 2);
    resize(560, 360);
    ListChoice::connect(m_meets, m_print, GuardedSlot(QStringLiteral("choose the meet"), [this] { m_print->setEnabled(true); }));
    WindowAction::on(m_print, this, GuardedSlot(QStringLiteral("print the meet's times"), [this] { printIt(); }));
    WindowAction::on(cancel, this, &QDialog::reject);
}

void Improved::setDB(Database &db)
{
    m_db = &db;
    SquadChoice::fill(*m_squads, db);
    m_meets->clear();
    Meets meets;
    meets.setDB(db);
    for (meets.openSorted(); !meets.eof(); meets.moveNext()) {
        auto *item = new QListWidgetItem(DateText::shortDate(meets.MeetDate()) + u' '
                                         + meets.Meetname());
        item->setData(Qt::UserRole, meets.getMeetKey());
        m_meets->addItem(item);
    }
}

void Improved::printIt()
{
    const QListWidgetItem *meet = m_meets->currentItem();
    if (m_db == nullptr || meet == nullptr)
        return;
    const QList<SquadBestTimesPrintout::Squad> squads = SquadChoice::chosen(*m_squads);
    // Nothing to print writes no page of heads alone: the dialog stays and says why.
    if (squads.isEmpty()) {
        Ui::instance().message(QStringLiteral("Choose the squads to print."));
        return;
    }
    int printed = 0;
    {
        const WaitCursor wait;
        clsPrinters pages;
        printed = ImprovedTimesPrintout::print(*m_db, pages, KeptNumber::of(meet), squads,
                                               m_improved->isChecked(),
                                               [this](const QString &name) { historyShowStatus(m_status, name); });
    }
    if (printed == 0)
        Ui::instance().message(m_improved->isChecked()
                                   ? QStringLiteral("No swimmer of the chosen squads swam a best time at this meet: "
                                                    "there is nothing to print.")
                                   : QStringLiteral("No swimmer of the chosen squads has a time at this meet: "
                                                    "there is nothing to print."));
}

#include "moc_Improved.cpp"

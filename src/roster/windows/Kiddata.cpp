#include "roster/windows/Kiddata.h"

#include "roster/windows/BillingHooks.h"
#include "platform/Ui.h"

#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "roster/windows/DataControl.h"
#include "roster/windows/FormControls.h"
#include "roster/Squads.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

Kiddata::Kiddata(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Kiddata"));
    setWindowTitle(QStringLiteral("Kids names"));
    setModal(false);
    FormGeometry::setUpForm(this, 7680, 4335);
    using C = FormControls;
    m_teams = C::listBox(this, "Teams", 120, 120, 1935, 4095);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("kidgrid"));
    m_grid->setModel(&m_swimmers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(FormGeometry::size(0, 255).height());
    FormGeometry::place(m_grid, 2160, 120, 5400, 3495);
    auto *data1 = new DataControl(QStringLiteral("Kids"), m_grid, this);
    data1->setObjectName(QStringLiteral("Data1"));
    FormGeometry::place(data1, 2160, 3720, 2775, 375);
    m_showBills = C::button(this, "ShowBills", QStringLiteral("Show Bills"), 5040, 3720, 1215, 375);
    if (BillingHooks::instance().showBills) {
        connect(m_showBills, &QPushButton::clicked, this, [this] {
            const qint32 kid = currentKidKey();
            if (!m_db || kid <= 0)
                return;
            try {
                BillingHooks::instance().showBills(this, *m_db, kid);
            } catch (const std::exception &error) {
                Ui::instance().message(QStringLiteral("Could not show the bills: ") + QString::fromUtf8(error.what()));
            }
        });
    } else {
        C::waitForBilling(m_showBills);
    }
    QPushButton *cancel = C::button(this, "Cancel", QStringLiteral("Cancel"), 6345, 3720, 1215, 375);

    // The squads and the swimmers' grid take the room of a larger window.
    using Share = FormGrowth::Share;
    auto *growth = new FormGrowth(this);
    growth->follow(m_teams, Share{.growX = 0.2, .growY = 1});
    growth->follow(m_grid, Share{.moveX = 0.2, .growX = 0.8, .growY = 1});
    growth->follow(data1, Share{.moveX = 0.2, .moveY = 1});
    growth->follow(m_showBills, Share{.moveX = 1, .moveY = 1});
    growth->follow(cancel, Share{.moveX = 1, .moveY = 1});

    connect(m_teams, &QListWidget::currentRowChanged, this, &Kiddata::showSquad);
    connect(cancel, &QPushButton::clicked, this, &Kiddata::close);
}

void Kiddata::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        load();
    }
}

void Kiddata::load()
{
    Squads squads;
    squads.buildTable(*m_db);
    for (squads.MoveFirst(); !squads.endFile(); squads.moveNext())
        m_teams->addItem(squads.SquadName());
    if (m_teams->count() > 0)
        m_teams->setCurrentRow(0);
}

void Kiddata::showSquad(int row)
{
    if (row < 0)
        return;
    m_swimmers.setSquad(*m_db, m_teams->item(row)->text());
    m_grid->resizeColumnsToContents();
}

qint32 Kiddata::currentKidKey() const
{
    return m_swimmers.kidKey(m_grid->currentIndex().row());
}

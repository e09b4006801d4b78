#include "history/windows/editMeets.h"

#include "history/MeetDeletion.h"
#include "history/StoredDay.h"
#include "platform/Ui.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum MeetsGridColumn { NameColumn, LocationColumn, DateColumn, CourseColumn };

const char *const meetsGridFields[] = {"MeetName", "MeetLocation"};

QString meetsGridCourse(int key)
{
    switch (key) {
    case 1: return QStringLiteral("YDS");
    case 2: return QStringLiteral("LCM");
    case 3: return QStringLiteral("SCM");
    default: return QString::number(key);
    }
}

} // namespace

editMeets::editMeets(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("editMeets"));
    setWindowTitle(QStringLiteral("Edit meet information"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("(Imported meets only- entered meets not included)"), this));
    m_grid = new QTableWidget(0, 4, this);
    m_grid->setObjectName(QStringLiteral("mtGrid"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Meet Name"), QStringLiteral("Location"), QStringLiteral("Date"),
                                       QStringLiteral("Course")});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(LocationColumn, QHeaderView::Stretch);
    layout->addWidget(m_grid);
    auto *buttons = new QHBoxLayout;
    auto *remove = new QPushButton(QStringLiteral("Delete meet"), this);
    remove->setObjectName(QStringLiteral("deleteMeet"));
    remove->setToolTip(QStringLiteral("Delete all meet results from database"));
    auto *close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("Closit"));
    buttons->addStretch();
    buttons->addWidget(remove);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    resize(640, 420);
    connect(remove, &QPushButton::clicked, this, &editMeets::deleteMeet);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &QTableWidget::cellChanged, this, &editMeets::cellEdited);
}

void editMeets::setDB(Database &db)
{
    m_db = &db;
    fill();
}

void editMeets::fill()
{
    m_filling = true;
    m_grid->setRowCount(0);
    auto meets = m_db->openRecordset(
        QStringLiteral("SELECT Meetkey, MeetName, MeetLocation, MeetDate, ResultCourse FROM Meets ORDER BY MeetDate DESC"),
        RecordsetType::Snapshot);
    for (; !meets->eof(); meets->moveNext()) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        const QDate day = storedDay(meets->value("MeetDate"));
        const QString cells[] = {meets->value("MeetName").toString(), meets->value("MeetLocation").toString(),
                                 day.toString(QStringLiteral("MM-dd-yyyy")),
                                 meetsGridCourse(meets->value("ResultCourse").toInt())};
        for (int column = NameColumn; column <= CourseColumn; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column >= DateColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(row, column, item);
        }
        m_grid->item(row, NameColumn)->setData(Qt::UserRole, meets->value("Meetkey"));
    }
    m_filling = false;
}

void editMeets::cellEdited(int row, int column)
{
    if (m_filling || column > LocationColumn || m_db == nullptr)
        return;
    const qint32 key = m_grid->item(row, NameColumn)->data(Qt::UserRole).toInt();
    try {
        m_db->execute(QStringLiteral("UPDATE Meets SET %1 = ? WHERE Meetkey = ?").arg(meetsGridFields[column]),
                      {m_grid->item(row, column)->text(), key});
    } catch (const DbError &error) {
        Ui::instance().message(QStringLiteral("The change was not stored: ") + error.message());
        fill();
    }
}

void editMeets::deleteMeet()
{
    const int row = m_grid->currentRow();
    if (row < 0 || m_db == nullptr)
        return;
    const qint32 key = m_grid->item(row, NameColumn)->data(Qt::UserRole).toInt();
    const QString name = m_grid->item(row, NameColumn)->text();
    if (Ui::instance().question(QStringLiteral("Do you really want to delete all swims from the Meet: \r") + name,
                                QStringLiteral("Delete meet"))) {
        Ui::instance().setBusy(true);
        const QString failure = MeetDeletion(*m_db).remove(key);
        Ui::instance().setBusy(false);
        if (!failure.isEmpty())
            Ui::instance().message(failure, QStringLiteral("Delete meet"));
    }
    reject();
}

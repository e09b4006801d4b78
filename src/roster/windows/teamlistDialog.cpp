#include "roster/windows/teamlistDialog.h"

#include "foundation/DateText.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "foundation/FormatMask.h"
#include "foundation/Required.h"
#include "foundation/clsPrinters.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "roster/FamilyBalances.h"
#include "roster/SwimmerAge.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace {

// Tab columns, in widths of "n": the right-hand entry and the balances.
constexpr qint16 RightEntryColumn = 40;
constexpr qint16 LeftBalanceColumn = 30;
constexpr qint16 RightBalanceColumn = 70;

// The squad's active swimmers in the order they were added.
const QString SquadQuery = QStringLiteral(
    "SELECT Kids.Frname, Kids.Lname, Kids.Birthday, Kids.ParentKey FROM Kids "
    "WHERE Kids.SquadKey = ? AND Kids.Active <> 0 ORDER BY Kids.KidKey");

const QString BirthMask = QStringLiteral("   mm-dd-yyyy");

// The birth date as it follows the name, or nothing without a birthday.
QString birthText(const Recordset &row)
{
    return SwimmerAge::shown(row.dateValue(QStringLiteral("Birthday")), BirthMask);
}

} // namespace

teamlist::teamlist(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("teamlist"));
    setWindowTitle(QStringLiteral("Print squad members"));
    buildForm();
}

teamlist::~teamlist() = default;

void teamlist::buildForm()
{
    FormGeometry::setUpForm(this, 5400, 4680);
    FormGeometry::named(new QLabel(QStringLiteral("Select one or more squads to print out"), this), "lbSelect", 120, 120, 3255, 255);
    m_list = FormGeometry::named(new QListWidget(this), "tlist", 120, 480, 2775, 3975);
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    auto *all = FormGeometry::named(new QCheckBox(QStringLiteral("All squads"), this), "Allsquads", 3120, 480, 2175, 255);
    m_onePerPage = FormGeometry::named(new QCheckBox(QStringLiteral("One squad per page"), this), "oneperpage", 3120, 840, 2175, 255);
    m_showBalance =
        FormGeometry::named(new QCheckBox(QStringLiteral("Show family's balance"), this), "showBalance", 3120, 1200, 2175, 255);
    auto *printit = FormGeometry::named(new QPushButton(QStringLiteral("Print"), this), "Printit", 3120, 3360, 1215, 375);
    printit->setDefault(true);
    auto *cancel = FormGeometry::named(new QPushButton(QStringLiteral("Cancel"), this), "Cancel", 3120, 3840, 1215, 375);

    WindowAction::on(all, this, GuardedSlot(QStringLiteral("select all squads"), [this](bool selected) { selectAll(selected); }));
    WindowAction::on(printit, this, GuardedSlot(QStringLiteral("print the squad lists"), [this] { print(); }));
    WindowAction::on(cancel, this, &QDialog::reject);

    // The squad list takes the room of a larger window; the options and
    // buttons stay beside it.
    using Share = FormGrowth::Share;
    constexpr int Far = 100000;
    auto *growth = new FormGrowth(this);
    growth->followArea(this, QRect(3100, 0, Far, 3300), Share{.moveX = 1});
    growth->follow(m_list, Share{.growX = 1, .growY = 1});
    growth->follow(printit, Share{.moveX = 1, .moveY = 1});
    growth->follow(cancel, Share{.moveX = 1, .moveY = 1});
}

void teamlist::setDB(Database &db)
{
    m_db = &db;
    m_squads.buildTable(db);
    for (m_squads.MoveFirst(); !m_squads.endFile(); m_squads.moveNext()) {
        auto *item = new QListWidgetItem(m_squads.SquadName(), m_list);
        item->setData(Qt::UserRole, m_squads.squadkey());
    }
}

void teamlist::setprinters(clsPrinters &printer) { m_printer = &printer; }

clsPrinters &teamlist::printer()
{
    if (!m_printer) {
        m_ownPrinter = std::make_unique<clsPrinters>();
        m_printer = m_ownPrinter.get();
    }
    return *m_printer;
}

void teamlist::selectAll(bool selected)
{
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSelected(selected);
}

void teamlist::print()
{
    QList<const QListWidgetItem *> chosen;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->isSelected())
            chosen.append(m_list->item(i));
    }
    // The dialog stays open for the choice.
    if (chosen.isEmpty()) {
        Ui::instance().message(QStringLiteral("Choose the squads to print."));
        return;
    }
    const WaitCursor wait;
    clsPrinters &p = printer();
    // Later pages carry the page number from 2 and no header of an earlier
    // report.
    p.setPageNum(1);
    p.setHeader(QString());
    p.setDocumentTitle(QStringLiteral("Squad lists"));
    // Every family's balance at once, not one ledger query per swimmer.
    std::optional<QHash<qint32, Currency>> balances;
    if (m_showBalance->isChecked())
        balances = required(m_balances, "the squad lists have no balances").allBalances();
    bool leftOnly = false;
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        // The squad's name stands on a line of its own.
        if (leftOnly)
            p.newLine();
        leftOnly = printSquad(chosen[i]->text(), KeptNumber::of(chosen[i]), balances ? &*balances : nullptr);
        if (m_onePerPage->isChecked() && i + 1 < chosen.size())
            p.newPage();
    }
    p.endDoc();
    accept();
}

bool teamlist::printSquad(const QString &name, qint32 squadKey, const QHash<qint32, Currency> *balances)
{
    clsPrinters &p = printer();
    // The squad's heads and its first line stay together; a page the squad
    // runs on to is headed with its name.
    p.setHeader(QString());
    p.testPage(4);
    p.setSubHeadFont();
    p.Centerit(name);
    p.setHeader(name);
    p.setPageFont();
    p.Centerit(DateText::format(QDate::currentDate(), QStringLiteral("mm-dd-yyyy")));
    if (balances)
        p.Centerit(QStringLiteral("including Familiy's total balance"));
    p.newLine();
    const std::unique_ptr<Recordset> rows =
        required(m_db, "the squad lists have no database").openRecordset(SquadQuery, RecordsetType::Snapshot, {squadKey});
    p.setPageFont();
    bool right = false;
    for (; !rows->eof(); rows->moveNext()) {
        if (right)
            p.Tabbit(RightEntryColumn);
        else
            p.performPendingBreak();
        const qint32 end = right ? p.printableRight() : p.tabX(RightEntryColumn);
        if (!balances) {
            printEntry(*rows, end);
        } else {
            const QString balance = FormatMask::format(balances->value(rows->wholeValue(QStringLiteral("ParentKey"))),
                                                       QStringLiteral("$####.00"));
            // A balance too wide for its column moves left, never over the
            // next column, and the name gives way to it. Two blanks more keep
            // it apart from the next swimmer's name, so the two never read
            // as one run of text.
            const qint16 column = right ? RightBalanceColumn : LeftBalanceColumn;
            const qint32 moved = p.wholeFrom(balance, end - p.textWidth(QStringLiteral("  ")));
            printEntry(*rows, std::min(p.tabX(column), moved));
            if (moved < p.tabX(column))
                p.setX(moved);
            else
                p.Tabbit(column);
            p.lPrint(balance); // whole: it starts where it ends before the next column
        }
        if (right)
            p.lPrintcr(QString());
        right = !right;
    }
    return right;
}

// The name cut so that a birth date after it stays whole before end: the
// date's room is kept also where there is none, so no name runs into it.
void teamlist::printEntry(const Recordset &row, qint32 end)
{
    clsPrinters &p = printer();
    const QString lastName = row.value(QStringLiteral("Lname")).toString();
    QString name = row.value(QStringLiteral("Frname")).toString();
    if (!lastName.isEmpty())
        name += u' ' + lastName;
    const QString born = birthText(row);
    const QString dateRoom = DateText::format(QDate(2000, 12, 31), BirthMask);
    const qint32 room = end - p.X() - std::max(p.textWidth(born), p.textWidth(dateRoom)) - p.textWidth(QStringLiteral(" "));
    p.lPrint(p.cutToWidth(name, room) + born);
}

#include "moc_teamlistDialog.cpp"

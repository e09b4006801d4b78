/*
 * Lets the user print the whole roster, or the rosters or attendance sheets of squads chosen in a
 * multi-selection list. The choice is handed to a Roster member, whose printer is closed after
 * each click. setDB fills the squad list, and each item keeps its squad key. Attendance sheets
 * need a starting date. A row of day names, starting on the Sunday on or before today and moved a
 * week at a time by the arrow buttons, fills the date box. The user may also type over the date,
 * and Print reads the box back through its validator.
 */
#include "roster/windows/prRoster.h"

#include "foundation/DateKind.h"
#include "foundation/DateText.h"
#include "foundation/windows/DateValidator.h"
#include "foundation/windows/FormGeometry.h"
#include "foundation/windows/FormGrowth.h"
#include "platform/GuardedSlot.h"
#include "platform/Ui.h"
#include "platform/printer/Printer.h"
#include "platform/windows/KeptNumber.h"
#include "platform/windows/WindowAction.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int DaysInWeek = 7;

} // namespace

prRoster::prRoster(QWidget *parent, const QDate &today) : QDialog(parent)
{
    setObjectName(QStringLiteral("prRoster"));
    setWindowTitle(QStringLiteral("Print roster and attendance sheets"));
    buildForm();
    // The dates group starts hidden because Roster starts checked; the two radio buttons then show
    // and hide it.
    m_dates->hide();
    // The starting date begins at today itself, not at the Sunday, and no day row is picked yet.
    showStartingDate(today);
    // The Sunday on or before today.
    m_weekStart = today.addDays(-(today.dayOfWeek() % DaysInWeek));
    // Row d of the day list is the day d days after m_weekStart, shown by its short weekday name.
    for (int d = 0; d < DaysInWeek; ++d)
        m_days->addItem(DateText::format(m_weekStart.addDays(d), QStringLiteral("ddd")));
}

void prRoster::buildForm()
{
    FormGeometry::setUpForm(this, 6720, 4560);
    m_squadList = FormGeometry::named(new QListWidget(this), "lsSquads", 120, 120, 2535, 4215);
    // Several squads can be chosen at once; printSelected prints each chosen one in list order.
    m_squadList->setSelectionMode(QAbstractItemView::MultiSelection);
    auto *entire = FormGeometry::named(new QPushButton(QStringLiteral("Print &entire roster"), this), "PrintEntire", 2880, 120, 1695, 375);
    m_printSelected = FormGeometry::named(new QPushButton(QStringLiteral("&Print"), this), "PrintSel", 2880, 600, 1695, 375);
    // Print stays disabled until the squad choice first changes.
    m_printSelected->setEnabled(false);
    auto *close = FormGeometry::named(new QPushButton(QStringLiteral("Close"), this), "Closit", 2880, 1080, 1695, 375);

    auto *type = FormGeometry::named(new QGroupBox(QStringLiteral("type"), this), "frType", 4800, 120, 1815, 1335);
    m_rosterOption = FormGeometry::named(new QRadioButton(QStringLiteral("Roster"), type), "opRoster", 120, 240, 1575, 255);
    m_rosterOption->setChecked(true);
    auto *attendance = FormGeometry::named(new QRadioButton(QStringLiteral("Attendance"), type), "opAttendance", 120, 540, 1575, 255);
    m_skipLine = FormGeometry::named(new QCheckBox(QStringLiteral("Line betw families"), type), "skipLine", 120, 900, 1575, 255);

    m_dates = FormGeometry::named(new QGroupBox(QStringLiteral("Starting date for attendance sheets"), this), "frDates", 2880, 1680,
                    3735, 2655);
    m_days = FormGeometry::named(new QListWidget(m_dates), "lsDays", 120, 300, 1215, 2175);
    m_date = FormGeometry::named(new QLineEdit(m_dates), "txDate", 1560, 300, 1455, 315);
    new DateValidator(m_date, DateKind::AttendanceStart);
    auto *previous = FormGeometry::named(new QPushButton(QStringLiteral("<<"), m_dates), "Prev", 1560, 840, 615, 375);
    auto *next = FormGeometry::named(new QPushButton(QStringLiteral(">>"), m_dates), "btNext", 2400, 840, 615, 375);

    WindowAction::onChoice(m_squadList, &QListWidget::itemSelectionChanged, this,
            GuardedSlot(QStringLiteral("choose the squads"), [this] { m_printSelected->setEnabled(true); }));
    WindowAction::on(attendance, m_dates, &QWidget::show);
    WindowAction::on(m_rosterOption, m_dates, &QWidget::hide);
    WindowAction::onChoice(m_days, &QListWidget::currentRowChanged, this,
            GuardedSlot(QStringLiteral("choose the starting day"), [this](int position) { pickDay(position); }));
    WindowAction::on(next, this, GuardedSlot(QStringLiteral("turn to the next week"), [this] { moveWeek(DaysInWeek); }));
    WindowAction::on(previous, this,
            GuardedSlot(QStringLiteral("turn to the previous week"), [this] { moveWeek(-DaysInWeek); }));
    WindowAction::on(entire, this, GuardedSlot(QStringLiteral("print the roster"), [this] { printEntire(); }));
    WindowAction::on(m_printSelected, this,
            GuardedSlot(QStringLiteral("print the chosen squads"), [this] { printSelected(); }));
    // Close accepts the dialog; printing never closes it.
    WindowAction::on(close, this, &QDialog::accept);

    // The squad list takes the room of a larger window; the rest stays beside it.
    using Share = FormGrowth::Share;
    constexpr int Far = 100000;
    auto *growth = new FormGrowth(this);
    growth->followArea(this, QRect(2800, 0, Far, Far), Share{.moveX = 1});
    growth->follow(m_squadList, Share{.growX = 1, .growY = 1});
}

void prRoster::setprinters(clsPrinters &printer) { m_roster.setprinters(printer); }
void prRoster::setParents(Parents &parents) { m_roster.setParents(parents); }

void prRoster::setDB(Database &db)
{
    m_squads.setDB(db);
    m_roster.setDB(db);
    // buildTable fills the squad set before it is walked, and each item keeps its squad key under
    // Qt::UserRole.
    m_squads.buildTable(db);
    for (m_squads.MoveFirst(); !m_squads.endFile(); m_squads.moveNext()) {
        auto *item = new QListWidgetItem(m_squads.SquadName(), m_squadList);
        item->setData(Qt::UserRole, m_squads.squadkey());
    }
}

void prRoster::showStartingDate(const QDate &date)
{
    m_startDate = date;
    m_date->setText(DateText::shortDate(date));
}

void prRoster::pickDay(int position)
{
    // No current row (-1) counts as the first one, so the Sunday is picked.
    showStartingDate(m_weekStart.addDays(std::max(position, 0)));
}

void prRoster::moveWeek(int days)
{
    m_weekStart = m_weekStart.addDays(days);
    // Picking the same row again keeps the weekday. With the week starting on the 5th and row 2
    // (the 7th) picked, >> moves the week to the 12th and the date to the 14th. This overwrites
    // the date box even when a date was typed there.
    pickDay(m_days->currentRow());
}

void prRoster::printEntire()
{
    m_roster.print_roster(m_skipLine->isChecked());
    // The printer is closed at once, so each click prints as a job of its own.
    m_roster.closePrinter();
}

void prRoster::printSelected()
{
    // The sheets start on the day the box shows, also one typed there; a
    // text that is no such day is said, and nothing printed.
    if (!m_rosterOption->isChecked()) {
        // Attendance sheets take the date from the box, so a typed date wins over the day last
        // picked, and m_startDate keeps it for startingDate.
        const std::optional<QDate> typed = DateValidator::read(*m_date);
        if (!typed) {
            Ui::instance().message(DateValidator::refusal(*m_date) +
                                   QStringLiteral(" Type the first day of the attendance sheets as mm/dd/yyyy, or pick it "
                                                  "with the days and the week buttons."));
            m_date->setFocus();
            return;
        }
        m_startDate = *typed;
    }
    for (int i = 0; i < m_squadList->count(); ++i) {
        const QListWidgetItem *item = m_squadList->item(i);
        if (!item->isSelected())
            continue;
        // This is the key the item was given when setDB listed it.
        const qint32 key = KeptNumber::of(item);
        if (m_rosterOption->isChecked())
            m_roster.print_squad_roster(key);
        else
            m_roster.print_attendance(key, m_startDate);
    }
    // A squad without active swimmers prints no roster: say so rather than
    // send the volunteer to a printer that gives nothing.
    const bool printed = Printer::current().documentBegun();
    // documentBegun is read before closePrinter; an empty result is reported only for rosters, not
    // for attendance sheets.
    m_roster.closePrinter();
    if (!printed && m_rosterOption->isChecked())
        Ui::instance().message(QStringLiteral("No chosen squad has an active swimmer: there is no roster to print."));
}

#include "moc_prRoster.cpp"

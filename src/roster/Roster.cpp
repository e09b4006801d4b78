#include "roster/Roster.h"

#include "foundation/DateText.h"
#include "foundation/Numbers.h"
#include "foundation/PlaceLine.h"
#include "foundation/Required.h"
#include "foundation/clsPrinters.h"
#include "platform/WaitCursor.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/printer/Printer.h"
#include "roster/Parents.h"
#include "roster/SwimmerAge.h"

namespace {

// Tab columns, in widths of "n" from the left margin.
constexpr qint16 SwimmerColumn = 3;
constexpr qint16 BirthdayColumn = 18;
constexpr qint16 PhoneColumn = 33;
constexpr qint16 AddressColumn = 51;
constexpr qint16 SquadColumn = 53;
constexpr qint16 TownColumn = 76;
constexpr qint16 FirstDayColumn = 28;
constexpr int DaysInSheet = 7;

// The squad's active swimmers with their families, by the family's last name.
const QString SquadRosterQuery = QStringLiteral(
    "SELECT Parents.Active AS FamilyActive, Parents.Lname1, Parents.Frname1, Parents.Frname2, Parents.Lname2, "
    "Parents.Phone, Parents.Address, Parents.Town, Parents.State, Parents.Zip, "
    "Kids.Nickname, Kids.Lname, Kids.Initial, Kids.Birthday, Kids.Sex, Squads.SquadName "
    "FROM (Parents INNER JOIN Kids ON Parents.Parentkey = Kids.ParentKey) "
    "INNER JOIN Squads ON Kids.SquadKey = Squads.SquadKey "
    "WHERE Kids.SquadKey = ? AND Kids.Active <> 0 "
    "ORDER BY Parents.Lname1, Parents.Parentkey, Kids.KidKey");

// Every active swimmer with the name of the squad (none when no squad has
// its key), by family and then in the order they were added.
const QString ActiveSwimmersQuery = QStringLiteral(
    "SELECT Kids.ParentKey, Kids.Nickname, Kids.Lname, Kids.Initial, Kids.Birthday, Kids.Sex, Squads.SquadName "
    "FROM Kids LEFT JOIN Squads ON Squads.SquadKey = Kids.SquadKey "
    "WHERE Kids.Active <> 0 ORDER BY Kids.ParentKey, Kids.KidKey");

// The squad's active swimmers, girls before boys, each by last name.
const QString AttendanceQuery = QStringLiteral(
    "SELECT Kids.Nickname, Kids.Lname, Kids.Birthday, Kids.Sex, Squads.SquadName "
    "FROM Kids INNER JOIN Squads ON Kids.SquadKey = Squads.SquadKey "
    "WHERE Kids.Active <> 0 AND Kids.SquadKey = ? "
    "ORDER BY Kids.Sex, Kids.Lname, Kids.KidKey");

QString trimmedRight(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

bool hasRows(Recordset &rows)
{
    return !(rows.bof() && rows.eof());
}

QString today()
{
    return DateText::format(QDate::currentDate(), QStringLiteral("mm-dd-yyyy"));
}

QString rosterText(const Recordset &rows, int column)
{
    return rows.value(column).toString();
}

// The columns a roster prints, found once before its rows are walked.
struct RosterFamilyColumns
{
    explicit RosterFamilyColumns(const Recordset &rows)
        : lname1(rows.fieldIndex("Lname1")), frname1(rows.fieldIndex("Frname1")), frname2(rows.fieldIndex("Frname2")),
          lname2(rows.fieldIndex("Lname2")), phone(rows.fieldIndex("Phone")), address(rows.fieldIndex("Address")),
          town(rows.fieldIndex("Town")), state(rows.fieldIndex("State"))
    {
    }
    Roster::FamilyLine line(const Recordset &rows) const
    {
        return {rosterText(rows, lname1), rosterText(rows, frname1), rosterText(rows, frname2), rosterText(rows, lname2),
                rosterText(rows, phone), rosterText(rows, address), rosterText(rows, town), rosterText(rows, state)};
    }
    int lname1, frname1, frname2, lname2, phone, address, town, state;
};

struct RosterSwimmerColumns
{
    explicit RosterSwimmerColumns(const Recordset &rows)
        : nickname(rows.fieldIndex("Nickname")), lastName(rows.fieldIndex("Lname")), initial(rows.fieldIndex("Initial")),
          birthday(rows.fieldIndex("Birthday")), squad(rows.fieldIndex("SquadName")), sex(rows.fieldIndex("Sex"))
    {
    }
    Roster::SwimmerLine line(const Recordset &rows, const QString &zip, bool withZip) const
    {
        return {rosterText(rows, nickname), rosterText(rows, lastName), rosterText(rows, initial),
                rows.value(birthday).toDate(), rosterText(rows, squad), rosterText(rows, sex), zip, withZip};
    }
    int nickname, lastName, initial, birthday, squad, sex;
};

} // namespace

Roster::Roster() = default;
Roster::~Roster() = default;

void Roster::setDB(Database &db) { m_db = &db; }
void Roster::setParents(Parents &parents) { m_parents = &parents; }
void Roster::setprinters(clsPrinters &printer) { m_printer = &printer; }

void Roster::closePrinter()
{
    // A break left waiting at the foot of the last page ends with the
    // document: the next report does not open with a page label.
    printer().endDoc();
    m_printed = false;
}

clsPrinters &Roster::printer() const { return required(m_printer, "the roster has no page printer"); }
Database &Roster::database() const { return required(m_db, "the roster has no database"); }

void Roster::startPrintout()
{
    clsPrinters &p = printer();
    p.setLeftMargin(0.5f);
    p.setPageNum(1);
    p.setCenterHead(true);
}

// Each printout of a job after the first begins at the top of a page of its
// own, with its own title lines and no page label: a page of the printer
// itself, not the page printer's waiting break, which would print both.
void Roster::beginPage()
{
    if (m_printed)
        Printer::current().newPage();
    m_printed = true;
}

void Roster::printTitle(const QString &header)
{
    printer().setHeader(header);
    printer().printHeader();
}

QDate Roster::birthdayIn(const QDate &born, int year)
{
    if (born.month() == 2 && born.day() == 29 && !QDate::isLeapYear(year))
        return QDate(year, 2, 28);
    return QDate(year, born.month(), born.day());
}

int Roster::ageOnBirthday(const QDate &born, int year)
{
    const int years = (year - born.year() - 1) % 100;
    return (years + 100) % 100 + 1;
}

// Each value is cut before the next column, the last at the printable edge;
// a row's columns are placed by position, so a waiting break is taken first.
void Roster::printFamilyLine(const FamilyLine &family)
{
    clsPrinters &p = printer();
    p.performPendingBreak();
    QString name = trimmedRight(family.lname1) + QStringLiteral(", ") + trimmedRight(family.frname1) +
                   QStringLiteral(" & ") + family.frname2;
    if (!family.lname2.isEmpty() && family.lname2 != family.lname1)
        name += u' ' + family.lname2;
    p.lPrintTo(name, p.tabX(PhoneColumn));
    p.Tabbit(PhoneColumn);
    p.lPrintTo(trimmedRight(family.phone), p.tabX(AddressColumn));
    p.Tabbit(AddressColumn);
    p.lPrintTo(trimmedRight(family.address), p.tabX(TownColumn));
    p.Tabbit(TownColumn);
    // The state stays whole; a long town gives way to it. Without a town
    // there is no comma before the state.
    const QString state = family.state.trimmed();
    const QString besideTown = state.isEmpty() ? QString() : QStringLiteral(", ") + state;
    const qint32 townRoom = p.printableRight() - p.X() - p.textWidth(besideTown) - p.textWidth(QStringLiteral(" "));
    p.lPrint(PlaceLine::of(p.cutToWidth(trimmedRight(family.town), townRoom), state, QString()));
    p.lPrintcr(QString());
}

void Roster::printSwimmerLine(const SwimmerLine &swimmer, const QString &familyLastName)
{
    clsPrinters &p = printer();
    p.performPendingBreak();
    p.Tabbit(SwimmerColumn);
    QString name = trimmedRight(swimmer.nickname);
    if (swimmer.lastName != familyLastName)
        name += u' ' + swimmer.lastName.trimmed();
    p.lPrintTo(name + u' ' + swimmer.initial, p.tabX(BirthdayColumn));
    p.Tabbit(BirthdayColumn);
    if (SwimmerAge::isKnown(swimmer.birthday)) {
        m_dates.setDDate(swimmer.birthday);
        p.lPrintTo(m_dates.formatDate(), p.tabX(SquadColumn));
    }
    p.Tabbit(SquadColumn);
    p.lPrintTo(trimmedRight(swimmer.squad) + QStringLiteral(" - ") + swimmer.sex,
               swimmer.withZip ? p.tabX(TownColumn) : p.printableRight());
    if (swimmer.withZip) {
        p.Tabbit(TownColumn);
        p.lPrintTo(swimmer.zip, p.printableRight());
    }
    p.lPrintcr(QString());
}

void Roster::print_roster(bool lineBetweenFamilies)
{
    const WaitCursor wait;
    Parents &families = required(m_parents, "the roster has no families");
    startPrintout();
    printer().setDocumentTitle(QStringLiteral("Roster"));
    beginPage();
    printTitle(m_setup.Teamname());
    printer().setPageFont();
    printer().Centerit(today());
    printer().newLine();
    const QHash<qint32, QList<SwimmerLine>> swimmers = activeSwimmers();
    for (families.MoveFirst(); !families.eof(); families.moveNext()) {
        if (!families.Active())
            continue;
        printFamily(swimmers.value(families.parentkey()));
        if (lineBetweenFamilies)
            printer().newLine();
    }
}

QHash<qint32, QList<Roster::SwimmerLine>> Roster::activeSwimmers()
{
    QHash<qint32, QList<SwimmerLine>> swimmers;
    const std::unique_ptr<Recordset> rows = database().openRecordset(ActiveSwimmersQuery, RecordsetType::Snapshot);
    const int family = rows->fieldIndex("ParentKey");
    const RosterSwimmerColumns columns(*rows);
    for (; !rows->eof(); rows->moveNext())
        swimmers[rows->value(family).toInt()].append(columns.line(*rows, QString(), false));
    return swimmers;
}

void Roster::printFamily(const QList<SwimmerLine> &swimmers)
{
    Parents &family = *m_parents;
    printer().testPage(qint16(std::min(int(swimmers.size()) + 1, 32767)));
    printFamilyLine({family.lname1(), family.frname1(), family.frname2(), family.lname2(), family.Phone(),
                     family.address(), family.Town(), family.State()});
    bool first = true;
    for (SwimmerLine swimmer : swimmers) {
        // The zip code goes on the family's first swimmer line only.
        swimmer.zip = family.Zip();
        swimmer.withZip = first;
        printSwimmerLine(swimmer, family.lname1());
        first = false;
    }
}

void Roster::print_squad_roster(qint32 squadKey)
{
    const WaitCursor wait;
    const std::unique_ptr<Recordset> rows = database().openRecordset(SquadRosterQuery, RecordsetType::Dynaset, {squadKey});
    startPrintout();
    if (!hasRows(*rows))
        return;
    printer().setDocumentTitle(QStringLiteral("Squad roster"));
    beginPage();
    printTitle(m_setup.Teamname() + QStringLiteral(" - ") + fieldText(*rows, "SquadName"));
    printer().setPageFont();
    printer().Centerit(today());
    printer().newLine();
    const int familyActive = rows->fieldIndex("FamilyActive");
    const int zip = rows->fieldIndex("Zip");
    const RosterFamilyColumns familyColumns(*rows);
    const RosterSwimmerColumns columns(*rows);
    for (; !rows->eof(); rows->moveNext()) {
        if (!rows->value(familyActive).toBool())
            continue;
        printer().testPage(3);
        const FamilyLine family = familyColumns.line(*rows);
        printFamilyLine(family);
        printSwimmerLine(columns.line(*rows, rosterText(*rows, zip), true), family.lname1);
    }
}

void Roster::print_attendance(qint32 squadKey, const QDate &startDate)
{
    const std::unique_ptr<Recordset> rows = database().openRecordset(AttendanceQuery, RecordsetType::Dynaset, {squadKey});
    startPrintout();
    clsPrinters &p = printer();
    p.setDocumentTitle(QStringLiteral("Attendance sheet"));
    beginPage();
    if (hasRows(*rows)) {
        printTitle(fieldText(*rows, "SquadName") + QStringLiteral(" - Attendance Sheet"));
        p.setSubHeadFont();
        p.Centerit(QStringLiteral("Week of ") + DateText::longDate(startDate));
        p.setPageFont();
        p.newLine();
    }
    const qint32 width = dayColumnWidth(startDate);
    printDayHeader(startDate, width);
    printAttendanceRows(*rows, startDate, width);
    printBirthdays(*rows, startDate);
}

// Two blanks either side of the start date, but never so wide that the
// seventh column runs off the paper: four-digit years in December dates make
// seven such columns wider than the printable area.
qint32 Roster::dayColumnWidth(const QDate &startDate)
{
    clsPrinters &p = printer();
    const qint32 wanted = p.textWidth(QStringLiteral("  ") + DateText::shortDate(startDate) + QStringLiteral("  "));
    p.Tabbit(FirstDayColumn);
    // Each column also takes the 5 twips a bar moves on.
    const qint32 room = qint32(Printer::current().scaleWidth()) - p.X() - DaysInSheet * 5 - 1;
    p.leftSide();
    return std::min(wanted, room / DaysInSheet);
}

void Roster::printDayHeader(const QDate &startDate, qint32 columnWidth)
{
    clsPrinters &p = printer();
    p.Tabbit(FirstDayColumn);
    p.vBar();
    // Each day's texts centred between its bars, clear of them.
    for (int d = 0; d < DaysInSheet; ++d) {
        const qint32 x = p.X();
        p.centerIn(DateText::format(startDate.addDays(d), QStringLiteral(" ddd ")), x - 5, x + columnWidth);
        p.setX(x + columnWidth);
        p.vBar();
    }
    p.newLine();
    p.HLine();
    // The row of dates has no bar before its first column.
    p.Tabbit(FirstDayColumn);
    for (int d = 0; d < DaysInSheet; ++d) {
        const qint32 x = p.X();
        p.centerIn(DateText::shortDate(startDate.addDays(d)), x - 5, x + columnWidth);
        p.setX(x + columnWidth);
        p.vBar();
    }
    p.newLine();
    p.HLine();
}

void Roster::printAttendanceRows(Recordset &rows, const QDate &startDate, qint32 columnWidth)
{
    if (!hasRows(rows))
        return;
    clsPrinters &p = printer();
    bool newPage = false;
    for (rows.moveFirst(); !rows.eof();) {
        // A page the sheet runs on to opens with the day heads.
        if (newPage) {
            p.performPendingBreak();
            printDayHeader(startDate, columnWidth);
        }
        const QVariant nickname = rows.value(QStringLiteral("Nickname"));
        p.lPrintTo(fieldText(rows, "Lname") + (nickname.isNull() ? QString() : QStringLiteral(", ") + nickname.toString()),
                   p.tabX(FirstDayColumn));
        p.Tabbit(FirstDayColumn);
        p.vBar();
        for (int d = 0; d < DaysInSheet; ++d) {
            p.setX(p.X() + columnWidth);
            p.vBar();
        }
        const QString sex = fieldText(rows, "Sex");
        rows.moveNext();
        p.HLine();
        p.newLine();
        // Girls and boys apart.
        if (!rows.eof() && fieldText(rows, "Sex") != sex) {
            p.newLine();
            p.newLine();
        }
        newPage = !p.testPage(3);
    }
}

void Roster::printBirthdays(Recordset &rows, const QDate &startDate)
{
    if (!hasRows(rows))
        return;
    clsPrinters &p = printer();
    const int year = QDate::currentDate().year();
    const QDate lastDay = startDate.addDays(DaysInSheet - 1);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        // No birthday (none, or the 1-1-1900 an import stores) is listed.
        const QDate born = rows.value(QStringLiteral("Birthday")).toDate();
        if (!SwimmerAge::isKnown(born))
            continue;
        const QDate birthday = birthdayIn(born, year);
        if (birthday < startDate || birthday > lastDay)
            continue;
        p.newLine();
        const QVariant lastName = rows.value(QStringLiteral("Lname"));
        QString line = fieldText(rows, "Nickname");
        if (!lastName.isNull())
            line += u' ' + lastName.toString() + QStringLiteral("--- Birthday on ") + DateText::longDate(birthday) +
                    QStringLiteral("  ") + Numbers::str(ageOnBirthday(born, year)) + QStringLiteral(" years old");
        p.lPrintcr(line);
    }
}

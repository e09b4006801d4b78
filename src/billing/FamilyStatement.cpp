#include "billing/FamilyStatement.h"

#include "foundation/DateText.h"
#include "foundation/FormatMask.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "roster/Parents.h"

#include <algorithm>

namespace {

// Columns in inches from the left margin.
constexpr float StatementNameColumn = 0.75F;
constexpr float StatementMeetColumn = 1.5F;
constexpr float StatementAccountColumn = 3.0F;
constexpr float StatementRunningColumn = 4.0F;
// The address block starts 2.25 inches from the top of the page.
constexpr qint32 StatementAddressTop = 3240;
constexpr qint16 StatementAddressTab = 15;
constexpr int StatementDescWidth = 18;

constexpr float StatementTypePitch = 0.75F;
constexpr int StatementHeadSize = 8;

// Rows of a bill type below the family account's (an older layout's) keep a
// column left of the running total.
float statementOldTypeColumn(qint32 billType)
{
    return StatementRunningColumn + float(billType - 1) * StatementTypePitch;
}

} // namespace

FamilyStatement::FamilyStatement(Database &db, clsPrinters &printer) : m_printer(printer)
{
    m_ledger.setDB(db);
    m_feeTypes.setDB(db);
    m_feeTypes.openTable();
    m_moneyMask = Setupdata().getCurrency() + QStringLiteral("####.00");
}

FamilyStatement::~FamilyStatement() = default;

bool FamilyStatement::printSummaryStatement(Parents &parents, Currency minimum, bool byDate)
{
    const bool ussOnly = settings().ussOnly;
    // One read of the family's bills gives the balance, the sums and the lines.
    const std::vector<Bills::StatementLine> lines = m_ledger.statementLines(parents.parentkey(), byDate);
    Currency balance;
    std::map<qint32, Currency> typeSums;
    for (const Bills::StatementLine &line : lines) {
        typeSums[line.billType] += line.amount;
        if (line.billType == 1)
            balance += line.amount;
    }
    if (balance >= minimum)
        return false;
    printHeading(parents);
    printColumnHeads(typeSums, ussOnly);
    Currency runningTotal;
    for (const Bills::StatementLine &line : lines)
        printRow(line, runningTotal, ussOnly);
    printClosingLine(runningTotal, typeSums, ussOnly);
    return true;
}

void FamilyStatement::printHeading(const Parents &parents)
{
    const StatementSettings &club = settings();
    m_printer.setHeaderFont();
    m_printer.Centerit(club.teamName);
    m_printer.setSubHeadFont();
    m_printer.Centerit(club.address1);
    if (!club.address2.isEmpty())
        m_printer.Centerit(club.address2);
    m_printer.Centerit(club.town + QStringLiteral(", ") + club.state + u' ' + club.zip);
    m_printer.setPageFont();
    m_printer.Centerit(DateText::format(QDate::currentDate(), QStringLiteral("mm-dd-yyyy")));
    m_printer.setY(StatementAddressTop);
    m_printer.newLine();
    m_printer.setSubHeadFont();
    const QStringList address = {parents.nameString(), parents.address(),
                                 parents.Town() + QStringLiteral(", ") + parents.State() + u' ' + parents.Zip()};
    for (const QString &line : address) {
        m_printer.Tabbit(StatementAddressTab);
        m_printer.lPrintcr(line);
    }
    m_printer.newLine();
    m_printer.newLine();
    m_printer.setPageFont();
    m_printer.HLine();
    m_printer.newLine();
}

FamilyStatement::TypeColumns FamilyStatement::typeColumns(const std::map<qint32, Currency> &typeSums)
{
    TypeColumns columns;
    std::vector<qint32> types;
    qint32 widest = m_printer.textWidth(money(Currency::fromUnits(-9999)));
    for (const auto &[billType, sum] : typeSums) {
        if (billType < 2)
            continue;
        types.push_back(billType);
        widest = std::max<qint32>(widest, m_printer.textWidth(feeName(billType).left(StatementHeadSize)));
    }
    const qint32 gap = m_printer.textWidth(QStringLiteral("n"));
    m_printer.setXinch(0);
    const qint32 margin = m_printer.X();
    m_printer.setXinch(StatementRunningColumn);
    const qint32 start = m_printer.X() + m_printer.textWidth(QStringLiteral("Running tot")) + gap;
    m_printer.setXinch(0); // the line starts at the margin
    const qint32 right = m_printer.width() - margin;
    // A column every 0.75 inch while they fit the page; else close enough
    // together for the last to end at the right margin.
    qint32 pitch = std::max(qint32(StatementTypePitch * 1440), widest + gap);
    const qint32 spaces = qint32(types.size()) - 1;
    if (spaces > 0 && start + spaces * pitch + widest > right)
        pitch = std::max(gap, (right - widest - start) / spaces);
    // Heads and sums print side by side; when the columns are narrower than
    // they are, they take turns on as many lines as keeps them apart.
    columns.lines = std::max(1, int((widest + gap + pitch - 1) / pitch));
    for (size_t i = 0; i < types.size(); ++i)
        columns.x[types[i]] = start + qint32(i) * pitch;
    return columns;
}

void FamilyStatement::printTypeValues(const std::map<qint32, Currency> &typeSums, bool withZeroSums,
                                      const std::function<QString(qint32, Currency)> &text)
{
    for (int line = 0; line < m_columns.lines; ++line) {
        int column = 0;
        for (const auto &[billType, x] : m_columns.x) {
            const Currency sum = typeSums.at(billType);
            if (column++ % m_columns.lines != line || (sum == Currency() && !withZeroSums))
                continue;
            m_printer.setX(x);
            m_printer.lPrint(text(billType, sum));
        }
        m_printer.newLine();
    }
}

void FamilyStatement::printColumnHeads(const std::map<qint32, Currency> &typeSums, bool ussOnly)
{
    m_columns = typeColumns(typeSums);
    m_printer.lPrint(QStringLiteral("Bill date"));
    m_printer.setXinch(StatementMeetColumn);
    m_printer.lPrint(QStringLiteral("Meet"));
    m_printer.setXinch(StatementAccountColumn);
    m_printer.lPrint(feeName(1));
    m_printer.setXinch(StatementRunningColumn);
    m_printer.lPrint(QStringLiteral("Running tot"));
    // Every column that shows amounts has its head, also when they cancel
    // out; with the amounts left out, the types that leave a sum.
    printTypeValues(typeSums, !ussOnly, [this](qint32 billType, Currency) { return feeName(billType).left(StatementHeadSize); });
}

void FamilyStatement::printRow(const Bills::StatementLine &line, Currency &runningTotal, bool ussOnly)
{
    m_printer.lPrint(DateText::shortDate(line.postdate));
    m_printer.setXinch(StatementNameColumn);
    m_printer.lPrint(m_printer.cutToWidth(line.amount > Currency() ? QStringLiteral("deposit") : line.frname, nameWidth()));
    m_printer.setXinch(StatementMeetColumn);
    m_printer.lPrint((line.desc + u' ').left(StatementDescWidth));
    if (line.billType == 1) {
        m_printer.setXinch(StatementAccountColumn);
        m_printer.lPrint(money(line.amount));
        runningTotal += line.amount;
        m_printer.setXinch(StatementRunningColumn);
        m_printer.lPrint(money(runningTotal));
    } else if (!ussOnly) {
        if (const auto column = m_columns.x.find(line.billType); column != m_columns.x.end())
            m_printer.setX(column->second);
        else
            m_printer.setXinch(statementOldTypeColumn(line.billType));
        m_printer.lPrint(money(line.amount));
    }
    m_printer.newLine();
}

void FamilyStatement::printClosingLine(Currency runningTotal, const std::map<qint32, Currency> &typeSums, bool ussOnly)
{
    m_printer.newLine();
    m_printer.setBold();
    const bool onDeposit = settings().omitArrears || runningTotal >= Currency();
    m_printer.lPrint(onDeposit ? QStringLiteral("Meet entry funds on deposit:")
                               : QStringLiteral(":***** Your account is in arrears by ***** :"));
    m_printer.setXinch(StatementRunningColumn);
    m_printer.lPrint(money(runningTotal));
    if (ussOnly)
        m_printer.newLine();
    else
        printTypeValues(typeSums, false, [this](qint32, Currency sum) { return money(sum); });
    m_printer.setPlain();
}

void FamilyStatement::printMessage(const QString &message)
{
    m_printer.newLine();
    m_printer.setSubHeadFont();
    m_printer.lPrintcr(message);
    m_printer.setPageFont();
}

void FamilyStatement::newPage()
{
    m_printer.newPage();
}

void FamilyStatement::endPrint()
{
    m_printer.endDoc();
    m_settings.reset();
}

const FamilyStatement::StatementSettings &FamilyStatement::settings()
{
    if (!m_settings) {
        const Setupdata setup;
        m_settings = StatementSettings{setup.getUSSOnly(), setup.OmitArrears(), setup.Teamname(), setup.ContactAdd1(),
                                       setup.ContactAdd2(), setup.ContactTown(), setup.ContactState(), setup.Contactzip()};
    }
    return *m_settings;
}

const QString &FamilyStatement::feeName(qint32 billType)
{
    settings();
    auto known = m_settings->feeNames.find(billType);
    if (known == m_settings->feeNames.end())
        known = m_settings->feeNames.emplace(billType, m_feeTypes.getFeeName(billType)).first;
    return known->second;
}

qint32 FamilyStatement::nameWidth() const
{
    // A gap of an "n" before the Meet column.
    return qint32((StatementMeetColumn - StatementNameColumn) * 1440) - m_printer.textWidth(QStringLiteral("n"));
}

QString FamilyStatement::money(Currency amount) const
{
    return FormatMask::format(amount, m_moneyMask);
}

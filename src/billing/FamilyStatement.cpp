#include "billing/FamilyStatement.h"

#include "foundation/DateText.h"
#include "foundation/FormatMask.h"
#include "foundation/Setupdata.h"
#include "foundation/clsPrinters.h"
#include "roster/Parents.h"

#include <QRegularExpression>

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

// "Town, ST 12345": the comma only between a town and what follows it.
QString statementPlaceLine(const QString &town, const QString &state, const QString &zip)
{
    const QString rest = QStringList({state, zip}).filter(QRegularExpression(QStringLiteral("\\S"))).join(u' ');
    if (town.trimmed().isEmpty())
        return rest;
    return rest.isEmpty() ? town : town + QStringLiteral(", ") + rest;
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
    // The statement before ended with a page break: this one starts on a
    // page without another family's name at the top.
    m_printer.setHeader(QString());
    m_printer.performPendingBreak();
    printHeading(parents);
    // Later pages of a long statement carry the family and the column heads.
    m_printer.setHeaderFont();
    m_printer.setXinch(0);
    m_printer.setHeader(m_printer.cutToWidth(parents.nameString(), m_printer.width() - 2 * m_printer.X()));
    m_printer.setPageFont();
    m_columns = placeColumns(lines, typeSums);
    m_typeSums = &typeSums;
    m_ussOnly = ussOnly;
    printColumnHeads();
    Currency runningTotal;
    for (const Bills::StatementLine &line : lines)
        printRow(line, runningTotal, ussOnly);
    printClosingLine(runningTotal, typeSums, ussOnly);
    m_typeSums = nullptr;
    return true;
}

FamilyStatement::Run FamilyStatement::printRun(Parents &parents, Currency minimum, bool includeInactive)
{
    Run run;
    for (parents.MoveFirst(); !parents.eof(); parents.moveNext()) {
        if (!includeInactive && !parents.Active()) {
            ++run.inactive;
        } else if (printSummaryStatement(parents, minimum, false)) {
            ++run.printed;
            newPage();
        } else {
            ++run.notBelow;
        }
    }
    endPrint();
    return run;
}

void FamilyStatement::printHeading(const Parents &parents)
{
    const StatementSettings &club = settings();
    // Long lines stop at the margins.
    m_printer.setXinch(0);
    const qint32 margin = m_printer.X();
    const auto centred = [this, margin](const QString &text) {
        m_printer.Centerit(m_printer.cutToWidth(text, m_printer.width() - 2 * margin));
    };
    m_printer.setHeaderFont();
    centred(club.teamName);
    m_printer.setSubHeadFont();
    centred(club.address1);
    if (!club.address2.isEmpty())
        centred(club.address2);
    const QString place = statementPlaceLine(club.town, club.state, club.zip);
    if (!place.isEmpty())
        centred(place);
    m_printer.setPageFont();
    m_printer.Centerit(DateText::format(QDate::currentDate(), QStringLiteral("mm-dd-yyyy")));
    m_printer.setY(StatementAddressTop);
    m_printer.newLine();
    m_printer.setSubHeadFont();
    const QStringList address = {parents.nameString(), parents.address(),
                                 statementPlaceLine(parents.Town(), parents.State(), parents.Zip())};
    m_printer.Tabbit(StatementAddressTab);
    const qint32 addressWidth = m_printer.width() - margin - m_printer.X();
    for (const QString &line : address) {
        m_printer.Tabbit(StatementAddressTab);
        m_printer.lPrintcr(m_printer.cutToWidth(line, addressWidth));
    }
    m_printer.newLine();
    m_printer.newLine();
    m_printer.setPageFont();
    m_printer.HLine();
    m_printer.newLine();
}

FamilyStatement::TypeColumns FamilyStatement::placeColumns(const std::vector<Bills::StatementLine> &lines,
                                                          const std::map<qint32, Currency> &typeSums)
{
    // The widest text of each column: its head, its amounts, its sums.
    qint32 widestAmount = std::max<qint32>(m_printer.textWidth(feeName(1)), m_printer.textWidth(money(Currency())));
    qint32 widestRunning = m_printer.textWidth(QStringLiteral("Running tot"));
    qint32 widest = m_printer.textWidth(money(Currency()));
    Currency running;
    for (const Bills::StatementLine &line : lines) {
        const qint32 amount = m_printer.textWidth(money(line.amount));
        if (line.billType == 1) {
            running += line.amount;
            widestAmount = std::max(widestAmount, amount);
            widestRunning = std::max<qint32>(widestRunning, m_printer.textWidth(money(running)));
        } else {
            widest = std::max(widest, amount);
        }
    }
    std::vector<qint32> types;
    for (const auto &[billType, sum] : typeSums) {
        if (billType < 2)
            continue;
        types.push_back(billType);
        widest = std::max<qint32>(widest, m_printer.textWidth(feeName(billType).left(StatementHeadSize)));
    }
    // The closing line's sums print in bold.
    m_printer.setBold();
    widestRunning = std::max<qint32>(widestRunning, m_printer.textWidth(money(running)));
    for (const qint32 billType : types)
        widest = std::max<qint32>(widest, m_printer.textWidth(money(typeSums.at(billType))));
    m_printer.setPageFont();
    TypeColumns columns;
    const qint32 gap = m_printer.textWidth(QStringLiteral("n"));
    m_printer.setXinch(0);
    const qint32 margin = m_printer.X();
    m_printer.setXinch(StatementAccountColumn);
    const qint32 account = m_printer.X();
    m_printer.setXinch(StatementRunningColumn);
    // The running total a letter right of the widest amount, at 4 inches
    // when they fit there.
    columns.running = std::max(m_printer.X(), account + widestAmount + gap);
    const qint32 start = columns.running + widestRunning + gap;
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
    columns.descWidth = account - margin - qint32(StatementMeetColumn * 1440) - gap;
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

void FamilyStatement::printColumnHeads()
{
    m_printer.lPrint(QStringLiteral("Bill date"));
    m_printer.setXinch(StatementMeetColumn);
    m_printer.lPrint(QStringLiteral("Meet"));
    m_printer.setXinch(StatementAccountColumn);
    m_printer.lPrint(feeName(1));
    m_printer.setX(m_columns.running);
    m_printer.lPrint(QStringLiteral("Running tot"));
    // Every column that shows amounts has its head, also when they cancel
    // out; with the amounts left out, the types that leave a sum.
    printTypeValues(*m_typeSums, !m_ussOnly, [this](qint32 billType, Currency) { return feeName(billType).left(StatementHeadSize); });
}

void FamilyStatement::startLine()
{
    // A line that starts a page has the column heads above it.
    const qint32 above = m_printer.Y();
    m_printer.performPendingBreak();
    if (m_printer.Y() < above)
        printColumnHeads();
}

void FamilyStatement::printRow(const Bills::StatementLine &line, Currency &runningTotal, bool ussOnly)
{
    startLine();
    m_printer.lPrint(DateText::shortDate(line.postdate));
    m_printer.setXinch(StatementNameColumn);
    m_printer.lPrint(m_printer.cutToWidth(line.amount > Currency() ? QStringLiteral("deposit") : line.frname, nameWidth()));
    m_printer.setXinch(StatementMeetColumn);
    m_printer.lPrint(m_printer.cutToWidth((line.desc + u' ').left(StatementDescWidth), m_columns.descWidth));
    if (line.billType == 1) {
        m_printer.setXinch(StatementAccountColumn);
        m_printer.lPrint(money(line.amount));
        runningTotal += line.amount;
        m_printer.setX(m_columns.running);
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
    startLine();
    m_printer.setBold();
    const bool onDeposit = settings().omitArrears || runningTotal >= Currency();
    m_printer.lPrint(onDeposit ? QStringLiteral("Meet entry funds on deposit:")
                               : QStringLiteral(":***** Your account is in arrears by ***** :"));
    m_printer.setX(m_columns.running);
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

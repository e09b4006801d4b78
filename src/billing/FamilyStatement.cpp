#include "billing/FamilyStatement.h"

#include "foundation/DateText.h"
#include "foundation/FormatMask.h"
#include "foundation/PlaceLine.h"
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

// The place of a fee type's column: type 2 at 4.75 inches, each next type
// 0.75 inch further.
float statementTypeColumn(qint32 billType)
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
    // The statement before ended with a page break: this one starts on a
    // page without another family's name at the top.
    m_printer.setHeader(QString());
    m_printer.setDocumentTitle(QStringLiteral("Statement of ") + parents.nameString());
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
    m_printer.setDocumentTitle(QStringLiteral("Statements"));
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
    const QString place = PlaceLine::of(club.town, club.state, club.zip);
    if (!place.isEmpty())
        centred(place);
    m_printer.setPageFont();
    m_printer.Centerit(DateText::format(QDate::currentDate(), QStringLiteral("mm-dd-yyyy")));
    m_printer.setY(StatementAddressTop);
    m_printer.newLine();
    m_printer.setSubHeadFont();
    const QStringList address = {parents.nameString(), parents.address(),
                                 PlaceLine::of(parents.Town(), parents.State(), parents.Zip())};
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
    const ColumnWidths widest = widestTexts(lines, typeSums);
    TypeColumns columns;
    const qint32 gap = m_printer.textWidth(QStringLiteral("n"));
    m_printer.setXinch(0);
    const qint32 margin = m_printer.X();
    m_printer.setXinch(StatementAccountColumn);
    const qint32 account = m_printer.X();
    m_printer.setXinch(StatementRunningColumn);
    // The running total a letter right of the widest amount, at 4 inches
    // when they fit there.
    columns.running = std::max(m_printer.X(), account + widest.amount + gap);
    placeTypeColumns(columns, widest, margin, gap);
    columns.lines = linesApart(columns, widest.types, gap);
    columns.descWidth = account - margin - qint32(StatementMeetColumn * 1440) - gap;
    m_printer.setXinch(0); // the line starts at the margin
    return columns;
}

FamilyStatement::ColumnWidths FamilyStatement::widestTexts(const std::vector<Bills::StatementLine> &lines,
                                                          const std::map<qint32, Currency> &typeSums)
{
    // The widest text of each column: its head, its amounts, its sums.
    ColumnWidths widest;
    widest.amount = std::max<qint32>(m_printer.textWidth(feeName(1)), m_printer.textWidth(money(Currency())));
    widest.running = m_printer.textWidth(QStringLiteral("Running tot"));
    for (const auto &[billType, sum] : typeSums)
        if (billType >= 2)
            widest.types[billType] = std::max<qint32>(m_printer.textWidth(money(Currency())),
                                                      m_printer.textWidth(feeName(billType).left(StatementHeadSize)));
    Currency running;
    for (const Bills::StatementLine &line : lines) {
        const qint32 amount = m_printer.textWidth(money(line.amount));
        if (line.billType == 1) {
            running += line.amount;
            widest.amount = std::max(widest.amount, amount);
            widest.running = std::max<qint32>(widest.running, m_printer.textWidth(money(running)));
        } else if (line.billType >= 2) {
            widest.types[line.billType] = std::max(widest.types[line.billType], amount);
        }
    }
    // The closing line's sums print in bold.
    m_printer.setBold();
    widest.running = std::max<qint32>(widest.running, m_printer.textWidth(money(running)));
    for (auto &[billType, wide] : widest.types)
        wide = std::max<qint32>(wide, m_printer.textWidth(money(typeSums.at(billType))));
    m_printer.setPageFont();
    return widest;
}

void FamilyStatement::placeTypeColumns(TypeColumns &columns, const ColumnWidths &widest, qint32 margin, qint32 gap) const
{
    // Each fee type at its own place (type 2 at 4.75 inches, each next type
    // 0.75 inch on) unless the column before it would run into it; then a
    // letter right of that column's widest text.
    qint32 end = columns.running + widest.running;
    for (const auto &[billType, wide] : widest.types) {
        columns.x[billType] = std::max(margin + qint32(statementTypeColumn(billType) * 1440), end + gap);
        end = columns.x[billType] + wide;
    }
    // Past the right margin the columns move back left, each no nearer to the
    // next than a letter, but never over the running total.
    qint32 limit = m_printer.rightMargin();
    for (auto it = widest.types.rbegin(); it != widest.types.rend(); ++it) {
        qint32 &x = columns.x[it->first];
        x = std::max(std::min(x, limit - it->second), columns.running + widest.running + gap);
        limit = x - gap;
    }
}

int FamilyStatement::linesApart(const TypeColumns &columns, const std::map<qint32, qint32> &widest, qint32 gap)
{
    // Heads and sums print side by side; where columns still stand too close
    // for their texts, they take turns on as many lines as keeps them apart.
    std::vector<std::pair<qint32, qint32>> placed;
    for (const auto &[billType, wide] : widest)
        placed.emplace_back(columns.x.at(billType), wide);
    const auto apart = [&placed, gap](size_t step) {
        for (size_t i = 0; i + step < placed.size(); ++i)
            if (placed[i].first + placed[i].second + gap > placed[i + step].first)
                return false;
        return true;
    };
    int lines = 1;
    while (size_t(lines) < placed.size() && !apart(size_t(lines)))
        ++lines;
    return lines;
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
            m_printer.setXinch(statementTypeColumn(line.billType));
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
    // Typed in a box: each of its lines is broken at blanks within the page.
    for (const QString &line : message.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        m_printer.leftSide();
        m_printer.printWrapped(line);
    }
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

#pragma once

#include "billing/Bills.h"
#include "billing/feetype.h"
#include "platform/db/Currency.h"

#include <QString>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <vector>

class Database;
class Parents;
class clsPrinters;

// The printed statement of one family's account: the club's heading, the
// family's address, its ledger rows with a running balance of the family
// account (bill type 1), the other fee types in columns of their own, and a
// closing line showing funds on deposit or arrears. Several statements go
// one after another through newPage; endPrint sends the document.
class FamilyStatement
{
public:
    FamilyStatement(Database &db, clsPrinters &printer);
    ~FamilyStatement();
    FamilyStatement(const FamilyStatement &) = delete;
    FamilyStatement &operator=(const FamilyStatement &) = delete;

    // Prints the statement of the family the families object stands on when
    // its balance is below the minimum; true when it printed.
    bool printSummaryStatement(Parents &parents, Currency minimum, bool byDate);
    // The minimum that prints a statement whatever the family's balance.
    static Currency everyBalance() { return Currency::fromScaled(std::numeric_limits<qint64>::max()); }
    // The minimum of families in arrears by at least the amount: a balance
    // of minus that or less (the ledger counts in ten-thousandths).
    static Currency inArrearsBy(Currency atLeast) { return -atLeast + Currency::fromScaled(1); }
    // A run of statements: every family the families object lists, inactive
    // ones only when asked, each printed on pages of its own when its balance
    // is below the minimum; the document is ended. How many were printed
    // and how many left out, by why.
    struct Run
    {
        int printed = 0;
        int inactive = 0;     // left out as inactive
        int notBelow = 0;     // left out: the balance not below the minimum
    };
    Run printRun(Parents &parents, Currency minimum, bool includeInactive);
    // An empty line, then the text in the sub-heading font, each of its
    // lines broken at blanks within the page.
    void printMessage(const QString &message);
    void newPage();
    void endPrint();

private:
    // The settings a statement prints with, read at the first statement of
    // each print document: a run over the whole club reads them once.
    struct StatementSettings
    {
        bool ussOnly = false;
        bool omitArrears = false;
        QString teamName, address1, address2, town, state, zip;
        std::map<qint32, QString> feeNames{}; // as the column heads ask for them
    };
    const StatementSettings &settings();
    const QString &feeName(qint32 billType);

    void printHeading(const Parents &parents);
    // Where the running total and the fee types after the family account
    // print: each a letter right of the widest text of the column before,
    // all within the page.
    struct TypeColumns
    {
        qint32 running = 0;           // the running total's x, in twips
        std::map<qint32, qint32> x{}; // by bill type, in twips
        int lines = 1;                // the lines side-by-side heads and sums take turns on
        qint32 descWidth = 0;         // room for a description before the amounts
    };
    TypeColumns placeColumns(const std::vector<Bills::StatementLine> &lines, const std::map<qint32, Currency> &typeSums);
    // The widest text of the family account's amounts, of the running total
    // and of each fee type's column (by bill type), in twips.
    struct ColumnWidths
    {
        qint32 amount = 0;
        qint32 running = 0;
        std::map<qint32, qint32> types{};
    };
    ColumnWidths widestTexts(const std::vector<Bills::StatementLine> &lines, const std::map<qint32, Currency> &typeSums);
    void placeTypeColumns(TypeColumns &columns, const ColumnWidths &widest, qint32 margin, qint32 gap) const;
    // The lines the fee types' heads and sums take turns on.
    static int linesApart(const TypeColumns &columns, const std::map<qint32, qint32> &widest, qint32 gap);
    // The heads or sums of the fee type columns (those with a 0 sum left out
    // when asked), then the line end.
    void printTypeValues(const std::map<qint32, Currency> &typeSums, bool withZeroSums,
                         const std::function<QString(qint32, Currency)> &text);
    void printColumnHeads();
    // Takes a waiting page break before a line, with the column heads.
    void startLine();
    void printRow(const Bills::StatementLine &line, Currency &runningTotal, bool ussOnly);
    void printClosingLine(Currency runningTotal, const std::map<qint32, Currency> &typeSums, bool ussOnly);
    QString money(Currency amount) const;
    // Room for a first name between its column and the Meet column, in twips.
    qint32 nameWidth() const;

    clsPrinters &m_printer;
    Bills m_ledger;
    feetype m_feeTypes;
    QString m_moneyMask; // the currency symbol and "####.00"
    std::optional<StatementSettings> m_settings;
    TypeColumns m_columns;
    // Of the statement being printed.
    const std::map<qint32, Currency> *m_typeSums = nullptr;
    bool m_ussOnly = false;
};

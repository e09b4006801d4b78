#pragma once

#include "billing/Bills.h"
#include "billing/feetype.h"
#include "platform/db/Currency.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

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
    // An empty line, then the text in the sub-heading font.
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
    // Where the fee types after the family account print: a column each,
    // right of the running total, all within the page.
    struct TypeColumns
    {
        std::map<qint32, qint32> x{}; // by bill type, in twips
        int lines = 1;                // the lines side-by-side heads and sums take turns on
    };
    TypeColumns typeColumns(const std::map<qint32, Currency> &typeSums);
    // The heads or sums of the fee type columns (those with a 0 sum left out
    // when asked), then the line end.
    void printTypeValues(const std::map<qint32, Currency> &typeSums, bool withZeroSums,
                         const std::function<QString(qint32, Currency)> &text);
    void printColumnHeads(const std::map<qint32, Currency> &typeSums, bool ussOnly);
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
};

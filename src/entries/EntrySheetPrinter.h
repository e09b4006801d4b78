#pragma once

#include "entries/EntrySheetOutput.h"

#include "foundation/times.h"

#include <array>
#include <functional>
#include <utility>

class Database;
class RelayListing;
class clsPrinters;

// The printed entry sheets on the page printer: the name column W inches
// wide from the left margin, the age column a quarter inch, then one column
// per event, each as wide as its time template.
class EntrySheetPrinter : public EntrySheetOutput
{
public:
    EntrySheetPrinter(clsPrinters &printer, float nameColumnInches, qint16 meetCourseKey);
    // What the totals need after the fee table: the meets of the proofs and
    // the relays' own proofs (either may be missing).
    void setProofSources(Database *db, RelayListing *relays);

    void teamHead(const EntrySheetHeading &heading) override;
    void message(const QString &text) override;
    void group(EntrySheetGroup &group, const EntrySheetOptions &options, Proofs &proofs) override;
    void longFormTable(const LongFormTable &table) override;
    void squadEnd(const EntrySheetOptions &options) override;
    void relayOnly(const std::vector<Swimmer *> &swimmers) override;
    void totals(const EntryFeeTable &fees, const EntrySheetOptions &options, Proofs &proofs) override;

private:
    qint32 firstColumn() const;
    void eventHead(EntrySheetGroup &group);
    // The column heads between two full-width lines.
    void tableHead(EntrySheetGroup &group);
    void groupTitle(const EntrySheetGroup &group);
    // The columns as runs [first, end) of as many as a line holds.
    std::vector<std::pair<std::size_t, std::size_t>> columnRanges(const std::vector<printEvent> &columns) const;
    // The group as tables of as many event columns as a line holds.
    std::vector<EntrySheetGroup> columnBands(const EntrySheetGroup &group) const;
    void table(EntrySheetGroup &group, const EntrySheetOptions &options, Proofs &proofs);
    void columnRow(EntrySheetGroup &group, const std::function<QString(printEvent &)> &cellText);
    void columnRow(std::vector<printEvent> &columns, const std::function<QString(std::size_t)> &cellText);
    void ruleFromFirstColumn();
    void swimmerRows(EntrySheetGroup &group, Swimmer &swimmer, const EntrySheetOptions &options, Proofs &proofs);
    void nameAndAge(const QString &name, Swimmer &swimmer);
    // The width a text of the name column may take, up to a gap before its bar.
    qint32 nameRoom() const;
    // The bars of the age column, the age text between them.
    void ageColumn(const QString &ageText);
    // The squad and sex over a long-form table.
    void longFormHeading(const QString &heading);
    void longFormSwimmer(Swimmer &swimmer, const QString &heading);
    QString timeCell(Swimmer &swimmer, qint16 eventNumber, bool timesOmitted);
    // The fee table's five columns after the label: "Distance evts" to "Total fees".
    static constexpr int FeeColumnCount = 5;
    struct FeeCell
    {
        int column = 0;
        qint16 tab = 0; // where the cell starts while the columns before it fit
        QString text;
    };
    struct FeeTableRow
    {
        QString label;
        std::vector<FeeCell> cells;
        bool bold = false;
    };
    // Where each column starts, and how far right of its tab.
    struct FeeColumns
    {
        std::array<qint32, FeeColumnCount> x{};
        std::array<qint32, FeeColumnCount> shift{};
    };
    void feeTable(const EntryFeeTable &fees);
    FeeColumns feeColumns(const std::vector<FeeTableRow> &rows) const;
    void feeRow(const FeeTableRow &row, const FeeColumns &columns);

    clsPrinters &m_printer;
    float m_nameColumn;
    qint16 m_meetCourseKey;
    times m_times;
    Database *m_db = nullptr;
    RelayListing *m_relays = nullptr;
};

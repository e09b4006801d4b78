#pragma once

#include "entries/EntrySheetOutput.h"

#include "foundation/times.h"

#include <QTextStream>

// The entry sheets as a web page: the same pieces as the printed sheets in
// plain mark-up. Texts from the database and the settings are escaped, so a
// name with "<" or "&" shows as typed.
class EntriesWebPage : public EntrySheetOutput
{
public:
    explicit EntriesWebPage(QTextStream &page) : m_page(page) {}

    void teamHead(const EntrySheetHeading &heading) override;
    void message(const QString &text) override;
    void group(EntrySheetGroup &group, const EntrySheetOptions &options, Proofs &proofs) override;
    void longFormTable(const LongFormTable &table) override;
    void squadEnd(const EntrySheetOptions &) override {}
    void relayOnly(const std::vector<Swimmer *> &swimmers) override;
    void totals(const EntryFeeTable &fees, const EntrySheetOptions &options, Proofs &proofs) override;
    // "</html>".
    void end();

    // HTML-escaped, and characters beyond ASCII as numeric references, so the
    // page reads the same in any browser's default encoding.
    static QString escaped(const QString &text);

private:
    void eventHead(const EntrySheetGroup &group);
    void swimmerRow(EntrySheetGroup &group, Swimmer &swimmer, const EntrySheetOptions &options, Proofs &proofs);
    void cells(const QStringList &texts);

    QTextStream &m_page;
    times m_times;
};

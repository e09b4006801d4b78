#pragma once

#include "entries/EntrySheetParts.h"
#include "entries/Proofs.h"
#include "meets/AgeGroup.h"

#include <QString>
#include <QTextStream>

#include <functional>
#include <memory>
#include <vector>

class EntrySheetOutput;
class RelayListing;
class ReplacingFile;
class clsEntries;
class clsPrinters;

// One printing of a meet entry, on the page printer or as the entries web
// page: the club heading, a table per sex and age group, the relay teams,
// the relay-only swimmers and the swims and fees. Kept by the entry list:
// its age groups and proofs of time last as long as the list.
class EntrySheets
{
public:
    explicit EntrySheets(clsEntries &entries);
    ~EntrySheets();

    void setRelays(RelayListing *relays) { m_relays = relays; }
    // Opens <folder of the current meet file>/<name> for the next run (an
    // existing page is replaced). False, with the reason in error, when it
    // cannot be opened; the list then stays in printer mode.
    bool setHtml(const QString &name, QString *error = nullptr);
    void setPrintmode();
    bool isWebPage() const { return m_webPage; }
    QString htmlPath() const { return m_htmlPath; }

    // False when the web page could not be written (lastError says why) or
    // no page was opened for this web-page run.
    bool printEntry(clsPrinters &printer, const EntrySheetOptions &options);
    // The long form: squad by squad, each swimmer with all of its events,
    // then the relays, the relay-only swimmers and the fees as on the
    // sheets. ID numbers and times omitted do not apply.
    bool printLongForm(clsPrinters &printer, const EntrySheetOptions &options);
    QString lastError() const { return m_error; }
    // The entered swimmers with their ID numbers, one list per sex sorted by
    // last name, on paper whatever the output mode.
    void printUSSNumberList(clsPrinters &printer);
    Proofs &proofs() { return m_proofs; }
    const std::vector<AgeGroup> &ageGroups() const { return m_ageGroups; }

private:
    enum class Layout { Sheets, LongForm };
    bool print(clsPrinters &printer, const EntrySheetOptions &options, Layout layout);
    void run(EntrySheetOutput &output, clsPrinters &printer, const EntrySheetOptions &options, Layout layout);
    // Every age group and sex with entries, its table found and its
    // swimmers charged, for show to lay out.
    void eachGroupTable(clsPrinters &printer, const std::function<void(EntrySheetGroup &)> &show);
    void longFormSquads(EntrySheetOutput &output, const EntrySheetOptions &options);
    EntrySheetHeading heading() const;
    void buildAgeGroups();
    bool hasGroupEntries(const AgeGroup &group, const QString &sex) const;
    EntrySheetGroup findGroup(const AgeGroup &group, const QString &sex, clsPrinters &printer) const;
    void markEventColumns(EntrySheetGroup &group) const;
    static void countFees(AgeGroup &group, const EntrySheetGroup &table);
    std::vector<Swimmer *> relayOnlySwimmers() const;
    EntryFeeTable feeTable(const std::vector<Swimmer *> &relayOnly) const;
    bool finishWebPage();

    clsEntries &m_entries;
    RelayListing *m_relays = nullptr;
    std::vector<AgeGroup> m_ageGroups;
    Proofs m_proofs;
    bool m_webPage = false;
    QString m_htmlPath;
    std::unique_ptr<ReplacingFile> m_pageFile;
    std::unique_ptr<QTextStream> m_pageStream;
    QString m_error;
};

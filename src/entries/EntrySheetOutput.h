#pragma once

#include "entries/EntrySheetParts.h"

#include <vector>

class Proofs;
class Swimmer;

// Where a printed entry goes: the page printer or the entries web page. The
// run (EntrySheets) gathers and counts; an output only lays out.
class EntrySheetOutput
{
public:
    virtual ~EntrySheetOutput() = default;
    virtual void teamHead(const EntrySheetHeading &heading) = 0;
    // Called only with a message that is not empty.
    virtual void message(const QString &text) = 0;
    // Heading, column heads and rows of one age group and sex. Proof keys of
    // the times shown go to proofs.
    virtual void group(EntrySheetGroup &group, const EntrySheetOptions &options, Proofs &proofs) = 0;
    // The long form: one squad and sex; squadEnd after both sexes of a squad.
    virtual void longFormTable(const LongFormTable &table) = 0;
    virtual void squadEnd(const EntrySheetOptions &options) = 0;
    virtual void relayOnly(const std::vector<Swimmer *> &swimmers) = 0;
    virtual void totals(const EntryFeeTable &fees, const EntrySheetOptions &options, Proofs &proofs) = 0;
};

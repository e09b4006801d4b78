#pragma once

class EntrySheets;

// Where a printing of the entry goes: the page printer, or the entries web
// page under a name the user chooses (proposed: team initials + "Entries.htm"
// in the folder of the current meet file). False when nothing is to be
// produced: the choice was cancelled, or the page could not be opened (said).
bool chooseEntriesOutput(EntrySheets &sheets, bool webPage);
// Tells how a printing of the entry ended: why it failed, or where the web
// page was saved (a paper printout says nothing here).
void reportEntriesOutput(const EntrySheets &sheets, bool done);

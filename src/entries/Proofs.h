#pragma once

#include "foundation/Meets.h"

#include <QtGlobal>

#include <vector>

class Database;
class clsPrinters;

// The meets whose times stand as entry times on a printed entry: keys in the
// order first added, each once, printed as the list "Proofs of time" so that
// each "#" number on the sheets can be looked up.
class Proofs
{
public:
    // An entry time with no meet behind it (typed, NT, an event added by
    // hand) has no proof: meet key 0.
    static bool isProof(qint32 meetKey) { return meetKey > 0; }
    // Keeps a proof's meet key once; no key that is no proof.
    void addKey(qint32 meetKey);
    void clear() { m_keys.clear(); }
    void setDB(Database &db);
    void setPrinter(clsPrinters &printer) { m_printer = &printer; }
    // The title, then one line per key in ascending order: the key, at tab 8
    // the meet's name, at tab 30 its date. With no key, the title only.
    void printMeets();
    const std::vector<qint32> &keys() const { return m_keys; }

private:
    std::vector<qint32> m_keys;
    Meets m_meets;
    bool m_hasDB = false;
    clsPrinters *m_printer = nullptr;
};

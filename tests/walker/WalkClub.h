#pragma once

#include "support/TestFolders.h"

#include <QString>

#include <memory>

class Ledra6;
class WalkerUi;

// The club a walk starts from, made afresh for every run: families,
// swimmers in squads, meets with swims of the three courses, bills and
// relays, the current meet's file with events, and files offered to the
// imports (names with a tab, a name of blanks); the main window open on it
// with a family and a swimmer chosen, and the walker's user installed.
class WalkClub
{
public:
    WalkClub();
    ~WalkClub();
    WalkClub(const WalkClub &) = delete;
    WalkClub &operator=(const WalkClub &) = delete;

    Ledra6 &main() { return *m_main; }
    WalkerUi &ui() { return *m_ui; }
    QString meetsFolder() const;
    QString dbPath() const { return m_folders.path("club/Corvalin.mdb"); }

    // The family and the swimmer chosen again, whatever a window walked did.
    void chooseFamilyAndSwimmer();

private:
    void makeClub() const;
    void makeMeet() const;
    void offerFiles() const;

    TestFolders m_folders;
    WalkerUi *m_ui = nullptr;
    std::unique_ptr<Ledra6> m_main;
};

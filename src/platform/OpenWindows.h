#pragma once

// The program's open windows as the database's life sees them, without a
// widget: asked before the database or the program goes, and closed with
// the database. The windows' layer implements it (QtOpenWindows).
class OpenWindows
{
public:
    virtual ~OpenWindows() = default;

    // Asks every open window that holds unsaved work whether to drop it, each
    // in turn, default No; on a No nothing closes and false comes back. Then
    // the windows that hold the database close.
    virtual bool mayLetGo() = 0;
    // The same questions, and the windows let go closed, but the windows
    // that only hold the database stay open: asked before a file is chosen
    // for a way out that may yet not be taken.
    virtual bool mayDropWork() = 0;
    // The database closes: the windows that hold it go with it.
    virtual void closeHolders() = 0;
};

#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;

// The base of every window that may hold work the user typed or chose and
// has not saved. The window says what it holds (unsavedWork); the base owns
// every way out of it: Esc, the close box and the buttons that close like
// them (closesAsking) ask first, default No, and every way the database or
// the program goes asks each open window through mayLetAllGo. A window only
// says what it holds; it never writes its own reject or closeEvent.
class UnsavedWork : public QDialog
{
    Q_OBJECT

public:
    ~UnsavedWork() override;

    // The question to ask before the work is dropped ("... has not been
    // saved.\rClose the window and drop it?"); empty when nothing is unsaved.
    virtual QString unsavedWork() const = 0;

    // Esc, the close box and the buttons that close like them: the window
    // goes (leave) only once it may (mayLeave).
    void reject() final;
    // Asks about the window's unsaved work, default No: true when there is
    // none or the user said Yes.
    bool mayDrop() const;
    // Closes the window without asking again: the user has said Yes.
    bool closeDropping();

    // Every way the program or its database goes: each open window holding
    // work is asked in turn (modeless ones first); on a No nothing closes and
    // false comes back. After every Yes those windows close without asking
    // again.
    static bool mayLetAllGo();

    // Work that belongs to the current meet (View meet entries' scratches):
    // the question to ask before the meet changes under it ("... has not
    // been saved.\rChange the meet and drop them?"); empty when none.
    virtual QString unsavedMeetWork() const { return {}; }
    // Before the current meet changes (MeetChange): each open window holding
    // work of the meet is asked in turn, default No; on a No nothing changes
    // and false comes back. After every Yes those windows drop that work
    // (dropMeetWork) and stay open, to follow the meet.
    static bool mayLetMeetGo();

protected:
    explicit UnsavedWork(QWidget *parent = nullptr);

    // A button that closes the window like Esc (Close, Quit): it asks first.
    void closesAsking(QAbstractButton *button);
    // An explicit Cancel that drops what was typed without a question, kept
    // only where the user chose to throw the typing away.
    void cancelsDropping(QAbstractButton *button);

    // Whether the window may go by Esc, the close box or a Close button:
    // the question about its unsaved work unless the window asks its own.
    virtual bool mayLeave() { return mayDrop(); }
    // What the window does when it goes without keeping its work.
    virtual void leave() { QDialog::reject(); }
    // The user let the meet change: the window drops its work of the meet.
    virtual void dropMeetWork() {}

private:
    bool m_dropping = false;
};

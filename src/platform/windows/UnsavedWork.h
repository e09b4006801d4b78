#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QAbstractButton;
class TypedWork;

// The base of every window that may hold work the user typed or chose and
// has not saved. The base notices the work itself: any edit the user makes
// in a child box, grid cell, check box or combo box since the window last
// loaded or stored its data (workKept) is work, whatever the window counts.
// The base owns every way out of it: Esc, the close box and the buttons that
// close like them (closesAsking) ask first, default No, and every way the
// database or the program goes asks each open window through mayLetAllGo.
// A window says when it has loaded or stored its data, and what else it
// holds; it never writes its own reject or closeEvent.
class UnsavedWork : public QDialog
{
    Q_OBJECT

public:
    ~UnsavedWork() override;

    // The question to ask before the window's work is dropped ("... has not
    // been saved.\rClose the window and drop it?"): what the window says it
    // holds (ownWork), else one about the edits noticed since it last loaded
    // or stored; empty when it holds nothing.
    QString unsavedWork() const;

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
    // false comes back. After every Yes every one of those windows is closed
    // without asking again; false comes back when one of them stayed open.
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

    // What the window holds beyond its controls' edits (a time typed and not
    // added, a form that differs from what it loaded), as the question to
    // ask; empty when it holds nothing more.
    virtual QString ownWork() const = 0;

    // The window has just loaded or stored what its controls show: the edits
    // noticed so far are kept, or dropped with the record they were made on.
    void workKept();
    // Whether the user edited a control since the window last loaded or
    // stored its data.
    bool editedSinceKept() const;
    // A control whose use is no work to keep: it chooses what the window
    // shows (the record listed, the squad shown, a printout's option), or
    // what it holds is kept however the window goes.
    void holdsNoWork(QWidget &control);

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
    // Asks each open window whose question (asked) is not empty, modeless
    // ones first, default No: true once every one said Yes, those windows
    // then in letGo; false at the first No.
    static bool askEach(const std::function<QString(const UnsavedWork &)> &asked, QList<UnsavedWork *> &letGo);

    TypedWork *m_typed;
    bool m_dropping = false;
};

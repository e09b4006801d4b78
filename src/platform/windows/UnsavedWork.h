#pragma once

#include <QString>

class QWidget;

// A window that may hold work the user typed or chose and has not saved.
// The window says what it holds; its own Close and every way the database
// or the program goes ask the same question through closeAsked, default
// No, so nothing typed is dropped without the user's word.
class UnsavedWork
{
public:
    // The question to ask before the work is dropped ("... has not been
    // saved.\rClose the window and drop it?"); empty when nothing is unsaved.
    virtual QString unsavedWork() const = 0;

    // True when the window may close: nothing unsaved, the user's Yes, or a
    // close the user already agreed to (closeDropping).
    bool mayClose(const QWidget &window) const;
    // Asks about the window's unsaved work even while it closes.
    bool mayDrop(const QWidget &window) const;
    // Closes the window without asking again: the user has said Yes.
    bool closeDropping(QWidget &window);

protected:
    UnsavedWork() = default;
    ~UnsavedWork() = default;
    UnsavedWork(const UnsavedWork &) = default;
    UnsavedWork &operator=(const UnsavedWork &) = default;

private:
    bool m_dropping = false;
};

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;
class QLineEdit;

// The one way a value typed into a box (a swim's or a relay's time) is
// stored by its Add button, or by Return where Add is the default: one
// typing stores once. After a store Add waits until the box is typed anew,
// emptied or its whole text typed over, so a second click, a Return, a
// choice made and undone or the last digit retyped the same stores nothing
// twice, while the same time typed whole again is the next swim. What the
// program puts in the box is never typed anew.
class TypedStoreAction : public QObject
{
public:
    // store: stores what the window shows, true when it was stored (it
    // says itself why not). ready: whether the window has what a store
    // needs besides the box (a swimmer and a meet); always when empty.
    TypedStoreAction(QLineEdit &box, QAbstractButton &add, std::function<bool()> store, std::function<bool()> ready = {});

    // Stores through store() when the box was typed anew since the last
    // store; true when stored.
    bool storeTyped();
    // The text last stored, empty before the first store.
    const QString &storedText() const { return m_stored; }
    // The window shows another subject (another swimmer): the box is
    // emptied, nothing of the last one's typing left to a Return.
    void dropTyping();
    // What ready() says changed: Add is on or off again.
    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit &m_box;
    QAbstractButton &m_add;
    std::function<bool()> m_store;
    std::function<bool()> m_ready;
    bool m_typedAnew = false;
    // The key reaching the box replaces all it holds (or it holds nothing).
    bool m_replacing = false;
    QString m_stored;
};

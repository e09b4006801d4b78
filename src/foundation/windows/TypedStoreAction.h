#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QLineEdit;

// The one way a value typed into a box (a swim's or a relay's time) is
// stored by its Add button, or by Return where Add is the default: one
// value typed stores once. Add stores when the text typed differs from the
// text last stored from the box (a digit corrected is a new value), or when
// the box was emptied or its whole text typed over since (the same time
// typed whole is the next swim); a second click, a Return, or the last
// digit taken back and retyped the same stores nothing twice. What the
// program puts in the box is never typed, and Add is on exactly when it
// would store.
class TypedStoreAction : public QObject
{
public:
    // store: stores what the window shows, true when it was stored (it
    // says itself why not). ready: whether the window has what a store
    // needs besides the box (a swimmer and a meet); always when empty.
    TypedStoreAction(QLineEdit &box, QAbstractButton &add, std::function<bool()> store, std::function<bool()> ready = {});

    // Stores through store() when the box holds a value typed and not yet
    // stored; true when stored.
    bool storeTyped();
    // The text last stored, empty before the first store.
    const QString &storedText() const { return m_stored; }
    // Whether the box holds a value typed and not stored (what Add would
    // store, whether or not the window is ready for it).
    bool pending() const;
    // The window shows another subject (another swimmer): the box is
    // emptied, nothing of the last one's typing left to a Return.
    void dropTyping();
    // The window let its typing go (closed dropping it): a value typed and
    // not stored leaves the box; one stored stays, as stored.
    void dropUnstored();
    // What ready() says changed: Add is on or off again.
    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit &m_box;
    QAbstractButton &m_add;
    std::function<bool()> m_store;
    std::function<bool()> m_ready;
    // The text as the user last typed it; none once the program changed it.
    std::optional<QString> m_typed;
    // The box was emptied or typed over whole since the last store.
    bool m_typedWhole = false;
    // The key reaching the box replaces all it holds (or it holds nothing).
    bool m_replacing = false;
    QString m_stored;
};

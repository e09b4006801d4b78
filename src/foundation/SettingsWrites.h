#pragma once

#include <QString>

#include <functional>

// Watches the settings writes made while it lives, so that a window that
// saves settings can tell the user when one was lost instead of saying
// nothing (the old value would stay). Watchers nest; a failed write is told
// to every watcher alive. A failed write that no watcher sees is said to
// the user at once.
class SettingsWrites
{
public:
    SettingsWrites();
    ~SettingsWrites();
    SettingsWrites(const SettingsWrites &) = delete;
    SettingsWrites &operator=(const SettingsWrites &) = delete;

    // Empty when every write was made; else why the first failed one was not.
    QString failure() const { return m_failure; }
    // Shows "Could not save the settings: <reason>" when a write failed.
    // True when every write was made.
    bool report() const;

    // Runs the writes under a watcher of its own and reports a failed one;
    // for windows that go on whether or not a setting was kept.
    static bool save(const std::function<void()> &writes);

    // The settings store tells of each write that could not be made.
    static void failed(const QString &reason);

private:
    SettingsWrites *m_outer;
    QString m_failure;
};

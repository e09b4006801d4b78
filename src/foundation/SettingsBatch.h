#pragma once

#include "foundation/Profile.h"

#include <QString>

#include <utility>
#include <vector>

// The settings writes made while it lives, held back and made together, so a
// window that saves several settings saves all of them or none: commit writes
// each settings file's keys in one rewrite of it, and a batch not committed
// (a value was refused) writes nothing. A refused value and a failed commit
// are told to the SettingsWrites watchers, as any settings write is.
class SettingsBatch
{
public:
    SettingsBatch();
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch &) = delete;
    SettingsBatch &operator=(const SettingsBatch &) = delete;

    // Makes the writes held; false (told to the watchers) when a file could
    // not be written, which is then as it was.
    bool commit();

    // Takes the write into the batch alive; false when there is none.
    static bool hold(const QString &path, const Profile::Write &write);

private:
    SettingsBatch *m_outer;
    // By file, in the order first written.
    std::vector<std::pair<QString, std::vector<Profile::Write>>> m_files;
};

#include "foundation/SettingsBatch.h"

#include "foundation/SettingsWrites.h"

#include <algorithm>
#include <utility>

namespace {

SettingsBatch *innermostBatch = nullptr;

} // namespace

SettingsBatch::SettingsBatch() : m_outer(innermostBatch) { innermostBatch = this; }

SettingsBatch::~SettingsBatch() { innermostBatch = m_outer; }

bool SettingsBatch::hold(const QString &path, const Profile::Write &write)
{
    if (!innermostBatch)
        return false;
    auto &files = innermostBatch->m_files;
    auto file = std::find_if(files.begin(), files.end(), [&path](const auto &held) { return held.first == path; });
    if (file == files.end())
        file = files.insert(files.end(), {path, {}});
    file->second.push_back(write);
    return true;
}

bool SettingsBatch::commit()
{
    const auto files = std::exchange(m_files, {});
    bool whole = true;
    for (const auto &[path, writes] : files) {
        Profile file;
        file.setFilename(path);
        if (!file.putProfiles(writes)) {
            SettingsWrites::failed(file.errorString());
            whole = false;
        }
    }
    return whole;
}

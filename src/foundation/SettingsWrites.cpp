#include "foundation/SettingsWrites.h"

#include "platform/Ui.h"

namespace {

SettingsWrites *innermost = nullptr;

} // namespace

SettingsWrites::SettingsWrites() : m_outer(innermost) { innermost = this; }

SettingsWrites::~SettingsWrites() { innermost = m_outer; }

bool SettingsWrites::report() const
{
    if (m_failure.isEmpty())
        return true;
    Ui::instance().message(QStringLiteral("Could not save the settings: ") + m_failure);
    return false;
}

bool SettingsWrites::save(const std::function<void()> &writes)
{
    const SettingsWrites watcher;
    writes();
    return watcher.report();
}

void SettingsWrites::failed(const QString &reason)
{
    // A write no window watches is said all the same: a setting lost
    // silently would come back as the old value.
    if (!innermost) {
        Ui::instance().message(QStringLiteral("Could not save the settings: ") + reason);
        return;
    }
    for (SettingsWrites *watcher = innermost; watcher; watcher = watcher->m_outer) {
        if (watcher->m_failure.isEmpty())
            watcher->m_failure = reason;
    }
}

#pragma once

#include <QString>

// Where exported files are copied (a removable drive or any folder): asks
// through the Ui service, starting at the folder chosen last time, and
// remembers the choice in the team settings. Empty when cancelled.
QString chooseExportFolder(const QString &title);

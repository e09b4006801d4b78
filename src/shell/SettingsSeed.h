#pragma once

#include <QString>

// A data folder without team settings starts from the program's own
// settings file: Ledra6.ini of the program folder (or the one shipped) is
// copied there as Valin6.ini, writable by the user. An existing Valin6.ini is never touched.
class SettingsSeed
{
public:
    // True when a copy was made.
    static bool seed(const QString &dataFolder);
};

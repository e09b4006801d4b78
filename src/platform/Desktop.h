#pragma once

#include <QString>

// Opens a file or web page in the desktop's own viewer.
class Desktop
{
public:
    // A local path or a URL ("http://...", "mailto:..."); false when nothing
    // could open it.
    static bool open(const QString &pathOrUrl);
};

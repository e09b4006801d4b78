#pragma once

#include "platform/Folders.h"

// The folder the program writes its program-folder files into, for tests,
// benchmarks and fuzz targets that put such a file there or read it back.
struct FoldersTestAccess
{
    static QString programFolder() { return Folders::programFolder(); }
};

#pragma once

#include "shell/DatabaseCreator.h"

// A new club database made without a main window around it, for tests,
// benchmarks and fuzz targets that need a club file. The program makes one
// through DatabaseLife alone.
struct DatabaseCreatorTestAccess
{
    static std::unique_ptr<Database> create(const QString &path, QString *notes = nullptr)
    {
        return DatabaseCreator::create({}, path, notes);
    }
};

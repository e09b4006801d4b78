#pragma once

#include "interchange/ImportReport.h"

#include <QString>

#include <functional>

class Database;

// Thrown inside an import when the user stops it.
struct ImportStopped
{
};

// Runs one import run as one transaction: committed when the work returns
// true; rolled back when it returns false (the user declined to go on),
// throws ImportStopped, or fails. Unless committed, the report then holds no
// counts, only why nothing was stored.
void runImportTransaction(Database &db, const QString &path, ImportReport &report, const std::function<bool()> &work);

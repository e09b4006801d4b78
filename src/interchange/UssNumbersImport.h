#pragma once

#include "interchange/ImportReport.h"

#include <QString>

class Database;

// "Import USS Numbers": the USA Swimming ID number of each swimmer of an
// SDIF entry or results file (the D3 after the swimmer's D0 records) into
// the matching stored swimmer, found by name, initials and birth date. One
// transaction; a blank ID leaves the stored one alone.
class UssNumbersImport
{
public:
    static ImportReport importFile(Database &db, const QString &path);
};

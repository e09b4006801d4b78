#pragma once

#include "interchange/ImportReport.h"

#include <QString>

#include <functional>

class Database;

// The former version's family file (Parents5.rec): fixed records of 379
// bytes, each one family with three swimmer slots. Every family and filled
// slot is added (nothing is matched); each swimmer keeps its former number
// (Billnum), which names its bill file. One transaction; a file whose length
// is not a whole number of records stores nothing.
class Parents5File
{
public:
    static constexpr int RecordSize = 379;

    // progress gets "First Second Last" of each family; false stops the run.
    static ImportReport importFile(Database &db, const QString &path,
                                   const std::function<bool(const QString &)> &progress = {});
    // The parents' first names split at "&" or at the word "and".
    static std::pair<QString, QString> splitFirstNames(const QString &names);
};

#pragma once

#include "interchange/AccessTables.h"

#include <QString>

#include <memory>

// An Access (.mdb) file read through mdbtools, read-only. The file is
// opened at the first read, so that an import finds a file it cannot open
// where it finds a table missing: the first read throws AccessTableMissing
// when the file cannot be opened as an Access file.
class AccessFile : public AccessTables
{
public:
    explicit AccessFile(const QString &path);
    ~AccessFile() override;
    AccessFile(const AccessFile &) = delete;
    AccessFile &operator=(const AccessFile &) = delete;

    AccessTable table(const QString &name) override;
    QStringList tableNames() const;

private:
    struct Handle;
    Handle &opened() const;

    QString m_path;
    mutable std::unique_ptr<Handle> m_handle;
};

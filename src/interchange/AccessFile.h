#pragma once

#include "interchange/AccessTables.h"

#include <QString>

#include <memory>

// An Access (.mdb) file read through mdbtools, read-only.
class AccessFile : public AccessTables
{
public:
    // Throws AccessTableMissing when the file cannot be opened as an Access
    // file.
    explicit AccessFile(const QString &path);
    ~AccessFile() override;
    AccessFile(const AccessFile &) = delete;
    AccessFile &operator=(const AccessFile &) = delete;

    AccessTable table(const QString &name) override;
    QStringList tableNames() const;

private:
    QString m_path;
    struct Handle;
    std::unique_ptr<Handle> m_handle;
};

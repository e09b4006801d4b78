#pragma once

#include <QFileIconProvider>

// Icons and types for the file dialogs, decided from a file's name and what
// the folder listing says of it, never from its contents. Qt's own provider
// reads a file whose name does not say its type; opening and closing the
// database's -wal or -shm file that way drops the locks SQLite holds on it.
class FileNameIconProvider : public QFileIconProvider
{
public:
    // The one provider of the program's file dialogs and folder trees. It
    // lives until the program ends, as long as any model that may ask it.
    static FileNameIconProvider &shared();

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};

#pragma once

#include <QFileIconProvider>

class QFileSystemModel;
class QObject;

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
    // A folder model that takes its icons from the shared provider: the one
    // way to make one, so no folder tree opens the database's files.
    static QFileSystemModel *folderModel(QObject *parent);

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};

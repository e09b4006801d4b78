#pragma once

#include "meets/EntryFileOwner.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

class MeetEntryFolder;

// The meet's own entry files (squad files and relays file) as they stood
// before one pass of the entry wizard first wrote or deleted any: a pass
// cancelled puts them back and removes the ones it made, so the next pass
// finds no build of the cancelled one and reads the stored times afresh.
class EntryPassFiles
{
public:
    // Keeps the folder's own files as they stand, once per folder and pass.
    void keep(const MeetEntryFolder &folder);
    // Puts every kept file back as it was and removes the meet's own files
    // made since, each folder's files all or none; what could not be done,
    // each folder with its reason.
    QStringList putBack();
    // The pass finished (or was put back): nothing more to put back.
    void forget() { m_kept.clear(); }

private:
    struct KeptFolder
    {
        QString folder;
        EntryFileOwner meet;
        QMap<QString, QByteArray> files;
        // Files there that could not be read: never removed, never put back.
        QStringList unread;
    };
    static QStringList putBackFolder(const KeptFolder &kept);

    std::vector<KeptFolder> m_kept;
};

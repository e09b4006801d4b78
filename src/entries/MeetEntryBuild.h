#pragma once

#include "entries/Conversions.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

class Database;
class Meet;
class MeetEntryFolder;
class Swimmer;
class clsEntries;

// The entry wizard's choices that building the entry needs.
struct MeetEntryOptions
{
    bool allowNT = false;
    qint16 minageSenior = 0;
    bool convert = false;
    bool nonconforming = false;
    QDate sinceDate;
    QDate ageDate;
    bool scratchAll = false;
    // "Replace previous entry": the squads' files are deleted and every
    // squad is built from the database.
    bool replacePrevious = false;
};

struct ChosenSquad
{
    QString name;
    qint32 key = 0;
};

// Builds the entry list of the chosen squads (from each squad's entry file
// when it has one, else from the active swimmers in the database), and
// saves it back as one entry file per squad. Gives problems, shows nothing.
class MeetEntryBuild
{
public:
    MeetEntryBuild(Database &db, const Meet &meet, clsEntries &entries);

    void setOptions(const MeetEntryOptions &options) { m_options = options; }
    // Told "Reading: <squad>" and each swimmer's name as it is built.
    void setProgress(std::function<void(const QString &)> progress) { m_progress = std::move(progress); }

    // Starts from an empty list. Gives what the readers and the time
    // conversions reported.
    QStringList buildEntries(const std::vector<ChosenSquad> &squads);
    // True when the squad's file (at path) was read into the list; with
    // "Replace previous entry" the file is deleted instead.
    bool readSquadEntry(const ChosenSquad &squad, const QString &path);
    // Writes each chosen squad's file with the list's swimmers of that
    // squad. Gives "Could not write <file>" for each file not written.
    QStringList saveEntries() const;
    const std::vector<ChosenSquad> &chosenSquads() const { return m_squads; }
    // The wizard's work table tmpStrokeTime, made when no table has that
    // exact name; one that exists is left as it is.
    static void createStrokeTimeTable(Database &db);
    // The meet's folder (or the folder given) as this club's entry in this
    // meet sees it.
    static MeetEntryFolder folderOf(Database &db, const Meet &meet, const QString &folder = QString());
    // Each squad's file in the folder, in order (SquadEntryFile::fileOf):
    // no two squads get one file.
    static QStringList filesOf(const MeetEntryFolder &folder, const std::vector<ChosenSquad> &squads);
    // The meet's own squad entry files of this club, in file-name order,
    // each under its squad's name now (that of the key it says; else the
    // name it was saved under). Another meet's or club's are not among them.
    struct SquadFile
    {
        QString squad;
        QString path;
    };
    // Without a database, by the names they were saved under.
    static std::vector<SquadFile> squadFilesOf(const MeetEntryFolder &folder, Database *db);

private:
    void buildFromDatabase(const std::vector<qint32> &squadKeys, QStringList &problems);
    bool isChosen(qint32 squadKey) const;
    bool savedIn(const Swimmer &swimmer, const ChosenSquad &squad, const QString &path) const;
    void tell(const QString &text) const;

    Database &m_db;
    const Meet &m_meet;
    clsEntries &m_entries;
    MeetEntryOptions m_options;
    Conversions m_conversions;
    std::vector<ChosenSquad> m_squads;
    std::function<void(const QString &)> m_progress;
};

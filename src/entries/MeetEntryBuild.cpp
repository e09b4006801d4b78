/*
 * Builds a meet's entry list and writes it back, one file per chosen squad. buildEntries first
 * reads each chosen squad's existing file from the meet's folder. It then builds the remaining
 * squads from the database, skipping swimmers already read, so each swimmer is added once.
 * saveEntries sorts the swimmers into the same per-squad files. Both take their paths from
 * folderOf and filesOf, so reading and writing agree on every name. Problems are gathered as text
 * for the user rather than stopping the work.
 */
#include "entries/MeetEntryBuild.h"
#include "platform/FileRemoval.h"
#include "foundation/FieldRange.h"

#include "entries/SquadEntryFile.h"
#include "entries/Swimmer.h"
#include "entries/clsEntries.h"
#include "foundation/ClubIdentity.h"
#include "foundation/Indexer.h"
#include "foundation/Setupdata.h"
#include "foundation/file.h"
#include "meets/Meet.h"
#include "meets/MeetEntryFolder.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "roster/Squads.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <algorithm>

#include <memory>

MeetEntryBuild::MeetEntryBuild(Database &db, const Meet &meet, clsEntries &entries)
    : m_db(db), m_meet(meet), m_entries(entries)
{
}

void MeetEntryBuild::tell(const QString &text) const
{
    if (m_progress)
        m_progress(text);
}

QStringList MeetEntryBuild::buildEntries(const std::vector<ChosenSquad> &squads)
{
    // The factors are read once here and shared by pointer with every swimmer built from the
    // database below.
    m_conversions.read_conversions();
    m_entries.clear();
    m_entries.setDB(m_db);
    m_entries.setMeet(m_meet);
    m_entries.setAgeDate(m_options.ageDate);
    m_squads = squads;
    QStringList problems;
    const MeetEntryFolder folder = folderOf(m_db, m_meet);
    // Files in the folder that belong to another owner are only reported, never read or replaced.
    if (const QStringList others = folder.othersNamed(); !others.isEmpty())
        problems << QStringLiteral("These files in %1 are not this meet's entry, and are left as they are:\n%2")
                        .arg(QDir::toNativeSeparators(m_meet.getPath()), others.join(u'\n'));
    // One path per squad in the same order, so files[i] belongs to m_squads[i].
    const QStringList files = filesOf(folder, m_squads);
    std::vector<qint32> fromDatabase;
    // A squad goes to the database build when its file is missing, was removed for replacement, or
    // could not be read.
    for (std::size_t i = 0; i < m_squads.size(); ++i)
        if (!readSquadEntry(m_squads[i], files[qsizetype(i)]))
            fromDatabase.push_back(m_squads[i].key);
    // Problems from reading files are listed before those of the database build.
    problems << m_entries.takeProblems();
    buildFromDatabase(fromDatabase, problems);
    return problems;
}

MeetEntryFolder MeetEntryBuild::folderOf(Database &db, const Meet &meet, const QString &folder)
{
    // An empty folder means the meet's own folder; the owner ties the files to this meet and to
    // the database's club.
    return MeetEntryFolder(folder.isEmpty() ? meet.getPath() : folder, EntryFileOwner::of(meet, ClubIdentity::of(db)));
}

QStringList MeetEntryBuild::filesOf(const MeetEntryFolder &folder, const std::vector<ChosenSquad> &squads)
{
    QStringList files;
    for (const ChosenSquad &squad : squads)
        files << SquadEntryFile::fileOf(folder, squad.key, squad.name, files);
    return files;
}

std::vector<MeetEntryBuild::SquadFile> MeetEntryBuild::squadFilesOf(const MeetEntryFolder &folder, Database *db)
{
    std::vector<SquadFile> files;
    Squads squads;
    if (db)
        squads.setDB(*db);
    for (const MeetEntryFolder::Found &found : folder.files()) {
        if (found.kind != MeetEntryFolder::Kind::Squad || found.claim == EntryFileOwner::Claim::Other)
            continue;
        // The name comes from the database when one is given and the file names its squad key;
        // otherwise it is taken from the file's path.
        QString name = db && found.owner.squadKey() ? squads.sqname(*found.owner.squadKey()) : QString();
        if (name.isEmpty())
            name = SquadEntryFile::squadNameOf(found.path);
        files.push_back({name, found.path});
    }
    return files;
}

bool MeetEntryBuild::readSquadEntry(const ChosenSquad &squad, const QString &path)
{
    const QString &squadName = squad.name;
    if (!QFile::exists(path))
        return false;
    if (m_options.replacePrevious) {
        // A file that stays is read no more: its squad is built afresh.
        FileRemoval::remove(path);
        return false;
    }
    tell(QStringLiteral("Reading: ") + squadName);
    file squadFile;
    squadFile.setFile(path);
    m_entries.setMeet(m_meet);
    return m_entries.readEntry(squadFile);
}

void MeetEntryBuild::buildFromDatabase(const std::vector<qint32> &squadKeys, QStringList &problems)
{
    if (squadKeys.empty())
        return;
    QStringList marks;
    QVariantList keys;
    for (qint32 key : squadKeys) {
        marks << QStringLiteral("?");
        keys << key;
    }
    // One placeholder per squad key keeps the keys bound as values; only active kids of those
    // squads are read, in last-name order.
    const auto rows = m_db.openRecordset(
        QStringLiteral("SELECT KidKey, Nickname, Lname, SquadKey FROM Kids WHERE SquadKey IN (%1) AND Active <> 0 "
                       "ORDER BY Lname").arg(marks.join(u',')),
        RecordsetType::Snapshot, keys);
    // Read once: the settings file is a file read per swimmer otherwise.
    const bool classYear = Setupdata().UseClassYear();
    QMap<QString, QStringList> missing;
    QStringList noBirthday;
    for (; !rows->eof(); rows->moveNext()) {
        const qint32 kidKey = rows->value("KidKey").toInt();
        tell(rows->value("Nickname").toString() + u' ' + rows->value("Lname").toString());
        if (m_entries.find(kidKey))
            continue;  // read from another squad's file: kept as read
        auto swimmer = std::make_unique<Swimmer>();
        swimmer->setDB(m_db);
        swimmer->setMeet(m_meet, m_options.allowNT);
        swimmer->setMinageSenior(m_options.minageSenior);
        swimmer->setUseClassYear(classYear);
        swimmer->setConvert(m_options.convert, m_options.nonconforming, &m_conversions);
        swimmer->setKid(kidKey, m_options.sinceDate, m_options.ageDate);
        swimmer->setSquadkey(rows->value("SquadKey").toInt());
        if (m_options.scratchAll)
            swimmer->scratchAll();
        // Each conversion factor a swimmer lacked collects that swimmer's name under its text.
        for (const QString &factor : swimmer->missingFactors())
            missing[factor] << swimmer->Nickname() + u' ' + swimmer->LastName();
        if (!swimmer->hasAge())
            noBirthday << swimmer->Nickname() + u' ' + swimmer->LastName();
        m_entries.add(std::move(swimmer));
    }
    // Each missing factor once, with the swimmers it left without a time.
    for (auto it = missing.cbegin(); it != missing.cend(); ++it)
        problems << it.key() + QStringLiteral(": the times of %1 were not used").arg(it.value().join(QStringLiteral(", ")));
    if (!noBirthday.isEmpty())
        problems << QStringLiteral("No birthday is stored for %1: entered in no age-group event and on no age-group "
                                   "relay, only where every age swims (the senior minimum age asks for an age), until "
                                   "the swimmer's birthday is entered.")
                        .arg(noBirthday.join(QStringLiteral(", ")));
}

bool MeetEntryBuild::isChosen(qint32 squadKey) const
{
    return std::any_of(m_squads.begin(), m_squads.end(), [squadKey](const ChosenSquad &squad) { return squad.key == squadKey; });
}

// A swimmer goes into the file of their squad; one who moved to a squad
// outside this entry stays in the file they were read from.
bool MeetEntryBuild::savedIn(const Swimmer &swimmer, const ChosenSquad &squad, const QString &path) const
{
    if (swimmer.getSquadKey() == squad.key)
        return true;
    return swimmer.sourceFile() == path && !isChosen(swimmer.getSquadKey());
}

QStringList MeetEntryBuild::saveEntries() const
{
    QStringList failed;
    const MeetEntryFolder folder = folderOf(m_db, m_meet);
    const QStringList files = filesOf(folder, m_squads);
    for (std::size_t i = 0; i < m_squads.size(); ++i) {
        const ChosenSquad &squad = m_squads[i];
        const QString &path = files[qsizetype(i)];
        std::vector<Swimmer *> swimmers;
        // Swimmers are numbered from 1. A swimmer who passes savedIn for no chosen squad is
        // written to no file this time.
        for (int i = 1; i <= m_entries.count(); ++i)
            if (savedIn(m_entries.getSwimmer(i), squad, path))
                swimmers.push_back(&m_entries.getSwimmer(i));
        QString error;
        const EntryFileOwner owner = folder.meet().withSquad(squad.key);
        // A negative result is a failed write; it is recorded and the remaining squads are still
        // written.
        if (SquadEntryFile::save(path, squad.name, m_meet, swimmers, m_entries.keptSections(path), &error, owner) < 0)
            failed << QStringLiteral("Could not write %1: %2").arg(QDir::toNativeSeparators(path), error);
    }
    return failed;
}

void MeetEntryBuild::createStrokeTimeTable(Database &db)
{
    const QString name = QStringLiteral("tmpStrokeTime");
    // An existing table is left as it stands, so repeated calls create it only once.
    if (db.tableNames().contains(name))
        return;
    Indexer table;
    table.makeTable(db, name);
    table.createKey(QStringLiteral("tskey"));
    const FieldCaption working = FieldCaption::none("a working table the entry build alone fills");
    table.createLong(QStringLiteral("kidkey"), working, FieldRange::RowKey);
    table.createLong(QStringLiteral("strokeKey"), working, FieldRange::StrokeKey);
    table.createInteger(QStringLiteral("Distance"), working, FieldRange::EventDistance);
    table.createTime(QStringLiteral("SwimTime"), working);
    table.createLong(QStringLiteral("Meetkey"), working, FieldRange::RowKey);
    table.makeIndex(QStringLiteral("Tskey"), 1);
    table.addTable();
}

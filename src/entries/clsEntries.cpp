/*
 * Keeps one meet's entered swimmers as a vector of owned Swimmer objects, indexed by a hash from
 * key text to vector position, and fills it from squad entry files. readEntry turns away files
 * that are too large, files of another owner and files made for changed events; it then reads each
 * swimmer section, collects messages in m_problems and keeps unreadable sections by path so that
 * saveReadFiles writes them back. With a database, each swimmer is brought up to its stored
 * record. dropSwimmersNoLongerStored and followRosterNow erase swimmers and rebuild the index,
 * because positions shift. Printing goes through an EntrySheets made on first use, and seed cards
 * go through Labels.
 */
#include "entries/clsEntries.h"

#include "entries/EntrySheetParts.h"
#include "entries/EntrySheets.h"
#include "entries/SquadEntryFile.h"
#include "entries/SquadFileFields.h"
#include "entries/Swimmer.h"
#include "foundation/ClubIdentity.h"
#include "foundation/Numbers.h"
#include "foundation/Profile.h"
#include "foundation/SizeLimitedFile.h"
#include "foundation/Required.h"
#include "foundation/Setupdata.h"
#include "entries/kidEntry.h"
#include "foundation/times.h"
#include "meets/Meet.h"
#include "meets/clsEvents.h"
#include "platform/db/Database.h"
#include "roster/Labels.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

#include <stdexcept>

clsEntries::clsEntries() = default;
clsEntries::~clsEntries() = default;

// Both add and find go through this text, so a key is looked up in the same form it was stored in.
QString clsEntries::keyText(qint32 kidKey) { return Numbers::str(int(kidKey)); }

void clsEntries::setNameColWidth(float inches)
{
    m_nameColWidth = inches;
    Setupdata().setNameColumnWidth(inches);
}

Swimmer &clsEntries::getSwimmer(int position) const
{
    // Positions count from 1: position 1 is m_swimmers[0], and 0 or count()+1 throws.
    if (position < 1 || position > count())
        throw std::out_of_range("Invalid swimmer position " + std::to_string(position));
    return *m_swimmers[std::size_t(position - 1)];
}

bool clsEntries::add(std::unique_ptr<Swimmer> swimmer)
{
    const QString key = keyText(swimmer->getKidKey());
    // When the key is already held, the incoming swimmer is destroyed as the unique_ptr goes out
    // of scope, and the held one stays; readEntry reports false as "entered in two squads".
    if (m_byKey.contains(key))
        return false;
    // The index is recorded before push_back, so it equals the new element's slot: with 3 swimmers
    // held, the new one maps to 3.
    m_byKey.insert(key, m_swimmers.size());
    m_swimmers.push_back(std::move(swimmer));
    return true;
}

Swimmer *clsEntries::find(qint32 kidKey) const
{
    const auto found = m_byKey.constFind(keyText(kidKey));
    // The stored index is only right while m_byKey is rebuilt after every erase, as both drop
    // methods do.
    return found == m_byKey.constEnd() ? nullptr : m_swimmers[*found].get();
}

bool clsEntries::isScratched(qint32 kidKey) const
{
    const Swimmer *swimmer = find(kidKey);
    // A key not in the list counts as scratched, the same as a swimmer whose entries are all
    // scratched.
    return !swimmer || !swimmer->hasUnscratchedEvents();
}

bool clsEntries::readEntry(const file &squadFile)
{
    // Only a missing file gives false before reading; the refusals for size and owner below give
    // true, meaning the file was dealt with even though nothing was taken from it.
    if (!squadFile.exists())
        return false;
    const Meet &meet = required(m_meet, "meet of the entry list");
    // A refused file is never added to m_readFiles, so saveReadFiles does not write over it.
    if (const QString refused = SizeLimitedFile::refusalOf(squadFile.getFile()); !refused.isEmpty()) {
        m_problems << QStringLiteral("Could not read the squad entry file %1: %2. It is left as it is and not saved over "
                                     "until it is fixed or removed.").arg(QDir::toNativeSeparators(squadFile.getFile()), refused);
        return true;
    }
    Profile source;
    source.setFilename(squadFile.getFile());
    const Profile::Snapshot snapshot = source.snapshot();
    const EntryFileOwner stored = EntryFileOwner::readFrom(snapshot);
    const EntryFileOwner reader = EntryFileOwner::of(meet, club());
    // Only Claim::Other turns the file away; the claim also weighs the folder the file sits in.
    if (reader.claimOn(stored, QFileInfo(squadFile.getFile()).absolutePath()) == EntryFileOwner::Claim::Other) {
        m_problems << QStringLiteral("The squad entry file %1 was not read: %2. It is left as it is.")
                          .arg(QDir::toNativeSeparators(squadFile.getFile()), reader.whose(stored));
        return true;
    }
    // Made for events the meet has changed since (another club's
    // renumbering, a new meet file): its entries would land in other events.
    if (const std::optional<qint16> changed = stored.firstEventChanged(meet, SquadEntryFile::eventsNamedIn(snapshot))) {
        m_problems << QStringLiteral("The squad entry file %1 was not read: it was made for other events than the meet "
                                     "has now (its event %2 has changed since). Nothing of it is taken as the meet's "
                                     "events now; a save of that squad's entry replaces it.")
                          .arg(QDir::toNativeSeparators(squadFile.getFile()))
                          .arg(*changed);
        // Unlike the owner refusal, this returns false, and the path is not recorded in
        // m_readFiles or m_readSquads.
        return false;
    }
    // Recorded before any swimmer is read, so a later save writes the squad key the file claimed.
    m_readSquads.insert(squadFile.getFile(), stored.squadKey());
    QString countProblem;
    const int n = SquadFileFields::swimmerCount(snapshot, &countProblem);
    // A count problem is only reported; the loop still runs up to whatever count was returned.
    if (!countProblem.isEmpty())
        m_problems << QStringLiteral("In the squad entry file %1, %2.").arg(QDir::toNativeSeparators(squadFile.getFile()), countProblem);
    // Reading the same path again keeps a single copy of it in m_readFiles.
    if (!m_readFiles.contains(squadFile.getFile()))
        m_readFiles << squadFile.getFile();
    // Drops the sections kept from an earlier read of this path, so a re-read does not keep them
    // twice.
    m_kept.remove(squadFile.getFile()); // read again: kept afresh
    for (int i = 1; i <= n; ++i) {
        auto swimmer = std::make_unique<Swimmer>();
        if (m_db)
            swimmer->setDB(*m_db);
        swimmer->setFile(squadFile);
        swimmer->setMeet(meet, true);
        QString reason;
        std::vector<qint16> dropped;
        // A section that fails to read goes to keepUnread, and its Swimmer object is discarded.
        if (!swimmer->readEntry(snapshot, i, &reason, &dropped)) {
            keepUnread(snapshot, squadFile.getFile(), i, reason);
            continue;
        }
        const QString name = swimmer->FirstName() + u' ' + swimmer->LastName();
        // Dropped events leave the swimmer in; only those entries are gone, each named once.
        for (qint16 eventNumber : dropped)
            m_problems << QStringLiteral("The entry of %1 in event %2 was left out: the meet has no event %2 now.")
                              .arg(name).arg(eventNumber);
        if (!swimmer->bestTimesRetaken().isEmpty())
            m_problems << QStringLiteral("In %1, the best times of %2 are of %3; the meet is %4 now: they were taken "
                                         "afresh from the swimmer's %4 swims.")
                              .arg(QDir::toNativeSeparators(squadFile.getFile()), name, swimmer->bestTimesRetaken(),
                                   meet.course());
        for (const QString &note : swimmer->readNotes())
            m_problems << QStringLiteral("In %1, the section of %2 has %3.").arg(QDir::toNativeSeparators(squadFile.getFile()), name, note);
        for (const QString &time : swimmer->timesReadAsNT())
            m_problems << QStringLiteral("In %1, the time %2 of %3 is no swim time: it was read as NT.")
                              .arg(QDir::toNativeSeparators(squadFile.getFile()), time, name);
        // A false result means the swimmer was already reported (in the not-stored names or
        // through keepUnread), so it is not added.
        if (m_db && !followRoster(*swimmer, snapshot, squadFile.getFile(), i))
            continue;
        // The same key read from a second file keeps the first file's swimmer; the second one is
        // dropped with this message.
        if (!add(std::move(swimmer)))
            m_problems << name + QStringLiteral(" is entered in two squads.\rCheck the entry carefully");
    }
    return true;
}

void clsEntries::keepUnread(const Profile::Snapshot &snapshot, const QString &path, int n, const QString &reason)
{
    // The section is looked up under the name "Swimmer n"; when it has no keys there is nothing to
    // keep, so only the message is given.
    SquadEntryFile::KeptSection section = snapshot.sectionKeys(QStringLiteral("Swimmer ") + QString::number(n));
    if (section.empty()) {
        m_problems << QStringLiteral("Swimmer %1 of %2 was left out: %3.").arg(n).arg(path, reason);
        return;
    }
    // Indexing m_kept by the path creates the list for that file the first time.
    m_kept[path].push_back(std::move(section));
    m_problems << QStringLiteral("Swimmer %1 of %2 was left out: %3. It stays in the file as it is.")
                      .arg(n).arg(path, reason);
}

QString clsEntries::club() const { return m_db ? ClubIdentity::of(*m_db) : QString(); }

bool clsEntries::followRoster(Swimmer &swimmer, const Profile::Snapshot &snapshot, const QString &path, int n)
{
    // Built before takeStoredIdentity, which can replace the name and birthday, so the message
    // shows the values from the file.
    const QString inFile = QStringLiteral("%1 %2, born %3").arg(swimmer.FirstName(), swimmer.LastName(),
                                                                 swimmer.bday().toString(QStringLiteral("MM-dd-yyyy")));
    switch (swimmer.takeStoredIdentity(m_ageDate)) {
    case Swimmer::StoredMatch::Taken:
        break;
    case Swimmer::StoredMatch::NotStored:
        // Names not stored are joined into one message by takeProblems; no section is kept for
        // them, so a save of the file leaves them out.
        m_noLongerStored << swimmer.FirstName() + u' ' + swimmer.LastName();
        return false;
    case Swimmer::StoredMatch::NotTheSame:
        // The key now belongs to someone else, so the section is kept as it stood and is written
        // back on save.
        keepUnread(snapshot, path, n,
                   QStringLiteral("its key %1 is another swimmer in the roster, not %2").arg(swimmer.getKidKey()).arg(inFile));
        return false;
    }
    // Taken after the identity is taken, so the messages below use the roster's current name.
    const QString name = swimmer.FirstName() + u' ' + swimmer.LastName();
    for (qint16 eventNumber : swimmer.dropUnfitEntries())
        m_problems << QStringLiteral("The entry of %1 in event %2 was left out: the event does not take %1 as the "
                                     "roster has the swimmer now (%3, age %4).")
                          .arg(name).arg(eventNumber).arg(swimmer.Sex()).arg(swimmer.getAge());
    // An inactive swimmer is still added; the message is only a warning.
    if (!swimmer.isActive())
        m_problems << QStringLiteral("%1 is no longer active in the roster but is still entered: remove the entries "
                                     "if %1 is not to swim.").arg(name);
    return true;
}

std::vector<std::pair<Swimmer *, kidEntry *>> clsEntries::getEntries(qint16 eventNumber) const
{
    std::vector<std::pair<Swimmer *, kidEntry *>> result;
    for (const auto &swimmer : m_swimmers) {
        kidEntry *entry = nullptr;
        // isInEvent fills entry through its reference argument when it returns true.
        if (swimmer->isInEvent(eventNumber, entry))
            result.emplace_back(swimmer.get(), entry);
    }
    return result;
}

void clsEntries::clear()
{
    // Only the list and its file records are reset; problems, fees, print settings and the sheets
    // object stay.
    m_swimmers.clear();
    m_byKey.clear();
    m_readFiles.clear();
    m_kept.clear();
    m_readSquads.clear();
    m_ageDate = QDate();
}

QStringList clsEntries::takeProblems()
{
    QStringList problems;
    // Swapping hands over the messages and leaves m_problems empty in one step.
    problems.swap(m_problems);
    // The not-stored names come last, as one joined line, and are then forgotten.
    if (!m_noLongerStored.isEmpty())
        problems << QStringLiteral("No longer in the database, so left out of the entry: %1.")
                        .arg(m_noLongerStored.join(QStringLiteral(", ")));
    m_noLongerStored.clear();
    return problems;
}

void clsEntries::dropSwimmersNoLongerStored()
{
    Database &db = required(m_db, "database of the entry list");
    // A swimmer is gone when no Kids row has its key; each gone name is collected for
    // takeProblems.
    const auto gone = [this, &db](const std::unique_ptr<Swimmer> &swimmer) {
        if (db.scalar(QStringLiteral("SELECT count(*) FROM Kids WHERE KidKey = ?"), {swimmer->getKidKey()}).toInt() > 0)
            return false;
        m_noLongerStored << swimmer->FirstName() + u' ' + swimmer->LastName();
        return true;
    };
    // erase_if returns the number erased; zero means the index is still right.
    if (std::erase_if(m_swimmers, gone) == 0)
        return;
    // Erasing shifts later positions, so the whole index is rebuilt; the erased Swimmer objects
    // are destroyed.
    m_byKey.clear();
    for (std::size_t i = 0; i < m_swimmers.size(); ++i)
        m_byKey.insert(keyText(m_swimmers[i]->getKidKey()), i);
}

QStringList clsEntries::followRosterNow()
{
    QStringList changed;
    const auto fullName = [](const Swimmer &swimmer) { return swimmer.FirstName() + u' ' + swimmer.LastName(); };
    // Returns true to erase; the changes it finds go to the returned list, not to m_problems.
    const auto leftOut = [&](const std::unique_ptr<Swimmer> &swimmer) {
        const QString before = fullName(*swimmer);
        switch (swimmer->takeStoredIdentity(m_ageDate)) {
        case Swimmer::StoredMatch::NotStored:
            changed << before + QStringLiteral(" is no longer in the database: left out of the entry.");
            return true;
        case Swimmer::StoredMatch::NotTheSame:
            changed << QStringLiteral("The key of %1 is another swimmer in the roster now: %1 is left out of the entry.")
                           .arg(before);
            return true;
        case Swimmer::StoredMatch::Taken:
            break;
        }
        // Compared with the name held before the take, so a roster rename is reported, for example
        // "Ann Lee is Anne Lee in the roster now."
        if (fullName(*swimmer) != before)
            changed << QStringLiteral("%1 is %2 in the roster now.").arg(before, fullName(*swimmer));
        for (qint16 eventNumber : swimmer->dropUnfitEntries())
            changed << QStringLiteral("The entry of %1 in event %2 was left out: the event does not take %1 as the roster "
                                      "has the swimmer now (%3, age %4).")
                           .arg(fullName(*swimmer)).arg(eventNumber).arg(swimmer->Sex()).arg(swimmer->getAge());
        return false;
    };
    // Checks that a database is set before any swimmer is taken up to its record; the returned
    // reference is not kept.
    required(m_db, "database of the entry list");
    if (std::erase_if(m_swimmers, leftOut) > 0) {
        m_byKey.clear();
        for (std::size_t i = 0; i < m_swimmers.size(); ++i)
            m_byKey.insert(keyText(m_swimmers[i]->getKidKey()), i);
    }
    return changed;
}

QStringList clsEntries::saveReadFiles() const
{
    const Meet &meet = required(m_meet, "meet of the entry list");
    QStringList failed;
    // Each read file is saved once, with the swimmers whose source file is that path; swimmers
    // added with no read file belong to none of them.
    for (const QString &path : m_readFiles) {
        std::vector<Swimmer *> swimmers;
        for (const auto &swimmer : m_swimmers)
            if (swimmer->sourceFile() == path) {
                // Each swimmer saved gets the list's database first, and a missing database is
                // caught by required.
                swimmer->setDB(required(m_db, "database of the entry list"));
                swimmers.push_back(swimmer.get());
            }
        QString error;
        // The owner carries the squad key the file claimed when it was read, or none when the path
        // was never recorded.
        const EntryFileOwner owner = EntryFileOwner::of(meet, club(), m_readSquads.value(path));
        // A negative result is a failed save; the error text is given with the path.
        if (SquadEntryFile::save(path, SquadEntryFile::squadNameOf(path), meet, swimmers, keptSections(path), &error, owner) < 0)
            failed << QDir::toNativeSeparators(path) + QStringLiteral(": ") + error;
    }
    return failed;
}

EntrySheets &clsEntries::sheets()
{
    // Made on first use and kept; the sheets hold a reference to this list.
    if (!m_sheets)
        m_sheets = std::make_unique<EntrySheets>(*this);
    return *m_sheets;
}

bool clsEntries::printEntry(clsPrinters &printer, bool idNumbers, bool timesOmitted, bool proofs, bool pagePerGroup,
                            bool relayNames)
{
    // The braces pass the flags in the order of the parameters.
    return sheets().printEntry(printer, {idNumbers, timesOmitted, proofs, pagePerGroup, relayNames});
}

bool clsEntries::printLongForm(clsPrinters &printer, bool idNumbers, bool timesOmitted, bool proofs, bool pagePerGroup,
                               bool relayNames)
{
    return sheets().printLongForm(printer, {idNumbers, timesOmitted, proofs, pagePerGroup, relayNames});
}

QStringList clsEntries::seedCardLines(const Swimmer &swimmer, const kidEntry &entry, bool showEvents) const
{
    const QString gap = QStringLiteral("   ");
    const qint16 number = entry.Eventnum();
    // The number is checked against 1..eventCount before getEvent; an entry with no event (number
    // 0) gets no event, so its age group and stroke are blank.
    const Meet::EventPtr event =
        m_meet && number >= 1 && number <= m_meet->eventCount() ? m_meet->getEvent(number) : Meet::EventPtr();
    const QString meetName = m_meet ? m_meet->Meetname() : QString();
    const QString names = swimmer.Nickname() + u' ' + swimmer.LastName();
    // The four lines are: event and name, age group with age and team initials, stroke with meet
    // name, and ID with location.
    return {
        showEvents ? QStringLiteral("Event:") + Numbers::str(int(number)) + gap + names : names,
        (event ? event->AgeString() : QString()) + gap + swimmer.ageText() + gap +
            Setupdata().TeamInitials(),
        showEvents ? (event ? event->Strokename() : QString()) + gap + meetName : meetName,
        swimmer.getID() + gap + (m_meet ? m_meet->location() : QString()),
    };
}

void clsEntries::printLabels(bool showEvents)
{
    // A long meet name or location shrinks, then is cut at the label's edge.
    Labels labels;
    labels.setDocumentTitle(QStringLiteral("Seed cards"));
    for (const std::unique_ptr<Swimmer> &swimmer : m_swimmers) {
        // A swimmer with no events gives no cards at all.
        if (!swimmer->hasEvents())
            continue;
        for (int e = 1; e <= swimmer->entryCount(); ++e) {
            const kidEntry &entry = swimmer->getEntry(e);
            if (entry.isScratched())
                continue;
            // The entry time ends the first line whole: a long name gives way to it.
            times shown;
            // The three-space lead keeps the time apart from the name it follows.
            const QString time =
                showEvents ? QStringLiteral("   ") + EntrySheetText::formatted(shown, entry.getTime()) : QString();
            labels.printLabel(seedCardLines(*swimmer, entry, showEvents), time);
        }
    }
    labels.endDoc();
}

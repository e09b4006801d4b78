/*
 * Reads a meet's fixed-length, little-endian record files for swimmers, entries, splits and relays
 * into vectors, then checks the links between them before anything walks them. load picks the file
 * version, finds each file with recordFile, reads each one with readSiblingFile and a decoder for
 * its record type, and ends with checkChains, which calls brokenChain for every swimmer. A file
 * that exists but cannot be read is thrown as SiblingFileRefused, and load turns it into
 * problem(). Links are 1-based record numbers, and zero or below ends a chain.
 */
#include "interchange/Vessa5Records.h"

#include "interchange/FixedRecordText.h"
#include "interchange/RecordFileEnd.h"

#include "foundation/SizeLimitedFile.h"
#include "foundation/TeamInitials.h"
#include "platform/Folders.h"
#include "platform/ErrorResult.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstring>

namespace {

// Record sizes in bytes of the swimmer, entry, split and relay files; each file is cut into
// records of exactly this length.
constexpr int SiblingSwimmerLength = 76;
constexpr int SiblingEntryLength = 51;
constexpr int SiblingSplitLength = 8;
constexpr int SiblingRelayLength = 10;
// The most times splitsOf returns for one round.
constexpr size_t SiblingMaxSplitTimes = 70;

// Fields of one fixed-length record, little-endian.
class SiblingBytes
{
public:
    // Points into bytes it does not own: the QByteArray read in readSiblingFile must outlive every
    // use.
    explicit SiblingBytes(const char *data) : m_data(data) {}
    QString text(int offset, int width) const { return FixedRecordText::field(m_data, offset, width); }
    qint16 integer(int offset) const { return qFromLittleEndian<qint16>(m_data + offset); }
    float single(int offset) const
    {
        // The four bytes are read as a little-endian integer and copied bit for bit into the
        // float, so the float is never read from an unaligned address.
        const quint32 bits = qFromLittleEndian<quint32>(m_data + offset);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    quint8 mark(int offset) const { return static_cast<quint8>(m_data[offset]); }

private:
    const char *m_data;
};

// A record file that is there but cannot be read.
struct SiblingFileRefused
{
    QString reason;
};

// The whole records of a file; a missing file has none. Padding after the
// last record is none; a record cut short by the end of the file is not
// read, and named in notes.
template<typename Record, typename Read>
std::vector<Record> readSiblingFile(const QString &path, int length, Read read, QStringList &notes)
{
    std::vector<Record> records;
    SizeLimitedFile file(path);
    // A file that does not open but exists aborts the whole load; a file that does not exist just
    // gives no records.
    if (!file.open()) {
        if (file.exists())
            throw SiblingFileRefused{QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), file.errorString())};
        return records;
    }
    const QByteArray bytes = file.readAll();
    const RecordFileEnd::FixedRecords whole = RecordFileEnd::fixedRecords(bytes, length);
    // Only whole records are decoded: with a count of 3 and a length of 51, records start at
    // offsets 0, 51 and 102.
    for (qsizetype at = 0; at < whole.count * length; at += length)
        records.push_back(read(SiblingBytes(bytes.constData() + at)));
    if (whole.cut)
        notes << RecordFileEnd::cutText(QStringLiteral("%1, record %2").arg(QFileInfo(path).fileName()).arg(whole.cutRecord));
    return records;
}

Vessa5Swimmer readSiblingSwimmer(const SiblingBytes &b)
{
    // Bytes 50 to 53 are not read; the integer at 74 is the record number that starts the
    // swimmer's entry chain.
    return {b.text(0, 20), b.text(20, 30), b.text(54, 2), b.single(56), b.text(60, 4), b.text(64, 6), b.text(70, 4),
            b.integer(74)};
}

Vessa5Entry readSiblingEntry(const SiblingBytes &b)
{
    Vessa5Entry e;
    // Bytes 2–5, 10–13, 18–29, 36–37, 43–44 and 47–48 are not read; nextEntry at 49 links to the
    // swimmer's next entry record.
    e.event = b.integer(0);
    e.prelimTime = b.single(6);
    e.finalsTime = b.single(14);
    e.relayRecord = b.integer(30);
    e.firstSplit = b.integer(32);
    e.prelimMarkA = b.mark(34);
    e.finalsMarkA = b.mark(35);
    e.attached = b.mark(38);
    e.prelimPlace = b.mark(39);
    e.finalsPlace = b.mark(40);
    e.points = b.integer(41);
    e.prelimMarkB = b.mark(45);
    e.finalsMarkB = b.mark(46);
    e.nextEntry = b.integer(49);
    return e;
}

Vessa5Split readSiblingSplit(const SiblingBytes &b)
{
    // Time, round, then the record number of the next split in the chain.
    return {b.single(0), b.integer(4), b.integer(6)};
}

std::array<qint16, 4> readSiblingRelay(const SiblingBytes &b)
{
    // Bytes 0–1 are skipped; the four legs are swimmer record numbers.
    return {b.integer(2), b.integer(4), b.integer(6), b.integer(8)};
}

} // namespace

QString Vessa5Records::recordFile(const QString &meetFile, const QString &suffix)
{
    // The root is the file name up to its first dot, cut to four characters, with trailing blanks
    // dropped: "My .vs6" gives "My" and so "Myswmr.rc5".
    const QFileInfo meet(Folders::normalize(meetFile));
    QString root = meet.fileName();
    if (const qsizetype dot = root.indexOf(u'.'); dot >= 0)
        root.truncate(dot);
    root = root.left(4);
    while (root.endsWith(u' '))
        root.chop(1);
    return Folders::findFile(meet.path(), root + suffix);
}

bool Vessa5Records::load(const QString &meetFile, const QString &club)
{
    // Cleared so that a successful load leaves no problem from an earlier one.
    m_problem.clear();
    // Version-4 files stand in when the version-5 swimmer file is missing.
    const bool version4 = !QFileInfo::exists(recordFile(meetFile, QStringLiteral("swmr.rc5")))
                          && QFileInfo::exists(recordFile(meetFile, QStringLiteral("swmr.rc4")));
    const QString version = version4 ? QStringLiteral(".rc4") : QStringLiteral(".rc5");
    m_entryFile = recordFile(meetFile, QStringLiteral("entr") + version);
    m_splitFile = recordFile(meetFile, QStringLiteral("splt") + version);
    // The relay file is always looked for with the version-5 suffix, whichever version the others
    // use.
    m_relayFile = recordFile(meetFile, QStringLiteral("rela.rc5"));
    m_swimmerFile = recordFile(meetFile, QStringLiteral("swmr") + version);
    const QString &swimmerFile = m_swimmerFile;
    m_notes.clear();
    // A SiblingFileRefused from any of the reads ends the load here: its reason becomes problem()
    // and load returns false.
    const bool read = ErrorResult::orElse<SiblingFileRefused>(
        [&] {
            m_swimmers = readSiblingFile<Vessa5Swimmer>(swimmerFile, SiblingSwimmerLength, readSiblingSwimmer, m_notes);
            // The swimmer file there but empty (or only padding) is refused as empty.
            if (m_swimmers.empty() && m_notes.isEmpty() && QFileInfo::exists(swimmerFile))
                throw SiblingFileRefused{
                    QStringLiteral("%1: %2").arg(QFileInfo(swimmerFile).fileName(), RecordFileEnd::emptyText())};
            // The swimmer file is read first, so a refused or empty swimmer file stops the load
            // before the other files are read.
            m_entries = readSiblingFile<Vessa5Entry>(m_entryFile, SiblingEntryLength, readSiblingEntry, m_notes);
            m_splits = readSiblingFile<Vessa5Split>(m_splitFile, SiblingSplitLength, readSiblingSplit, m_notes);
            m_relays =
                readSiblingFile<std::array<qint16, 4>>(m_relayFile, SiblingRelayLength, readSiblingRelay, m_notes);
            return true;
        },
        [this](const SiblingFileRefused &refused) {
            m_problem = refused.reason;
            return false;
        });
    if (!read)
        return false;
    return checkChains(club);
}

bool Vessa5Records::fail(const QString &file, int record, const QString &what)
{
    // For example "Meetentr.rc5, record 7: the file has no such record".
    m_problem = QStringLiteral("%1, record %2: %3").arg(QFileInfo(file).fileName()).arg(record).arg(what);
    return false;
}

std::optional<Vessa5Records::Broken> Vessa5Records::brokenChain(int s) const
{
    const int entries = int(m_entries.size());
    int steps = 0;
    // Counting steps catches a cycle: a chain can visit at most as many distinct records as the
    // file holds, so one step more means a record came round again.
    for (int e = swimmer(s).firstEntry; e > 0; e = entry(e).nextEntry) {
        if (e > entries)
            return Broken{m_entryFile, e, QStringLiteral("the file has no such record")};
        if (++steps > entries)
            return Broken{m_entryFile, e, QStringLiteral("the entries of a swimmer run in a circle")};
        const Vessa5Entry &current = entry(e);
        int splitSteps = 0;
        // Each entry's split chain is checked the same way, bounded by the number of split
        // records.
        for (int p = current.firstSplit; p > 0; p = m_splits[size_t(p - 1)].next) {
            if (p > int(m_splits.size()))
                return Broken{m_splitFile, p, QStringLiteral("the file has no such record")};
            if (++splitSteps > int(m_splits.size()))
                return Broken{m_splitFile, p, QStringLiteral("the splits of an entry run in a circle")};
        }
        if (current.relayRecord > 0) {
            if (!hasRelayRecord(current.relayRecord))
                return Broken{m_relayFile, current.relayRecord, QStringLiteral("the file has no such record")};
            for (const qint16 leg : legsOf(current.relayRecord)) {
                // A leg of 0 means no swimmer; any other leg must be a swimmer record number from
                // 1 to swimmerCount.
                if (leg < 0 || leg > swimmerCount())
                    return Broken{m_relayFile, current.relayRecord, QStringLiteral("a leg names no swimmer record")};
            }
        }
    }
    return std::nullopt;
}

bool Vessa5Records::checkChains(const QString &club)
{
    // Every chain the import walks must stay inside its file and end. Only
    // the club's own records decide: another club's broken chain is read as
    // no entries, since nothing of it is stored.
    for (int s = 1; s <= swimmerCount(); ++s) {
        const std::optional<Broken> broken = brokenChain(s);
        if (!broken)
            continue;
        // A broken chain of the club's own swimmer fails the whole load; any other swimmer's chain
        // is cut to nothing instead.
        if (TeamInitials::sameClub(m_swimmers[size_t(s - 1)].team, club))
            return fail(broken->file, broken->record, broken->what);
        // After this, every chain still reachable from a swimmer has been checked, which entriesOf
        // relies on.
        m_swimmers[size_t(s - 1)].firstEntry = 0;
    }
    return true;
}

std::vector<const Vessa5Entry *> Vessa5Records::entriesOf(int swimmer) const
{
    std::vector<const Vessa5Entry *> chain;
    for (int e = this->swimmer(swimmer).firstEntry; e > 0; e = entry(e).nextEntry)
        chain.push_back(&entry(e));
    return chain;
}

QString Vessa5Records::entryPlace(const Vessa5Entry &entry) const
{
    // The record number comes from the entry's position in m_entries, so the entry must be one of
    // this object's own records, as entriesOf gives; the third element is record 3.
    return QStringLiteral("%1, record %2").arg(QFileInfo(m_entryFile).fileName()).arg(&entry - m_entries.data() + 1);
}

QString Vessa5Records::swimmerPlace(int number) const
{
    return QStringLiteral("%1, record %2").arg(QFileInfo(m_swimmerFile).fileName()).arg(number);
}

std::vector<float> Vessa5Records::splitsOf(const Vessa5Entry &entry, qint16 round) const
{
    std::vector<float> times;
    // Splits of other rounds are followed but not kept; the walk ends at the chain's end or once
    // 70 times are kept.
    for (int p = entry.firstSplit; p > 0 && times.size() < SiblingMaxSplitTimes; p = m_splits[size_t(p - 1)].next) {
        if (m_splits[size_t(p - 1)].round == round)
            times.push_back(m_splits[size_t(p - 1)].time);
    }
    return times;
}

std::array<qint16, 4> Vessa5Records::legsOf(int relayRecord) const
{
    // at throws for a number outside 1 to the relay count; hasRelayRecord tells beforehand whether
    // the number is in range.
    return m_relays.at(size_t(relayRecord - 1));
}

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// One swimmer record of the sibling meet program (76 bytes). Text fields end
// at their first NUL and lose their pad blanks (FixedRecordText).
struct Vessa5Swimmer
{
    QString firstName;
    QString lastName;
    QString sex;
    float birth = 0;
    QString initials;
    QString team;
    QString lsc;
    qint16 firstEntry = 0;
};

// One entry record (51 bytes): an event swum by a swimmer or a relay team.
struct Vessa5Entry
{
    qint16 event = 0;
    float prelimTime = 0;
    float finalsTime = 0;
    qint16 relayRecord = 0;
    qint16 firstSplit = 0;
    quint8 prelimMarkA = 0;
    quint8 finalsMarkA = 0;
    quint8 attached = 0;
    quint8 prelimPlace = 0;
    quint8 finalsPlace = 0;
    qint16 points = 0;
    quint8 prelimMarkB = 0;
    quint8 finalsMarkB = 0;
    qint16 nextEntry = 0;
};

struct Vessa5Split
{
    float time = 0;
    qint16 round = 0;
    qint16 next = 0;
};

// The record files of a meet run with the sibling meet program, read whole
// and only read: beside the meet file, named by the first four characters of
// its root name, found without regard to letter case. Version-4 files stand
// in for missing version-5 files of swimmers, entries and splits; nothing is
// copied or created. Record numbers run from 1.
class Vessa5Records
{
public:
    // The record file of a meet file with this suffix ("swmr.rc5" ...): the
    // path that exists, letter case aside, or the exact name when none does.
    static QString recordFile(const QString &meetFile, const QString &suffix);

    // Reads the four files. False when a chain of one of the club's swimmer
    // records (team code trimmed equal to club) is damaged (it leaves its
    // file or runs in a circle): problem() names the file and the record,
    // and nothing read is to be stored. Another club's damaged chain is read
    // as no entries.
    bool load(const QString &meetFile, const QString &club);
    QString problem() const { return m_problem; }
    // Records cut short by the end of their file, named: not read.
    QStringList notes() const { return m_notes; }

    int swimmerCount() const { return int(m_swimmers.size()); }
    const Vessa5Swimmer &swimmer(int number) const { return m_swimmers.at(size_t(number - 1)); }
    const Vessa5Entry &entry(int number) const { return m_entries.at(size_t(number - 1)); }
    // The entries of a swimmer, in chain order.
    std::vector<const Vessa5Entry *> entriesOf(int swimmer) const;
    // Where an entry of entriesOf stands, for messages: "Meetentr.rc5,
    // record 7".
    QString entryPlace(const Vessa5Entry &entry) const;
    // Where a swimmer record stands: "Spriswmr.rc5, record 2".
    QString swimmerPlace(int number) const;
    // The split times of one round of an entry, in chain order (at most 70).
    std::vector<float> splitsOf(const Vessa5Entry &entry, qint16 round) const;
    // The swimmer record numbers of the four legs of a relay record (0: none).
    std::array<qint16, 4> legsOf(int relayRecord) const;
    bool hasRelayRecord(int number) const { return number >= 1 && number <= int(m_relays.size()); }

private:
    struct Broken
    {
        QString file;
        int record;
        QString what;
    };
    std::optional<Broken> brokenChain(int swimmer) const;
    bool checkChains(const QString &club);
    bool fail(const QString &file, int record, const QString &what);

    QString m_problem;
    QStringList m_notes;
    QString m_swimmerFile;
    QString m_entryFile;
    QString m_splitFile;
    QString m_relayFile;
    std::vector<Vessa5Swimmer> m_swimmers;
    std::vector<Vessa5Entry> m_entries;
    std::vector<Vessa5Split> m_splits;
    std::vector<std::array<qint16, 4>> m_relays;
};

#pragma once

#include "foundation/Profile.h"
#include "foundation/WrittenFields.h"
#include "relays/RelayLeg.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

// One relay team: its letter, the entry time typed or set for it, the legs
// automatic selection computed (they decide its time) and the swimmers named
// for it (what the exports and listings give). A computed leg is one object
// held in both lists, so a change to it shows in both.
class RelayEntry
{
public:
    static constexpr int LegsPerTeam = 4;

    void setTime(float time) { m_time = time; }
    // The entry time the user chose for the team (the sum of the swimmers
    // picked by hand): it is the team's time from now on, everywhere. The
    // computed legs, whose sum would otherwise stand, are let go.
    void useAsEntryTime(float time);
    float storedTime() const { return m_time; }
    void setName(const QString &letter) { m_letter = letter; }
    QString getName() const { return m_letter; }
    // The sum of four computed legs; NT (0) with one to three of them or an
    // empty place among them; the stored time with none.
    float getTime() const;
    // The team's time was of another course than the meet's: it keeps the
    // swimmers named and has no entry time (NT) until computed or picked
    // again; no leg keeps a time of the other course either, which would be
    // saved and summed as the meet's course.
    void dropTime();
    // The team has an entry time: above 0 (NT) and below the stored NT.
    bool hasTime() const;
    // Empties the named swimmers; the computed legs stay.
    void clearLegs() { m_named.clear(); }
    // Empties both lists.
    void clearAllLegs();
    void addLeg(const RelayLegPtr &leg) { m_named.push_back(leg); }
    // Stores a computed leg at a position from 1: replaces the leg there, or
    // appends a new one (also to the named swimmers). False, changing
    // nothing, when it would append a swimmer who is a leg already.
    bool addEntry(qint16 position, qint32 kidKey, float time, const QString &name);
    // Kid key of computed leg i; 0 beyond the legs.
    qint32 getKidKey(int position) const;
    // Computed leg i, or nothing outside the legs.
    RelayLegPtr getLeg(int position) const;
    // Named swimmer i (1 to 4), or nothing.
    RelayLegPtr getEntryleg(int position) const;
    int computedCount() const { return int(m_computed.size()); }
    // Computed legs that name a swimmer (not an empty place).
    int swimmerCount() const;
    // Appends an empty place to the computed legs (and the named swimmers):
    // a medley leg no swimmer was found for, so the later legs keep theirs.
    void addEmptyPlace();
    qint16 nameCount() const { return qint16(m_named.size()); }
    // Computed legs whose time is valid (above 0, below NT).
    qint16 legCount() const;
    // Takes off every leg and named swimmer whose key is gone (a key of 0
    // is an empty place, never gone), leaving an empty place: the others
    // keep their positions, which a medley leg's stroke and every file's
    // leg number follow. A team that lost one has no entry time. Gives the
    // keys taken off.
    std::vector<qint32> dropSwimmers(const std::function<bool(qint32)> &gone);

    // The team's two keys in relays.ini (the letter of position j, and the
    // letter followed by "Names"). A stored time above NT becomes NT.
    void saveentry(const QString &section, int position, std::vector<Profile::Write> &writes);
    // A value that is not what the program writes there (a time that is no
    // time, a key that is no key) is never cut to its first digits: the team
    // gets no time, the leg stays an empty place, and problems names it.
    void readEntry(const Profile::Snapshot &file, const QString &section, int position, QStringList &problems);
    // relays.ini's table for the writers' check (WrittenFields): the kid
    // keys of a team's legs, which the reader would not take below 0.
    static std::vector<WrittenFields::Part> writtenFields(const Profile::Write &write);
    // How problems name a value read back that could not be read.
    static QString unreadValue(const QString &section, const QString &key, const QString &value, const QString &used);

    // "A" for position 1, "B" for 2 ...
    static QString letterOf(int position);
    // Teams of one event: one letter each, A to Z (relays.ini keys them by
    // letter, and the letters after Z are not names a key can have).
    static constexpr int MaxTeams = 26;

private:
    // A team's or a leg's time as written: NT for one the reader would not take.
    static QString timeText(float time);
    static QString pairsText(const std::vector<RelayLegPtr> &legs);
    // The first count kid key and time pairs of the text; pairs it lacks give
    // legs of kid key 0.
    // The legs; unread receives the place (from 1) of each pair that could
    // not be read (that leg is an empty place).
    static std::vector<RelayLegPtr> readPairs(const QString &text, int count, QList<int> &unread);
    // "for swimmer 2", "for legs 1, 3": the places left empty.
    static QString placesText(const QString &what, const QList<int> &places);

    QString m_letter;
    float m_time = 10000;
    std::vector<RelayLegPtr> m_computed;
    std::vector<RelayLegPtr> m_named;
};

using RelayEntryPtr = std::shared_ptr<RelayEntry>;

#pragma once

#include "foundation/Profile.h"

#include <QString>

#include <optional>
#include <vector>

class Meet;

// Whose an entry file of a meet folder is (a squad entry file or
// relays.ini), as its [Meet] section says: MeetFile, the name of the meet
// file it is an entry in; Club, the identity of the club database it was
// made from (ClubIdentity); SquadKey, in a squad's file, the key of the
// squad, which stays when the squad is renamed. Files of earlier versions
// say none of them.
class EntryFileOwner
{
public:
    // The owner of the files a meet's entry of this club (ClubIdentity)
    // writes. An empty club is a database without an identity: its files
    // name no club, and a file that names one is never its own (its
    // finalized files are no club's, ExchangeFiles).
    static EntryFileOwner of(const Meet &meet, const QString &club, std::optional<qint32> squadKey = {});
    // The same, of the club whose database the meet was read with (none for
    // a meet without one).
    static EntryFileOwner ofMeetsClub(const Meet &meet);
    // The meet file's (its path or name: "FALL.vs6"), of that club.
    static EntryFileOwner ofMeetFile(const QString &meetFile, const QString &club);
    // The same owner, of one squad's file.
    EntryFileOwner withSquad(std::optional<qint32> squadKey) const
    {
        EntryFileOwner owner = *this;
        owner.m_squadKey = squadKey;
        return owner;
    }
    // The same owner, saying the events the entry was made for (eventsOf):
    // a finalized entry is read against the meet's events by number, so one
    // made for events the meet no longer has (renumbered, replaced) must not
    // be read against the new ones.
    EntryFileOwner withEventsOf(const Meet &meet) const;
    EntryFileOwner withEvents(const QString &stamp) const
    {
        EntryFileOwner owner = *this;
        owner.m_events = stamp;
        return owner;
    }
    // One mark per event of the meet, in order, made from what the event is
    // (sex, ages, distance, stroke).
    static QString eventsOf(const Meet &meet);
    // Whether the meet's event of that number is the one the entry was made
    // for; an owner that says no events (an earlier finalize) says nothing
    // against it.
    bool madeForEvent(const Meet &meet, qint16 number) const;
    // The first of the events a file names (its entries' and teams' event
    // numbers) that the meet has and that is not the one the file was made
    // for: then nothing of the file is to be read as the meet's events. An
    // event the meet no longer has is left to the file's reader; an owner
    // that says no events (an earlier version's file) says nothing.
    std::optional<qint16> firstEventChanged(const Meet &meet, const std::vector<qint16> &numbers) const;
    QString events() const { return m_events; }

    // What the file says; a file that cannot be read says nothing.
    static EntryFileOwner readFrom(const Profile::Snapshot &file);
    static EntryFileOwner readFrom(const QString &path);

    // The [Meet] keys that say it, for the writer.
    std::vector<Profile::Write> writes() const;
    // Whether the write is one of these keys, which are read back whole.
    static bool isOwnerKey(const Profile::Write &write);

    enum class Claim {
        Own,     // says it is this meet's (and club's)
        Earlier, // says nothing, and this meet is the one its folder is for
        Other,   // another meet's or club's (one that names a club but this one), or one no meet of the folder can
                 // tell as its own
    };
    // Whose a file of the folder with that owner is, to this meet.
    Claim claimOn(const EntryFileOwner &file, const QString &folder) const;
    // Why a file is not this meet's, in the user's words ("the entry of the
    // meet WINTER.vs6", "another club's entry").
    QString whose(const EntryFileOwner &file) const;

    QString meetFile() const { return m_meetFile; }
    QString club() const { return m_club; }
    std::optional<qint32> squadKey() const { return m_squadKey; }
    bool saysNothing() const { return m_meetFile.isEmpty() && m_club.isEmpty(); }

private:
    // A file of an earlier version belongs to the meet its folder is for:
    // the folder named after it, or the only meet file there.
    bool takesEarlierFilesOf(const QString &folder) const;

    QString m_meetFile;
    QString m_club;
    std::optional<qint32> m_squadKey;
    QString m_events;
};

#pragma once

#include <QString>
#include <QStringList>

// A name a file gives (a swimmer's, a family's, a meet's), held to what the
// club file stores as a name before anything is written: blanks around it
// are taken off, and a control character (a tab, a line break) is taken out,
// a blank standing in its place, and said with where it stood. Held here,
// a name the club file would refuse never refuses the rest of the file; an
// importer skips, named, a record whose required name is then empty.
class HeldName
{
public:
    // The name as stored; a text naming what was taken out, with where
    // ("club.tea, line 3") and what ("the first name"), is added to said.
    static QString held(const QString &given, const QString &where, const QString &what, QStringList &said);
    // Whether the name as stored (held) differs from the name given: what
    // held() above then says.
    static bool changed(const QString &given, const QString &held);
    static void sayChanged(const QString &given, const QString &held, const QString &where, const QString &what,
                           QStringList &said);
    // Held as above, saying nothing: for a name looked up, never stored.
    static QString held(const QString &given);

    // "<where>: <what> is empty: <outcome>", for a record skipped (or
    // stored without the name) for a required name the file leaves empty.
    static QString emptyText(const QString &where, const QString &what, const QString &outcome);
    // Why a results import given no meet name stores nothing.
    static QString noMeetNameText();
};

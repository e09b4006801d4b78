#pragma once

#include "platform/db/Currency.h"

#include <QString>

#include <optional>

class Meet;
class clsEntries;

// The four prices of a meet entry as the price boxes of the entry wizard and
// of "Print meet entries" show and read them: whole cents, kept in the meet
// file and given to the entry list's fee table.
struct MeetPrices
{
    Currency splash;   // per swim
    Currency distance; // per distance swim
    Currency swimmer;  // per swimmer
    Currency relay;    // per relay

    // The boxes' texts, in that order; nothing when one is not an amount,
    // with why (the box named) in refusal.
    struct Typed
    {
        QString splash, distance, swimmer, relay;
    };
    static std::optional<MeetPrices> read(const Typed &typed, QString &refusal);
    static MeetPrices of(const Meet &meet);
    // As a box shows a price: " 2", " 12345.67".
    static QString text(Currency price);
    Typed texts() const;

    // Set in the meet, which is then saved with its files as one set (a meet
    // without a file keeps them for its first save). Empty when stored; else
    // why not, the meet's files as they were.
    QString storeIn(Meet &meet) const;
    void giveTo(clsEntries &entries) const;
    // The typed prices given to the entry list and stored in the meet; when
    // a box holds no amount or the meet could not be saved, the message to
    // show comes back.
    static QString take(const Typed &typed, clsEntries &entries, Meet &meet);
};

#pragma once

#include <QString>
#include <QtGlobal>

// The stroke vocabulary: stroke keys 1 to 8 (Free, Back, Breast, Fly, IM,
// Free Relay, Medley Relay, Diving), their names, and the key of a stroke
// text as meet files and imported data write it. The translations need no
// database.
class stroke
{
public:
    // The key of a stroke text by its first two letters in capitals: "FR" 1
    // (but the whole text "FREE RELAY" 6), "BA" 2, "BR" 3, "FL" or "BU" 4,
    // "IM" 5, "RE" 6, "ME" 7, "DI" 8; anything else 1.
    qint16 getStrokeKey(const QString &text) const;
    // "Free" ... "Diving" for keys 1 to 8; empty text for any other key.
    QString getStrokeName(qint16 key) const;

    static constexpr qint16 getFree() { return 1; }
    static constexpr qint16 getBack() { return 2; }
    static constexpr qint16 getBreast() { return 3; }
    static constexpr qint16 getFly() { return 4; }
    static constexpr qint16 getIM() { return 5; }
    static constexpr qint16 getFreeRelay() { return 6; }
    static constexpr qint16 getMedrelay() { return 7; }
};

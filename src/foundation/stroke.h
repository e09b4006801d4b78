#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class Database;
class Recordset;

// The stroke vocabulary: stroke keys 1 to 8 (Free, Back, Breast, Fly, IM,
// Free Relay, Medley Relay, Diving), their names, and the key of a stroke
// text as meet files and imported data write it. The translations need no
// database; the Strokes table of a new club database is made here too.
class stroke
{
public:
    void setDB(Database &db) { m_db = &db; }
    QString getTableName() const { return QStringLiteral("Strokes"); }
    // Makes table Strokes (strokeKey, strokeName) with the eight strokes, so
    // that their keys are 1 to 8.
    void createTable();
    // Gives an older file's table the captions its fields are declared with.
    static void giveCaptions(Database &db);
    // Appends one stroke row named text to a recordset on a Strokes table:
    // the club database's, or a time-standards database's.
    static void addStrokeRow(Recordset &strokes, const QString &text);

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

    // The stroke key and distance of a team file's event index 1 to 22 (Free
    // 25 to 1500, Back, Breast and Fly 25 to 200, IM 100 to 400); the long
    // free distances are 500, 1000 and 1650 when the course text is exactly
    // "YDS". An index outside 1 to 22 gives 0 and leaves distance alone.
    qint16 getStrokeDist(qint16 index, qint16 &distance, const QString &courseText) const;
    // Whether a swim of the stroke can be this long: one of the distances the
    // event index gives it, in yards or metres (Free 25 to 1650; Back, Breast
    // and Fly 25 to 200; IM 100 to 400). Every reader of swims from a file
    // holds distances to this.
    static bool isSwimDistance(qint32 strokeKey, double distance);
    // The one reader of a typed distance: a whole number from 1 to 32767 (the
    // column's largest), blanks around it; nothing for anything else ("25.6",
    // "70000", "-50", "50m"), and distanceRefusal says why.
    static std::optional<qint16> distanceValue(const QString &text);
    static QString distanceRefusal(const QString &text);
    // Whether a relay of the stroke can be this long: four legs of a distance
    // every stroke of a medley can be swum (100, 200, 400, 800), and only for
    // the relay strokes (Free Relay, Medley Relay). Every reader of relays
    // from a file holds distances to this.
    static bool isRelayDistance(qint32 strokeKey, double distance);
    // Why an event or swim of the stroke cannot be this long: a swim stroke
    // (Free to IM) held to isSwimDistance, a relay stroke to isRelayDistance;
    // empty when it can, and for Diving and the strokes after it, which have
    // no distances of their own.
    static QString eventDistanceRefusal(qint32 strokeKey, qint32 distance);
    // Why a swim of the stroke in a meet of the course (its text: "YDS",
    // "LCM", "SCM") cannot be this long: eventDistanceRefusal, and then the
    // course's own distances (no 1650 in metres, no 1500 in yards), which
    // every ranking of the course lists; empty when it can be.
    static QString courseDistanceRefusal(qint32 strokeKey, qint32 distance, const QString &courseText);

private:
    Database *m_db = nullptr;
};

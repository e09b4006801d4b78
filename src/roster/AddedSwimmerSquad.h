#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class Database;

// The squad a swimmer added by an import joins: squad 1, or the first squad
// when the club has no squad 1. None when the club has no squad at all,
// where an added swimmer would be listed in no squad.
struct AddedSwimmerSquad
{
    qint32 key = 0;
    QString name;

    static std::optional<AddedSwimmerSquad> find(Database &db);
    // What an import that would add swimmers says instead when there is no
    // squad to put them in.
    static QString noSquadText();
};

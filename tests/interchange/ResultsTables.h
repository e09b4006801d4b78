#pragma once

class Database;

// The tables the results imports write, made by their own classes: the
// roster's Parents, Kids and SwimEvents (RosterTables), then Meets, Relays
// and RelayKid.
class ResultsTables
{
public:
    static void create(Database &db);
};

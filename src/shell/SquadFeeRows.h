#pragma once

class Database;

// Every squad has a default amount for every fee type (table SquadFees): a
// squad or a fee type added in the settings dialog gets its missing rows,
// amount 1. Rows already there keep their amounts.
class SquadFeeRows
{
public:
    // Gives the number of rows added.
    static int addMissing(Database &db);
};

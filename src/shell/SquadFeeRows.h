#pragma once

class Database;

// The default amount of each fee type for a squad (table SquadFees): a squad
// without any squad-fee rows, such as one added in the settings dialog, gets
// one row per fee type, amount 1. A squad that has rows is left alone, so a
// fee type added later or a row the treasurer deleted stays unbilled.
class SquadFeeRows
{
public:
    // Gives the number of rows added.
    static int addMissing(Database &db);
};

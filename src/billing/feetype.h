#pragma once

#include <QString>

#include <memory>

class Database;
class Recordset;

// The club's fee types (table FeeType: their keys are the bill types of the
// ledger) and the default amount of each fee per squad (table SquadFees).
// Creates both tables for a new database and reads the fee names.
class feetype
{
public:
    feetype();
    ~feetype();
    feetype(const feetype &) = delete;
    feetype &operator=(const feetype &) = delete;

    void setDB(Database &db);
    // Both tables with their default rows: the four fee types "USS Fees",
    // "Team Reg Fee", "Team Program Fee", "Y Membership" (keys 1 to 4 in a
    // new database), and for every squad one SquadFees row per fee type of
    // amount 1. Table Squads must be filled first.
    void createTable();
    // Gives an older file's FeeType and SquadFees the captions their fields
    // are declared with.
    static void giveCaptions(Database &db);
    void openTable();
    void addName(const QString &name);

    // Walking the fee types.
    QString getName() const;
    bool eof() const;
    void moveNext();
    // Moves to the last fee type; the number of fee types.
    qint32 count();
    // The name of the fee type with that key, then current; "" when there is
    // none.
    QString getFeeName(qint32 key);

private:
    Database &database() const;
    Recordset &fees() const;

    Database *m_db = nullptr;
    std::unique_ptr<Recordset> m_fees;
};

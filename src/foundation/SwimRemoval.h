#pragma once

#include <QString>
#include <QVariantList>

class Database;

// The one way swims leave the club database: a swim goes with its splits
// (SplitEventKey its eventKey), a relay with its legs (RelayKid) and its
// lead-off split (SplitEventKey the negative relay key), so no row is left
// naming one that is gone. Every command that removes swims or relays comes
// here. A condition is the caller's own fixed text over the table's columns;
// what the user chose goes in as bound values. Each removal is whole or
// nothing, inside the caller's transaction when there is one.
class SwimRemoval
{
public:
    explicit SwimRemoval(Database &db) : m_db(db) {}

    // Removes the SwimEvents rows the condition picks, with their splits;
    // gives how many rows the condition picked.
    int removeSwims(const QString &condition, const QVariantList &values = {});
    // Removes the Relays rows the condition picks, with their legs and
    // lead-off splits; gives how many relays were picked.
    int removeRelays(const QString &condition, const QVariantList &values = {});

private:
    Database &m_db;
};

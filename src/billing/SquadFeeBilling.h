#pragma once

#include "platform/db/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

// Fixed fees: each squad's amount of a fee type (table SquadFees) and the
// charging of that amount to every active swimmer of chosen squads.
class SquadFeeBilling
{
public:
    struct Fee
    {
        qint32 key = 0;
        QString name;
    };
    struct SquadAmount
    {
        qint32 squadKey = 0;
        QString squadName;
        Currency amount;
        // False for a squad with no amount of the fee yet: it is listed so
        // that one can be typed, and it is not billed.
        bool set = true;
    };
    struct Outcome
    {
        int posted = 0;
        // The sum of the amounts charged.
        Currency total;
        // Squads skipped because they have no amount of the fee.
        QStringList skipped;
        // Squads billed that have no active swimmer.
        QStringList withoutSwimmers;
    };

    explicit SquadFeeBilling(Database &db) : m_db(db) {}

    // The fee types in the order of table FeeType.
    QList<Fee> fees() const;
    // Every squad with its amount of the fee, in squad order; a squad
    // without a row of the fee is not listed.
    QList<SquadAmount> squadAmounts(qint32 feeKey) const;
    void setAmount(qint32 feeKey, qint32 squadKey, Currency amount);
    // One charge of the squad's amount, described by the fee's name, per
    // active swimmer of each squad, as one unit.
    Outcome billSquads(const Fee &fee, const QList<qint32> &squadKeys);
    // How many active swimmers of the squads already have a charge of the
    // fee posted on the day: billing them again would charge them twice.
    int alreadyPosted(const Fee &fee, const QList<qint32> &squadKeys, const QDate &day) const;

private:
    Database &m_db;
};

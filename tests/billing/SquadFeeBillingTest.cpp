/*
 * Tests SquadFeeBilling against a fixture family of three active swimmers in squad 1, an inactive
 * one in squad 1 and one in squad 2. Each test sets per-squad amounts with setAmount, bills a fee
 * for chosen squads with billSquads, then checks the returned Outcome and the Bills rows. The
 * SquadFees table holds one amount per fee and squad, and a squad without that row is skipped when
 * billing rather than charged.
 */
#include "roster/PrintoutFixture.h"

#include "billing/SquadFeeBilling.h"

#include <algorithm>

namespace {

class SquadFeeBillingTest : public PrintoutFixture
{
protected:
    SquadFeeBillingTest()
    {
        const qint32 family = addFamily({.lname1 = "Smith", .frname1 = "John"});
        for (const char *name : {"Ann", "Bea", "Cy"})
            addSwimmer(family, {.nickname = name, .squad = 1});
        addSwimmer(family, {.nickname = "Old", .squad = 1, .active = false});
        addSwimmer(family, {.nickname = "Sil", .squad = 2});
    }
    // Renders each bill as "kid type desc amount" in BillKey order, so a whole posting run
    // compares as one list of strings.
    QStringList ledger()
    {
        QStringList rows;
        const auto found = db.openRecordset("SELECT KidKey, BillType, Desc, BillAmt FROM Bills ORDER BY BillKey", RecordsetType::Snapshot);
        for (; !found->eof(); found->moveNext())
            rows.append(QString("%1 %2 %3 %4").arg(found->value(0).toInt()).arg(found->value(1).toInt()).arg(found->value(2).toString(),
                                                                                                         found->currency("BillAmt").toString(2)));
        return rows;
    }
    SquadFeeBilling fees{db};
};

TEST_F(SquadFeeBillingTest, EveryActiveSwimmerOfTheChosenSquadsPaysItsSquadsAmount)
{
    const SquadFeeBilling::Fee reg = fees.fees().at(1);
    EXPECT_EQ(reg.key, 2);
    EXPECT_EQ(reg.name, "Team Reg Fee");
    fees.setAmount(reg.key, 1, Currency::fromUnits(35));
    fees.setAmount(reg.key, 2, Currency());
    EXPECT_EQ(fees.squadAmounts(reg.key).at(0).amount, Currency::fromUnits(35));
    const SquadFeeBilling::Outcome outcome = fees.billSquads(reg, {1, 2});
    // Four posts: three active squad-1 swimmers at 35 plus the squad-2 swimmer at zero; the
    // inactive swimmer gets nothing. Total 3 × 35 + 0 = 105.
    EXPECT_EQ(outcome.posted, 4);
    EXPECT_EQ(outcome.total, Currency::fromUnits(105));
    // Charged today: the swimmers of the squads billed, not those of another squad or day.
    EXPECT_EQ(fees.alreadyPosted(reg, {1, 3}, QDate::currentDate()), 3);
    EXPECT_EQ(fees.alreadyPosted(reg, {3}, QDate::currentDate()), 0);
    EXPECT_EQ(fees.alreadyPosted(reg, {1}, QDate::currentDate().addDays(-1)), 0);
    // The first fee type is a different fee, so today's postings of fee 2 do not count for it.
    EXPECT_EQ(fees.alreadyPosted(fees.fees().at(0), {1}, QDate::currentDate()), 0);
    EXPECT_EQ(ledger(), QStringList({"1 2 Team Reg Fee -35.00", "2 2 Team Reg Fee -35.00", "3 2 Team Reg Fee -35.00",
                                     "5 2 Team Reg Fee 0.00"}));
    // Nothing guards against a repeat run: billing squad 2 again adds the squad-2 swimmer's row,
    // making five, and an empty squad list adds none.
    fees.billSquads(reg, {2});
    EXPECT_EQ(ledger().size(), 5) << "billing again posts again";
    fees.billSquads(reg, {});
    EXPECT_EQ(ledger().size(), 5);
}

TEST_F(SquadFeeBillingTest, ASquadWithoutTheFeeIsSkippedNotBilledAnotherSquadsAmount)
{
    fees.setAmount(2, 1, Currency::fromUnits(35));
    // Without its SquadFees row, squad 2 has no amount, so it is named in skipped and only the
    // three squad-1 rows post.
    db.execute("DELETE FROM SquadFees WHERE FeeKey = 2 AND Squadkey = 2");
    const SquadFeeBilling::Outcome outcome = fees.billSquads(fees.fees().at(1), {1, 2});
    EXPECT_EQ(outcome.skipped, QStringList({"Silver"}));
    EXPECT_EQ(ledger().size(), 3);
}

// A squad with no row of a fee (added before the fee type, or kept without
// its rows) is listed without an amount, and the amount typed for it is
// stored and billed.
TEST_F(SquadFeeBillingTest, ASquadWithoutTheFeeIsListedAndTakesAnAmount)
{
    db.execute("DELETE FROM SquadFees WHERE FeeKey = 2 AND Squadkey = 2");
    const QList<SquadFeeBilling::SquadAmount> listed = fees.squadAmounts(2);
    const auto silver = std::find_if(listed.begin(), listed.end(), [](const auto &a) { return a.squadName == "Silver"; });
    ASSERT_NE(silver, listed.end());
    // set is false for a squad with no row, which keeps it apart from a squad whose amount is
    // zero.
    EXPECT_FALSE(silver->set);
    fees.setAmount(2, 2, Currency::fromUnits(12));
    // setAmount inserts the missing row rather than only updating one.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM SquadFees WHERE FeeKey = 2 AND Squadkey = 2").toInt(), 1);
    const SquadFeeBilling::Outcome outcome = fees.billSquads(fees.fees().at(1), {2});
    EXPECT_EQ(outcome.skipped, QStringList());
    EXPECT_EQ(outcome.total, Currency::fromUnits(12));
}

} // namespace

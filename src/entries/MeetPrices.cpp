/*
 * Reads, shows, stores and hands on the four prices of a meet entry. take runs read, then storeIn,
 * then giveTo, so the entry list gets the prices only once the meet has kept them.
 */
#include "entries/MeetPrices.h"

#include "entries/clsEntries.h"
#include "foundation/Numbers.h"
#include "meets/Meet.h"
#include "meets/EventRenumbering.h"
#include "meets/MeetFilesSave.h"

std::optional<MeetPrices> MeetPrices::read(const Typed &typed, QString &refusal)
{
    MeetPrices prices;
    // Each box's text is paired with the member it fills, and by index with the name used in its
    // refusal, all in the order splash, distance, swimmer, relay.
    const std::pair<const QString *, Currency *> boxes[] = {
        {&typed.splash, &prices.splash}, {&typed.distance, &prices.distance},
        {&typed.swimmer, &prices.swimmer}, {&typed.relay, &prices.relay}};
    const char *const names[] = {"per splash", "per distance event", "per swimmer", "per relay"};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        const std::optional<Currency> amount = Numbers::amountValue(*boxes[i].first, Numbers::AmountSign::NotBelowZero);
        // The first box that holds no amount of zero or more stops the reading, and the prices
        // read before it are dropped.
        if (!amount) {
            refusal = QStringLiteral("The price %1: %2.")
                          .arg(QLatin1String(names[i]), Numbers::amountRefusal(*boxes[i].first, Numbers::AmountSign::NotBelowZero));
            return std::nullopt;
        }
        *boxes[i].second = *amount;
    }
    return prices;
}

MeetPrices MeetPrices::of(const Meet &meet)
{
    // Brace order is splash, distance, swimmer, relay, the order of the members.
    return {meet.eventPrice(), meet.distanceprice(), meet.perSwimmerPrice(), meet.relayprice()};
}

// Shown with two places, as every amount is shown.
QString MeetPrices::text(Currency price) { return price.toString(2); }

MeetPrices::Typed MeetPrices::texts() const { return {text(splash), text(distance), text(swimmer), text(relay)}; }

QString MeetPrices::storeIn(Meet &meet) const
{
    // The prices before the change are kept so that a failed save can put all four back.
    const MeetPrices before = of(meet);
    meet.setPerSwimmerPrice(swimmer);
    meet.setEventPrice(splash);
    meet.setRelayprice(relay);
    meet.setDistanceprice(distance);
    // A meet without a file keeps the new prices unsaved and reports no problem.
    if (meet.getFile().getFile().isEmpty())
        return {};
    QString said;
    if (MeetFilesSave::save(meet, std::nullopt, {}, said))
        return {};
    // The meet holds what its file holds.
    meet.setPerSwimmerPrice(before.swimmer);
    meet.setEventPrice(before.splash);
    meet.setRelayprice(before.relay);
    meet.setDistanceprice(before.distance);
    return said;
}

void MeetPrices::giveTo(clsEntries &entries) const
{
    entries.setSplashFee(splash);
    entries.setDistanceFee(distance);
    entries.setRelayFee(relay);
    entries.setSwimmerFee(swimmer);
}

QString MeetPrices::take(const Typed &typed, clsEntries &entries, Meet &meet)
{
    QString refusal;
    const std::optional<MeetPrices> prices = read(typed, refusal);
    if (!prices)
        return refusal + QStringLiteral(" Nothing was stored or printed.");
    if (const QString failed = prices->storeIn(meet); !failed.isEmpty())
        return failed;
    prices->giveTo(entries);
    return QString();
}

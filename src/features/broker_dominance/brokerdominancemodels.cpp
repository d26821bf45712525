/*
 * Holds the rules that decide who leads a stock's trading, and builds the rows they apply to. A
 * row comes either from JSON, with its totals taken as sent, or from a stock's broker flow, where
 * the totals are summed here. Ratio, side, balance and strength are not stored but worked out from
 * the two top quantities at each call, so they follow any change to those fields. The JSON readers
 * never fail: a value they can't use becomes empty text or 0.
 */
#include "features/broker_dominance/brokerdominancemodels.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaron {

namespace brokerdominance {

int size(BrokerDominanceGroup group)
{
    return group == BrokerDominanceGroup::top10 ? 10 : 5;
}

QString label(BrokerDominanceGroup group)
{
    return group == BrokerDominanceGroup::top10 ? QStringLiteral("Top 10") : QStringLiteral("Top 5");
}

double number(DominanceRatioThreshold threshold)
{
    switch (threshold) {
    case DominanceRatioThreshold::x1_5: return 1.5;
    case DominanceRatioThreshold::x2: return 2.0;
    case DominanceRatioThreshold::x3: return 3.0;
    case DominanceRatioThreshold::x4: return 4.0;
    case DominanceRatioThreshold::x5: return 5.0;
    }
    // Reached only by a value outside the enum.
    return 2.0;
}

QString label(DominanceRatioThreshold threshold)
{
    // Needs its own text because the cast to int below would cut 1.5 down to "1×".
    if (threshold == DominanceRatioThreshold::x1_5)
        return QStringLiteral("1.5×");
    return QString::number(int(number(threshold))) + QStringLiteral("×");
}

QString label(DominanceSide side)
{
    return side == DominanceSide::sellers ? QStringLiteral("Sellers") : QStringLiteral("Buyers");
}

QString title(DominanceSide side)
{
    return label(side) + QStringLiteral(" Dominance");
}

QString wire(DominanceSide side)
{
    // Kept apart from label(), so the wording on screen can change without changing this spelling.
    return side == DominanceSide::sellers ? QStringLiteral("sellers") : QStringLiteral("buyers");
}

QString label(DominanceStrength strength)
{
    return strength == DominanceStrength::dominant ? QStringLiteral("Dominant") : QStringLiteral("Strong");
}

// Takes ids and names sent as text or as numbers. Null, a missing key, an array or an object gives
// a null string.
QString readText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Whole numbers go through qint64 because QString::number(double) keeps six significant
        // digits: 1234567 would turn into "1.23457e+06". The bound keeps the cast well within
        // range.
        if (std::trunc(number) == number && std::abs(number) < 1e15)
            return QString::number(qint64(number));
        return QString::number(number);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

qint64 readInteger(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Cuts towards zero: 12.9 gives 12 and -12.9 gives -12.
        return std::isfinite(number) ? qint64(std::trunc(number)) : 0;
    }
    if (value.isString()) {
        bool ok = false;
        // The whole text must be an integer. "12" gives 12, but "12.9" gives 0, unlike the number
        // 12.9.
        const qint64 parsed = value.toString().toLongLong(&ok, 10);
        return ok ? parsed : 0;
    }
    return 0;
}

QString ratioText(double ratio)
{
    // NaN and infinity are caught first, as number formatting would spell them out as words. The C
    // locale then keeps the decimal point the same whatever the user's language.
    if (std::isnan(ratio))
        return QStringLiteral("-");
    if (std::isinf(ratio))
        return QStringLiteral("∞");
    return QLocale::c().toString(ratio, 'f', 2) + QStringLiteral("×");
}

} // namespace brokerdominance

namespace {

// Keeps the order of the JSON and neither sorts nor shortens. Anything but an array gives an empty
// list, and an item that is no object is skipped without losing the others.
QList<BrokerDominanceContributor> bdContributors(const QJsonValue &value)
{
    QList<BrokerDominanceContributor> list;
    if (!value.isArray())
        return list;
    const QJsonArray items = value.toArray();
    for (const QJsonValue &item : items) {
        if (item.isObject())
            list.append(BrokerDominanceContributor::fromJson(item.toObject()));
    }
    return list;
}

// The `count` biggest contributors by the quantity the member pointer selects, so one function
// serves buyers and sellers. Quantities 50, 0, 80, 50 with a count of 2 give 80 and the first 50:
// zero is dropped, and the stable sort keeps equal quantities in their incoming order.
QList<BrokerDominanceContributor> bdTop(
    const QList<BrokerDominanceContributor> &all, qint64 BrokerDominanceContributor::*quantity, int count)
{
    QList<BrokerDominanceContributor> kept;
    for (const auto &contributor : all) {
        if (contributor.*quantity > 0)
            kept.append(contributor);
    }
    std::stable_sort(
        kept.begin(), kept.end(), [quantity](const auto &a, const auto &b) { return a.*quantity > b.*quantity; });
    // resize() would also lengthen a shorter list, filling it with blank contributors.
    if (kept.size() > count)
        kept.resize(count);
    return kept;
}

} // namespace

BrokerDominanceContributor BrokerDominanceContributor::fromJson(const QJsonObject &json)
{
    using namespace brokerdominance;
    // The values fill the struct by position, so they must follow the order in which its members
    // are declared.
    return {readText(json.value(QLatin1String("brokerId"))), readText(json.value(QLatin1String("brokerName"))),
        readInteger(json.value(QLatin1String("buyQty"))), readInteger(json.value(QLatin1String("sellQty")))};
}

double BrokerDominanceRow::ratio() const
{
    const qint64 other = otherQty();
    // Nothing traded on either side is no lead at all, not an endless one.
    if (other <= 0 && dominantQty() <= 0)
        return std::numeric_limits<double>::quiet_NaN();
    // One side alone has units: an endless lead, which passes every threshold and avoids dividing
    // by zero.
    if (other <= 0)
        return std::numeric_limits<double>::infinity();
    // The larger quantity is on top, so the result is at least 1 and doesn't tell who leads;
    // side() does. 600 against 400 gives 1.5 whichever side holds the 600.
    return double(dominantQty()) / double(other);
}

DominanceSide BrokerDominanceRow::side() const
{
    // A tie counts as buyers, so ask isBalanced() before taking this as a verdict.
    return topBuyersBuyQty < topSellersSellQty ? DominanceSide::sellers : DominanceSide::buyers;
}

bool BrokerDominanceRow::isBalanced() const
{
    const double lead = ratio();
    // NaN needs its own test, since NaN < 1.5 is false and a row without trades would pass as one
    // with a leader. Exactly 1.5 is already in control.
    return std::isnan(lead) || lead < kMinDominanceRatio;
}

DominanceStrength BrokerDominanceRow::strength() const
{
    // Exactly 3 counts as dominant, and so does an infinite ratio.
    return ratio() >= 3.0 ? DominanceStrength::dominant : DominanceStrength::strong;
}

std::optional<double> BrokerDominanceRow::topShare() const
{
    if (totalVol <= 0)
        return std::nullopt;
    return std::clamp(double(topBuyersBuyQty + topSellersSellQty) / double(totalVol) * 100, 0.0, 100.0);
}

QVariant BrokerDominanceRow::topShareValue() const
{
    const auto share = topShare();
    // A null pointer in the QVariant reaches QML as null, where an empty QVariant would arrive as
    // undefined.
    return share ? QVariant(*share) : QVariant::fromValue(nullptr);
}

namespace {

QVariantList contributorMaps(const QList<BrokerDominanceContributor> &list)
{
    QVariantList maps;
    maps.reserve(list.size());
    for (const auto &c : list) {
        maps.append(QVariantMap {{QStringLiteral("brokerId"), c.brokerId}, {QStringLiteral("brokerName"), c.brokerName},
            {QStringLiteral("buyQty"), c.buyQty}, {QStringLiteral("sellQty"), c.sellQty}});
    }
    return maps;
}

} // namespace

QVariantList BrokerDominanceRow::buyersList() const
{
    return contributorMaps(topBuyers);
}

QVariantList BrokerDominanceRow::sellersList() const
{
    return contributorMaps(topSellers);
}

QString BrokerDominanceRow::ratioText() const
{
    // The namespace has to be written out: a bare ratioText would find this member, which takes no
    // argument.
    return brokerdominance::ratioText(ratio());
}

BrokerDominanceRow BrokerDominanceRow::fromJson(const QJsonObject &json)
{
    using namespace brokerdominance;
    BrokerDominanceRow row;
    row.symbol = readText(json.value(QLatin1String("symbol")));
    row.sector = readText(json.value(QLatin1String("sector")));
    // The totals are read on their own and not compared with the contributor lists, so the two may
    // differ.
    row.topBuyersBuyQty = readInteger(json.value(QLatin1String("topBuyersBuyQty")));
    row.topSellersSellQty = readInteger(json.value(QLatin1String("topSellersSellQty")));
    row.totalVol = readInteger(json.value(QLatin1String("totalVol")));
    row.topBuyers = bdContributors(json.value(QLatin1String("topBuyers")));
    row.topSellers = bdContributors(json.value(QLatin1String("topSellers")));
    return row;
}

// With top5, six buyers of 100 and two sellers of 150 give 500 against 300, a ratio of about 1.67,
// and a volume of 900. The sector stays empty, as the flow doesn't carry one.
BrokerDominanceRow BrokerDominanceRow::fromBrokerFlow(const QList<BrokerDominanceContributor> &accumulation,
    BrokerDominanceGroup group, const QList<BrokerDominanceContributor> &distribution, const QString &symbol)
{
    const int count = brokerdominance::size(group);
    BrokerDominanceRow row;
    row.symbol = symbol;
    row.topBuyers = bdTop(accumulation, &BrokerDominanceContributor::buyQty, count);
    row.topSellers = bdTop(distribution, &BrokerDominanceContributor::sellQty, count);
    // The sums run over the shortened lists, so these must be filled first. as_const keeps the
    // loop from detaching the shared list.
    for (const auto &buyer : std::as_const(row.topBuyers))
        row.topBuyersBuyQty += buyer.buyQty;
    for (const auto &seller : std::as_const(row.topSellers))
        row.topSellersSellQty += seller.sellQty;
    // The volume counts the full lists, not just the top groups: purchases from accumulation plus
    // sales from distribution. This is the whole that topShare() measures both top groups against.
    for (const auto &entry : accumulation)
        row.totalVol += entry.buyQty;
    for (const auto &entry : distribution)
        row.totalVol += entry.sellQty;
    return row;
}

} // namespace tessaron

#include "moc_brokerdominancemodels.cpp"

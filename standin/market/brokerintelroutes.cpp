/*
 * Serves four broker lists built from the broker flows of a window of trading days. The handlers
 * check their query values, read the window's flows, total them per stock and filter them, then
 * hand the whole list of rows to biPage(), which cuts out the asked page and adds the paging.
 * Totals and rows live in local containers, so a request leaves no state behind here. A value
 * refused in this code ends the request with ApiError 400.
 */
#include "standin/market/brokerintelroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/server.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"
#include "standin/market/routeparams.h"
#include "standin/market/stockfundamentals.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace tessaron::standin {

namespace {

// An id without a firm gives an empty name, so a flow of an unknown broker still gets its row.
QString biBrokerName(const MarketUniverse &universe, int id)
{
    const BrokerFirm *broker = universe.broker(id);
    return broker ? broker->name : QString();
}

// first and last are indexes into the trading days, both inclusive; a one-day window names the
// same day twice.
QString biDateRange(const MarketData &data, int first, int last)
{
    return data.days()[std::size_t(first)].toString(Qt::ISODate) + QStringLiteral(" to ")
        + data.days()[std::size_t(last)].toString(Qt::ISODate);
}

// Returns -1 when no sector is asked, which callers test with sector >= 0. An unknown slug is
// refused rather than read as no filter, which would answer with all stocks.
int biSector(const MarketData &data, const Request &request)
{
    const QString slug = request.queryValue(QStringLiteral("sector"));
    if (slug.isEmpty())
        return -1;
    const int sector = data.universe().sectorBySlug(slug);
    if (sector < 0)
        throw ApiError(400, QStringLiteral("unknown sector"));
    return sector;
}

// One page of the rows with the paging and the window's days.
QJsonObject biPage(const Request &request, int defaultSize, int maxSize, const QJsonArray &rows, const QString &range)
{
    // Page numbers start at 1: page 3 at size 200 over 450 rows sends rows 400 to 449. A page past
    // the end sends empty content, not an error.
    const int page = routeparams::integer(request, QStringLiteral("page"), 1, 1, 1000000);
    const int size = routeparams::integer(request, QStringLiteral("size"), defaultSize, 1, maxSize);
    QJsonArray content;
    for (qint64 i = qint64(page - 1) * size; i < std::min<qint64>(rows.size(), qint64(page) * size); ++i)
        content.append(rows[i]);
    return {{QStringLiteral("content"), content},
        {QStringLiteral("pagination"), routeparams::pagination(page, size, rows.size())},
        {QStringLiteral("dateRange"), range}};
}

// share is a rounded percentage of at least 5, since shareLeaders() drops smaller buyers: 5 to
// below 10 is aggressive, 10 to below 25 dominant.
QString biBuyerTier(double share)
{
    return share >= 25 ? QStringLiteral("apex")
        : share >= 10  ? QStringLiteral("dominant")
                       : QStringLiteral("aggressive");
}

// Sellers are listed from 2 %, so the steps lie lower than for buyers: 2 to below 5 is pressure, 5
// to below 10 high_supply.
QString biSellerTier(double share)
{
    return share >= 10 ? QStringLiteral("distribution_peak")
        : share >= 5   ? QStringLiteral("high_supply")
                       : QStringLiteral("pressure");
}

// A broker's bought (or sold) units as a share of the stock's volume in the
// window: from 5 % for buyers, 2 % for sellers; largest share first.
QJsonObject shareLeaders(MarketService &market, const Request &request, bool buyers)
{
    MarketData &data = market.data();
    const auto [first, last]
        = routeparams::window(data, request.queryValue(QStringLiteral("duration"), QStringLiteral("1D")));
    const int sector = biSector(data, request);
    const auto &flows = market.flows(first, last);
    std::map<int, qint64> volume;
    // Each traded unit has one buyer, so the buy side alone adds up to the volume; adding the
    // sells would count it twice. The totals must be complete before the second pass divides by
    // them.
    for (const BrokerFlow &flow : flows)
        volume[flow.security] += flow.buyQuantity;
    struct Row {
        const BrokerFlow *flow;
        double share;
    };
    std::vector<Row> rows;
    const MarketUniverse &universe = data.universe();
    for (const BrokerFlow &flow : flows) {
        const qint64 total = volume[flow.security];
        const qint64 units = buyers ? flow.buyQuantity : flow.sellQuantity;
        if (total <= 0 || units <= 0
            || (sector >= 0 && universe.securities()[std::size_t(flow.security)].sector != sector))
            continue;
        // Listed and tiered on the share as sent, to two decimals.
        const double share = round2(100.0 * double(units) / double(total));
        // The rounded share decides: 4996 of 100000 units is 4.996 %, rounds to 5.00 and is listed
        // as a buyer, where the raw figure would miss the limit.
        if (share >= (buyers ? 5.0 : 2.0))
            rows.push_back({&flow, share});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.share > b.share; });
    // Rows carry the window's last day, also when the flows are summed over a longer duration.
    const QString day = data.days()[std::size_t(last)].toString(Qt::ISODate);
    QJsonArray out;
    for (const Row &row : rows) {
        const BrokerFlow &flow = *row.flow;
        out.append(QJsonObject {{QStringLiteral("symbol"), universe.securities()[std::size_t(flow.security)].symbol},
            {QStringLiteral("brokerId"), QString::number(flow.broker)},
            {QStringLiteral("brokerName"), biBrokerName(universe, flow.broker)},
            {buyers ? QStringLiteral("brokerBuyQty") : QStringLiteral("brokerSellQty"),
                buyers ? flow.buyQuantity : flow.sellQuantity},
            {QStringLiteral("totalVolume"), volume[flow.security]}, {QStringLiteral("pctShare"), row.share},
            {QStringLiteral("tier"), buyers ? biBuyerTier(row.share) : biSellerTier(row.share)},
            {QStringLiteral("date"), day}});
    }
    return biPage(request, 2000, 2000, out, biDateRange(data, first, last));
}

// Zero or less stands for a figure that is not there; biNumber() then sends null instead of 0.
std::optional<double> biPositive(double value)
{
    return value > 0 ? std::optional(value) : std::nullopt;
}

QJsonValue biNumber(const std::optional<double> &value)
{
    return value ? QJsonValue(round2(*value)) : QJsonValue(QJsonValue::Null);
}

// Units that net buyers accumulated over the year, per stock, at or above
// the threshold, with the company's figures, in the sort's order.
QJsonObject aggressiveHolding(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const QString duration = request.queryValue(QStringLiteral("duration"), QStringLiteral("1Y"));
    if (duration != QLatin1String("1Y"))
        throw ApiError(400, QStringLiteral("\"duration\" must be 1Y"));
    const int threshold = routeparams::integer(request, QStringLiteral("threshold"), 500000, 0, 2000000000);
    const QString sort = request.queryValue(QStringLiteral("sort"), QStringLiteral("acc_units"));
    static const QStringList sorts {QStringLiteral("acc_units"), QStringLiteral("pbv_low"), QStringLiteral("eps_high"),
        QStringLiteral("floated_shares")};
    if (!sorts.contains(sort))
        throw ApiError(400, QStringLiteral("unknown sort"));
    const auto [first, last] = routeparams::window(data, duration);
    std::map<int, qint64> accumulated;
    for (const BrokerFlow &flow : market.flows(first, last)) {
        // Net sellers are skipped, not subtracted: brokers at +300000, +250000 and -550000 give
        // 550000 units, not 0, which passes the default threshold of 500000.
        if (flow.net() > 0)
            accumulated[flow.security] += flow.net();
    }
    struct Row {
        int security;
        qint64 units;
        StockFundamentals figures;
        std::optional<double> pbv;
    };
    std::vector<Row> rows;
    const QDate day = data.days()[std::size_t(last)];
    for (const auto &[security, units] : accumulated) {
        if (units < threshold)
            continue;
        // Worked out after the threshold test, so that stocks that will not be listed cost no
        // quote and no fundamentals.
        const StockFundamentals figures = stockFundamentals(data, security, market.quote(security).ltp, day);
        rows.push_back({security, units, figures, fundamentalMetric(figures, QStringLiteral("pb"))});
    }
    // Sorted on the figures as sent.
    const auto key = [&sort](const Row &row) -> std::optional<double> {
        if (sort == QLatin1String("pbv_low"))
            return row.pbv;
        if (sort == QLatin1String("eps_high"))
            return fundamentalMetric(row.figures, QStringLiteral("eps"));
        if (sort == QLatin1String("floated_shares"))
            return row.figures.floatedShares;
        // What is left is acc_units, as the sort was checked against the list above.
        return double(row.units);
    };
    const bool ascending = sort == QLatin1String("pbv_low");
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
        // Two missing values count as a tie and keep the map's security order; a value against
        // none goes first in either direction. For pbv_low, 1.2, none, 0.8 becomes 0.8, 1.2, none.
        // The values may be dereferenced only past this test.
        const auto x = key(a), y = key(b);
        if (!x || !y)
            return x.has_value() && !y.has_value(); // a missing value last
        return ascending ? *x < *y : *x > *y;
    });
    QJsonArray out;
    for (const Row &row : rows) {
        // A loss per share is a real figure, so eps turns null on filed and not on its sign,
        // unlike floatedShares, ltp and marketCap, which biPositive() blanks at zero or below.
        out.append(
            QJsonObject {{QStringLiteral("symbol"), data.universe().securities()[std::size_t(row.security)].symbol},
                {QStringLiteral("accUnits"), row.units}, {QStringLiteral("pbv"), biNumber(row.pbv)},
                {QStringLiteral("eps"), row.figures.filed ? QJsonValue(round2(row.figures.eps)) : QJsonValue()},
                {QStringLiteral("floatedShares"), biNumber(biPositive(row.figures.floatedShares))},
                {QStringLiteral("ltp"), biNumber(biPositive(row.figures.price))},
                {QStringLiteral("marketCap"), biNumber(biPositive(row.figures.marketCap))}});
    }
    return biPage(request, 500, 500, out, biDateRange(data, first, last));
}

// Per stock of the day: its largest buyer and largest seller (two brokers)
// whose units agree within the tolerance, valued at the day's average price.
QJsonObject matchingPairs(MarketService &market, const Request &request)
{
    // One pass finds each stock's top buyer, top seller, volume and turnover; a second judges the
    // pair. Just the two largest are compared: if they are the same broker the stock is dropped,
    // and the next largest is not tried.
    MarketData &data = market.data();
    const QString duration = request.queryValue(QStringLiteral("duration"), QStringLiteral("1D"));
    if (duration != QLatin1String("1D"))
        throw ApiError(400, QStringLiteral("\"duration\" must be 1D"));
    const int threshold = routeparams::integer(request, QStringLiteral("threshold"), 4000, 0, 2000000000);
    bool ok = true;
    const double tolerance = request.queryValue(QStringLiteral("tolerance"), QStringLiteral("0.1")).toDouble(&ok);
    if (!ok || tolerance < 0 || tolerance > 1)
        throw ApiError(400, QStringLiteral("\"tolerance\" must be a fraction from 0 to 1"));
    const int sector = biSector(data, request);
    const auto [first, last] = routeparams::window(data, duration);
    struct Stock {
        // Both pointers lead into the flow list and are null until a broker with units on that
        // side is met; the list must stay in place through the second loop.
        const BrokerFlow *buyer = nullptr;
        const BrokerFlow *seller = nullptr;
        qint64 volume = 0;
        double turnover = 0;
    };
    std::map<int, Stock> stocks;
    for (const BrokerFlow &flow : market.flows(first, last)) {
        Stock &stock = stocks[flow.security];
        stock.volume += flow.buyQuantity;
        stock.turnover += flow.buyAmount;
        // Strictly greater, so of equal quantities the broker met first in the flows stays.
        if (flow.buyQuantity > 0 && (!stock.buyer || flow.buyQuantity > stock.buyer->buyQuantity))
            stock.buyer = &flow;
        if (flow.sellQuantity > 0 && (!stock.seller || flow.sellQuantity > stock.seller->sellQuantity))
            stock.seller = &flow;
    }
    const MarketUniverse &universe = data.universe();
    const QString day = data.days()[std::size_t(last)].toString(Qt::ISODate);
    QJsonArray out;
    for (const auto &[security, stock] : stocks) {
        if (!stock.buyer || !stock.seller || stock.buyer->broker == stock.seller->broker || stock.volume <= 0
            || (sector >= 0 && universe.securities()[std::size_t(security)].sector != sector))
            continue;
        // Both quantities are above zero here, so the division by larger below is defined.
        const qint64 bought = stock.buyer->buyQuantity, sold = stock.seller->sellQuantity;
        const qint64 larger = std::max(bought, sold), matched = std::min(bought, sold);
        // Kept on the gap as sent, in percent to two decimals; the tolerance's
        // own float noise (0.07 * 100) must not shut out a row at it.
        const double gapPct = std::round(double(larger - matched) / double(larger) * 10000) / 100;
        // Bought 10000 and sold 9200 give a gap of 800 / 10000, 8.00 %, within the default
        // tolerance of 0.1 (10 %). The threshold is held against the smaller side: the matched
        // 9200 units reach the default of 4000.
        if (gapPct > tolerance * 100 + 1e-9 || matched < threshold)
            continue;
        // The value is taken from the unrounded average: 10000000 over 30000 units is 333.333...,
        // so 9200 units are worth 3066666.67, while the avgPrice sent is 333.33.
        const double average = stock.turnover / double(stock.volume);
        out.append(QJsonObject {{QStringLiteral("symbol"), universe.securities()[std::size_t(security)].symbol},
            {QStringLiteral("buyBrokerId"), QString::number(stock.buyer->broker)},
            {QStringLiteral("buyBrokerName"), biBrokerName(universe, stock.buyer->broker)},
            {QStringLiteral("sellBrokerId"), QString::number(stock.seller->broker)},
            {QStringLiteral("sellBrokerName"), biBrokerName(universe, stock.seller->broker)},
            {QStringLiteral("matchedUnits"), matched}, {QStringLiteral("valueRs"), round2(double(matched) * average)},
            {QStringLiteral("tolerancePct"), gapPct}, {QStringLiteral("avgPrice"), round2(average)},
            {QStringLiteral("date"), day}});
    }
    return biPage(request, 200, 200, out, biDateRange(data, first, last));
}

} // namespace

void registerBrokerIntelRoutes(Server &server, MarketService &market)
{
    // The handlers keep this pointer, so the market service must outlive the server's use of them.
    // The first two routes share shareLeaders() and differ in the side it reads.
    MarketService *m = &market;
    const QString get = QStringLiteral("GET");
    registerApiRoute(server, get, QStringLiteral("/api/broker-intel/aggressive-accumulators"),
        [m](const Request &r) { return shareLeaders(*m, r, true); });
    registerApiRoute(server, get, QStringLiteral("/api/broker-intel/distribution-leaders"),
        [m](const Request &r) { return shareLeaders(*m, r, false); });
    registerApiRoute(server, get, QStringLiteral("/api/broker-intel/aggressive-holding"),
        [m](const Request &r) { return aggressiveHolding(*m, r); });
    registerApiRoute(server, get, QStringLiteral("/api/broker-intel/matching-pairs"),
        [m](const Request &r) { return matchingPairs(*m, r); });
}

} // namespace tessaron::standin

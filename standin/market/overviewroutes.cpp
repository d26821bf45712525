/*
 * Answers requests for index charts, dividends, corporate actions and open interest by working
 * everything out from the MarketService on each call. The helpers in the unnamed namespace build
 * the replies, and the two functions at the end tie them to HTTP routes and to named backend
 * functions. The index chart is reachable both ways and shares chartRange and indexChart, so a
 * change to either shows in both. Helpers report bad input by throwing ApiError; the named chart
 * function catches the one for the range and answers with a success flag instead. The handlers
 * keep a raw pointer to the market, which must outlive them.
 */
#include "standin/market/overviewroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/functionregistry.h"
#include "standin/core/server.h"
#include "standin/market/bscalendar.h"
#include "standin/market/chartbars.h"
#include "standin/market/dividendhistory.h"
#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"
#include "standin/market/routeparams.h"

#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// The fixed offset makes the result independent of the time zone of the machine it runs on.
qint64 nepalMillis(QDate day, QTime time)
{
    return QDateTime(day, time, QTimeZone(kNepalOffsetSeconds)).toMSecsSinceEpoch();
}

// ts is in milliseconds since the epoch, as nepalMillis returns it.
struct ChartPoint {
    qint64 ts;
    double value;
};

// The session so far every five minutes ("1D"), else one close a trading day,
// both ending with the current value.
std::vector<ChartPoint> indexChart(MarketService &market, const IndexSeries &series, const QString &range)
{
    MarketData &data = market.data();
    const QDate marketDay = market.marketDay();
    std::vector<ChartPoint> points;
    if (range == QLatin1String("1D")) {
        // Minutes count from 11:00. At minute 12 the points are 0, 5, 10 and then 12; at minute 10
        // they are 0, 5 and then 10, as the strict bound keeps the current minute from appearing
        // twice. At minute 0 just the current value is sent.
        const int minute = market.sessionMinute();
        const std::vector<double> values = indexMinutes(market, series, minute);
        for (int m = 0; m < minute; m += 5)
            points.push_back({nepalMillis(marketDay, QTime(11, 0).addSecs(m * 60)), values[std::size_t(m)]});
        points.push_back(
            {nepalMillis(marketDay, QTime(11, 0).addSecs(minute * 60)), currentIndexValue(market, series)});
        return points;
    }
    // The loop stops before last, because the final point carries the market day and the current
    // value instead of a stored close. When first equals last, that point is the whole chart.
    const auto [first, last] = routeparams::window(data, range);
    for (int d = first; d < last; ++d)
        points.push_back({nepalMillis(data.days()[std::size_t(d)], QTime(15, 0)), series.close[std::size_t(d)]});
    points.push_back({nepalMillis(marketDay, QTime(15, 0)), currentIndexValue(market, series)});
    return points;
}

// Trims and upper-cases first, so " 1m " passes as "1M". Callers must go on with the returned
// text: indexChart compares it exactly with "1D" and the route echoes it.
QString chartRange(const QString &text)
{
    const QString range = text.trimmed().toUpper();
    static const QStringList known = {QStringLiteral("1D"), QStringLiteral("1W"), QStringLiteral("1M"),
        QStringLiteral("3M"), QStringLiteral("6M"), QStringLiteral("1Y")};
    if (!known.contains(range))
        throw ApiError(400, QStringLiteral("\"range\" must be 1D, 1W, 1M, 3M, 6M or 1Y"));
    return range;
}

// Picks one fiscal year, gives a row to each stock with a dividend in it, and sorts by the chosen
// figure, largest first.
QJsonObject leaderboard(MarketService &market, const Request &request)
{
    const QString sort = request.queryValue(QStringLiteral("sort"), QStringLiteral("total"));
    if (sort != QLatin1String("total") && sort != QLatin1String("yield"))
        throw ApiError(400, QStringLiteral("\"sort\" must be \"total\" or \"yield\""));
    // Stays empty when none of the DividendYears candidates matches, which is what leads to the
    // 404 below.
    std::optional<FiscalYear> year;
    const QString asked = request.queryValue(QStringLiteral("fiscal_year")).trimmed();
    // Starts at back 0, so a request without a fiscal year takes the first candidate at once.
    // Otherwise the text must equal one of three spellings of the year exactly.
    for (int back = 0; back < DividendYears; ++back) {
        const FiscalYear candidate = declaredYear(market, back);
        if (asked.isEmpty() || asked == candidate.bs() || asked == candidate.ad() || asked == candidate.adInFull()) {
            year = candidate;
            break;
        }
    }
    // The echoed text is cut to 16 characters to keep the message short whatever was sent.
    if (!year)
        throw ApiError(404, QStringLiteral("no dividends for fiscal year \"%1\"").arg(asked.left(16)));
    MarketData &data = market.data();
    struct Row {
        QJsonObject json;
        // The sort figure sits beside the finished row, so sorting needs no lookups in the JSON.
        double key;
    };
    std::vector<Row> rows;
    const auto &securities = data.universe().securities();
    for (int i = 0; i < int(securities.size()); ++i) {
        const std::optional<Dividend> dividend = dividendOf(market, i, *year);
        if (!dividend)
            continue;
        const double price = market.quote(i).ltp;
        // Bonus 10 and cash 2 give a total of 12; at a price of 400 the yield is 12 / 400 * 100 =
        // 3. A price of zero gives a yield of 0 rather than a division by zero.
        const double total = round2(dividend->bonus + dividend->cash);
        const double yield = price > 0 ? round2(total / price * 100) : 0.0;
        QJsonObject row = dividendFields(*dividend, *year);
        row.insert(QStringLiteral("symbol"), securities[std::size_t(i)].symbol);
        row.insert(QStringLiteral("companyName"), securities[std::size_t(i)].companyName);
        row.insert(QStringLiteral("sector"), data.universe().sectorOf(securities[std::size_t(i)]).name);
        row.insert(QStringLiteral("currentPrice"), price);
        row.insert(QStringLiteral("dividendYield"), yield);
        rows.push_back({row, sort == QLatin1String("yield") ? yield : total});
    }
    // Stable, so stocks with equal figures keep their order in the universe and repeated requests
    // list them alike.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.key > b.key; });
    QJsonArray entries;
    for (const Row &row : rows)
        entries.append(row.json);
    // The year goes out in its bs() form, whichever spelling the request used.
    return {{QStringLiteral("sort"), sort}, {QStringLiteral("fiscalYear"), year->bs()},
        {QStringLiteral("entries"), entries}};
}

// Dividends, rights and bonus listings of the last fiscal years, newest first.
QJsonObject corporateActions(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    // Upper-cased once here because the same text also feeds the random derivation and the reply;
    // another spelling would draw other rights.
    const QString symbol = request.param(QStringLiteral("symbol")).toUpper();
    const int security = data.universe().indexOfSymbol(symbol);
    if (security < 0)
        throw ApiError(404, QStringLiteral("not_found"));
    const int limit = routeparams::integer(request, QStringLiteral("limit"), 5, 1, 50);
    QJsonArray entries;
    // Only a seeded stock has a dividend of the current year.
    for (int back = hasSeededDividends(market, security) ? -1 : 0; back < DividendYears && entries.size() < limit;
         ++back) {
        // A year adds up to two entries, the right before the dividend.
        const FiscalYear year = declaredYear(market, back);
        // A generator of its own for each symbol and year makes the draw independent of the limit
        // and of the years already visited, so a right does not come and go between requests.
        MarketRandom random(
            MarketRandom::derive(data.seed(), symbol + QStringLiteral("/right"), std::uint64_t(year.startBs)));
        if (random.chance(0.15)) {
            // A draw of 0 gives the ratio "10:1", a draw of 4 gives "10:5".
            entries.append(QJsonObject {{QStringLiteral("kind"), QStringLiteral("right")},
                {QStringLiteral("fiscalYearAd"), year.ad()}, {QStringLiteral("fiscalYearBs"), year.bs()},
                {QStringLiteral("ratio"), QStringLiteral("10:%1").arg(1 + random.below(5))}});
            // The loop condition is tested only between years. Without this check a right that
            // fills the last place would be followed by the same year's dividend, one entry over
            // the limit.
            if (entries.size() >= limit)
                break;
        }
        if (const std::optional<Dividend> dividend = dividendOf(market, security, year)) {
            QJsonObject row = dividendFields(*dividend, year);
            row.insert(QStringLiteral("kind"), QStringLiteral("dividend"));
            entries.append(row);
        }
    }
    return {{QStringLiteral("symbol"), symbol}, {QStringLiteral("entries"), entries}};
}

// Pending buy interest follows rising prices and heavy trading; sell interest falling ones.
QJsonObject supplyDemand(MarketService &market)
{
    // Estimates the interest from each stock's quote; no order book is read. A rising stock goes
    // to the demand side, a falling one to the supply side, never both.
    MarketData &data = market.data();
    struct Side {
        QJsonObject json;
        qint64 quantity;
    };
    std::vector<Side> demand, supply;
    const auto &securities = data.universe().securities();
    for (int i = 0; i < int(securities.size()); ++i) {
        const Quote quote = market.quote(i);
        const double percent = quote.percentChange();
        // Untraded and unchanged stocks belong to neither side. This also lets the sign test
        // further down treat everything that is not rising as falling.
        if (quote.volume <= 0 || percent == 0)
            continue;
        // Derived afresh from the seed and symbol, so the random factor of a stock is the same on
        // each call and its figures move only with the quote.
        MarketRandom random(MarketRandom::derive(data.seed(), securities[std::size_t(i)].symbol, 7));
        // A volume of 10000 and a move of 4 % give 4000, times a factor between 0.5 and 1.5. Moves
        // beyond 10 % count as 10 %, and the added 1 keeps the quantity above zero.
        const qint64 quantity
            = qint64(double(quote.volume) * std::min(std::abs(percent), 10.0) / 10.0 * random.uniform(0.5, 1.5)) + 1;
        // The divisor is the average order size: 4001 shares at 100 an order make 40 orders. Small
        // quantities would divide down to 0, so at least one order is reported.
        const qint64 orders = std::max<qint64>(1, quantity / std::max(10, 50 + random.below(250)));
        const QJsonObject row {{QStringLiteral("securityId"), securities[std::size_t(i)].id},
            {QStringLiteral("symbol"), securities[std::size_t(i)].symbol},
            {QStringLiteral("securityName"), securities[std::size_t(i)].companyName},
            {QStringLiteral("totalQuantity"), quantity}, {QStringLiteral("totalOrder"), orders}};
        (percent > 0 ? demand : supply).push_back({row, quantity});
    }
    // Sorts the caller's vector in place and returns the ten largest, or fewer when the side is
    // shorter. Ties keep universe order.
    const auto top = [](std::vector<Side> &side) {
        std::stable_sort(
            side.begin(), side.end(), [](const Side &a, const Side &b) { return a.quantity > b.quantity; });
        QJsonArray list;
        for (std::size_t k = 0; k < side.size() && k < 10; ++k)
            list.append(side[k].json);
        return list;
    };
    return {{QStringLiteral("success"), true},
        {QStringLiteral("data"),
            QJsonObject {{QStringLiteral("supplyList"), top(supply)}, {QStringLiteral("demandList"), top(demand)}}}};
}

} // namespace

void registerOverviewRoutes(Server &server, MarketService &market)
{
    // Handlers run after this function has returned, so each copies the pointer.
    MarketService *m = &market;
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/indices/{key}/chart"), [m](const Request &r) {
        // The range is checked before the index, so a request with both wrong gets the 400 and not
        // the 404.
        const QString range = chartRange(r.queryValue(QStringLiteral("range"), QStringLiteral("1D")));
        const IndexSeries *series = indexFor(m->data(), r.param(QStringLiteral("key")));
        if (!series)
            throw ApiError(404, QStringLiteral("not_found"));
        QJsonArray points;
        for (const ChartPoint &point : indexChart(*m, *series, range))
            points.append(QJsonObject {{QStringLiteral("ts"), point.ts}, {QStringLiteral("close"), point.value}});
        return QJsonObject {{QStringLiteral("index"), series->name}, {QStringLiteral("range"), range},
            {QStringLiteral("points"), points}};
    });
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/dividends/leaderboard"),
        [m](const Request &r) { return leaderboard(*m, r); });
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/stocks/{symbol}/corporate-actions"),
        [m](const Request &r) { return corporateActions(*m, r); });
}

void addOverviewFunctions(FunctionRegistry &registry, MarketService &market)
{
    MarketService *m = &market;
    registry.add(QStringLiteral("get_nepse_graph"), [m](const QJsonValue &data, const std::optional<AuthClaims> &) {
        // Here the index is checked before the timeframe, the reverse of the HTTP route, so with
        // both wrong the index error is the one reported.
        const IndexSeries *series = indexFor(m->data(), data[QLatin1String("index_key")].toString());
        if (!series)
            return QJsonValue(QJsonObject {
                {QStringLiteral("success"), false}, {QStringLiteral("error"), QStringLiteral("Unknown index")}});
        QString range;
        try {
            // A timeframe that is absent or not a string becomes "1D"; any other text must pass
            // the same check as the route's range.
            range = chartRange(data[QLatin1String("timeframe")].toString(QStringLiteral("1D")));
        } catch (const ApiError &error) {
            return QJsonValue(
                QJsonObject {{QStringLiteral("success"), false}, {QStringLiteral("error"), error.message()}});
        }
        QJsonArray result;
        // Points go out as [ts, value] pairs here, where the HTTP route sends objects with named
        // fields.
        for (const ChartPoint &point : indexChart(*m, *series, range))
            result.append(QJsonArray {point.ts, point.value});
        return QJsonValue(QJsonObject {{QStringLiteral("success"), true}, {QStringLiteral("result"), result}});
    });
    registry.add(QStringLiteral("get_supply_demand"),
        [m](const QJsonValue &, const std::optional<AuthClaims> &) { return QJsonValue(supplyDemand(*m)); });
}

} // namespace tessaron::standin

/*
 * Ranks the most active securities and answers two GET routes, one with the filter keys, defaults,
 * weights and bounds, the other with the ranked list. A request is validated in full before any
 * bar is read. Each security's last bars are then summed into four activity measures, and those
 * under the turnover or transaction floor drop out. The measures of the rest are scaled against
 * the largest among them, and only then do the company bounds narrow the list, so a bound never
 * changes a score. The survivors are scored, sorted and cut to the limit. A rejected parameter
 * leaves as an ApiError, which the route turns into a JSON message.
 */
#include "standin/market/trendingroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/core/response.h"
#include "standin/core/server.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketuniverse.h"
#include "standin/market/signalseries.h"
#include "standin/market/stockfundamentals.h"

#include <QJsonArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace tessaron::standin {

namespace {

// Used both to check the request and to fill the advertised "bounds", so the two can't drift
// apart.
constexpr int kWindowMin = 1, kWindowMax = 60, kLimitMin = 1, kLimitMax = 100;
// The position is the key number that companyFigure switches on and Bound stores, so reordering
// needs the same change there. Each name also forms two query parameters, such as peMin and peMax.
const std::array<const char *, 6> kFilterKeys {"marketCap", "paidUpCapital", "eps", "pe", "pb", "profit"};
// turnover, volume, transactions, movement
constexpr std::array<double, 4> kWeights {0.40, 0.25, 0.20, 0.15};

// Three outcomes: nullopt when the parameter is absent, NaN when it can't be read as a finite
// number, otherwise the value. Callers use the difference to apply a default in the first case and
// reject the second.
std::optional<double> numberParam(const Request &request, const QString &name)
{
    if (!request.hasQuery(name))
        return std::nullopt;
    bool ok = false;
    // A parameter present but blank fails to parse and so counts as unreadable, not as absent.
    const double value = request.queryValue(name).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

// Gives the fallback when the parameter is absent and throws 400 with `code` when it is
// unreadable, fractional or outside low..high, both ends allowed. "10.0" passes as 10, "10.5" is
// refused. The fallback itself isn't checked against the range.
int wholeParam(const Request &request, const char *name, int fallback, int low, int high, const char *code)
{
    const std::optional<double> value = numberParam(request, QLatin1String(name));
    if (!value)
        return fallback;
    // The range is tested on the double, before the cast, because converting a double that doesn't
    // fit an int is undefined.
    if (!std::isfinite(*value) || *value != std::trunc(*value) || *value < low || *value > high)
        throw ApiError(400, QLatin1String(code));
    return int(*value);
}

// Limits on one company figure, both inclusive. One is stored only when at least one side was
// given.
struct Bound {
    int key; // into kFilterKeys
    std::optional<double> min, max;
};

// One security's sums over the window. The quote and figures are filled only once it has passed
// the activity floors, parts and score only once it has also passed the company bounds. `parts`
// follows the order of kWeights.
struct Activity {
    int security = 0;
    double turnover = 0, volume = 0, trades = 0, movement = 0;
    std::array<double, 4> parts {};
    double score = 0;
    StockFundamentals figures;
    Quote quote;
};

// A company number as the row sends it (two decimals), so that a bound is
// judged on the figure shown and the ratios agree with the shown EPS; none
// where the company files none or the ratio has no meaning.
std::optional<double> companyFigure(const StockFundamentals &figures, int key)
{
    // Rounded first because P/E and profit build on it: at a price of 500 an EPS of 12.344 becomes
    // 12.34 and gives a P/E of 40.52, where the unrounded one would give 40.51.
    const double eps = round2dp(figures.eps);
    switch (key) {
    case 0: return round2dp(figures.marketCap);
    // Like the market capitalisation, this needs no filing, so both are present for a company that
    // has filed nothing.
    case 1: return round2dp(figures.listedShares * 100);
    case 2: return figures.filed ? std::optional(eps) : std::nullopt;
    // A loss leaves the EPS itself visible and filterable but gives no P/E.
    case 3: return figures.filed && eps > 0 ? std::optional(round2dp(figures.price / eps)) : std::nullopt;
    case 4:
        return figures.filed && figures.bookValue > 0 ? std::optional(round2dp(figures.price / figures.bookValue))
                                                      : std::nullopt;
    case 5: return figures.filed ? std::optional(round2dp(eps * figures.listedShares)) : std::nullopt;
    }
    return std::nullopt;
}

// A missing figure is sent as null, so the row keeps the same keys for every stock.
QJsonValue figureJson(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonObject trendingDiscovery()
{
    QJsonArray keys;
    for (const char *key : kFilterKeys)
        keys.append(QLatin1String(key));
    // The defaults repeat the fallback values written in trendingAnswer and must be changed
    // together with them.
    return {{QStringLiteral("filterKeys"), keys},
        {QStringLiteral("defaults"),
            QJsonObject {{QStringLiteral("windowDays"), 10}, {QStringLiteral("minTurnover"), 1000000},
                {QStringLiteral("minTxns"), 50}, {QStringLiteral("limit"), 30}}},
        {QStringLiteral("weights"),
            QJsonObject {{QStringLiteral("turnover"), kWeights[0]}, {QStringLiteral("volume"), kWeights[1]},
                {QStringLiteral("transactions"), kWeights[2]}, {QStringLiteral("movement"), kWeights[3]}}},
        {QStringLiteral("bounds"),
            QJsonObject {{QStringLiteral("windowDays"),
                             QJsonObject {{QStringLiteral("min"), kWindowMin}, {QStringLiteral("max"), kWindowMax}}},
                {QStringLiteral("limit"),
                    QJsonObject {{QStringLiteral("min"), kLimitMin}, {QStringLiteral("max"), kLimitMax}}}}}};
}

} // namespace

QJsonObject trendingAnswer(MarketService &market, const Request &request)
{
    // All parameters are read before the market data, so a bad request fails without scanning
    // anything. When several are wrong, the first one read names the error.
    const int windowDays = wholeParam(request, "windowDays", 10, kWindowMin, kWindowMax, "invalid_windowDays");
    const int limit = wholeParam(request, "limit", 30, kLimitMin, kLimitMax, "invalid_limit");
    const std::optional<double> minTurnoverParam = numberParam(request, QStringLiteral("minTurnover"));
    // Written as a negated >= so that NaN, which compares false with everything, is refused
    // together with negative values. A plain < 0 would let NaN through, and the turnover floor
    // below would then exclude nothing.
    if (minTurnoverParam && !(*minTurnoverParam >= 0))
        throw ApiError(400, QStringLiteral("invalid_minTurnover"));
    const double minTurnover = minTurnoverParam.value_or(1000000);
    const int minTxns = wholeParam(request, "minTxns", 50, 0, 1 << 30, "invalid_minTxns");
    std::vector<Bound> bounds;
    for (int key = 0; key < int(kFilterKeys.size()); ++key) {
        const QString name = QLatin1String(kFilterKeys[std::size_t(key)]);
        const std::optional<double> min = numberParam(request, name + QStringLiteral("Min"));
        const std::optional<double> max = numberParam(request, name + QStringLiteral("Max"));
        // Only unreadable values are refused. A minimum above its maximum is accepted and simply
        // matches no stock.
        if ((min && !std::isfinite(*min)) || (max && !std::isfinite(*max)))
            throw ApiError(400, QStringLiteral("invalid_filter_value"));
        if (min || max)
            bounds.push_back({key, min, max});
    }

    MarketData &data = market.data();
    const int count = int(data.universe().securities().size());
    const QDate day = market.marketDay();
    std::vector<Activity> eligible;
    int universe = 0;
    for (int security = 0; security < count; ++security) {
        const BarsAsOf asOf = market.barsAsOf(security);
        const std::vector<DailyBar> &bars = asOf.bars;
        // Securities without a bar as of the moment asked are left out of "universe" as well as of
        // the ranking.
        if (bars.empty())
            continue;
        ++universe;
        Activity a;
        a.security = security;
        // Compared before subtracting because the sizes are unsigned: 100 bars and a window of 10
        // start at index 90, while 6 bars start at 0 and use what there is.
        const std::size_t first = bars.size() > std::size_t(windowDays) ? bars.size() - std::size_t(windowDays) : 0;
        for (std::size_t i = first; i < bars.size(); ++i) {
            const DailyBar &bar = bars[i];
            a.turnover += bar.turnover();
            a.volume += bar.volume;
            a.trades += bar.trades;
            // The window's first bar still measures against the close just before the window. Only
            // the first bar of the whole history falls back to its own open.
            const std::int32_t previous = i > 0 ? bars[i - 1].close : bar.open;
            // Adds the day's range as a percentage of the previous close, so a range of 20 on a
            // close of 500 adds 4. Days without volume add nothing, and a previous close of zero
            // is never divided by.
            if (previous > 0 && bar.volume > 0)
                a.movement += double(bar.high - bar.low) / previous * 100;
        }
        // Tested before the quote and fundamentals are worked out, which spares that work for
        // stocks that drop out here.
        if (a.turnover < minTurnover || a.trades < minTxns)
            continue;
        a.quote = asOf.quote();
        a.figures = stockFundamentals(data, security, a.quote.ltp, day);
        eligible.push_back(std::move(a));
    }
    // Each part against the most active eligible stock, before the company bounds narrow the list.
    std::array<double, 4> most {};
    // Finds the largest value of each measure separately, so the four maxima may come from four
    // different stocks.
    for (const Activity &a : eligible) {
        const std::array<double, 4> raw {a.turnover, a.volume, a.trades, a.movement};
        for (std::size_t k = 0; k < 4; ++k)
            most[k] = std::max(most[k], raw[k]);
    }
    std::vector<Activity> matched;
    for (Activity &a : eligible) {
        // A figure the company doesn't have fails a bound on it, whichever side was given. Without
        // bounds every eligible stock passes.
        const bool within = std::all_of(bounds.begin(), bounds.end(), [&](const Bound &bound) {
            const std::optional<double> value = companyFigure(a.figures, bound.key);
            return value && (!bound.min || *value >= *bound.min) && (!bound.max || *value <= *bound.max);
        });
        if (!within)
            continue;
        const std::array<double, 4> raw {a.turnover, a.volume, a.trades, a.movement};
        a.score = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Each part runs up to 100, and the weights sum to 1, so the score does too. Parts of
            // 50, 40, 25 and 100 give 20 + 10 + 5 + 15 = 50. If no eligible stock has any of a
            // measure, its part is 0 instead of a division by zero.
            a.parts[k] = most[k] > 0 ? round2dp(raw[k] / most[k] * 100) : 0;
            a.score += kWeights[k] * a.parts[k];
        }
        // Rounded before sorting, so that stocks showing the same score really tie and fall into
        // symbol order.
        a.score = round2dp(a.score);
        matched.push_back(a);
    }
    const auto &securities = data.universe().securities();
    std::sort(matched.begin(), matched.end(), [&](const Activity &a, const Activity &b) {
        if (a.score != b.score)
            return a.score > b.score;
        return securities[std::size_t(a.security)].symbol < securities[std::size_t(b.security)].symbol;
    });
    QJsonArray stocks;
    // The limit cuts only the rows sent; "matched" below still counts the full list. Stocks with
    // equal scores get successive ranks.
    for (std::size_t i = 0; i < matched.size() && stocks.size() < limit; ++i) {
        const Activity &a = matched[i];
        const Security &info = securities[std::size_t(a.security)];
        stocks.append(QJsonObject {{QStringLiteral("rank"), int(i) + 1}, {QStringLiteral("symbol"), info.symbol},
            {QStringLiteral("companyName"), info.companyName},
            {QStringLiteral("sector"), data.universe().sectorOf(info).name}, {QStringLiteral("ltp"), a.quote.ltp},
            {QStringLiteral("changePct"), round2dp(a.quote.percentChange())}, {QStringLiteral("score"), a.score},
            {QStringLiteral("components"),
                QJsonObject {{QStringLiteral("turnover"), a.parts[0]}, {QStringLiteral("volume"), a.parts[1]},
                    {QStringLiteral("transactions"), a.parts[2]}, {QStringLiteral("movement"), a.parts[3]}}},
            {QStringLiteral("turnover"), round2dp(a.turnover)}, {QStringLiteral("volume"), a.volume},
            {QStringLiteral("transactions"), a.trades},
            {QStringLiteral("marketCap"), figureJson(companyFigure(a.figures, 0))},
            {QStringLiteral("paidUpCapital"), figureJson(companyFigure(a.figures, 1))},
            {QStringLiteral("eps"), figureJson(companyFigure(a.figures, 2))},
            {QStringLiteral("pe"), figureJson(companyFigure(a.figures, 3))},
            {QStringLiteral("pb"), figureJson(companyFigure(a.figures, 4))},
            {QStringLiteral("profit"), figureJson(companyFigure(a.figures, 5))}});
    }
    return {{QStringLiteral("windowDays"), windowDays}, {QStringLiteral("universe"), universe},
        {QStringLiteral("eligible"), qsizetype(eligible.size())},
        {QStringLiteral("matched"), qsizetype(matched.size())}, {QStringLiteral("asOf"), market.quotedAt()},
        {QStringLiteral("stocks"), stocks}};
}

// The list route captures this pointer to the market, not a copy, so the market must outlive the
// server's routes.
void registerTrendingRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/api/trending/list"),
        [](const Request &) { return Response::json(trendingDiscovery()); });
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/api/trending"), [m](const Request &request) {
        // Only ApiError is answered here, with its own status and its code as the message; other
        // exceptions pass on to the caller.
        try {
            return Response::json(trendingAnswer(*m, request));
        } catch (const ApiError &error) {
            return Response::json(error.status(), QJsonObject {{QStringLiteral("message"), error.message()}});
        }
    });
}

} // namespace tessaron::standin

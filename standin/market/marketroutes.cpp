/*
 * Registers the market's HTTP routes on the server and answers the core ones: stocks, indices,
 * rankings, price history, charts and the hooks that steer the simulated session. A handler
 * resolves the symbol or query first, then reads bars and quotes from the market service and
 * builds JSON from them. Bad input is raised as an ApiError. Routes added directly to the server
 * catch that error themselves, because they choose the shape of the refusal. The remaining scans
 * and analyses come from their own modules, which are handed the same server and market at the
 * end.
 */
#include "standin/market/marketroutes.h"

#include "core/base/rankedorder.h"
#include "standin/core/apiroutes.h"
#include "standin/core/server.h"
#include "standin/market/bollingerroutes.h"
#include "standin/market/brokerintelroutes.h"
#include "standin/market/chartbars.h"
#include "standin/market/crossroutes.h"
#include "standin/market/dominanceroutes.h"
#include "standin/market/dowroutes.h"
#include "standin/market/financialsroutes.h"
#include "standin/market/fundamentalroutes.h"
#include "standin/market/indicatorseries.h"
#include "standin/market/levelroutes.h"
#include "standin/market/macdroutes.h"
#include "standin/market/marketjson.h"
#include "standin/market/marketservice.h"
#include "standin/market/overviewroutes.h"
#include "standin/market/patternroutes.h"
#include "standin/market/pvaroutes.h"
#include "standin/market/routeparams.h"
#include "standin/market/rsiroutes.h"
#include "standin/market/seasonalityroutes.h"
#include "standin/market/signaldocument.h"
#include "standin/market/smcroutes.h"
#include "standin/market/stockchartroutes.h"
#include "standin/market/stockdetailroutes.h"
#include "standin/market/strategyroutes.h"
#include "standin/market/swingroutes.h"
#include "standin/market/trendingroutes.h"
#include "standin/market/trendroutes.h"
#include "standin/market/volumeroutes.h"
#include "standin/market/watchlistscoring.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <map>

namespace tessaron::standin {

namespace {

// Turns a symbol from the path into the index that the rest of the market code uses. It throws on
// an unknown symbol, so a caller may use the result as an index without checking it; the caller
// must run where an ApiError is caught.
int securityOf(MarketService &market, const QString &symbol)
{
    const int index = market.data().universe().indexOfSymbol(symbol);
    if (index < 0)
        throw ApiError(404, QStringLiteral("not_found"));
    return index;
}

// The argument day indexes both the bars and the list of trading days, which run in step, oldest
// first. The bars are passed in so that many rows of one security share a single copy.
QJsonObject historyRow(MarketService &market, int security, const BarsAsOf &asOf, int day)
{
    MarketData &data = market.data();
    const DailyBar &bar = asOf.bars[std::size_t(day)];
    // The first day has no day before it, so its change is measured from its own open.
    const double previous = day > 0 ? rupees(asOf.bars[std::size_t(day - 1)].close) : rupees(bar.open);
    const double close = rupees(bar.close);
    return {{QStringLiteral("symbol"), data.universe().securities()[std::size_t(security)].symbol},
        {QStringLiteral("date"), data.days()[std::size_t(day)].toString(Qt::ISODate)},
        {QStringLiteral("open"), rupees(bar.open)}, {QStringLiteral("high"), rupees(bar.high)},
        {QStringLiteral("low"), rupees(bar.low)}, {QStringLiteral("close"), close},
        {QStringLiteral("volume"), bar.volume}, {QStringLiteral("turnover"), std::round(bar.turnover() * 100) / 100},
        {QStringLiteral("transactions"), bar.trades}, {QStringLiteral("previousClose"), previous},
        {QStringLiteral("percentChange"), std::round((close - previous) / previous * 10000) / 100}};
}

// Newest day first; the market-wide list goes day by day through all securities.
// One stock's pages go up to 2,000 rows, so its closes load in one call.
QJsonObject historyPage(MarketService &market, const Request &request, int security)
{
    // A negative security asks for the market-wide list; otherwise the list holds that one
    // security's days.
    MarketData &data = market.data();
    const int page = routeparams::integer(request, QStringLiteral("page"), 1, 1, 1000000);
    const int size = routeparams::integer(request, QStringLiteral("size"), 30, 1, security >= 0 ? 2000 : 500);
    // Counted in 64 bits, because the market-wide total is days times securities.
    const qint64 days = qint64(data.days().size());
    const qint64 perDay = security >= 0 ? 1 : qint64(data.universe().securities().size());
    const qint64 total = days * perDay;
    // Bars already fetched for this page, by security. Each fetch copies a full history, so a page
    // of one stock's rows makes one copy and not one per row.
    std::map<int, BarsAsOf> asOf;
    QJsonArray content;
    // Here k is a row's place in the whole list. With 10 days, 3 securities and pages of 4, page 2
    // covers k 4 to 7; k 4 gives day 9 - 1 = 8 and security 1. A page beyond the end starts at or
    // above the total, so its content is empty and the pagination is still sent.
    for (qint64 k = qint64(page - 1) * size; k < std::min(total, qint64(page) * size); ++k) {
        const int day = int(days - 1 - k / perDay);
        const int row = security >= 0 ? security : int(k % perDay);
        auto bars = asOf.find(row);
        if (bars == asOf.end())
            bars = asOf.emplace(row, market.barsAsOf(row)).first;
        content.append(historyRow(market, row, bars->second, day));
    }
    return {{QStringLiteral("content"), content},
        {QStringLiteral("pagination"), routeparams::pagination(page, size, total)}};
}

// Builds a row and a sort key for every security that passes the sector filter, orders them by key
// and keeps the first ones up to the limit.
QJsonObject ranking(MarketService &market, const Request &request, const QString &type)
{
    static const QStringList types = {QStringLiteral("gainers"), QStringLiteral("losers"), QStringLiteral("turnover"),
        QStringLiteral("volume"), QStringLiteral("transactions")};
    // Checked before any bars are read. The message repeats at most 32 characters of what was
    // asked.
    if (!types.contains(type))
        throw ApiError(404, QStringLiteral("unknown ranking \"%1\"").arg(type.left(32)));
    MarketData &data = market.data();
    const QString range = request.queryValue(QStringLiteral("range"), QStringLiteral("1D"));
    const auto [first, last] = routeparams::window(data, range);
    const int limit = routeparams::integer(request, QStringLiteral("limit"), 100, 1, 500);
    // Stays -1 for a missing slug or "all", which the loop below takes as no filter. A slug that
    // names no sector is refused rather than answered with an empty list.
    int sector = -1;
    if (const QString slug = request.queryValue(QStringLiteral("sector"));
        !slug.isEmpty() && slug != QLatin1String("all")) {
        sector = data.universe().sectorBySlug(slug);
        if (sector < 0)
            throw ApiError(400, QStringLiteral("unknown sector \"%1\"").arg(slug.left(32)));
    }
    // The key is kept beside the JSON because it is not always a displayed figure: for losers its
    // sign is turned round.
    struct Row {
        QJsonObject json;
        double key;
    };
    std::vector<Row> rows;
    const auto &securities = data.universe().securities();
    for (int i = 0; i < int(securities.size()); ++i) {
        if (sector >= 0 && securities[std::size_t(i)].sector != sector)
            continue;
        const BarsAsOf asOf = market.barsAsOf(i);
        const std::vector<DailyBar> &bars = asOf.bars;
        const Quote quote = asOf.quote();
        // The change is measured from the close before the window's first day. A window that
        // reaches back to the first day of all has no such close and uses that day's open.
        const double base = first > 0 ? rupees(bars[std::size_t(first - 1)].close) : rupees(bars.front().open);
        qint64 volume = 0, trades = 0;
        double turnover = 0;
        // Both ends of the window count. The newest bar is the session's, so during a running
        // session its share is only what has traded so far.
        for (int d = first; d <= last; ++d) {
            volume += bars[std::size_t(d)].volume;
            trades += bars[std::size_t(d)].trades;
            turnover += bars[std::size_t(d)].turnover();
        }
        // The percentage is worked out from the rounded change, so the two displayed figures fit
        // together. From a base of 250 to a price of 262.5 the change is 12.5 and the percentage
        // 5.
        const double change = std::round((quote.ltp - base) * 100) / 100;
        const double percent = std::round(change / base * 10000) / 100;
        // Losers are negated so that one highest-first order serves all types: a fall of 3.2
        // percent gets the key 3.2 and stands ahead of a fall of 1. The last branch is
        // transactions, the only type left after the check at the top.
        const double key = type == QLatin1String("gainers") ? percent
            : type == QLatin1String("losers")               ? -percent
            : type == QLatin1String("turnover")             ? turnover
            : type == QLatin1String("volume")               ? double(volume)
                                                            : double(trades);
        rows.push_back({QJsonObject {{QStringLiteral("symbol"), securities[std::size_t(i)].symbol},
                            {QStringLiteral("companyName"), securities[std::size_t(i)].companyName},
                            {QStringLiteral("ltp"), quote.ltp}, {QStringLiteral("change"), change},
                            {QStringLiteral("percentChange"), percent}, {QStringLiteral("volume"), volume},
                            {QStringLiteral("turnover"), std::round(turnover * 100) / 100},
                            {QStringLiteral("transactions"), trades}},
            key});
    }
    // The app's ranked order: highest first, equal figures by symbol.
    QList<QVariant> keys;
    // Both lists are filled in the order of rows, since the ranked order comes back as positions
    // into it.
    QStringList symbols;
    for (const Row &row : rows) {
        keys.append(row.key);
        symbols.append(row.json.value(QLatin1String("symbol")).toString());
    }
    QJsonArray entries;
    // The keys fall from here on, so the first one that is zero or below ends a gainers or losers
    // list; no later row could qualify. As the key is the rounded percentage, a rise that rounds
    // to 0.00 is left out too.
    for (int at : rankedOrder(keys, false, symbols)) {
        // Gainers hold rising securities only, losers falling ones.
        if (entries.size() >= limit
            || ((type == QLatin1String("gainers") || type == QLatin1String("losers"))
                && rows[std::size_t(at)].key <= 0))
            break;
        entries.append(rows[std::size_t(at)].json);
    }
    return {{QStringLiteral("entries"), entries}, {QStringLiteral("range"), range},
        {QStringLiteral("asOfDate"), market.marketDay().toString(Qt::ISODate)}};
}

// Every stock's price against its 52-week range, as the stock rows carry it.
QJsonObject fiftyTwoWeek(MarketService &market)
{
    // Reads the finished stock rows instead of the bars, so the range and the price are the very
    // figures that the stock list shows.
    QJsonArray entries;
    for (const QJsonValue &value : marketjson::stockRows(market)) {
        const QJsonObject stock = value.toObject();
        const double ltp = stock.value(QStringLiteral("lastTradedPrice")).toDouble();
        const double high = stock.value(QStringLiteral("fiftyTwoWeekHigh")).toDouble();
        const double low = stock.value(QStringLiteral("fiftyTwoWeekLow")).toDouble();
        // Signed distance from the base in percent, to two decimals. At a price of 450, a high of
        // 500 gives -10 and a low of 400 gives 12.5. A base that is not positive gives null, which
        // a client can tell from a real zero.
        const auto percent = [](double from, double base) {
            return base > 0 ? QJsonValue(std::round((from - base) / base * 10000) / 100) : QJsonValue();
        };
        entries.append(QJsonObject {{QStringLiteral("symbol"), stock.value(QStringLiteral("symbol"))},
            {QStringLiteral("companyName"), stock.value(QStringLiteral("companyName"))}, {QStringLiteral("ltp"), ltp},
            {QStringLiteral("fiftyTwoWeekHigh"), high}, {QStringLiteral("fiftyTwoWeekLow"), low},
            {QStringLiteral("pctFromHigh"), percent(ltp, high)}, {QStringLiteral("pctFromLow"), percent(ltp, low)}});
    }
    return QJsonObject {{QStringLiteral("asOfDate"), market.marketDay().toString(Qt::ISODate)},
        {QStringLiteral("source"), QStringLiteral("standin")}, {QStringLiteral("count"), entries.size()},
        {QStringLiteral("entries"), entries}};
}

// Gives the same words that MarketOptions::parseMode() accepts, so a state read from the hook can
// be posted back unchanged. The two must change together.
QString modeText(MarketMode mode)
{
    return mode == MarketMode::Open  ? QStringLiteral("open")
        : mode == MarketMode::Closed ? QStringLiteral("closed")
                                     : QStringLiteral("auto");
}

} // namespace

// Runs from the MarketService constructor. The core handlers set up here only store a pointer and
// read the market when a request arrives, so the service must live as long as the server can still
// call them.
void registerMarketRoutes(Server &server, MarketService &market)
{
    // Captured by value in each handler, so none of them refers to this function's own variables
    // after it returns.
    MarketService *m = &market;
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/stocks"), [m](const Request &) {
        return QJsonObject {{QStringLiteral("stocks"), marketjson::stockRows(*m)},
            {QStringLiteral("asOfDate"), m->marketDay().toString(Qt::ISODate)}};
    });
    // Passing true asks for the detailed row, with the valuation figures that the list above
    // leaves out.
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/stocks/{symbol}"), [m](const Request &r) {
        return QJsonObject {{QStringLiteral("stock"),
            marketjson::stockRow(*m, securityOf(*m, r.param(QStringLiteral("symbol"))), true)}};
    });
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/indices"),
        [m](const Request &) { return marketjson::indices(*m); });
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/market/snapshot"), [m](const Request &) {
        return QJsonObject {
            {QStringLiteral("status"), marketjson::status(*m)}, {QStringLiteral("summary"), marketjson::summary(*m)}};
    });
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/market/52-week"),
        [m](const Request &) { return fiftyTwoWeek(*m); });
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/market/rankings/{type}"),
        [m](const Request &r) { return ranking(*m, r, r.param(QStringLiteral("type"))); });
    // The -1 selects the market-wide list.
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/price-history"),
        [m](const Request &r) { return historyPage(*m, r, -1); });
    // An unknown symbol is refused with 404 before any page is built, so it can never reach
    // historyPage() as the negative index that means the whole market.
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/price-history/by-symbol/{symbol}"),
        [m](const Request &r) { return historyPage(*m, r, securityOf(*m, r.param(QStringLiteral("symbol")))); });
    registerApiRoute(server, QStringLiteral("GET"), QStringLiteral("/api/signals/{symbol}"), [m](const Request &r) {
        const int security = securityOf(*m, r.param(QStringLiteral("symbol")));
        return signalDocument(m->data(), security, m->barsAsOf(security), m->fetchedAt());
    });
    // Added directly to the server, so the handler must turn an ApiError into a reply itself.
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/udf/history"), [m](const Request &r) {
        try {
            return Response::json(udfHistory(*m, r));
        } catch (const ApiError &error) {
            return Response::error(error.status(), error.message());
        }
    });
    // Refusals carry the machine code the chart reads ({"error":"invalid_timeframe"}).
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/api/stocks/{symbol}/chart"), [m](const Request &r) {
        try {
            // Resolved before either form is chosen, so an unknown symbol gets the same 404 with
            // "not_found" whether a range or a timeframe was asked for.
            const int security = securityOf(*m, r.param(QStringLiteral("symbol")));
            // "range" asks for the stock page's price line; "timeframe" keeps the chart engine's bars.
            if (const QString range = r.queryValue(QStringLiteral("range")); !range.isEmpty())
                return Response::json(stockChartByRange(*m, range, security));
            return Response::json(priceChart(*m, r, security));
        } catch (const ApiError &error) {
            return Response::json(error.status(), QJsonObject {{QStringLiteral("error"), error.message()}});
        }
    });
    // The three indicator series differ only in path and reply function. The functions must share
    // one signature, as the pairs in the list have to be of one type. Adding a pair here adds a
    // route with the same handling of symbols and errors.
    for (const auto &[path, series] : {std::pair {"/api/rsi/symbol/{symbol}/series", &rsiSeriesReply},
             std::pair {"/api/macd/symbol/{symbol}/series", &macdSeriesReply},
             std::pair {"/api/ema/symbol/{symbol}/series", &emaSeriesReply}}) {
        // Copied into the capture by name: clang 14 cannot capture a structured binding.
        server.addRoute(QStringLiteral("GET"), QLatin1String(path), [m, reply = series](const Request &r) {
            try {
                return Response::json(reply(*m, r, securityOf(*m, r.param(QStringLiteral("symbol")))));
            } catch (const ApiError &error) {
                return Response::json(error.status(), QJsonObject {{QStringLiteral("error"), error.message()}});
            }
        });
    }
    // Shared by the GET and POST handlers below, which each keep a copy. It reports the mode and
    // the resulting session separately: in "auto" the state stays "auto" while open follows the
    // clock.
    const auto state = [m] {
        return QJsonObject {{QStringLiteral("state"), modeText(m->mode())}, {QStringLiteral("open"), m->isOpen()},
            {QStringLiteral("marketDay"), m->marketDay().toString(Qt::ISODate)},
            {QStringLiteral("now"), m->now().toString(Qt::ISODateWithMs)}};
    };
    server.addRoute(QStringLiteral("GET"), QStringLiteral("/__standin/market"),
        [state](const Request &) { return Response::json(state()); });
    server.addRoute(QStringLiteral("POST"), QStringLiteral("/__standin/market"), [m, state](const Request &r) {
        const std::optional<QJsonObject> body = r.jsonObject();
        // A missing body, a missing state and an unknown word all end as no mode, so one refusal
        // below covers them.
        const std::optional<MarketMode> mode
            = body ? MarketOptions::parseMode(body->value(QStringLiteral("state")).toString()) : std::nullopt;
        if (!mode)
            return Response::error(400, QStringLiteral("\"state\" must be \"open\", \"closed\" or \"auto\""));
        // Also sets the forced session back to its starting minute, and tells stream clients if
        // the market thereby opens or closes. The reply is built afterwards, so it shows the new
        // state.
        m->setMode(*mode);
        return Response::json(state());
    });
    // Pins one security's last price: {"symbol", "ltp"} in rupees (tenths
    // kept); "ltp" null clears that pin, {"clear": true} every pin.
    server.addRoute(QStringLiteral("POST"), QStringLiteral("/__standin/market/price"), [m](const Request &r) {
        const std::optional<QJsonObject> body = r.jsonObject();
        // Looked at first, so a request that sets clear drops every pin even if it also names a
        // symbol and a price.
        if (body && body->value(QStringLiteral("clear")).toBool()) {
            m->clearPins();
            return Response::json(QJsonObject {{QStringLiteral("cleared"), true}});
        }
        // Trimmed and put in upper case, so " abc " finds ABC. The reply repeats this form.
        const QString symbol = body ? body->value(QStringLiteral("symbol")).toString().trimmed().toUpper() : QString();
        const int security = m->data().universe().indexOfSymbol(symbol);
        if (security < 0)
            return Response::error(400, QStringLiteral("\"symbol\" must name a listed security"));
        const QJsonValue ltp = body->value(QStringLiteral("ltp"));
        // Only an explicit null clears the pin. A missing key is undefined in Qt's JSON, not null,
        // so it goes on to the check below and is refused.
        if (ltp.isNull()) {
            m->clearPin(security);
            return Response::json(
                QJsonObject {{QStringLiteral("symbol"), symbol}, {QStringLiteral("ltp"), QJsonValue()}});
        }
        // The upper bound of a million rupees becomes 10,000,000 tenths, which fits the 32-bit
        // price.
        if (!ltp.isDouble() || !(ltp.toDouble() > 0) || ltp.toDouble() > 1e6)
            return Response::error(400, QStringLiteral("\"ltp\" must be a positive price in rupees"));
        // Prices are held in whole tenths of a rupee: 512.34 becomes 5123, and the reply gives
        // 512.3, the price actually kept and not the one sent.
        const auto tenths = std::int32_t(std::llround(ltp.toDouble() * 10));
        // The pin replaces the session bar's close and widens its high or low where needed, so
        // quotes, charts and rankings see it from their next read. It stays until cleared, also
        // over a change of market day.
        m->pinPrice(security, tenths);
        return Response::json(QJsonObject {{QStringLiteral("symbol"), symbol}, {QStringLiteral("ltp"), tenths / 10.0}});
    });
    // From here on the other modules add their own routes. They get the market by reference too,
    // so what is set through the hooks above is seen by whatever reads the same service.
    registerBrokerRoutes(server, market);
    registerBrokerIntelRoutes(server, market);
    registerDominanceRoutes(server, market);
    registerOverviewRoutes(server, market);
    registerLevelScanRoutes(server, market);
    registerSwingScanRoutes(server, market);
    registerDowScanRoutes(server, market);
    registerTrendScanRoutes(server, market);
    registerRsiScanRoutes(server, market);
    registerBollingerScanRoutes(server, market);
    registerPatternScanRoutes(server, market);
    registerCrossScanRoutes(server, market);
    registerMacdScanRoutes(server, market);
    registerPvaScanRoutes(server, market);
    registerFundamentalRoutes(server, market);
    registerPeerRoutes(server, market);
    registerStockDetailRoutes(server, market);
    registerFinancialsRoutes(server, market);
    registerWebChartRoutes(server, market);
    registerSeasonalityRoutes(server, market);
    registerVolumeScanRoutes(server, market);
    registerSmcScanRoutes(server, market);
    registerTrendingRoutes(server, market);
    registerStrategyRoutes(server, market);
    registerWatchlistScoringRoutes(server, market);
}

} // namespace tessaron::standin

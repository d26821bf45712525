/*
 * Answers the moving-average crossover requests: the presets and bounds on offer, a scan over the
 * securities, and a reading of one stock. A query is first turned into a CrossSetup, which
 * crossStock applies to one security's bars, giving both lines on the last bar and the latest
 * crossing. The scan reads finished days and filters by sector, direction, age of the crossing and
 * price side, while the single-stock reply takes the live bars and filters nothing.
 * insertCrossState writes the crossing fields of both, so the two replies keep the same shape.
 */
#include "standin/market/crossroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/crossscans.h"
#include "standin/market/emaboard.h"
#include "standin/market/scanbars.h"
#include "standin/market/scanroutes.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>

namespace tessaron::standin {

namespace {

struct CrossPreset {
    const char *key, *label, *indicator;
    int fast, slow;
    const char *direction;
};
// A preset bypasses the checks in crossLines, so each row must itself keep fast below slow, use an
// indicator and direction from the lists below, and stay within the period limits. The key is
// matched exactly, case included.
const CrossPreset kCrossPresets[] = {
    {"bullish_9_20", "Bullish 9 / 20", "ema", 9, 20, "bullish"},
    {"bullish_9_30", "Bullish 9 / 30", "ema", 9, 30, "bullish"},
    {"bearish_9_30", "Bearish 9 / 30", "ema", 9, 30, "bearish"},
    {"golden_cross", "Golden Cross 50 / 200", "ema", 50, 200, "bullish"},
    {"death_cross", "Death Cross 50 / 200", "ema", 50, 200, "bearish"},
};
// Each entry must be one that timeframePeriod knows, because its result is dereferenced without a
// test. The list is also what crossDiscovery announces.
const QStringList kCrossTimeframes {QStringLiteral("1D"), QStringLiteral("1W"), QStringLiteral("1M")};
const QStringList kCrossIndicators {QStringLiteral("ema"), QStringLiteral("sma")};
const QStringList kCrossDirections {QStringLiteral("bullish"), QStringLiteral("bearish")};
const QStringList kCrossConditions {QStringLiteral("above"), QStringLiteral("below")};
// Used both to check the query and to fill the announced bounds, so the two cannot drift apart.
constexpr int kCrossFastMax = 200, kCrossSlowMax = 500;

// The defaults are what a single-stock request gets for parameters it leaves out: EMA 9 against 20
// on daily bars. An empty preset marks a setup spelled out by its parameters, and the scan then
// replies with null for it.
struct CrossSetup {
    QString preset, indicator = QStringLiteral("ema"), direction = QStringLiteral("bullish");
    int fast = 9, slow = 20;
    QString timeframe = QStringLiteral("1D");
    ChartPeriod chart = ChartPeriod::Day;
};

// Fills the timeframe, indicator and periods from the query, each falling back to the value
// already in setup. Direction is left alone, since a single stock is read whichever way it points.
void crossLines(const Request &request, CrossSetup &setup)
{
    setup.timeframe = scanparams::choice(request, QStringLiteral("timeframe"), kCrossTimeframes, setup.timeframe);
    setup.chart = *timeframePeriod(setup.timeframe);
    setup.indicator = scanparams::choice(request, QStringLiteral("indicator"), kCrossIndicators, setup.indicator);
    setup.fast = scanparams::whole(request, QStringLiteral("fast"), setup.fast, 2, kCrossFastMax);
    setup.slow = scanparams::whole(request, QStringLiteral("slow"), setup.slow, 2, kCrossSlowMax);
    // Equal periods are refused as well: 20 against 20 would give one line twice, which can never
    // cross itself.
    if (setup.fast >= setup.slow)
        throw ApiError(400, QStringLiteral("fast_must_be_less_than_slow"));
}

// A preset takes precedence: with one present, the indicator, periods and direction in the query
// are ignored and only the timeframe is still read. Without one, those four must be spelled out.
CrossSetup crossSetupOf(const Request &request)
{
    CrossSetup setup;
    if (request.hasQuery(QStringLiteral("preset"))) {
        const QString key = request.queryValue(QStringLiteral("preset")).trimmed();
        const auto preset = std::find_if(std::begin(kCrossPresets), std::end(kCrossPresets),
            [&](const CrossPreset &p) { return key == QLatin1String(p.key); });
        if (preset == std::end(kCrossPresets))
            throw ApiError(400, QStringLiteral("invalid_preset"));
        setup.timeframe = scanparams::choice(request, QStringLiteral("timeframe"), kCrossTimeframes, setup.timeframe);
        setup.chart = *timeframePeriod(setup.timeframe);
        setup.preset = key;
        setup.indicator = QLatin1String(preset->indicator);
        setup.fast = preset->fast;
        setup.slow = preset->slow;
        setup.direction = QLatin1String(preset->direction);
        return setup;
    }
    // Checked before any parsing, because crossLines would otherwise quietly fill a missing value
    // with its default. The timeframe is not in this list and stays optional.
    for (const char *name : {"indicator", "fast", "slow", "direction"}) {
        if (!request.hasQuery(QLatin1String(name)))
            throw ApiError(400, QStringLiteral("missing_params"));
    }
    setup.direction = scanparams::choice(request, QStringLiteral("direction"), kCrossDirections, setup.direction);
    crossLines(request, setup);
    return setup;
}

// One security's lines on its timeframe: as of now, or over the finished days.
struct CrossStock {
    ScanBars bars;
    double fast = 0, slow = 0; // on the last bar
    CrossRead read;
    bool enough = false;
};

// Gives one security's lines and crossing. With live false only the finished days count. If enough
// comes back false, the bars are filled but the line values and the read are still defaults and
// must not be sent as results.
CrossStock crossStock(MarketService &market, int security, const CrossSetup &setup, bool live)
{
    CrossStock stock {scanBars(market, security, setup.chart, live), 0, 0, {}, false};
    // Strictly more bars than the slow period: a slow line of 200 needs 201 bars, so that there
    // are at least two bars with the period filled to compare.
    stock.enough = stock.bars.closes.size() > std::size_t(setup.slow);
    if (!stock.enough)
        return stock;
    // Taken on from the run kept over the finished days, which begin the bars.
    CrossRun run = market.finishedScanBars(security, setup.chart).crossRun(setup.indicator, setup.fast, setup.slow);
    // The run is this call's own copy, so taking the remaining bars here does not advance the kept
    // one. It also leaves the run standing on the last bar, which is why the line values are read
    // after this call.
    stock.read = crossRead(stock.bars.closes, run);
    stock.fast = run.fast.value;
    stock.slow = run.slow.value;
    return stock;
}

QString crossKind(bool bullish)
{
    return bullish ? QStringLiteral("bullish") : QStringLiteral("bearish");
}

// The fields the row and the snapshot share.
void insertCrossState(QJsonObject &json, const CrossStock &stock)
{
    // Needs at least one bar, or the subtraction wraps. Both callers come here only once enough is
    // true.
    const std::size_t last = stock.bars.closes.size() - 1;
    const QString kind = crossKind(stock.read.bullish);
    json.insert(QStringLiteral("direction"), kind);
    // Set only when the crossing fell on the very last bar. The two recent fields below are set
    // for a crossing at any distance; the 30-bar limit is applied by the scan, not here.
    json.insert(
        QStringLiteral("crossedKind"), stock.read.crossAt == last ? QJsonValue(kind) : QJsonValue(QJsonValue::Null));
    json.insert(
        QStringLiteral("recentCrossKind"), stock.read.crossAt ? QJsonValue(kind) : QJsonValue(QJsonValue::Null));
    json.insert(QStringLiteral("recentCrossDate"),
        stock.read.crossAt ? QJsonValue(stock.bars.bars[*stock.read.crossAt].day.toString(Qt::ISODate))
                           : QJsonValue(QJsonValue::Null));
}

QJsonObject crossScan(MarketService &market, const Request &request)
{
    // The EMA 9/30 board shares the path; the crossover scan always names a preset or a direction.
    if (isEmaBoardRequest(request))
        return emaBoard(market, request);
    MarketData &data = market.data();
    const CrossSetup setup = crossSetupOf(request);
    // An empty default stands for no condition, which the side test below lets through.
    const QString vsFast = scanparams::choice(request, QStringLiteral("priceVsFast"), kCrossConditions, {});
    const QString vsSlow = scanparams::choice(request, QStringLiteral("priceVsSlow"), kCrossConditions, {});
    const int sector = scanparams::sectorByValue(data, request);
    const bool bullish = setup.direction == QLatin1String("bullish");
    // Strict both ways, so a close equal to the line is neither above nor below it and fails
    // either condition.
    const auto side = [](const QString &condition, double close, double line) {
        return condition.isEmpty() || (condition == QLatin1String("above") ? close > line : close < line);
    };
    QJsonArray results;
    QDate asOf;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, sector))
            continue;
        // A settled answer: the finished days only, so it stays put while a session runs.
        const CrossStock stock = crossStock(market, security, setup, false);
        // Taken before the filters, so the reply carries a date even when no security matches.
        asOf = data.days()[stock.bars.daily.bars.size() - 1];
        // Lines that read the same on the last bar are on neither side.
        if (!stock.enough || !stock.read.apart || stock.read.bullish != bullish || !stock.read.crossAt)
            continue;
        const std::size_t last = stock.bars.closes.size() - 1, at = *stock.read.crossAt;
        // A crossing on the last bar has distance 0, so distances 0 to 29 are listed and 30 is
        // dropped.
        if (last - at >= kCrossRecentBars)
            continue;
        // Compared as sent, like the lines' sides.
        const double close = stock.bars.closes[last], fast = round2dp(stock.fast), slow = round2dp(stock.slow);
        if (!side(vsFast, close, fast) || !side(vsSlow, close, slow))
            continue;
        QJsonObject row = scanRowBase(data, security, stock.bars.quote());
        row.insert(QStringLiteral("close"), close);
        row.insert(QStringLiteral("fast"), fast);
        row.insert(QStringLiteral("slow"), slow);
        row.insert(QStringLiteral("gapPct"), crossGapPct(fast, slow));
        insertCrossState(row, stock);
        row.insert(QStringLiteral("signalPrice"), stock.bars.closes[at]);
        // The move since the close of the crossing bar: from 200 to 210 is 5, and a fall is
        // negative whichever direction is scanned.
        row.insert(
            QStringLiteral("fromSignalPct"), round2dp((close - stock.bars.closes[at]) / stock.bars.closes[at] * 100));
        row.insert(QStringLiteral("barsSinceCross"), int(last - at));
        row.insert(QStringLiteral("lastBarDate"), stock.bars.bars[last].day.toString(Qt::ISODate));
        results.append(row);
    }
    return {{QStringLiteral("date"), asOf.toString(Qt::ISODate)}, {QStringLiteral("indicator"), setup.indicator},
        {QStringLiteral("fast"), setup.fast}, {QStringLiteral("slow"), setup.slow},
        {QStringLiteral("timeframe"), setup.timeframe}, {QStringLiteral("direction"), setup.direction},
        {QStringLiteral("preset"), setup.preset.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(setup.preset)},
        {QStringLiteral("results"), results}, {QStringLiteral("total"), results.size()},
        {QStringLiteral("fetchedAt"), market.fetchedAt()}};
}

// One stock's lines with the running session included, so the answer can differ from the scan's,
// which waits for finished days. A preset in the query has no effect here.
QJsonObject crossSymbol(MarketService &market, const Request &request)
{
    const int security = scanSecurity(market, request.param(QStringLiteral("symbol")));
    CrossSetup setup;
    crossLines(request, setup);
    const CrossStock stock = crossStock(market, security, setup, true);
    const Security &info = market.data().universe().securities()[std::size_t(security)];
    QJsonObject reply {{QStringLiteral("symbol"), info.symbol}, {QStringLiteral("companyName"), info.companyName},
        {QStringLiteral("sector"), market.data().universe().sectorOf(info).name},
        {QStringLiteral("indicator"), setup.indicator}, {QStringLiteral("fast"), setup.fast},
        {QStringLiteral("slow"), setup.slow}, {QStringLiteral("timeframe"), setup.timeframe},
        {QStringLiteral("date"), stock.bars.bars.back().day.toString(Qt::ISODate)},
        {QStringLiteral("close"), stock.bars.closes.back()}};
    // With too short a history the lines are null and the direction and crossing fields are left
    // out altogether, so a reader has to expect them missing.
    if (!stock.enough) {
        reply.insert(QStringLiteral("fastValue"), QJsonValue::Null);
        reply.insert(QStringLiteral("slowValue"), QJsonValue::Null);
        return reply;
    }
    reply.insert(QStringLiteral("fastValue"), round2dp(stock.fast));
    reply.insert(QStringLiteral("slowValue"), round2dp(stock.slow));
    insertCrossState(reply, stock);
    return reply;
}

// Built from the same tables that crossSetupOf and crossLines check against, so a new preset,
// indicator or timeframe is announced without a change here.
QJsonObject crossDiscovery(MarketService &market)
{
    QJsonArray presets;
    for (const CrossPreset &preset : kCrossPresets) {
        presets.append(QJsonObject {{QStringLiteral("key"), QLatin1String(preset.key)},
            {QStringLiteral("label"), QLatin1String(preset.label)},
            {QStringLiteral("indicator"), QLatin1String(preset.indicator)}, {QStringLiteral("fast"), preset.fast},
            {QStringLiteral("slow"), preset.slow}, {QStringLiteral("direction"), QLatin1String(preset.direction)}});
    }
    return {{QStringLiteral("presets"), presets},
        {QStringLiteral("indicators"), QJsonArray::fromStringList(kCrossIndicators)},
        {QStringLiteral("timeframes"), QJsonArray::fromStringList(kCrossTimeframes)},
        {QStringLiteral("sectors"), scanSectorNames(market.data())},
        {QStringLiteral("bounds"),
            QJsonObject {{QStringLiteral("fastMin"), 2}, {QStringLiteral("fastMax"), kCrossFastMax},
                {QStringLiteral("slowMin"), 2}, {QStringLiteral("slowMax"), kCrossSlowMax}}}};
}

} // namespace

// The handlers hold a plain pointer to market, which therefore has to outlive the server's routes.
void registerCrossScanRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    registerScanRoute(server, QStringLiteral("/api/ema/list"), [m](const Request &) { return crossDiscovery(*m); });
    registerScanRoute(server, QStringLiteral("/api/ema/scan"), [m](const Request &r) { return crossScan(*m, r); });
    registerScanRoute(
        server, QStringLiteral("/api/ema/symbol/{symbol}"), [m](const Request &r) { return crossSymbol(*m, r); });
}

} // namespace tessaron::standin

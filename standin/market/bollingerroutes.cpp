/*
 * Answers the Bollinger scan requests with JSON built from the market's price bars. A handler
 * first turns the query into one BollSettings, then bollStock loads a security's bars and reads
 * its last two, and the replies are built from that pair. The scan filters, sorts and lists the
 * matching stocks, while the summary only counts them; the series reads a stock bar by bar
 * instead. Signals themselves are decided in bollingerRead, so the handlers just look for a key in
 * its active list. Nothing is kept between requests apart from the pointer to the MarketService.
 */
#include "standin/market/bollingerroutes.h"

#include "standin/core/apiroutes.h"
#include "standin/core/request.h"
#include "standin/market/bollingerscans.h"
#include "standin/market/scanbars.h"
#include "standin/market/scanroutes.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// Checked against the query and also sent by bollDiscovery. An entry added here must be known to
// timeframePeriod too, since bollSettingsOf dereferences its result.
const QStringList kBollTimeframes {QStringLiteral("1D"), QStringLiteral("1W"), QStringLiteral("1M")};
// Both the check in bollSettingsOf and the list in bollDiscovery come from this array. The exact
// comparison of doubles works because 0.5, 1, 2 and 3 have exact binary forms.
const double kBollProximities[] = {0.5, 1.0, 2.0, 3.0};
// Orders by the length of the held run are offered for settled bars; the live scan has its own
// list.
const QStringList kBollSettledSorts {QStringLiteral("signal"), QStringLiteral("newest"), QStringLiteral("oldest")};
// A leading minus means largest first for percentB and change. Volume and turnover have no minus
// form and are largest first as they stand.
const QStringList kBollLiveSorts {QStringLiteral("percentB"), QStringLiteral("-percentB"), QStringLiteral("width"),
    QStringLiteral("change"), QStringLiteral("-change"), QStringLiteral("volume"), QStringLiteral("turnover")};
// Used by position: bollSummary and bollDiscovery take [0] as the move above the upper band and
// [1] as the move below the lower one, so the order must stay.
const QStringList kBollCrossings {QStringLiteral("into_breakout"), QStringLiteral("into_oversold")};

// The checked settings of one request. The timeframe is the text echoed to the client and chart is
// the same choice as scanBars takes it, so the two must change together.
struct BollSettings {
    QString timeframe = QStringLiteral("1D");
    ChartPeriod chart = ChartPeriod::Day;
    int period = 20;
    double multiplier = 2;
    double proximity = 1;
};

// Throws ApiError 400 for a proximity outside the fixed steps. The three numbers after each name
// are default, minimum and maximum, and bollDiscovery repeats them by hand, so a new limit has to
// be written in both places.
BollSettings bollSettingsOf(const Request &request)
{
    BollSettings settings;
    settings.timeframe = scanparams::choice(request, QStringLiteral("timeframe"), kBollTimeframes, settings.timeframe);
    settings.chart = *timeframePeriod(settings.timeframe);
    settings.period = scanparams::whole(request, QStringLiteral("period"), 20, 5, 200);
    settings.multiplier = scanparams::number(request, QStringLiteral("multiplier"), 2, 0.5, 4);
    settings.proximity = scanparams::number(request, QStringLiteral("proximity"), 1, 0.5, 3);
    // The range alone is not enough: 1.5 lies between 0.5 and 3 but is not one of the steps, so it
    // ends as invalid_proximity.
    if (std::find(std::begin(kBollProximities), std::end(kBollProximities), settings.proximity)
        == std::end(kBollProximities))
        throw ApiError(400, QStringLiteral("invalid_proximity"));
    return settings;
}

// The settings as echoed in replies. The chart period is left out because timeframe already says
// it.
QJsonObject bollParams(const BollSettings &settings)
{
    return {{QStringLiteral("timeframe"), settings.timeframe}, {QStringLiteral("period"), settings.period},
        {QStringLiteral("multiplier"), settings.multiplier}, {QStringLiteral("proximity"), settings.proximity}};
}

// One security's read on its last bar.
struct BollStock {
    ScanBars bars;
    BollingerBands bands;
    // The last bar and the one before it, counted in bars of the chosen timeframe: with "1W" the
    // previous read is a week's bar, not yesterday's.
    BollingerRead read, previous;
    // While this is false the bands and both reads were never worked out, so check it before using
    // them.
    bool enough = false;
};

// Loads the bars and reads the last two. With too short a history it returns early with the bars
// alone, which still serve for the quote and the dates.
BollStock bollStock(MarketService &market, int security, const BollSettings &settings, bool live)
{
    BollStock stock {scanBars(market, security, settings.chart, live), {}, {}, {}, false};
    const std::size_t n = stock.bars.closes.size();
    // One close more than the period, because the previous bar needs a full window as well. With
    // period 20, 20 closes give bands for one bar only; 21 give them for two.
    stock.enough = n > std::size_t(settings.period);
    if (!stock.enough)
        return stock;
    // Only the bands the two reads look at; a row's held run works out more.
    stock.bands = bollingerBandsFrom(
        stock.bars.closes, settings.period, settings.multiplier, bollingerReadFrom(settings.period, n - 2));
    stock.read = bollingerRead(stock.bands, stock.bars.closes, n - 1, settings.proximity);
    stock.previous = bollingerRead(stock.bands, stock.bars.closes, n - 2, settings.proximity);
    return stock;
}

// True on the bar where the signal starts: a stock that was already above its upper band on the
// previous bar has not crossed into breakout again.
bool crossedInto(const BollStock &stock, const QString &signal)
{
    return stock.read.active.contains(signal) && !stock.previous.active.contains(signal);
}

// Builds one result row; the stock must have enough bars. It is taken by non-const reference
// because counting the held run fills further bands into stock.bands. The figures in the row are
// also what bollSortKey and the minHoldDays filter read afterwards.
QJsonObject bollRow(MarketService &market, int security, BollStock &stock, const BollSettings &settings,
    const QString &signal, bool live)
{
    const Quote quote = stock.bars.quote();
    const std::size_t last = stock.bars.closes.size() - 1;
    QJsonObject row = scanRowBase(market.data(), security, quote);
    row.insert(QStringLiteral("close"), stock.read.close);
    row.insert(QStringLiteral("basis"), round2dp(stock.read.basis));
    row.insert(QStringLiteral("upper"), round2dp(stock.read.upper));
    row.insert(QStringLiteral("lower"), round2dp(stock.read.lower));
    row.insert(QStringLiteral("percentB"), round4dp(stock.read.percentB));
    row.insert(QStringLiteral("width"), round4dp(stock.read.width));
    row.insert(QStringLiteral("previousPercentB"), round4dp(stock.previous.percentB));
    // Both values are already rounded to four decimals; rounding the difference again drops the
    // binary noise of the subtraction.
    row.insert(QStringLiteral("percentBChange"), round4dp(stock.read.percentB - stock.previous.percentB));
    row.insert(QStringLiteral("crossedIntoBreakout"), crossedInto(stock, QStringLiteral("breakout")));
    row.insert(QStringLiteral("crossedIntoOversold"), crossedInto(stock, QStringLiteral("oversold")));
    row.insert(QStringLiteral("activeSignals"), QJsonArray::fromStringList(stock.read.active));
    row.insert(QStringLiteral("previousClose"), quote.previousClose);
    row.insert(QStringLiteral("volume"), quote.volume);
    row.insert(QStringLiteral("turnover"), round2dp(quote.turnover));
    // Staleness is reported for live scans alone; a settled row says false whatever its bars say.
    row.insert(QStringLiteral("stale"), live && stock.bars.stale());
    row.insert(QStringLiteral("date"), stock.bars.bars.back().day.toString(Qt::ISODate));
    if (stock.read.active.contains(signal)) {
        // At least 1 here, since the last bar shows the signal and is counted itself.
        const int held = bollingerHeldBars(stock.bands, stock.bars.closes, last, settings.proximity, signal);
        row.insert(QStringLiteral("heldBars"), held);
        // The first bar of the run. With last = 99 and held = 3 the run is bars 97, 98 and 99, and
        // 99 + 1 - 3 gives 97.
        row.insert(QStringLiteral("since"), stock.bars.bars[last + 1 - std::size_t(held)].day.toString(Qt::ISODate));
    }
    return row;
}

// One number per row for an ascending sort; orders with the largest first return the value
// negated. Values are looked up by field name in the finished row, and a missing field reads as 0,
// so renaming a row field quietly levels its order.
double bollSortKey(const QString &sort, const QString &signal, const QJsonObject &row)
{
    const auto num = [&](const char *key) { return row.value(QLatin1String(key)).toDouble(); };
    // The fewest held bars come first, as that signal started most recently.
    if (sort == QLatin1String("newest"))
        return num("heldBars");
    if (sort == QLatin1String("oldest"))
        return -num("heldBars");
    if (sort == QLatin1String("percentB"))
        return num("percentB");
    if (sort == QLatin1String("-percentB"))
        return -num("percentB");
    if (sort == QLatin1String("width"))
        return num("width");
    // bollRow does not set changePct itself; it has to come with the base row from scanRowBase.
    if (sort == QLatin1String("change"))
        return num("changePct");
    if (sort == QLatin1String("-change"))
        return -num("changePct");
    // Negated, so 5000 shares (-5000) sort ahead of 300 (-300).
    if (sort == QLatin1String("volume"))
        return -num("volume");
    if (sort == QLatin1String("turnover"))
        return -num("turnover");
    // By the signal's own order, as the scanner lists it.
    if (signal == QLatin1String("squeeze"))
        return num("width");
    if (signal == QLatin1String("breakout") || signal == QLatin1String("bullish"))
        return -num("percentB");
    if (signal == QLatin1String("oversold") || signal == QLatin1String("bearish"))
        return num("percentB");
    // No order of its own, as for "cross": equal keys leave the rows to the symbol order in
    // bollScan.
    return 0;
}

// Serves the settled and the live scan. The flag chooses the bars, the allowed sort names and the
// extra filter: crossing for live, minHoldDays for settled. Parameters are read before the loop,
// so a bad one is refused before any stock is worked out.
QJsonObject bollScan(MarketService &market, const Request &request, bool live)
{
    MarketData &data = market.data();
    // Without a signal parameter the scan uses the first declared key, which is "breakout".
    const QString signal
        = scanparams::choice(request, QStringLiteral("signal"), bollingerSignalKeys(), bollingerSignalKeys().first());
    const BollSettings settings = bollSettingsOf(request);
    const int sector = scanparams::sectorByValue(data, request);
    // Empty means no crossing filter, and it is always empty for settled bars.
    const QString crossing
        = live ? scanparams::choice(request, QStringLiteral("crossing"), kBollCrossings, {}) : QString();
    // The default "signal" matches none of the names tested in bollSortKey and so falls through to
    // the signal's own order.
    const QString sort = scanparams::choice(
        request, QStringLiteral("sort"), live ? kBollLiveSorts : kBollSettledSorts, QStringLiteral("signal"));
    // Applies to breakout and oversold on settled bars. Otherwise it is 0, which every row passes.
    const int minHold = !live && bollingerSignalHolds(signal)
        ? scanparams::whole(request, QStringLiteral("minHoldDays"), 0, 0, 1000)
        : 0;
    std::vector<std::pair<double, QJsonObject>> rows;
    QDate asOf;
    bool provisional = false;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, sector))
            continue;
        BollStock stock = bollStock(market, security, settings, live);
        // Set before the filters below, so a scan without matches still carries its date. It is
        // the day of the last daily bar, also for weekly and monthly charts. If no security is in
        // the sector, it stays null and is sent as an empty string.
        asOf = data.days()[stock.bars.daily.bars.size() - 1];
        provisional = stock.bars.daily.live;
        if (!stock.enough || !stock.read.active.contains(signal))
            continue;
        // Comes on top of the signal filter. Signal "breakout" with crossing "into_oversold" finds
        // nothing, as a close cannot be above the upper and below the lower band at once.
        if (!crossing.isEmpty()
            && !crossedInto(stock,
                crossing == QLatin1String("into_breakout") ? QStringLiteral("breakout") : QStringLiteral("oversold")))
            continue;
        QJsonObject row = bollRow(market, security, stock, settings, signal, live);
        // This filter waits until the row is built because bollRow is what counts the held bars.
        if (row.value(QStringLiteral("heldBars")).toInt() < minHold)
            continue;
        // The key can safely be read in the same call: std::move is only a cast, and the row is
        // moved inside emplace_back, after both arguments have been evaluated.
        rows.emplace_back(bollSortKey(sort, signal, row), std::move(row));
    }
    // Equal keys are settled by symbol, as std::sort does not keep the order of equal elements.
    std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second.value(QStringLiteral("symbol")).toString()
            < b.second.value(QStringLiteral("symbol")).toString();
    });
    QJsonArray results;
    for (const auto &row : rows)
        results.append(row.second);
    QJsonObject params = bollParams(settings);
    params.insert(QStringLiteral("signal"), signal);
    // A negative sector index stands for the whole market and is sent as null.
    params.insert(QStringLiteral("sector"),
        sector >= 0 ? QJsonValue(data.universe().sectors()[std::size_t(sector)].name) : QJsonValue(QJsonValue::Null));
    const QString date = asOf.toString(Qt::ISODate);
    QJsonObject reply {{QStringLiteral("date"), date}, {QStringLiteral("asOfDate"), date},
        {QStringLiteral("params"), params}, {QStringLiteral("results"), results},
        {QStringLiteral("total"), results.size()}, {QStringLiteral("live"), live && provisional},
        {QStringLiteral("provisional"), live && provisional}, {QStringLiteral("fetchedAt"), market.fetchedAt()}};
    // The parameters are repeated at the top level of the reply. Since insert replaces an existing
    // key, a new parameter must not be called "date", "results", "total" or another name used
    // above.
    for (auto field = params.begin(); field != params.end(); ++field)
        reply.insert(field.key(), field.value());
    return reply;
}

// Counts over the live bars of the whole market; sector and signal parameters are not read. A
// stock may show several signals, such as breakout and cross, so the counts can add up to more
// than the universe.
QJsonObject bollSummary(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const BollSettings settings = bollSettingsOf(request);
    QJsonObject counts, crossings;
    // Starting each key at 0 keeps signals that no stock shows in the reply.
    for (const QString &key : bollingerSignalKeys())
        counts.insert(key, 0);
    for (const QString &key : kBollCrossings)
        crossings.insert(key, 0);
    int universe = 0;
    double sum = 0;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, -1))
            continue;
        const BollStock stock = bollStock(market, security, settings, true);
        if (!stock.enough)
            continue;
        // Stocks with too few bars are left out here, so the average is taken over those that have
        // a %B.
        ++universe;
        sum += stock.read.percentB;
        for (const QString &signal : stock.read.active)
            counts.insert(signal, counts.value(signal).toInt() + 1);
        if (crossedInto(stock, QStringLiteral("breakout")))
            crossings.insert(kBollCrossings[0], crossings.value(kBollCrossings[0]).toInt() + 1);
        if (crossedInto(stock, QStringLiteral("oversold")))
            crossings.insert(kBollCrossings[1], crossings.value(kBollCrossings[1]).toInt() + 1);
    }
    QJsonObject reply = bollParams(settings);
    reply.insert(QStringLiteral("signalCounts"), counts);
    reply.insert(QStringLiteral("crossings"), crossings);
    reply.insert(QStringLiteral("universe"), universe);
    // The check avoids dividing by zero when no stock has enough bars.
    reply.insert(QStringLiteral("averagePercentB"), universe > 0 ? round4dp(sum / universe) : 0.0);
    reply.insert(QStringLiteral("fetchedAt"), market.fetchedAt());
    return reply;
}

// One stock on its live bars. A short history is no error: the band values are sent as null and
// the signals as false, while close and date are still given.
QJsonObject bollSymbol(MarketService &market, const Request &request)
{
    const int security = scanSecurity(market, request.param(QStringLiteral("symbol")));
    const BollSettings settings = bollSettingsOf(request);
    const BollStock stock = bollStock(market, security, settings, true);
    QJsonObject reply = scanRowBase(market.data(), security, stock.bars.quote());
    for (auto field = bollParams(settings); const QString &key : field.keys())
        reply.insert(key, field.value(key));
    reply.insert(QStringLiteral("date"), stock.bars.bars.back().day.toString(Qt::ISODate));
    QJsonObject signalFlags;
    for (const QString &key : bollingerSignalKeys())
        signalFlags.insert(key, stock.enough && stock.read.active.contains(key));
    reply.insert(QStringLiteral("signals"), signalFlags);
    const auto value = [&](double v) { return stock.enough ? QJsonValue(v) : QJsonValue(QJsonValue::Null); };
    // Taken from the bars and not from the read, which is not worked out when the history is
    // short.
    reply.insert(QStringLiteral("close"), stock.bars.closes.back());
    reply.insert(QStringLiteral("basis"), value(round2dp(stock.read.basis)));
    reply.insert(QStringLiteral("upper"), value(round2dp(stock.read.upper)));
    reply.insert(QStringLiteral("lower"), value(round2dp(stock.read.lower)));
    reply.insert(QStringLiteral("percentB"), value(round4dp(stock.read.percentB)));
    reply.insert(QStringLiteral("width"), value(round4dp(stock.read.width)));
    return reply;
}

// The bands of one stock bar by bar. "from" limits what is sent and not what is calculated, so the
// first bar returned still has its full window of earlier closes. A missing or blank "from" sends
// the whole series; text that is no ISO date gives 400.
QJsonObject bollSeries(MarketService &market, const Request &request)
{
    const int security = scanSecurity(market, request.param(QStringLiteral("symbol")));
    const BollSettings settings = bollSettingsOf(request);
    QDate from;
    if (const QString text = request.queryValue(QStringLiteral("from")).trimmed(); !text.isEmpty()) {
        from = QDate::fromString(text, Qt::ISODate);
        if (!from.isValid())
            throw ApiError(400, QStringLiteral("invalid_from"));
    }
    const ScanBars bars = scanBars(market, security, settings.chart, true);
    const BollingerBands bands = bollingerBands(bars.closes, settings.period, settings.multiplier);
    QJsonArray series;
    // Starts at the first bar with a full window, index 19 for period 20. With fewer closes than
    // the period the series is empty.
    for (std::size_t i = bands.first(); i < bars.closes.size(); ++i) {
        if (from.isValid() && bars.bars[i].day < from)
            continue;
        const BollingerRead read = bollingerRead(bands, bars.closes, i, settings.proximity);
        series.append(QJsonObject {{QStringLiteral("date"), bars.bars[i].day.toString(Qt::ISODate)},
            {QStringLiteral("close"), read.close}, {QStringLiteral("basis"), round2dp(read.basis)},
            {QStringLiteral("upper"), round2dp(read.upper)}, {QStringLiteral("lower"), round2dp(read.lower)},
            {QStringLiteral("percentB"), round4dp(read.percentB)}, {QStringLiteral("width"), round4dp(read.width)}});
    }
    return {{QStringLiteral("symbol"), market.data().universe().securities()[std::size_t(security)].symbol},
        {QStringLiteral("params"), bollParams(settings)}, {QStringLiteral("series"), series}};
}

// What a client needs to build the scan form: signals, timeframes, limits, sectors and crossings.
// The lists come from the constants the scans check against, but the period and multiplier limits
// are written out here and must match bollSettingsOf.
QJsonObject bollDiscovery(MarketService &market)
{
    QJsonArray options, sectors, crossings, proximities;
    for (const QString &key : bollingerSignalKeys()) {
        options.append(QJsonObject {{QStringLiteral("key"), key}, {QStringLiteral("label"), bollingerSignalLabel(key)},
            {QStringLiteral("description"), bollingerSignalDescription(key)}});
    }
    for (const QJsonValue sector : scanSectors(market.data())) {
        QJsonObject entry = sector.toObject();
        // The display name is sent a second time under this key, beside the fields scanSectors
        // gives.
        entry.insert(QStringLiteral("metadataSector"), entry.value(QStringLiteral("displayName")));
        sectors.append(entry);
    }
    crossings.append(QJsonObject {{QStringLiteral("key"), kBollCrossings[0]},
        {QStringLiteral("label"), QStringLiteral("Crossed above the upper band")}});
    crossings.append(QJsonObject {{QStringLiteral("key"), kBollCrossings[1]},
        {QStringLiteral("label"), QStringLiteral("Crossed below the lower band")}});
    for (const double step : kBollProximities)
        proximities.append(step);
    return {{QStringLiteral("signals"), options},
        {QStringLiteral("timeframes"), QJsonArray::fromStringList(kBollTimeframes)},
        {QStringLiteral("bandSettings"),
            QJsonObject {{QStringLiteral("standard"),
                             QJsonObject {{QStringLiteral("period"), 20}, {QStringLiteral("multiplier"), 2.0}}},
                {QStringLiteral("custom"),
                    QJsonObject {{QStringLiteral("period"),
                                     QJsonObject {{QStringLiteral("min"), 5}, {QStringLiteral("max"), 200},
                                         {QStringLiteral("default"), 20}}},
                        {QStringLiteral("multiplier"),
                            QJsonObject {{QStringLiteral("min"), 0.5}, {QStringLiteral("max"), 4.0},
                                {QStringLiteral("default"), 2.0}}}}}}},
        {QStringLiteral("proximity"),
            QJsonObject {{QStringLiteral("allowed"), proximities}, {QStringLiteral("default"), 1.0}}},
        {QStringLiteral("sectors"), sectors}, {QStringLiteral("crossings"), crossings}};
}

} // namespace

// The handlers hold a plain pointer to the market and do not own it, so it must live as long as
// the server may call them.
void registerBollingerScanRoutes(Server &server, MarketService &market)
{
    MarketService *m = &market;
    registerScanRoute(
        server, QStringLiteral("/api/bollinger/live/list"), [m](const Request &) { return bollDiscovery(*m); });
    registerScanRoute(
        server, QStringLiteral("/api/bollinger/scan"), [m](const Request &r) { return bollScan(*m, r, false); });
    registerScanRoute(
        server, QStringLiteral("/api/bollinger/live/scan"), [m](const Request &r) { return bollScan(*m, r, true); });
    registerScanRoute(
        server, QStringLiteral("/api/bollinger/live/summary"), [m](const Request &r) { return bollSummary(*m, r); });
    registerScanRoute(
        server, QStringLiteral("/api/bollinger/symbol/{symbol}"), [m](const Request &r) { return bollSymbol(*m, r); });
    registerScanRoute(server, QStringLiteral("/api/bollinger/symbol/{symbol}/series"),
        [m](const Request &r) { return bollSeries(*m, r); });
}

} // namespace tessaron::standin

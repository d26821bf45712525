/*
 * Answers the swing scan's paths by reading the settings from a request, running the swing
 * analysis over a stock's bars and packing the outcome as JSON. The scan walks the securities in
 * index order, gathers their rows into one list per setup, and counts matches apart from what it
 * lists. The scan and the single-stock answer read their settings through the same function, and
 * the discovery answer publishes the same table of bounds, so the three agree. Nothing is kept
 * between requests; the handlers share only a pointer to the market service, which must outlive
 * the routes.
 */
#include "standin/market/swingroutes.h"

#include "standin/core/request.h"
#include "standin/market/marketservice.h"
#include "standin/market/scanroutes.h"
#include "standin/market/signalseries.h"
#include "standin/market/swingscans.h"

#include <QJsonArray>

namespace tessaron::standin {

namespace {

// Caps the rows of each setup's list, not the answer as a whole.
constexpr int kSwingDefaultLimit = 500;

// The bounds of the four settings, and their defaults.
struct SwingBound {
    const char *name;
    double min, max, fallback;
};
// swingSettingsOf reads this table by position, so the order of the rows must match its indexes; a
// new row goes at the end or the indexes move with it.
const SwingBound kSwingBounds[] = {
    {"thresholdPct", 3, 20, 8},
    {"maxBarsSince", 3, 30, 10},
    {"nearZonePct", 0.5, 10, 2},
    {"nearLinePct", 0.5, 10, 3},
};

SwingSettings swingSettingsOf(const Request &request)
{
    const auto read = [&](const SwingBound &bound) {
        return scanparams::number(request, QLatin1String(bound.name), bound.fallback, bound.min, bound.max);
    };
    SwingSettings settings;
    settings.thresholdPct = read(kSwingBounds[0]);
    // A count of bars has to be whole, so this setting skips the shared reader; its bounds 3, 30
    // and 10 survive the cast from double unchanged.
    settings.maxBarsSince = scanparams::whole(request, QLatin1String(kSwingBounds[1].name),
        int(kSwingBounds[1].fallback), int(kSwingBounds[1].min), int(kSwingBounds[1].max));
    settings.nearZonePct = read(kSwingBounds[2]);
    settings.nearLinePct = read(kSwingBounds[3]);
    return settings;
}

SignalSeries swingSeriesOf(MarketService &market, int security)
{
    return SignalSeries(market.barsAsOf(security).bars, market.data().days());
}

QJsonObject swingScan(MarketService &market, const Request &request)
{
    MarketData &data = market.data();
    const SwingSettings settings = swingSettingsOf(request);
    const int sector = scanparams::sector(data, request);
    const int limit = scanparams::whole(request, QStringLiteral("limit"), kSwingDefaultLimit, 1, 1000);
    // Both vectors run parallel to swingSetupKeys(): slot k belongs to the key at position k, and
    // the same index names it again when the JSON is built.
    std::vector<QJsonArray> lists(std::size_t(swingSetupKeys().size()));
    std::vector<int> counts(lists.size(), 0);
    int analyzed = 0, quiet = 0;
    for (int security = 0; security < int(data.universe().securities().size()); ++security) {
        if (!inScanSector(data, security, sector))
            continue;
        const BarsAsOf asOf = market.barsAsOf(security);
        const SignalSeries series(asOf.bars, data.days());
        const SwingAnalysis analysis = analyseSwings(series, settings);
        // One stock can give several rows, one for each setup it meets, and so stand in several
        // lists at once.
        const auto rows = swingRows(series, analysis, settings, scanRowBase(data, security, asOf.quote()));
        ++analyzed;
        quiet += rows.size() <= 1 ? 1 : 0; // its trend alone
        for (const auto &[setup, row] : rows) {
            // swingRows takes its setup names from the same key list, so the lookup finds each of
            // them.
            const auto k = std::size_t(swingSetupKeys().indexOf(setup));
            // The count rises before the limit is checked, so it tells the full number of matches:
            // with a limit of 500 and 620 matches the list holds 500 rows and the count says 620.
            // The rows kept are those of the lowest security indexes.
            ++counts[k];
            if (lists[k].size() < limit)
                lists[k].append(row);
        }
    }
    QJsonObject listJson, countJson;
    // Every key gets an entry, an empty list and a count of 0 included, so a client need not test
    // for a missing setup.
    for (std::size_t k = 0; k < lists.size(); ++k) {
        listJson.insert(swingSetupKeys()[qsizetype(k)], lists[k]);
        countJson.insert(swingSetupKeys()[qsizetype(k)], counts[k]);
    }
    return {{QStringLiteral("lists"), listJson}, {QStringLiteral("counts"), countJson},
        {QStringLiteral("asOf"), data.days().back().toString(Qt::ISODate)}, {QStringLiteral("analyzed"), analyzed},
        {QStringLiteral("quiet"), quiet}, {QStringLiteral("fetchedAt"), market.fetchedAt()},
        {QStringLiteral("settings"),
            QJsonObject {{QStringLiteral("thresholdPct"), settings.thresholdPct},
                {QStringLiteral("maxBarsSince"), settings.maxBarsSince},
                {QStringLiteral("nearZonePct"), settings.nearZonePct},
                {QStringLiteral("nearLinePct"), settings.nearLinePct}}}};
}

QJsonObject swingDiscovery(MarketService &market)
{
    QJsonObject bounds;
    // Built from the table the settings are read with, so a changed bound reaches clients without
    // a second edit.
    for (const SwingBound &bound : kSwingBounds) {
        bounds.insert(QLatin1String(bound.name),
            QJsonObject {{QStringLiteral("min"), bound.min}, {QStringLiteral("max"), bound.max},
                {QStringLiteral("default"), bound.fallback}});
    }
    return {{QStringLiteral("sectors"), scanSectors(market.data())}, {QStringLiteral("bounds"), bounds},
        {QStringLiteral("setups"), QJsonArray::fromStringList(swingSetupKeys())},
        {QStringLiteral("tuning"),
            QJsonObject {
                {QStringLiteral("zones"), QJsonObject {{QStringLiteral("minDeparturePct"), kSwingMinDeparturePct}}}}}};
}

} // namespace

void registerSwingScanRoutes(Server &server, MarketService &market)
{
    // The handlers copy this pointer, as they run long after this function's own parameters are
    // gone.
    MarketService *m = &market;
    registerScanRoute(server, QStringLiteral("/api/swing/list"), [m](const Request &) { return swingDiscovery(*m); });
    registerScanRoute(server, QStringLiteral("/api/swing/scan"), [m](const Request &r) { return swingScan(*m, r); });
    registerScanRoute(server, QStringLiteral("/api/swing/symbol/{symbol}"), [m](const Request &r) {
        const int security = scanSecurity(*m, r.param(QStringLiteral("symbol")));
        const SwingSettings settings = swingSettingsOf(r);
        const SignalSeries series = swingSeriesOf(*m, security);
        return swingAnalysisJson(
            series, analyseSwings(series, settings), m->data().universe().securities()[std::size_t(security)].symbol);
    });
}

} // namespace tessaron::standin

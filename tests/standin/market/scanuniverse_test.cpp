/*
 * Runs a table of scan routes and checks that the stocks they name belong to sectors offered by
 * the matching discovery route. For a table row, the test reads the offered sectors, fetches the
 * scan, gathers the symbols from the whole reply with collectSymbols and looks up each one's
 * sector in the market universe. Walking the reply at any depth spares the test from knowing how a
 * given scan lays out its rows.
 */
#include "closedmarketroutes.h"

#include "standin/market/marketuniverse.h"

#include <QJsonArray>
#include <QSet>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// A scan and the discovery whose sectors it answers for.
struct ScanCase {
    const char *discovery, *scan;
};
// Several scans can share a discovery, and the paths need not match: /api/pva/scan is paired with
// /api/pva/live/list. The RSI rows ask for 0 to 100, the indicator's full range, so that its value
// filters out no stock.
const ScanCase kScans[] = {
    {"/api/macd/list", "/api/macd/scan?limit=200"},
    {"/api/rsi/live/list", "/api/rsi/scan?limit=500&min=0&max=100"},
    {"/api/rsi/live/list", "/api/rsi/live/scan?limit=500&min=0&max=100"},
    {"/api/bollinger/live/list", "/api/bollinger/scan?limit=200"},
    {"/api/bollinger/live/list", "/api/bollinger/live/scan?limit=200"},
    {"/api/ema/list", "/api/ema/scan?limit=500&preset=bearish_9_30"},
    // The EMA 9/30 board.
    {"/api/ema/list", "/api/ema/scan?limit=500&indicator=ema&fast=9&slow=30"},
    {"/api/pivot/list", "/api/pivot/scan?limit=200"},
    {"/api/pivot/list", "/api/pivot/live/scan?limit=200"},
    {"/api/capitalization/list", "/api/capitalization/scan?limit=200"},
    {"/api/fibonacci/list", "/api/fibonacci/scan?limit=200"},
    {"/api/sr/list", "/api/sr/scan?limit=200"},
    {"/api/pva/live/list", "/api/pva/scan?limit=200"},
    {"/api/pva/live/list", "/api/pva/live/scan?limit=200"},
    {"/api/swing/list", "/api/swing/scan?limit=200"},
    {"/api/strong-trend/list", "/api/strong-trend/scan?limit=200"},
    {"/api/channel/list", "/api/channel/scan?limit=200"},
    {"/api/trend/list", "/api/trend/scan?limit=200"},
    {"/api/consolidation/list", "/api/consolidation/scan?limit=200"},
    {"/api/volume/list", "/api/volume/scan?limit=200"},
    {"/api/volume/list", "/api/volume/today?limit=500"},
    {"/api/volume/list", "/api/volume/trend"},
    {"/api/fundamental/list", "/api/fundamental/scan?limit=200"},
    {"/api/watchlist/list", "/api/watchlist/scan?limit=50"},
    {"/api/smc/structure/list", "/api/smc/structure/scan?limit=200"},
    {"/api/smc/liquidity/list", "/api/smc/liquidity/scan?limit=200"},
    {"/api/smc/order-blocks/list", "/api/smc/order-blocks/scan?limit=200"},
    {"/api/smc/fvg/list", "/api/smc/fvg/scan?limit=200"},
    {"/api/smc/zones/list", "/api/smc/zones/scan?limit=200"},
    {"/api/smc/false-breakout/list", "/api/smc/false-breakout/scan?limit=200"},
    {"/api/smc/sweep/list", "/api/smc/sweep/scan?limit=200"},
    {"/api/dow/list", "/api/dow/scan?limit=500"},
    {"/api/dow/swing/list", "/api/dow/swing/scan?limit=500"},
    {"/api/dow/trendline/list", "/api/dow/trendline/scan?limit=500"},
    {"/api/dow/range/list", "/api/dow/range/scan?limit=500"},
};

// Every "symbol" a reply names, at any depth.
void collectSymbols(const QJsonValue &value, QStringList &symbols)
{
    // Plain values end the recursion. From {"rows": [{"symbol": "A"}, {"x": {"symbol": "B"}}]} it
    // appends A and B, and a symbol named twice is appended twice.
    if (value.isArray()) {
        for (const QJsonValue item : value.toArray())
            collectSymbols(item, symbols);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // A "symbol" that is not a string is searched like other values, so symbols nested
            // below it are still found.
            if (it.key() == u"symbol" && it.value().isString())
                symbols.append(it.value().toString());
            else
                collectSymbols(it.value(), symbols);
        }
    }
}

class ScanUniverse : public ClosedMarketRoutes { };

// A scan covers the sectors its discovery offers: a debenture, in none of
// them, is never read as a share crossing, breaking or trending.
TEST_F(ScanUniverse, Rows_AreOfTheSectorsTheDiscoveryOffers)
{
    for (const ScanCase &scan : kScans) {
        SCOPED_TRACE(scan.scan);
        QSet<QString> offered;
        QSet<QString> names;
        for (const QJsonValue sector : getJson(QLatin1String(scan.discovery))[u"sectors"].toArray()) {
            // A discovery lists a sector either as a plain string or as an object with a slug and
            // a display name. A plain string goes into both sets.
            offered.insert(sector.isString() ? sector.toString() : sector[u"slug"].toString());
            names.insert(sector.isString() ? sector.toString() : sector[u"displayName"].toString());
        }
        // With no sectors offered, the symbols below would all fail and hide the real cause.
        ASSERT_FALSE(offered.isEmpty());
        const QJsonObject reply = getJson(QLatin1String(scan.scan));
        // A per-sector count counts only what the scan's lists can show.
        for (const QJsonValue count : reply[u"bySector"].toArray()) {
            // The count may name its sector by display name or by slug, so both sets are tried. A
            // reply without "bySector" gives an empty array and skips this loop.
            const QString name = count[u"sector"].toString();
            EXPECT_TRUE(names.contains(name) || offered.contains(name)) << "bySector " << name.toStdString();
        }
        QStringList symbols;
        collectSymbols(reply, symbols);
        for (const QString &symbol : symbols) {
            const int index = data().universe().indexOfSymbol(symbol);
            // Stops at an unknown symbol, because a negative index would turn into a huge one in
            // the cast below.
            ASSERT_GE(index, 0) << symbol.toStdString();
            const MarketSector &sector = data().universe().sectorOf(data().universe().securities()[std::size_t(index)]);
            EXPECT_TRUE(offered.contains(sector.slug) || offered.contains(sector.name))
                << symbol.toStdString() << " of " << sector.name.toStdString();
        }
        // A scan that names no stock would pass the loop above without checking anything, so an
        // empty reply counts as a failure.
        EXPECT_FALSE(symbols.isEmpty());
    }
}

} // namespace

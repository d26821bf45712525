// Feeds arbitrary bytes to the trending replies' readers: the first byte picks
// the reply ("/api/trending" or its discovery document "/list"), the rest is
// its JSON. A reply reads whatever it holds; every stock kept has a symbol,
// and the discovery's defaults make a query whose parameters are written
// without a fault, as the page asks with them.
#include "features/trending_stocks/trendingmodels.h"

#include <QJsonDocument>

#include <cstdlib>

namespace {

using namespace tessaron;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void trending(const QJsonObject &json)
{
    const TrendingResponse response = TrendingResponse::fromJson(json);
    for (const TrendingStock &stock : response.stocks) {
        check(!stock.symbol.isEmpty() && stock.symbol == stock.symbol.toUpper());
        stock.toVariantMap();
        trendingHeatOf(stock.score);
        trendingDriverValue(trendingDriverOf(stock.components), stock.components);
    }
}

void discovery(const QJsonObject &json)
{
    const TrendingDiscovery read = TrendingDiscovery::fromJson(json);
    const TrendingDefaults &defaults = read.defaults;
    TrendingQuery query {defaults.windowDays, defaults.minTurnover, defaults.minTxns, defaults.limit, {}};
    for (const QString &key : read.filterKeys)
        query = query.withRange(key, defaults.minTurnover, std::nullopt);
    query.toQueryParameters();
    trendingPeriodPhraseFor(defaults.windowDays);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return 0;
    if (data[0] % 2 == 0)
        trending(document.object());
    else
        discovery(document.object());
    return 0;
}

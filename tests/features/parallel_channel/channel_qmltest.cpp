/*
 * Feeds the QML tests of features/parallel_channel with fixed channel scans and prices.
 * Constructing the object at the end registers a callback for that directory; when run, it
 * overrides the two repository providers in the container it is given. From then on, whatever
 * reads those providers gets the canned repositories, whose coroutines return without waiting on
 * anything.
 */
#include "features/chart/pricechartrepository.h"
#include "features/parallel_channel/channelnotifier.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace tessaron;

// Malformed JSON raises no error here: it yields an empty object, so a typo in a literal shows up
// as missing data.
QJsonObject channelCanned(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// A discovery with two sectors and one answer: two rows near support (one
// with nothing but a symbol), one near resistance, none mid-channel; a sector
// scan finds nothing.
class CannedChannels : public ChannelRepository {
public:
    QCoro::Task<ScanDiscovery> fetchDiscovery() override
    {
        co_return ScanDiscovery::fromJson(channelCanned(R"({"sortKeys": ["position", "fit", "ltp", "change"],
            "sectors": [{"slug": "hydro", "displayName": "Hydro Power"}, {"slug": "banks", "displayName": "Commercial Banks"}],
            "defaults": {"minFit": 0.6, "lookbackDays": 365, "sort": "position", "direction": "asc"}})"));
    }
    QCoro::Task<ScanAnswer> scan(ChannelQuery query) override
    {
        // Whichever sector is set gives the empty answer; no other part of the query is looked at.
        if (query.filters.sector)
            co_return ScanAnswer::fromJson(channelCanned(R"({"counts": {}, "lists": {}, "date": "2025-12-04"})"));
        // Counts are separate from rows: lowerChannel reports 12 but lists two.
        co_return ScanAnswer::fromJson(channelCanned(R"({"date": "2025-12-04",
            "counts": {"lowerChannel": 12, "upperChannel": 1, "middleChannel": 0},
            "lists": {"lowerChannel": [
                {"symbol": "NABIL", "companyName": "Nabil Bank", "band": "lowerChannel", "ltp": 512.5, "changePct": -1.5,
                 "fit": 0.88, "positionPct": 12.4, "channelType": "ascending", "touches": 5, "upper": 560,
                 "middle": 536, "lower": 508, "fromDate": "2025-09-01", "toDate": "2025-12-04"},
                {"symbol": "BARE"}],
              "upperChannel": [{"symbol": "UPPER", "sector": "Hydro Power", "band": "upperChannel", "ltp": 150000,
                 "changePct": 0, "fit": 0.7, "positionPct": 140, "channelType": "descending", "touches": 4}]}})"));
    }
};

// 90 daily closes up to 4 December 2025 in a rising channel.
class ChannelPrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series;
        series.symbol = symbol;
        // Dates ascend one calendar day at a time, from 6 September (i = 0) to 4 December (i =
        // 89).
        for (int i = 0; i < 90; ++i) {
            // The trend climbs 0.4 a day while the sine swings 12 either side, about every 38
            // days, so the closes near both edges more than once.
            const double close = 500 + 0.4 * i + 12 * std::sin(i / 6.0);
            series.points.append({QDate(2025, 12, 4).addDays(i - 89), close - 2, close + 4, close - 5, close, 1000});
        }
        co_return series;
    }
};

// Each run of the callback creates fresh repositories, so containers share none.
const test::QmlTestOverride cannedChannels("features/parallel_channel", [](ProviderContainer &container) {
    container.overrideWithValue<ChannelRepository>(channelRepositoryProvider, std::make_shared<CannedChannels>());
    container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, std::make_shared<ChannelPrices>());
});

} // namespace

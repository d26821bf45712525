/*
 * Replaces the dominance and price repositories with in-memory ones, so QML tests of broker
 * dominance get the same rows and price curve on each run. The namespace-scope object at the end
 * carries a function that puts both doubles into a provider container under the real providers.
 * Code that resolves those providers afterwards receives the canned data, and the sector it asks
 * for picks between rows, no rows and a failure.
 */
#include "features/broker_dominance/brokerdominancerepository.h"
#include "features/chart/pricechartrepository.h"
#include "qmltestoverrides.h"

#include <cmath>

namespace {

using namespace tessaron;

// Four dominance rows; one broker's name holds markup, which must show as
// typed. The sector "empty" has no rows; "broken" fails.
class CannedDominance : public BrokerDominanceRepository {
public:
    // Only the sector affects the answer; group, threshold, side and timeframe are ignored, so
    // changing them yields the same four rows.
    QCoro::Task<BrokerDominanceFetch> fetch(BrokerDominanceGroup, DominanceRatioThreshold,
        std::optional<QString> sector, std::optional<DominanceSide>, AccDistTimeframe) override
    {
        // An optional without a value never equals a string, so a query with no sector passes both
        // comparisons and gets the rows.
        if (sector == QStringLiteral("broken"))
            throw BrokerDominanceException(QStringLiteral("Request rejected: unknown sector."));
        BrokerDominanceFetch out;
        out.dateRange = QStringLiteral("2026-12-14 to 2026-12-18");
        if (sector == QStringLiteral("empty"))
            co_return out;
        // Splits each sum between two brokers with whole-number division, so a part may lose a
        // unit: 800000 bought gives 533333 and 266666.
        const auto row = [](const char *symbol, qint64 bought, qint64 sold, qint64 volume) {
            BrokerDominanceRow r;
            r.symbol = QString::fromLatin1(symbol);
            r.sector = QStringLiteral("Commercial Banks");
            r.topBuyersBuyQty = bought;
            r.topSellersSellQty = sold;
            r.totalVol = volume;
            r.topBuyers = {{"58", "<b>Bold</b> Securities", bought * 2 / 3, sold / 4}, {"7", "", bought / 3, 0}};
            // Without sales the sellers' list stays empty, as for NABIL, which covers a row that
            // has one side only.
            if (sold > 0)
                r.topSellers
                    = {{"58", "<b>Bold</b> Securities", bought * 2 / 3, sold / 4}, {"9", "Vision", 0, sold * 3 / 4}};
            return r;
        };
        out.rows = {row("NABIL", 800000, 0, 1200000), row("UPPER", 120000, 480000, 900000),
            row("NICA", 300000, 100000, 500000), row("HIDCL", 90000, 40000, 200000)};
        co_return out;
    }
};

// Ninety daily closes for any symbol.
class CannedDominancePrices : public PriceChartRepository {
public:
    CannedDominancePrices() : PriceChartRepository(nullptr) { }
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series {symbol, {}};
        double close = 480;
        for (int i = 0; i < 90; ++i) {
            const double open = close;
            close = open * (1 + 0.02 * std::sin(i * 0.45));
            // Dates run up to the last point: i = 89 falls on 18 December and i = 0 lies 89 days
            // earlier. High and low stand 3 outside open and close, so each bar is well formed.
            series.points.append({QDate(2026, 12, 18).addDays(i - 89), open, std::max(open, close) + 3,
                std::min(open, close) - 3, close, 1000 + i, false});
        }
        co_return series;
    }
};

const test::QmlTestOverride cannedDominance("features/broker_dominance", [](ProviderContainer &container) {
    container.overrideWithValue<BrokerDominanceRepository>(
        brokerDominanceRepositoryProvider, std::make_shared<CannedDominance>());
    container.overrideWithValue<PriceChartRepository>(
        priceChartRepositoryProvider, std::make_shared<CannedDominancePrices>());
});

} // namespace

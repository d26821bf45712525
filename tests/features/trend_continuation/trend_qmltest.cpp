/*
 * Supplies the trend page's QML test with a fixed discovery, a fixed scan answer and a generated
 * price series, so that it runs without a server. The page's sector and date filters choose
 * between a failure, a normal answer and one that falls back to an earlier day. Both repositories
 * are put into the provider container by the override at the end.
 */
#include "features/chart/pricechartrepository.h"
#include "features/trend_continuation/trendrepository.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

using namespace tessaron;

// Text that does not parse gives an empty object, not an error, so a typing mistake in a literal
// shows up as missing data.
QJsonObject trendCanned(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// One discovery and one answer: two rising stocks (one without its swings)
// of 132 counted, one falling, none sideways; a Saturday asked for is
// answered with the Friday before. A sector answers a failure.
class CannedTrend : public TrendRepository {
public:
    QCoro::Task<ScanDiscovery> fetchDiscovery() override
    {
        co_return ScanDiscovery::fromJson(trendCanned(R"({"sortKeys": ["change", "ltp", "highMove", "lowMove"],
            "sectors": [{"slug": "hydro", "displayName": "Hydro Power"}, {"slug": "banks", "displayName": "Commercial Banks"}],
            "defaults": {"minSwingPct": 8, "lookbackDays": 365, "sort": "change"}})"));
    }
    // Swing size, lookback and sort order do not affect the answer, so a test cannot see their
    // effect in the rows.
    QCoro::Task<ScanAnswer> scan(TrendQuery query) override
    {
        // Leaves through the task like a refused request, because the co_return below makes this a
        // coroutine.
        if (query.filters.sector)
            throw ScanException(QStringLiteral("Please choose a valid sector."));
        // The date is optional, so it is checked before its weekday is read.
        const bool saturday = query.filters.date && query.filters.date->dayOfWeek() == Qt::Saturday;
        QJsonObject answer = trendCanned(R"({"date": "2025-12-05",
            "counts": {"uptrend": 132, "downtrend": 1, "sideways": 0},
            "lists": {"uptrend": [
                {"symbol": "NABIL", "companyName": "Nabil Bank", "trend": "uptrend", "ltp": 123456.7, "changePct": 2.4,
                 "highOld": 500, "highNew": 540, "lowOld": 470, "lowNew": 480, "highSeq": "HH", "lowSeq": "HL",
                 "highDate": "2025-11-28", "lowDate": "2025-11-12", "highMovePct": 8.0, "lowMovePct": 2.13},
                {"symbol": "HBL", "sector": "Commercial Banks", "trend": "uptrend", "ltp": 1234.5, "changePct": 0}],
              "downtrend": [
                {"symbol": "NICA", "trend": "downtrend", "ltp": 812, "changePct": -1.5,
                 "highOld": 900, "highNew": 860, "lowOld": 820, "lowNew": 790, "highSeq": "LH", "lowSeq": "LL",
                 "highDate": "2025-11-20", "lowDate": "2025-12-01", "highMovePct": -4.44, "lowMovePct": -3.66}]}})");
        // For a Saturday the day asked for is 6 December while the answer's date stays 5 December,
        // which is the mismatch that marks a fallback. In other cases the two are equal, whatever
        // day was asked for.
        answer.insert(
            QStringLiteral("requestedDate"), saturday ? QStringLiteral("2025-12-06") : QStringLiteral("2025-12-05"));
        co_return ScanAnswer::fromJson(answer);
    }
};

// 90 daily closes up to 5 December 2025, a slow wave.
class TrendPrices : public PriceChartRepository {
public:
    // Echoes the symbol and ignores the range arguments, so different ranges draw the same points.
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        OhlcSeries series;
        series.symbol = symbol;
        for (int i = 0; i < 90; ++i) {
            // The close moves between 485 and 535, and one full wave takes about 57 points.
            const double close = 510 + 25 * std::sin(i / 9.0);
            // i = 89 lands on 5 December and i = 0 on 7 September, with weekends included. At i =
            // 0 the close is 510, so the row holds 507, 515, 504 and 510.
            series.points.append({QDate(2025, 12, 5).addDays(i - 89), close - 3, close + 5, close - 6, close, 1000});
        }
        co_return series;
    }
};

const test::QmlTestOverride cannedTrend("features/trend_continuation", [](ProviderContainer &container) {
    container.overrideWithValue<TrendRepository>(trendRepositoryProvider, std::make_shared<CannedTrend>());
    container.overrideWithValue<PriceChartRepository>(priceChartRepositoryProvider, std::make_shared<TrendPrices>());
});

} // namespace

/*
 * Gives the home page's QML tests fixed data in place of live services. Two namespace-scope
 * overrides each hand over a callback that receives the ProviderContainer and replaces providers
 * in it. The first supplies the line chart, the candles, the indices and the sectors; the second
 * supplies an update service. The keys in the index lists and those the canned chart knows belong
 * together.
 */
#include "core/di/clockprovider.h"
#include "features/chart/udfchartrepository.h"
#include "features/home/chartdataproviders.h"
#include "features/home/homepage.h"
#include "hometesting.h"
#include "market/notifiers/marketindexproviders.h"
#include "qmltestoverrides.h"

#include "core/services/desktopupdateservice.h"

#include <QTimeZone>

namespace {

using namespace tessaron;

// A day of the NEPSE index every 5 minutes from 11:00 in Nepal; the key
// "FAILING" has no series and fails.
class CannedChart final : public ChartDataService {
public:
    CannedChart() : ChartDataService(std::make_shared<test::MetadataBoxes>()) { }

    QCoro::Task<ChartDataResponse> fetchChartData(QString indexKey, QString, QString) override
    {
        // The co_return below makes this a coroutine, so the exception is kept in the task and
        // reaches the caller when it awaits the result.
        if (indexKey == u"FAILING")
            throw std::runtime_error("Failed to fetch graph data");
        ChartDataResponse series;
        // 20700 seconds is Nepal's offset of 5 h 45 min; the 48 points run from 11:00 to 14:55.
        const QDateTime start(QDate(2025, 1, 5), QTime(11, 0), QTimeZone(20700));
        double value = 2640;
        for (int i = 0; i < 48; ++i) {
            // Steps lie between -5.98 and +7.02 and repeat every eleven points with a slight rise.
            // The value moves before it is stored, so the first point is 2634.02, not 2640.
            value += ((i * 7) % 11 - 4.6) * 1.3;
            series.spots.append(QPointF(i, value));
            series.timestamps.append(start.addSecs(300LL * i).toMSecsSinceEpoch());
        }
        co_return series;
    }
};

MarketIndexModel index(const QString &key, const QString &name, const QString &type, double value, double change)
{
    MarketIndexModel model;
    model.key = key;
    model.index = name;
    model.type = type;
    model.currentValue = value;
    model.change = change;
    // The percentage is taken from the previous close, value - change: 14.18 on 2640.14 is about
    // 0.54 %. The two must therefore differ, or this divides by zero.
    model.perChange = change / (value - change) * 100;
    model.open = value - change + 3;
    model.high = value + 8;
    model.low = value - change - 6;
    model.previousClose = value - change;
    model.turnover = 4.52e9;
    model.fiftyTwoWeekHigh = 2911.4;
    model.generatedTime = QStringLiteral("2025-01-05 15:00:00");
    return model;
}

// The index's candles in candle style: a rising day of five-minute bars.
class CannedIndexCandles final : public UdfChartRepository {
public:
    QCoro::Task<CandleSeries> fetchCandles(QString symbol, CandleTimeframe timeframe, std::optional<int>) override
    {
        const QDateTime start(QDate(2025, 1, 5), QTime(11, 0), QTimeZone("Asia/Kathmandu"));
        QList<Candle> candles;
        for (int i = 0; i < 40; ++i) {
            const double open = 2640 + i * 0.5;
            // Every third bar falls by 0.8 and the others rise by 1.1, so both candle colours
            // occur while the opens climb from 2640 to 2659.5.
            const double close = open + (i % 3 == 0 ? -0.8 : 1.1);
            // The wicks reach 0.6 past the body whichever way the bar goes: the first opens at
            // 2640, closes at 2639.2 and spans 2638.6 to 2640.6.
            candles.append({start.addSecs(300LL * i), open, std::max(open, close) + 0.6, std::min(open, close) - 0.6,
                close, 0, false});
        }
        co_return CandleSeries(symbol, info(timeframe).label, candles);
    }
};

const test::QmlTestOverride homeFakes("features/home", [](ProviderContainer &container) {
    container.overrideWithValue<UdfChartRepository>(udfChartRepositoryProvider, std::make_shared<CannedIndexCandles>());
    container.overrideWithValue<ChartDataService>(chartDataServiceProvider, std::make_shared<CannedChart>());
    container.overrideProvider(marketIndicesProvider, [](Ref &) {
        auto stream = std::make_shared<MarketIndexListStream>();
        stream->publish(
            {index(QStringLiteral("NEPSE"), QStringLiteral("NEPSE Index"), QStringLiteral("index"), 2654.32, 14.18),
                index(QStringLiteral("SENSITIVE"), QStringLiteral("Sensitive Index"), QStringLiteral("index"), 468.1,
                    -2.3)});
        return stream;
    });
    container.overrideProvider(sectorsProvider, [](Ref &) {
        auto stream = std::make_shared<MarketIndexListStream>();
        // FAILING is the key CannedChart throws on, so a chart request for this sector takes the
        // error path. Change the key in both places together.
        stream->publish({index(QStringLiteral("BANKING"), QStringLiteral("Banking SubIndex"), QStringLiteral("sector"),
                             1402.7, -6.4),
            index(QStringLiteral("FAILING"), QStringLiteral("Failing Index"), QStringLiteral("sector"), 10, 0)});
        return stream;
    });
});

// Every QML test that shows home (the dashboard's too): a store install, so
// the page makes no update check.
const test::QmlTestOverride noUpdateCheck([](ProviderContainer &container) {
    // The path handed in lies under WindowsApps, the folder where Windows keeps store apps.
    container.overrideProvider(desktopUpdateServiceProvider, [](Ref &ref) {
        std::shared_ptr<Clock> clock = ref.watch(clockProvider);
        // The service is built from *clock, which shares no ownership. The deleter therefore holds
        // a copy of the clock's pointer, so the clock lives until the service has been deleted.
        return std::shared_ptr<DesktopUpdateService>(
            new DesktopUpdateService(
                *clock, {}, {}, [] { return QStringLiteral("C:\\Program Files\\WindowsApps\\tessaron.exe"); }),
            [clock](DesktopUpdateService *service) { delete service; });
    });
});

} // namespace

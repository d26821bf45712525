/*
 * Stands in for the chart's candle repository in the QML tests, computing each answer from the
 * symbol, so a test gets an empty, failing, slow or filled chart by the name it asks for. The
 * override at the end puts it into the provider container.
 */
#include "features/chart/chartexceptions.h"
#include "features/chart/udfchartrepository.h"
#include "qmltestoverrides.h"

#include <QTimeZone>

#include <qcorotimer.h>

namespace {

using namespace tessaron;

// Candles by symbol: "EMPTY" has none, "DOWN" always fails, "FLAKY" fails
// every other load,
// "SLOW" answers after 300 ms, any other symbol has 200 bars (60 five-minute
// bars at "1D").
class CannedCandles : public UdfChartRepository {
public:
    // The symbol is taken by value because the coroutine still reads it after the sleep.
    QCoro::Task<CandleSeries> fetchCandles(QString symbol, CandleTimeframe timeframe, std::optional<int>) override
    {
        const QString label = info(timeframe).label;
        if (symbol == u"EMPTY")
            co_return CandleSeries(symbol, label);
        // The count starts at 0, so the first FLAKY load fails and the second succeeds; the &&
        // leaves it untouched for other symbols.
        if (symbol == u"DOWN" || (symbol == u"FLAKY" && m_flakyLoads++ % 2 == 0))
            throw CandleChartException(QStringLiteral("Please check your internet connection."));
        if (symbol == u"SLOW")
            co_await QCoro::sleepFor(std::chrono::milliseconds(300));
        co_return CandleSeries(symbol, label, candles(timeframe));
    }

private:
    // The closes follow a fixed pattern whose steps sum to zero over 11 bars, so prices stay near
    // 500: the first two closes are 492.5 and 495.5.
    static QList<Candle> candles(CandleTimeframe timeframe)
    {
        const bool intraday = isIntraday(timeframe);
        const int count = intraday ? 60 : 200;
        const QDateTime start(QDate(2024, 3, 1), QTime(11, 0), QTimeZone("Asia/Kathmandu"));
        QList<Candle> list;
        double close = 500;
        for (int i = 0; i < count; ++i) {
            const QDateTime time = intraday ? start.addSecs(300LL * i) : start.addDays(i);
            const double open = close;
            close = open + ((i * 7) % 11 - 5) * 1.5;
            list.append({time, open, std::max(open, close) + 2, std::min(open, close) - 2, close,
                double(1000 + (i * 37) % 900), false});
        }
        return list;
    }

    int m_flakyLoads = 0;
};

const test::QmlTestOverride cannedCandles([](ProviderContainer &container) {
    container.overrideWithValue<UdfChartRepository>(udfChartRepositoryProvider, std::make_shared<CannedCandles>());
});

} // namespace

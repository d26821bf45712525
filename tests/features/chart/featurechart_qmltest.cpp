/*
 * Supplies fixed chart data for QML tests in place of the network. The card price source picks its
 * behaviour by symbol and the signals source returns one document for all stocks. Prices are
 * handed out through cardPrices(), while the signals are put into the provider container by an
 * override object.
 */
#include "chartqmlfakes.h"
#include "features/chart/chartexceptions.h"
#include "features/chart/pricechartrepository.h"
#include "market/repositories/stocksignalsproviders.h"
#include "qmltestoverrides.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>

#include <qcorotimer.h>

namespace {

using namespace tessaron;
using namespace std::chrono_literals;

// A fixed three-month walk of daily candles from 600 to about 640.
OhlcSeries walk(const QString &symbol)
{
    OhlcSeries series {symbol, {}};
    double close = 600;
    for (int i = 0; i < 40; ++i) {
        const double open = close;
        // Each day opens at the last close. The first step is (0 - 4.2) * 1.6 = -6.72, so 600 goes
        // to 593.28; eleven days in a row add 14.08 in total.
        close = open + ((i * 7) % 11 - 4.2) * 1.6;
        const double high = std::max(open, close) + 2.5 + (i % 3);
        const double low = std::min(open, close) - 2.0 - (i % 4) * 0.5;
        series.points.append({QDate(2024, 1, 1).addDays(i), open, high, low, close, 1000 + i, false});
    }
    return series;
}

// The card's symbols start "CARD-": CARD-NABIL answers at once; CARD-SLOW after
// 300 ms; CARD-FAIL... fails its first load and then answers; CARD-EMPTY has no bars.
class CannedCardPrices : public PriceChartRepository {
public:
    QCoro::Task<OhlcSeries> fetchSeries(QString symbol, QString, std::optional<QDateTime>, std::optional<int>) override
    {
        // Calls are counted per symbol, and a symbol not seen before starts at 0, so each
        // CARD-FAIL symbol fails once by itself.
        const int call = m_calls[symbol]++;
        if (symbol == u"CARD-SLOW")
            co_await QCoro::sleepFor(300ms);
        if (symbol.startsWith(u"CARD-FAIL") && call == 0)
            throw PriceChartException(QStringLiteral("Chart could not load right now (503)."));
        if (symbol == u"CARD-EMPTY")
            co_return OhlcSeries {symbol, {}};
        co_return walk(symbol);
    }

private:
    QHash<QString, int> m_calls;
};

// Every stock's document holds a consolidation box and a new high.
class CannedSignals : public StockSignalsRepository {
public:
    QCoro::Task<StockSignals> fetch(QString) const override
    {
        co_return StockSignals::fromJson(QJsonDocument::fromJson(R"({
            "consolidation": {"upperRange": 628, "lowerRange": 606, "midRange": 617, "widthPct": 3.6},
            "trend": {"highNew": 640, "highSeq": "HH", "highDate": "2024-02-05", "lowOld": 596}})")
                                             .object());
    }
};

} // namespace

std::shared_ptr<tessaron::PriceChartRepository> tessaron::test::cardPrices()
{
    // Each call makes a new source with its own counts, so a CARD-FAIL symbol fails again on the
    // next one.
    return std::make_shared<CannedCardPrices>();
}

namespace {

// Built during static initialisation; the callback does its work when it is given a container.
const test::QmlTestOverride cannedFeatureCharts([](ProviderContainer &container) {
    container.overrideWithValue<StockSignalsRepository>(
        stockSignalsRepositoryProvider, std::make_shared<CannedSignals>());
});

} // namespace

#include "features/stock_detail/stockchart.h"
#include "qmltestoverrides.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

namespace {

using namespace tessaron;

QHash<QString, int> chartFetches;

// Price lines by symbol: "EMPTY" has none, "DOWN" always fails, "FLAKY"
// fails every other fetch (its first among them), any other symbol has a
// rising line (60 five-minute points at "1D", a close a day otherwise).
class CannedStockCharts : public StockChartService {
public:
    QCoro::Task<StockChartDataResponse> getStockPriceGraph(QString symbol, QString range) override
    {
        ++chartFetches[symbol];
        if (symbol == u"DOWN" || (symbol == u"FLAKY" && chartFetches[symbol] % 2 == 1))
            throw StockChartException(QStringLiteral("Stock chart fetch failed: status=500, symbol=") + symbol
                + QStringLiteral(", range=") + range);
        QJsonArray points;
        if (symbol != u"EMPTY") {
            const bool intraday = range == u"1D";
            const int count = intraday ? 60 : (range == u"1W" ? 5 : range == u"1M" ? 21 : 120);
            const QDateTime start(QDate(2025, 1, 5), QTime(11, 0), QTimeZone(20700));
            for (int i = 0; i < count; ++i) {
                const QDateTime at = intraday ? start.addSecs(300LL * i) : start.addDays(i - count);
                points.append(QJsonObject {{QStringLiteral("ts"), at.toMSecsSinceEpoch()},
                    {QStringLiteral("close"), 500 + 2.0 * i + (i % 3) * 1.5}});
            }
        }
        co_return parseStockChartPoints(points, range == u"1D");
    }
};

const test::QmlTestOverride cannedStockCharts([](ProviderContainer &container) {
    container.overrideWithValue<StockChartService>(stockChartServiceProvider, std::make_shared<CannedStockCharts>());
});

} // namespace

namespace tessaron::test {
// How often a symbol's price line was asked for.
int stockChartFetches(const QString &symbol)
{
    return chartFetches.value(symbol);
}
} // namespace tessaron::test

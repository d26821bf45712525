#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/stock_detail/stockchart.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

using namespace tessaron;

// The stock page's price line, read through the application's service: it
// ends at the quote the stock's own record gives, every period, with the
// market closed and while it trades.
namespace {

template <const char *Market> class StockChartIntegration : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QLatin1String(Market)};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    StockChartIntegration()
    {
        // The override goes in before a test first reads the chart service, so secrets stay in
        // memory.
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    static QJsonObject getJson(const QString &target)
    {
        const test::StandinProcess::Reply reply = standin().request("GET", target);
        EXPECT_EQ(reply.status, 200) << target.toStdString();
        return reply.json();
    }

    void lastPointIsTheQuote()
    {
        const QJsonArray stocks = getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray();
        ASSERT_GE(stocks.size(), 3);
        StockChartService &service = *container.read(stockChartServiceProvider);
        for (qsizetype i = 0; i < 3; ++i) {
            // The step spreads the three picks over the list: with 10 stocks it is 3, giving rows
            // 0, 3 and 6. The size check above keeps it at least 1, so the rows differ.
            const QString symbol = stocks[i * (stocks.size() / 3)][u"symbol"].toString();
            for (const char *range : {"1D", "1W", "1Y"}) {
                SCOPED_TRACE(symbol.toStdString() + " " + range);
                // The quote first: while the market trades, a later line may only be newer.
                const double ltp
                    = getJson(QStringLiteral("/api/stocks/") + symbol)[u"stock"][u"lastTradedPrice"].toDouble();
                const StockChartDataResponse line
                    = test::waitFor(service.getStockPriceGraph(symbol, QLatin1String(range)));
                ASSERT_FALSE(line.points.isEmpty());
                EXPECT_EQ(line.labels.size(), line.points.size());
                // Compares text, not pointers. A closed market must match exactly; an open one may
                // tick between the reads, so a quote of 200 accepts 190 to 210.
                if (QLatin1String(Market) == QLatin1String("closed"))
                    EXPECT_DOUBLE_EQ(line.points.last().y(), ltp);
                else
                    EXPECT_NEAR(line.points.last().y(), ltp, ltp * 0.05);
            }
        }
    }

    ProviderContainer container;
};

// A string literal cannot be a template argument, so the modes are named arrays with static
// storage.
constexpr char Closed[] = "closed";
constexpr char Open[] = "open";
using ClosedMarketStockChartTest = StockChartIntegration<Closed>;
using OpenMarketStockChartTest = StockChartIntegration<Open>;

} // namespace

TEST_F(ClosedMarketStockChartTest, LastPointOfEveryPeriod_IsTheQuote)
{
    lastPointIsTheQuote();
}

TEST_F(OpenMarketStockChartTest, LastPointOfEveryPeriod_IsTheQuote)
{
    lastPointIsTheQuote();
}

TEST_F(ClosedMarketStockChartTest, UnknownSymbol_IsARefusal_NotAnEmptyLine)
{
    StockChartService &service = *container.read(stockChartServiceProvider);
    try {
        test::waitFor(service.getStockPriceGraph(QStringLiteral("NOSUCH"), QStringLiteral("1d")));
        ADD_FAILURE() << "an unknown symbol has no line";
    } catch (const StockChartException &refused) {
        // The range was asked as 1d and is reported as 1D, so this also pins its upper-casing.
        EXPECT_EQ(refused.message(), QStringLiteral("Stock chart fetch failed: status=404, symbol=NOSUCH, range=1D"));
    }
}

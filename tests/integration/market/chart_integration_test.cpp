#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/chart/candlechartnotifier.h"
#include "features/chart/pricechartproviders.h"

#include "asynctesting.h"
#include "standintest.h"
#include "waitcatching.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

class ChartIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("open")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ChartIntegrationTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    QString firstSymbol()
    {
        const test::StandinProcess::Reply list = standin().request("GET", QStringLiteral("/api/stocks"));
        EXPECT_EQ(list.status, 200);
        return list.json()
            .value(QStringLiteral("stocks"))
            .toArray()
            .first()
            .toObject()
            .value(QStringLiteral("symbol"))
            .toString();
    }

    ProviderContainer container;
};

} // namespace

TEST_F(ChartIntegrationTest, CandleChart_LoadsEveryTimeframeFromTheStandin)
{
    const QString symbol = firstSymbol();
    auto chart = container.subscribe(candleChartProvider(symbol));
    CandleChartNotifier &notifier = *chart.get();
    const CandleTimeframe timeframes[] = {CandleTimeframe::oneDay, CandleTimeframe::oneWeek, CandleTimeframe::oneMonth,
        CandleTimeframe::threeMonths, CandleTimeframe::sixMonths, CandleTimeframe::oneYear};
    for (const CandleTimeframe timeframe : timeframes) {
        SCOPED_TRACE(info(timeframe).label.toStdString());
        notifier.selectTimeframe(timeframe);
        test::waitOrFail([&] { return !notifier.loading(); }, 10s);
        EXPECT_TRUE(notifier.error().isEmpty()) << notifier.error().toStdString();
        EXPECT_EQ(notifier.series().label(), info(timeframe).label);
        EXPECT_TRUE(notifier.hasData());
        EXPECT_LE(notifier.series().candles().size(), info(timeframe).countback);
        EXPECT_TRUE(notifier.series().hasVolume());
    }
}

TEST_F(ChartIntegrationTest, PriceChart_DailySeriesEndsWithTheLiveSession)
{
    const QString symbol = firstSymbol();
    auto series = container.subscribe(
        priceChartProvider(PriceChartRequest {symbol.toLower(), QStringLiteral("1D"), QStringLiteral("3M")}));
    const auto outcome = test::waitCatching(series->result());
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ(outcome.value->symbol, symbol);
    ASSERT_GE(outcome.value->points.size(), 40);
    EXPECT_TRUE(outcome.value->points.last().live);
    for (qsizetype i = 1; i < outcome.value->points.size(); ++i)
        EXPECT_LT(outcome.value->points.at(i - 1).date, outcome.value->points.at(i).date);
}

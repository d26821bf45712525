#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/trending_stocks/trendingrepository.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace tessaron;

// The trending list through the application's repository against the
// stand-in: each row's window totals are those of the stock's own daily bars,
// its score the weighted sum of its parts, and a company bound keeps only the
// companies whose figures fit it.
namespace {

constexpr qsizetype kTrendingRowsChecked = 5;

class ClosedMarketTrendingTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketTrendingTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    TrendingRepository &repository() { return *container.read(trendingRepositoryProvider); }

    struct Totals {
        double volume = 0, turnover = 0, trades = 0, movement = 0;
    };
    // The stock's last `days` daily bars, newest first from the price history.
    static Totals totalsOf(const QString &symbol, int days)
    {
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/price-history/by-symbol/%1?size=%2").arg(symbol).arg(days));
        EXPECT_EQ(reply.status, 200);
        Totals totals;
        const QJsonArray rows = reply.json().value(QStringLiteral("content")).toArray();
        // The sums only cover the window if the history returned a bar for each day asked for, so
        // a short page is reported here rather than as a puzzling total later.
        EXPECT_EQ(rows.size(), days) << symbol.toStdString();
        for (const QJsonValue &value : rows) {
            const QJsonObject row = value.toObject();
            totals.volume += row.value(QStringLiteral("volume")).toDouble();
            totals.turnover += row.value(QStringLiteral("turnover")).toDouble();
            totals.trades += row.value(QStringLiteral("transactions")).toDouble();
            const double previous = row.value(QStringLiteral("previousClose")).toDouble();
            // A bar without trades or without a previous close adds no movement, which also keeps
            // the division from dividing by zero. A high of 105 and a low of 100 over a previous
            // close of 100 add 5.
            if (previous > 0 && row.value(QStringLiteral("volume")).toDouble() > 0)
                totals.movement
                    += (row.value(QStringLiteral("high")).toDouble() - row.value(QStringLiteral("low")).toDouble())
                    / previous * 100;
        }
        return totals;
    }

    ProviderContainer container;
};

TEST_F(ClosedMarketTrendingTest, RowsAgreeWithTheStocksBars)
{
    TrendingQuery query = TrendingQuery {};
    query.windowDays = 10;
    query.limit = 20;
    const TrendingResponse reply = test::waitFor(repository().fetchTrending(query));
    EXPECT_EQ(reply.windowDays, 10);
    // Fatal, because the loops below index the first rows and take the largest element without
    // checking for an empty list.
    ASSERT_EQ(reply.stocks.size(), 20);
    EXPECT_GE(reply.matched, 20);
    for (qsizetype i = 0; i < reply.stocks.size(); ++i) {
        const TrendingStock &stock = reply.stocks[i];
        EXPECT_EQ(stock.rank, i + 1);
        if (i > 0) {
            EXPECT_LE(stock.score, reply.stocks[i - 1].score) << "ranked by score";
        }
        const ScoreComponents &c = stock.components;
        // The weights add up to 1, so parts within 0 to 100 give a score in the same range: 100,
        // 80, 60 and 40 make 40 + 20 + 12 + 6 = 78. The tolerance covers parts and score each
        // rounded to two decimals, 0.005 apiece.
        EXPECT_NEAR(
            stock.score, 0.40 * c.turnover + 0.25 * c.volume + 0.20 * c.transactions + 0.15 * c.movement, 0.011);
        EXPECT_GE(stock.turnover, query.minTurnover);
        EXPECT_GE(stock.transactions, query.minTxns);
    }
    // Each part is scaled against the largest of the eligible stocks, which
    // need not be listed: the rows' turnover parts imply one largest turnover,
    // at least that of every row.
    const auto fullest = std::max_element(reply.stocks.begin(), reply.stocks.end(),
        [](const TrendingStock &a, const TrendingStock &b) { return a.components.turnover < b.components.turnover; });
    ASSERT_GT(fullest->components.turnover, 0);
    // Works back from a row to the turnover that would score 100: 8,000,000 with a part of 80
    // implies 10,000,000. The row with the largest part is used because rounding distorts it least
    // in proportion.
    const double largest = fullest->turnover / fullest->components.turnover * 100;
    for (const TrendingStock &stock : reply.stocks) {
        EXPECT_LE(stock.turnover, largest * (1 + 1e-4)) << stock.symbol.toStdString();
        EXPECT_NEAR(stock.components.turnover, stock.turnover / largest * 100, 0.02) << stock.symbol.toStdString();
    }
    for (qsizetype i = 0; i < kTrendingRowsChecked; ++i) {
        const TrendingStock &stock = reply.stocks[i];
        SCOPED_TRACE(stock.symbol.toStdString());
        const Totals totals = totalsOf(stock.symbol, query.windowDays);
        EXPECT_EQ(stock.volume, totals.volume);
        EXPECT_EQ(double(stock.transactions), totals.trades);
        // Volume and trades are whole numbers and must match exactly, while turnover is allowed
        // 0.01 for each day summed, so 0.10 over ten days.
        EXPECT_NEAR(stock.turnover, totals.turnover, 0.01 * query.windowDays);
    }
}

TEST_F(ClosedMarketTrendingTest, CompanyBoundsKeepTheFiguresThatFit_AndBadValuesAreRefused)
{
    TrendingQuery query;
    query.limit = 100;
    // An empty optional leaves that side of the bound open: eps has only a minimum and pe only a
    // maximum. withRange hands back the changed query, so the calls chain and the result is
    // assigned.
    query
        = query.withRange(QStringLiteral("eps"), 0.01, std::nullopt).withRange(QStringLiteral("pe"), std::nullopt, 25);
    const TrendingResponse reply = test::waitFor(repository().fetchTrending(query));
    ASSERT_GT(reply.stocks.size(), 0);
    for (const TrendingStock &stock : reply.stocks) {
        SCOPED_TRACE(stock.symbol.toStdString());
        // A stock lacking either figure cannot be shown to fit the bounds, so it must not be
        // listed, and both are dereferenced below.
        ASSERT_TRUE(stock.eps && stock.pe);
        EXPECT_GE(*stock.eps, 0.01);
        EXPECT_LE(*stock.pe, 25) << "the bound is judged on the figure shown";
        // Shown to two decimals, a ratio may lie half a paisa from its text.
        EXPECT_NEAR(*stock.pe, stock.ltp / *stock.eps, 0.005 + 1e-9) << "the ratio of the figures shown";
    }

    TrendingQuery wide;
    wide.windowDays = 61;
    // 61 is the first value past the upper limit. The failure line is reached only if nothing is
    // thrown; an exception of another type passes the handler and fails the test as well.
    try {
        test::waitFor(repository().fetchTrending(wide));
        ADD_FAILURE() << "a 61-day window is refused";
    } catch (const TrendingException &e) {
        EXPECT_EQ(e.message(), u"Pick a period between 1 and 60 trading days.");
    }
    const TrendingDiscovery discovery = test::waitFor(repository().fetchDiscovery());
    EXPECT_EQ(discovery, TrendingDiscovery::builtIn()) << "the stand-in serves the documented defaults";
}

} // namespace

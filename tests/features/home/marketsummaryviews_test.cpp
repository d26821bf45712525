#include "features/home/marketsummaryviews.h"

#include "asynctesting.h"
#include "leaderstesting.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

StockModel moved(const QString &symbol, double previousClose, double ltp)
{
    StockModel s = test::stockNamed(symbol);
    s.previousClose = previousClose;
    s.ltp = ltp;
    s.change = ltp - previousClose;
    return s;
}

using BreadthCountsTest = test::MarketListsTest;

} // namespace

TEST_F(BreadthCountsTest, ZerosWhileWaitingThenTheCountsOrTheFailure)
{
    repository->holdFetches = true;
    auto stocks = container.subscribe(stockProvider);
    MarketBreadthCounts counts;
    counts.setStocks(stocks.get());
    EXPECT_TRUE(counts.waiting());
    EXPECT_EQ(counts.advanced() + counts.declined() + counts.unchanged(), 0);

    summaries->deliver(test::summaryWith("closed", QStringLiteral("2025-01-06")));
    test::settle(20ms);
    ASSERT_GE(repository->held.count(), 1);
    repository->held.answer(repository->held.count() - 1,
        QList<StockModel> {moved("UP", 100, 114.75), moved("DOWN", 100, 85.25), moved("NEAR", 100, 114.74),
            moved("FLAT", 100, 100), moved("NEW", 0, 50)});
    EXPECT_FALSE(counts.waiting());
    EXPECT_FALSE(counts.failed());
    EXPECT_EQ(counts.advanced(), 3);
    EXPECT_EQ(counts.declined(), 1);
    EXPECT_EQ(counts.unchanged(), 1);
    EXPECT_EQ(counts.positiveCircuit(), 1) << "exactly +14.75 % is a circuit, +14.74 % is not";
    EXPECT_EQ(counts.negativeCircuit(), 1);
}

TEST_F(BreadthCountsTest, AFailedListReadsAsFailed)
{
    repository->answers.push_back(AppException(AppExceptionKind::timeout, QStringLiteral("timed out")));
    auto stocks = container.subscribe(stockProvider);
    MarketBreadthCounts counts;
    counts.setStocks(stocks.get());
    summaries->deliver(test::summaryWith("closed", QStringLiteral("2025-01-06")));
    test::settle(20ms);
    EXPECT_TRUE(counts.failed());
    EXPECT_FALSE(counts.waiting());
}

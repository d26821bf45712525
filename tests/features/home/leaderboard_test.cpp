/*
 * Checks the leader boards at three levels: the text functions of the leaderboard namespace, one
 * LeaderboardNotifier built by hand, and the notifiers that the providers build over a fake stock
 * list. The hand-built board reads its stocks through a lambda that counts the reads, which shows
 * when a board works and when it rests. In the provider tests new data enters through the
 * repository's stock stream or the summary stream and is read back from the rows, the share text
 * and the signature. The expected texts follow from the figures given to stock() and ranked().
 */
#include "features/home/leaderboard.h"

#include "asynctesting.h"
#include "leaderstesting.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;

namespace {

// The point change is taken as a share of the price, not of the previous close, so a test that
// checks the change sets it itself. With trades left out the count is absent, which is not the
// same input as 0.
StockModel stock(const QString &symbol, double ltp, double percent, double turnover = 0, qint64 volume = 0,
    std::optional<qint64> trades = std::nullopt)
{
    StockModel s = test::stockNamed(symbol);
    s.ltp = ltp;
    s.change = ltp * percent / 100;
    s.changePercent = percent;
    s.totalTradeValue = turnover;
    s.totalTradeQuantity = volume;
    s.totalTrades = trades;
    return s;
}

// The percent falls by 0.5 a row from 10, so the list already stands in gainer order: S1 has 10,
// S12 has 4.5 and S14 has 3.5. Beyond 20 rows the percent would no longer be above 0. Turnover and
// volume stay 0.
QList<StockModel> ranked(int count)
{
    QList<StockModel> stocks;
    for (int i = 0; i < count; ++i)
        stocks << stock(QStringLiteral("S%1").arg(i + 1), 100 + i, 10 - i * 0.5);
    return stocks;
}

} // namespace

TEST(Leaderboard, MetricsFollowTheBoard)
{
    const StockModel a = stock("A", 512, -9.98, 12345678.9, 1234567);
    // A percent of exactly 0 still carries the plus sign.
    EXPECT_EQ(leaderboard::metricValue(LeaderboardKind::gainers, stock("G", 10, 0)), "+0.00%");
    EXPECT_EQ(leaderboard::metricValue(LeaderboardKind::losers, a), "-9.98%");
    // A crore is 10,000,000 and a lakh 100,000: 12345678.9 gives 1.23 Cr here, and the volume
    // 1234567 gives 12.35 L below.
    EXPECT_EQ(leaderboard::metricValue(LeaderboardKind::turnover, a), "1.23 Cr");
    // 99999 is one short of a lakh, yet 0.99999 lakh rounds to 1.00, so the larger unit is
    // expected already.
    EXPECT_EQ(leaderboard::metricValue(LeaderboardKind::turnover, stock("B", 1, 1, 99999)), "1.00 L");
    EXPECT_EQ(leaderboard::metricValue(LeaderboardKind::turnover, stock("C", 1, 1, 999.6)), "999.60");
    EXPECT_EQ(leaderboard::metricValue(LeaderboardKind::volume, a), "12.35 L");
    EXPECT_EQ(leaderboard::metricValue(LeaderboardKind::traded, a), "0") << "no trade count reads 0";
    EXPECT_EQ(leaderboard::metricValue(LeaderboardKind::traded, stock("D", 1, 1, 0, 0, 1500)), "1.5 K");
    EXPECT_EQ(leaderboard::title(LeaderboardKind::traded), "Most Traded");
    EXPECT_EQ(leaderboard::toString(LeaderboardKind::volume), "LeaderboardKind.volume");
    EXPECT_EQ(leaderboard::topTradersTab(LeaderboardKind::volume), 3);
}

TEST(Leaderboard, ShareTextAndSignatureStopAtRankTen)
{
    QList<StockModel> stocks = ranked(14);
    // The third row gets the largest volume but must stay third in the text: summary() numbers the
    // list in the order given and does not rank it.
    stocks[2] = stock("ABC", 512, 1, 0, 1234567);
    const QString text = leaderboard::summary(LeaderboardKind::volume, stocks, "2025-01-06 15:00", "https://x.example");
    const QStringList lines = text.split('\n');
    // One title, ten ranks and four closing lines: a blank, the time, a blank and the link. Ranks
    // 11 to 14 are left out.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines.first(), "Volume Leaders · NEPSE");
    EXPECT_EQ(lines.at(3), "3. ABC  512.00  12.35 L");
    EXPECT_TRUE(lines.at(10).startsWith("10. S10  "));
    EXPECT_EQ(
        lines.mid(11), (QStringList {"", "As of 2025-01-06 15:00", "", "Live NEPSE on Tessaron 👉 https://x.example"}));

    const QString signature = leaderboard::signature(LeaderboardKind::volume, stocks, "T");
    EXPECT_TRUE(signature.startsWith("volume|T|S1:0,S2:0,ABC:12.35 L,"));
    // Nine commas separate ten entries.
    EXPECT_EQ(signature.count(','), 9);
    EXPECT_EQ(leaderboard::shareRows(LeaderboardKind::volume, stocks).size(), 10);

    // Only the price moved: the picture stays; a shown metric moved: it is made again.
    QList<StockModel> repriced = stocks;
    repriced[0].ltp = 999;
    EXPECT_EQ(leaderboard::signature(LeaderboardKind::volume, repriced, "T"), signature);
    repriced[0].totalTradeQuantity = 5000;
    EXPECT_NE(leaderboard::signature(LeaderboardKind::volume, repriced, "T"), signature);
}

TEST(Leaderboard, AnEmptyBoardWithoutSummary)
{
    // Without a time its line goes together with its blank, and without stocks no rank lines
    // appear. The signature below keeps both separators, so its parts stay in their places.
    EXPECT_EQ(leaderboard::summary(LeaderboardKind::gainers, {}, {}, "https://x.example"),
        "Top Gainers · NEPSE\n\nLive NEPSE on Tessaron 👉 https://x.example");
    EXPECT_EQ(leaderboard::signature(LeaderboardKind::gainers, {}, {}), "gainers||");
}

TEST(Leaderboard, ABoardRestsWhileNoneOfItsViewsIsShown)
{
    int reads = 0;
    QList<StockModel> stocks = ranked(3);
    auto summaries = std::make_shared<MarketSummaryStream>();
    LeaderboardNotifier board(
        LeaderboardKind::gainers,
        [&] {
            // Stocks are captured by reference, so a list assigned later is what the next read
            // returns.
            ++reads;
            return LeaderboardNotifier::Source {stocks, false};
        },
        summaries);
    int changes = 0;
    QObject::connect(&board, &LeaderboardNotifier::changed, [&] { ++changes; });
    // The constructor reads once by itself, before any view is added.
    ASSERT_EQ(reads, 1);

    // From here the board has one view and that view is hidden, so the two updates and the summary
    // below must cause no read.
    board.addView(false);
    stocks = ranked(12);
    board.update();
    board.update();
    summaries->deliver(test::summaryWith("open", QStringLiteral("Mon 11:06")));
    EXPECT_EQ(reads, 1) << "ticks while out of sight are only noted";
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(board.rows()->rowCount(), 3);

    board.setViewShown(true);
    EXPECT_EQ(reads, 2) << "one read catches up with every tick missed";
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(board.rows()->rowCount(), 10);
    EXPECT_TRUE(board.shareText().contains("As of Mon 11:06"));
    board.setViewShown(false);
    board.setViewShown(true);
    // Hiding and showing again reads nothing because no update arrived in between.
    EXPECT_EQ(reads, 2) << "nothing missed, nothing read";

    // Any shown view keeps the board following; the last view gone, it follows again.
    board.addView(false);
    board.update();
    EXPECT_EQ(reads, 3);
    // Both views are hidden now, so the next update is only noted as missed.
    board.setViewShown(false);
    board.update();
    board.removeView(false);
    EXPECT_EQ(reads, 3) << "one hidden view is left";
    board.removeView(false);
    // When the last view leaves, the missed update is caught up at once: the fourth read. With no
    // views at all the next update reads directly, the fifth.
    EXPECT_EQ(reads, 4);
    board.update();
    EXPECT_EQ(reads, 5);
}

namespace {

using LeaderboardProviderTest = test::MarketListsTest;

} // namespace

TEST_F(LeaderboardProviderTest, BoardsFollowTheStockListAndTheSummary)
{
    auto gainers = container.subscribe(leaderboardProvider(LeaderboardKind::gainers));
    auto losers = container.subscribe(leaderboardProvider(LeaderboardKind::losers));
    auto turnover = container.subscribe(leaderboardProvider(LeaderboardKind::turnover));
    // In Fatal mode the tester aborts as soon as the model breaks the item model rules, so the row
    // changes made by the publish below are checked while they happen.
    QAbstractItemModelTester tester(gainers->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(turnover->rows()->rowCount(), 0) << "nothing while the list loads";

    summaries->deliver(test::summaryWith("open", QStringLiteral("Mon 11:05")));
    test::settle(20ms);
    QList<StockModel> live = ranked(12);
    live << stock("DOWN", 50, -2.31, 1e9);
    // Overrides the change that stock() worked out, 50 * -2.31 / 100 = -1.155, because the losers
    // row below expects -12.50.
    live.last().change = -12.5;
    repository->stocks.publish(live);

    EXPECT_EQ(gainers->rows()->rowCount(), 10) << "the first ten of twelve gainers";
    EXPECT_EQ(gainers->shareRows()->rowCount(), 10);
    const auto loser = losers->rows()->get(0).value<SymbolChangeItem>();
    EXPECT_EQ(loser, (SymbolChangeItem {"DOWN", "-12.50", "-2.31%", "50.00", false}));
    // DOWN leads although it falls, since turnover ignores direction: 1e9 is 100 crore and the
    // other stocks have 0.
    EXPECT_EQ(turnover->rows()->get(0).value<TurnoverItem>().turnover, "100.00 Cr");
    EXPECT_EQ(turnover->asOf(), "Mon 11:05");
    EXPECT_TRUE(losers->signature().startsWith("losers|Mon 11:05|DOWN:-2.31%"));

    int changes = 0;
    QObject::connect(losers.get(), &LeaderboardNotifier::changed, [&] { ++changes; });
    summaries->deliver(test::summaryWith("open", QStringLiteral("Mon 11:06")));
    // At least one signal is asked for, not an exact number. The list did not change, so the new
    // time alone must reach the board.
    EXPECT_GE(changes, 1);
    EXPECT_TRUE(losers->shareText().contains("As of Mon 11:06"));
}

TEST_F(LeaderboardProviderTest, AHiddenBoardShowsTheLatestRanksWhenShown)
{
    auto turnover = container.subscribe(leaderboardProvider(LeaderboardKind::turnover));
    auto volume = container.subscribe(leaderboardProvider(LeaderboardKind::volume));
    turnover->addView(false);
    volume->addView(true);
    summaries->deliver(test::summaryWith("open", QStringLiteral("Mon 11:05")));
    test::settle(20ms);

    // By turnover the order is A, B, C and by volume B, C, A, so each board needs a ranking of its
    // own.
    QList<StockModel> live {stock("A", 10, 1, 300, 1), stock("B", 10, 1, 200, 3), stock("C", 10, 1, 100, 2)};
    repository->stocks.publish(live);
    EXPECT_EQ(turnover->rows()->rowCount(), 0) << "still as it was while loading";
    EXPECT_EQ(volume->rows()->get(0).value<VolumeItem>().symbol, "B");

    // C rises from 100 to 900 while the turnover board is hidden. A board ranked from the first
    // list would show A on top instead of C.
    live[2].totalTradeValue = 900;
    repository->stocks.publish(live);
    turnover->setViewShown(true);
    ASSERT_EQ(turnover->rows()->rowCount(), 3);
    EXPECT_EQ(turnover->rows()->get(0).value<TurnoverItem>().symbol, "C") << "ranked from the latest list";
    EXPECT_EQ(turnover->rows()->get(1).value<TurnoverItem>().symbol, "A");
}

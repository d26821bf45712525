/*
 * Checks how the top traders tabs turn ranking entries into text rows, and how the table follows a
 * ranking notifier through answers, failures and a change of sector. The repository here holds
 * each ranking request until the test answers or fails it by number, counted from 0 in the order
 * asked. This lets the test look at the table between a request and its reply.
 */
#include "features/home/toptraders.h"
#include "market/notifiers/rankingsproviders.h"

#include "heldcalls.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

RankingEntry entry(const QString &symbol, double percent, double turnover = 0, qint64 volume = 0, qint64 trades = 0)
{
    RankingEntry e;
    e.symbol = symbol;
    e.ltp = 512;
    e.change = percent * 5;
    e.percentChange = percent;
    e.turnover = turnover;
    e.volume = volume;
    e.transactions = trades;
    return e;
}

class HeldTopRankings final : public RankingsRepository {
public:
    // The base gets a null pointer, which is enough because both ranking calls are overridden and
    // neither uses it.
    HeldTopRankings() : RankingsRepository(nullptr) { }
    QCoro::Task<QList<RankingEntry>> topRankings(RankingType, TopTradersRange, TopTradersSector sector) override
    {
        // Noted before the call is held, so a test can see which sector was asked for while the
        // request is still open.
        sectors.append(sector);
        return calls.call();
    }
    QCoro::Task<QList<RankingEntry>> hotTrendingRankings(TopTradersSector) override { co_return {}; }

    test::HeldCalls<QList<RankingEntry>> calls;
    QList<TopTradersSector> sectors;
};

} // namespace

TEST(TopTraders, RowsOfEachTab)
{
    // The amounts sit on unit edges: 9,999,999.5 would round to 100.00 L and so becomes 1.00 Cr,
    // and a volume of 1,000 is 1.0 K while 999 stays plain.
    const QList<RankingEntry> entries {entry("A", 3.5, 9999999.5, 1000, 999), entry("B", 0, 999.5, 999, 12000000)};
    // The gainers and losers tabs show their moves without a plus sign.
    EXPECT_EQ(toptraders::rows(0, entries).first(), (QStringList {"1", "A", "17.50", "3.50%", "512.00"}));
    EXPECT_EQ(toptraders::rows(1, {entry("L", -2.25)}).first(), (QStringList {"1", "L", "-11.25", "-2.25%", "512.00"}));
    EXPECT_EQ(toptraders::rows(2, entries).at(0), (QStringList {"1", "A", "1.00 Cr", "+3.50%", "512.00"}));
    // Below 1,000 a turnover keeps two decimals, and on this tab even a change of zero takes a
    // plus sign.
    EXPECT_EQ(toptraders::rows(2, entries).at(1), (QStringList {"2", "B", "999.50", "+0.00%", "512.00"}));
    EXPECT_EQ(toptraders::rows(3, entries).at(0).at(2), "1.0 K");
    EXPECT_EQ(toptraders::rows(3, entries).at(1).at(2), "999");
    EXPECT_EQ(toptraders::rows(4, entries).at(1).at(2), "1.20 Cr");
    EXPECT_EQ(toptraders::tabLabel(9), "Top Traded") << "a tab past the end is the last";
    EXPECT_EQ(toptraders::metricHeader(3), "VOLUME");
    EXPECT_EQ(toptraders::emptyText(4), "No top traded data available");
    EXPECT_EQ(toptraders::emptyText(1), "No top losers data available");
}

TEST(TopTraders, TableFollowsItsRankingAndKeepsRowsThroughAFailedReload)
{
    auto repository = std::make_shared<HeldTopRankings>();
    TopTradersRangeNotifier range;
    TopTradersSectorNotifier sector;
    // The range and sector are declared first, so they outlive the ranking that is built on them.
    TopRankingsNotifier ranking(RankingType::turnover, repository, range, sector);
    TopTradersTable table;
    table.setTab(2);
    table.setRanking(&ranking);
    table.setRange(&range);
    table.setSector(&sector);
    EXPECT_TRUE(table.rows().isEmpty());
    EXPECT_EQ(table.headers(), (QStringList {"SN", "SYM", "TURNOVER", "CH%", "LTP"}));

    // Request 0 is already open by now. Below, 1 is the refresh, 2 the new sector and 3 the second
    // refresh.
    repository->calls.answer(0, QList<RankingEntry> {entry("A", 1, 5e7)});
    ASSERT_EQ(table.rows().size(), 1);
    EXPECT_EQ(table.rows().first().at(2), "5.00 Cr");

    // A failed reload of the same choice keeps the table shown beside it.
    ranking.refresh();
    repository->calls.fail(1, AppException(AppExceptionKind::unknown, QStringLiteral("Server error")));
    EXPECT_EQ(ranking.error(), "Server error");
    EXPECT_EQ(table.rows().size(), 1);

    // A new sector asks again at once and never shows the old sector's rows.
    sector.setState(TopTradersSector::banking);
    EXPECT_EQ(repository->sectors.last(), TopTradersSector::banking);
    EXPECT_TRUE(table.rows().isEmpty());
    // With the old rows gone there is nothing to fall back on, so this failure leaves the table
    // empty, unlike the one for request 1.
    repository->calls.fail(2, AppException(AppExceptionKind::unknown, QStringLiteral("Server error")));
    EXPECT_TRUE(table.rows().isEmpty());
    ranking.refresh();
    repository->calls.answer(3, QList<RankingEntry> {entry("BANK", 1, 2e5)});
    ASSERT_EQ(table.rows().size(), 1);
    EXPECT_EQ(table.rows().first().at(1), "BANK");

    // A tab below the range becomes the first one.
    table.setTab(-3);
    EXPECT_EQ(table.tab(), 0);
    EXPECT_EQ(table.label(), "Top Gainers");
}

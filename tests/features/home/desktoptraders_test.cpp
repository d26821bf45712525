/*
 * Checks the column layout and start sorts of the desktop top traders list, then how its model
 * resets rows. The layout and sort tests call plain functions with fixed inputs. The model test
 * puts a rankings repository with held answers into the container before the model attaches, so
 * the test decides when a load ends. It then switches range, switches back and reloads, comparing
 * the number of reset signals after each step.
 */
#include "features/home/desktoptraders.h"
#include "livemarkettesting.h"

#include "asynctesting.h"
#include "heldcalls.h"
#include "market/repositories/marketrecordsproviders.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace tessaron;
using F = DeskMarketColumn;

TEST(DeskTopTradersColumns, OptionalColumnsFitOneByOneAndNumbersShareTheSpareWidth)
{
    struct Case {
        const char *name;
        RankingType type;
        double width;
        QList<F> fields;
        // Expected width of the second column. At 1000 px the base 84 is scaled by 558/472, about
        // 1.18, to about 99.3; at 4000 px the factor stops at 1.8, which gives 151.2.
        double ltpWidth;
        bool wide;
    };
    const Case cases[] {
        {"600 px: Turnover does not fit but the narrower Trades does", RankingType::gainers, 600,
            {F::symbol, F::ltp, F::ch, F::chPct, F::volume, F::trades}, 84, false},
        {"1000 px: every column, scaled so Stock keeps 380", RankingType::gainers, 1000,
            {F::symbol, F::ltp, F::ch, F::chPct, F::volume, F::turnover, F::trades}, 84 * 558.0 / 472, true},
        {"the turnover list always has its own column", RankingType::turnover, 300,
            {F::symbol, F::ltp, F::chPct, F::turnover}, 84, false},
        {"very wide: at most 1.8 times", RankingType::losers, 4000,
            {F::symbol, F::ltp, F::ch, F::chPct, F::volume, F::turnover, F::trades}, 84 * 1.8, true},
    };
    for (const Case &c : cases) {
        const desktraders::Columns columns = desktraders::columns(c.type, c.width);
        EXPECT_EQ(columns.fields, c.fields) << c.name;
        // Ends the test before the next line can index past the list; ltp is the second field in
        // all four cases, so its width is at index 1.
        ASSERT_GE(columns.widths.size(), 2) << c.name;
        EXPECT_NEAR(columns.widths.at(1), c.ltpWidth, 1e-9) << c.name;
        EXPECT_EQ(columns.wide, c.wide) << c.name;
    }
}

TEST(DeskTopTradersColumns, EachListStartsFromItsOwnSort)
{
    EXPECT_EQ(desktraders::startSort(RankingType::gainers), (DeskStockListSource::Sort {int(F::chPct), false}));
    // Losers sort on the same column as gainers; the flag alone turns the order round.
    EXPECT_EQ(desktraders::startSort(RankingType::losers), (DeskStockListSource::Sort {int(F::chPct), true}));
    EXPECT_EQ(desktraders::startSort(RankingType::transactions), (DeskStockListSource::Sort {int(F::trades), false}));
    EXPECT_EQ(desktraders::label(RankingType::transactions), "Top traded");
}

namespace {

class HeldDeskRankings final : public RankingsRepository {
public:
    HeldDeskRankings() : RankingsRepository(nullptr) { }
    QCoro::Task<QList<RankingEntry>> topRankings(RankingType, TopTradersRange, TopTradersSector) override
    {
        // Hands back the held task itself, so the load stays open until the test answers it.
        return calls.call();
    }
    QCoro::Task<QList<RankingEntry>> hotTrendingRankings(TopTradersSector) override { co_return {}; }
    test::HeldCalls<QList<RankingEntry>> calls;
};

// Gives every entry the same price and change, so two lists differ by their symbols alone.
QList<RankingEntry> ranked(std::initializer_list<const char *> symbols)
{
    QList<RankingEntry> entries;
    for (const char *symbol : symbols) {
        RankingEntry e;
        e.symbol = QString::fromLatin1(symbol);
        e.ltp = 100;
        e.percentChange = 1;
        entries.append(e);
    }
    return entries;
}

} // namespace

// Another range lays the rows out afresh, so a view starts at its first row;
// a reload of the same choice is diffed.
TEST(DeskTopTradersModel, ANewChoiceResetsTheRows_AReloadDoesNot)
{
    test::MarketPageFixture market;
    auto rankings = std::make_shared<HeldDeskRankings>();
    market.container.overrideWithValue<RankingsRepository>(rankingsRepositoryProvider, rankings);
    DeskTopTradersModel model;
    model.attach(market.container);
    test::settle(10ms);
    ASSERT_GE(rankings->calls.waiting(), 1);
    rankings->calls.answer(rankings->calls.last(), ranked({"A", "B", "C"}));
    test::settle(10ms);
    ASSERT_EQ(model.rows()->size(), 3);
    // Attached after the first load, so resets from filling the first three rows are not counted.
    QSignalSpy resets(model.rows(), &QAbstractItemModel::modelReset);
    model.setRange(1);
    test::settle(10ms);
    rankings->calls.answer(rankings->calls.last(), ranked({"B", "D"}));
    test::settle(10ms);
    ASSERT_EQ(model.rows()->size(), 2);
    const qsizetype afterRange = resets.count();
    EXPECT_GE(afterRange, 1);
    model.setRange(0);
    test::settle(10ms);
    // No answer has been given since the switch back, so this reset has to come without a new one.
    EXPECT_GT(resets.count(), afterRange) << "back to the first range";
    const qsizetype held = resets.count();
    // The reply below adds E to the first list, so the reload has a real change to apply without a
    // reset.
    model.refresh();
    test::settle(10ms);
    if (rankings->calls.waiting() > 0)
        rankings->calls.answer(rankings->calls.last(), ranked({"A", "B", "C", "E"}));
    test::settle(10ms);
    EXPECT_EQ(resets.count(), held) << "a reload is no new list";
}

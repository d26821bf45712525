#include "features/home/desktoptraders.h"

#include <gtest/gtest.h>

using namespace tessaron;
using F = DeskMarketColumn;

TEST(DeskTopTradersColumns, OptionalColumnsFitOneByOneAndNumbersShareTheSpareWidth)
{
    struct Case {
        const char *name;
        RankingType type;
        double width;
        QList<F> fields;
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
        ASSERT_GE(columns.widths.size(), 2) << c.name;
        EXPECT_NEAR(columns.widths.at(1), c.ltpWidth, 1e-9) << c.name;
        EXPECT_EQ(columns.wide, c.wide) << c.name;
    }
}

TEST(DeskTopTradersColumns, EachListStartsFromItsOwnSort)
{
    EXPECT_EQ(desktraders::startSort(RankingType::gainers), (DeskStockListSource::Sort {int(F::chPct), false}));
    EXPECT_EQ(desktraders::startSort(RankingType::losers), (DeskStockListSource::Sort {int(F::chPct), true}));
    EXPECT_EQ(desktraders::startSort(RankingType::transactions), (DeskStockListSource::Sort {int(F::trades), false}));
    EXPECT_EQ(desktraders::label(RankingType::transactions), "Top traded");
}

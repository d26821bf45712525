#include "asynctesting.h"
#include "core/state/gadgetlist.h"
#include "deskstocktesting.h"
#include "features/scanner_kit/deskscanprices.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

StockModel moved(const char *symbol, double changePercent)
{
    StockModel s = test::stock(symbol);
    s.changePercent = changePercent;
    return s;
}

TEST(DeskScanPrices, ChangesBySymbolFollowTheLiveList)
{
    DeskScanPrices prices;
    QSignalSpy changed(&prices, &DeskScanPrices::changesChanged);
    EXPECT_TRUE(prices.changes().isEmpty()) << "no list, no prices";

    GadgetList<StockModel> rows(&StockModel::symbol);
    rows.setRows({moved("nabil", 1.25), moved(" NICA ", -0.5), moved("", 9)});
    prices.setStocks(&rows);
    EXPECT_EQ(prices.changes(), (QVariantMap {{"NABIL", 1.25}, {"NICA", -0.5}}))
        << "upper-cased and trimmed symbols; a nameless row is left out";

    // A tick: the new change shows; one that moves nothing redraws nothing.
    rows.setRows({moved("NABIL", 2), moved("NICA", -0.5)});
    ASSERT_TRUE(test::waitUntil([&] { return prices.changes().value("NABIL") == 2; }));
    const qsizetype before = changed.size();
    rows.setRows({moved("NABIL", 2), moved("NICA", -0.5)});
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.size(), before);

    prices.setStocks(nullptr);
    EXPECT_TRUE(prices.changes().isEmpty());
}

TEST(DeskScanPrices, LastPricesBySymbol_FollowATickThatMovesOnlyThePrice)
{
    DeskScanPrices prices;
    GadgetList<StockModel> rows(&StockModel::symbol);
    StockModel nabil = moved(" nabil ", 1.25);
    nabil.ltp = 500;
    rows.setRows({nabil, moved("", 3)});
    prices.setStocks(&rows);
    EXPECT_EQ(prices.ltps(), (QVariantMap {{"NABIL", 500.0}})) << "upper-cased and trimmed; a nameless row is left out";

    QSignalSpy changed(&prices, &DeskScanPrices::changesChanged);
    nabil.ltp = 505.5; // the change stays
    rows.setRows({nabil});
    ASSERT_TRUE(test::waitUntil([&] { return prices.ltps().value("NABIL") == 505.5; }));
    EXPECT_FALSE(changed.isEmpty()) << "bindings on the prices hear the tick";
}

// The table's price, the inspector's and the quick view's header read one
// list, so a tick moves all three; a scan of a past day keeps its close.
TEST(DeskScanPrices, ARowsPriceIsTheLiveListsUnlessItIsAPastDaysClose)
{
    DeskScanPrices prices;
    GadgetList<StockModel> rows(&StockModel::symbol);
    StockModel nabil = test::stock("NABIL");
    nabil.ltp = 3301.9;
    StockModel unquoted = test::stock("NICA"); // listed, no trade yet
    rows.setRows({nabil, unquoted});
    prices.setStocks(&rows);

    const QVariant none = QVariant::fromValue(nullptr);
    const struct {
        const char *symbol;
        QVariant own;
        bool pastDay;
        QVariant shown;
    } cases[] = {
        {"NABIL", 3312.2, false, 3301.9}, // the scan's quote of another moment gives way
        {" nabil ", 3312.2, false, 3301.9},
        {"NABIL", 3312.2, true, 3312.2}, // the close the row was scanned on
        {"NICA", 512.0, false, 512.0}, // no live price: the row's own
        {"UNL", 41000.0, false, 41000.0},
        {"UNL", 0.0, false, none},
        {"UNL", QVariant(), false, none},
        {"NABIL", -1.0, true, none},
    };
    for (const auto &c : cases) {
        const QVariant shown = prices.ltpOf(QString::fromLatin1(c.symbol), c.own, c.pastDay);
        EXPECT_EQ(shown.isNull(), c.shown.isNull()) << c.symbol << " " << c.pastDay;
        if (!c.shown.isNull()) {
            EXPECT_EQ(shown.toDouble(), c.shown.toDouble()) << c.symbol << " " << c.pastDay;
        }
    }

    nabil.ltp = 3315;
    rows.setRows({nabil, unquoted});
    ASSERT_TRUE(test::waitUntil([&] { return prices.ltpOf("NABIL", 3312.2).toDouble() == 3315; }))
        << "a tick moves the row's price with the header's";
}

// A row's change comes from where its price does, so a live price never
// stands beside the scan's change of another moment.
TEST(DeskScanPrices, ARowsChangeComesFromWhereItsPriceDoes)
{
    DeskScanPrices prices;
    GadgetList<StockModel> rows(&StockModel::symbol);
    StockModel kandb = moved("KANDB", 0.05);
    kandb.ltp = 622.8;
    StockModel unquoted = moved("NICA", 4); // listed, no trade yet
    rows.setRows({kandb, unquoted});
    prices.setStocks(&rows);

    const QVariant none = QVariant::fromValue(nullptr);
    const struct {
        const char *symbol;
        QVariant own;
        bool pastDay;
        bool live; // price and change both the list's
        QVariant shown;
    } cases[] = {
        {"KANDB", -0.21, false, true, 0.05},
        {" kandb ", -0.21, false, true, 0.05},
        {"KANDB", -0.21, true, false, -0.21}, // a past day's row keeps its own
        {"NICA", 1.5, false, false, 1.5}, // the list has no price for it
        {"UNL", 0.0, false, false, 0.0},
        {"UNL", QVariant(), false, false, none},
        {"UNL", none, false, false, none},
    };
    for (const auto &c : cases) {
        const QString symbol = QString::fromLatin1(c.symbol);
        const QVariant shown = prices.changeOf(symbol, c.own, c.pastDay);
        EXPECT_EQ(shown.isNull(), c.shown.isNull()) << c.symbol << " " << c.pastDay;
        if (!c.shown.isNull()) {
            EXPECT_DOUBLE_EQ(shown.toDouble(), c.shown.toDouble()) << c.symbol << " " << c.pastDay;
        }
        EXPECT_DOUBLE_EQ(prices.ltpOf(symbol, 600.0, c.pastDay).toDouble(), c.live ? 622.8 : 600.0)
            << "the price beside it: " << c.symbol << " " << c.pastDay;
    }
}

// A move since a signal runs to the price the row shows, never to another.
TEST(DeskScanPrices, AMoveSinceASignalRunsToTheShownPrice)
{
    DeskScanPrices prices;
    GadgetList<StockModel> rows(&StockModel::symbol);
    StockModel nabil = test::stock("NABIL");
    nabil.ltp = 1320;
    rows.setRows({nabil});
    prices.setStocks(&rows);

    const QVariant none = QVariant::fromValue(nullptr);
    const struct {
        const char *symbol;
        QVariant own, base;
        bool pastDay;
        QVariant moved;
    } cases[] = {
        {"NABIL", 1234.5, 1200.0, false, 10.0}, // the live 1,320, not the scan's 1,234.50
        {"NABIL", 1234.5, 1200.0, true, 2.875}, // a past day's close
        {"NICA", 990.0, 1100.0, false, -10.0}, // not in the list: the row's own
        {"NABIL", 1234.5, 0.0, false, none},
        {"NABIL", 1234.5, QVariant(), false, none},
        {"NICA", QVariant(), 1100.0, false, none},
    };
    for (const auto &c : cases) {
        const QVariant moved = prices.moveFrom(QString::fromLatin1(c.symbol), c.own, c.base, c.pastDay);
        EXPECT_EQ(moved.isNull(), c.moved.isNull()) << c.symbol << " " << c.pastDay;
        if (!c.moved.isNull()) {
            EXPECT_DOUBLE_EQ(moved.toDouble(), c.moved.toDouble()) << c.symbol << " " << c.pastDay;
        }
    }
}

} // namespace

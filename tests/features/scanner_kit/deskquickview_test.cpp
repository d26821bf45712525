/*
 * Pins down the stock quick view in two layers. Free functions are checked first with plain
 * values: they pick the stock from a list and derive its name, key figures, yearly range, alert
 * level and timeframe. The model tests then drive DeskQuickViewModel through its setters and read
 * the results back through its getters, counting signals to catch missing or surplus ones. New
 * rows and the published signal are waited for, while other results are read straight after the
 * setter.
 */
#include "asynctesting.h"
#include "core/state/gadgetlist.h"
#include "deskstocktesting.h"
#include "features/scanner_kit/deskquickview.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using test::stock;

// A day of a bank's trading, as the live list carries it.
StockModel tradedDay()
{
    StockModel s = stock("NABIL", "Nabil Bank Limited");
    s.ltp = 540.5;
    s.openPrice = 532;
    s.highPrice = 545.9;
    s.lowPrice = 530.1;
    s.previousClose = 531;
    s.totalTradeQuantity = 1234567;
    s.totalTradeValue = 66712345.5;
    return s;
}

QStringList labels(const QList<std::pair<QString, QString>> &pairs)
{
    QStringList out;
    for (const auto &pair : pairs)
        out.append(pair.first);
    return out;
}

} // namespace

TEST(DeskQuickView, FindsTheStockWhateverTheCaseOfEitherSymbol)
{
    // Two rows differ only in case, and NaBiL, which matches neither exactly, takes the earlier
    // one. Part of a symbol, such as nic, finds nothing.
    const QList<StockModel> stocks {stock("NICA"), stock("nabil"), stock("NABIL")};
    const struct {
        const char *symbol;
        int expected; // index, -1 for none
    } cases[] = {{"nabil", 1}, {"NaBiL", 1}, {"NICA", 0}, {"nic", -1}, {"", -1}};
    for (const auto &c : cases) {
        const StockModel *found = deskQuickStock(stocks, QString::fromLatin1(c.symbol));
        // The result points into the list's own storage, so subtracting the start gives the row's
        // index; null becomes -1.
        EXPECT_EQ(found ? int(found - stocks.constData()) : -1, c.expected) << c.symbol;
    }
}

TEST(DeskQuickView, NameIsTheCompanyElseTheSecurityElseEmpty)
{
    // An empty company name counts as missing. A null stock gives an empty name, so the name can
    // be asked for before a stock is found.
    const StockModel both = stock("NABIL", "Nabil Bank Limited", "Nabil Bank Ltd.");
    const StockModel securityOnly = stock("UNL", "", "Unilever Nepal");
    const StockModel neither = stock("XYZ");
    EXPECT_EQ(deskQuickName(&both), "Nabil Bank Limited");
    EXPECT_EQ(deskQuickName(&securityOnly), "Unilever Nepal");
    EXPECT_EQ(deskQuickName(&neither), "");
    EXPECT_EQ(deskQuickName(nullptr), "");
}

TEST(DeskQuickView, KeyFiguresInOrderWithTradesOnlyWhenKnown)
{
    // totalTrades is left unset in this day, which is why the first list stops at six entries.
    StockModel day = tradedDay();
    const auto six = deskQuickKeyFigures(day);
    EXPECT_EQ(labels(six), (QStringList {"Open", "High", "Low", "Prev close", "Vol", "Turnover"}));
    // Volume uses Indian digit grouping, and turnover is scaled to crores: 66,712,345.5 /
    // 10,000,000 gives 6.67.
    const QList<std::pair<QString, QString>> expected {{"Open", "532.00"}, {"High", "545.90"}, {"Low", "530.10"},
        {"Prev close", "531.00"}, {"Vol", "12,34,567"}, {"Turnover", "Rs 6.67 Cr"}};
    EXPECT_EQ(six, expected);

    day.totalTrades = 0; // known, even when none
    const auto seven = deskQuickKeyFigures(day);
    ASSERT_EQ(seven.size(), 7);
    EXPECT_EQ(seven.last(), (std::pair<QString, QString> {"Trades", "0"}));
    day.totalTrades = 4321;
    EXPECT_EQ(deskQuickKeyFigures(day).last().second, "4,321");
}

TEST(DeskQuickView, RangeNeedsBothBoundsAndHighAboveLow)
{
    const struct {
        const char *name;
        std::optional<double> low;
        std::optional<double> high;
        bool shown;
    } cases[] = {
        {"both, high above low", 410, 612, true},
        {"no low", std::nullopt, 612, false},
        {"no high", 410, std::nullopt, false},
        {"high equals low", 500, 500, false},
        {"high below low", 612, 410, false},
    };
    for (const auto &c : cases) {
        StockModel s = tradedDay();
        s.fiftyTwoWeekLow = c.low;
        s.fiftyTwoWeekHigh = c.high;
        const auto range = deskQuickRange(s);
        EXPECT_EQ(range.has_value(), c.shown) << c.name;
        // The flag is tested as well because c.low or c.high can be empty in rows that expect no
        // range, and dereferencing an empty optional is undefined.
        if (range && c.shown) {
            EXPECT_EQ(*range, (std::pair {*c.low, *c.high})) << c.name;
        }
    }
}

TEST(DeskQuickView, AlertSuggestsFivePercentAboveToTheCent)
{
    // The level is the price times 1.05, kept to two decimals: 0.01 gives 0.0105 and so ends at
    // 0.01, no higher than the price itself. Zero, negative and NaN prices give an empty list, not
    // a level of zero.
    const struct {
        double price;
        QList<double> expected;
    } cases[] = {
        {200, {210.0}},
        {540.5, {567.52}}, // the product lies just below 567.525: fixed-point text, not rounding up
        {0.01, {0.01}},
        {0, {}},
        {-5, {}},
        {std::nan(""), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deskAlertSuggestions(c.price), c.expected) << c.price;
}

TEST(DeskQuickView, AlertStockCarriesSymbolNameAndPriceOnly)
{
    const StockModel named = deskAlertStock("Nabil Bank Limited", "NABIL", 540.5);
    EXPECT_EQ(named.symbol, "NABIL");
    EXPECT_EQ(named.securityName, "Nabil Bank Limited");
    EXPECT_EQ(named.ltp, 540.5);
    EXPECT_EQ(named.companyName, "");
    EXPECT_EQ(named.sectorName, "");
    EXPECT_EQ(named.openPrice, 0);
    EXPECT_FALSE(named.totalTrades.has_value());
    // With an empty name the symbol fills securityName.
    EXPECT_EQ(deskAlertStock("", "NABIL", 0).securityName, "NABIL");
}

TEST(DeskQuickView, AnUnofferedTimeframeSelectsOneDay)
{
    EXPECT_EQ(deskQuickTimeframes(), (QStringList {"1D", "1M", "3M", "1Y"}));
    // Text outside the offered list falls back to 1D instead of being kept or refused, so these
    // rows all end on a timeframe the view can select.
    const struct {
        const char *given;
        const char *selected;
    } cases[] = {{"1D", "1D"}, {"1M", "1M"}, {"3M", "3M"}, {"1Y", "1Y"}, {"5m", "1D"}, {"1W", "1D"}, {"", "1D"}};
    for (const auto &c : cases)
        EXPECT_EQ(deskQuickSelectedTimeframe(QString::fromLatin1(c.given)), c.selected) << c.given;
}

TEST(DeskQuickViewModel, FollowsTheListAndTheSymbol)
{
    DeskQuickViewModel model;
    QSignalSpy stockChanges(&model, &DeskQuickViewModel::stockChanged);
    // The symbol is set before there is any list, so the getters below have to cope with having no
    // stock.
    model.setSymbol("nabil");
    EXPECT_FALSE(model.found());
    EXPECT_EQ(model.name(), "");
    EXPECT_TRUE(model.keyFigures().isEmpty());
    EXPECT_TRUE(model.alertSuggestions().isEmpty()); // no price: no suggestion

    GadgetList<StockModel> rows(&StockModel::symbol);
    // The rows arrive after the list is attached, so the model has to notice changes inside the
    // list and not just a new list pointer.
    model.setStocks(&rows);
    StockModel day = tradedDay();
    day.fiftyTwoWeekLow = 410;
    day.fiftyTwoWeekHigh = 612;
    rows.setRows({stock("NICA"), day});
    ASSERT_TRUE(test::waitUntil([&] { return model.found(); }));
    EXPECT_EQ(model.name(), "Nabil Bank Limited");
    EXPECT_EQ(model.ltp(), 540.5);
    EXPECT_EQ(model.keyFigures().size(), 6);
    EXPECT_EQ(model.keyFigures().first().toList(), (QVariantList {"Open", "532.00"}));
    EXPECT_TRUE(model.hasRange());
    EXPECT_EQ(model.rangeLow(), 410);
    EXPECT_EQ(model.rangeHigh(), 612);
    EXPECT_EQ(model.alertSuggestions(), (QVariantList {567.52}));

    // A live update of the price is shown; another symbol drops the stock.
    day.ltp = 550;
    rows.setRows({stock("NICA"), day});
    ASSERT_TRUE(test::waitUntil([&] { return model.ltp() == 550; }));
    // Counting after the price update leaves only the signals caused by the new symbol for the
    // last check. No wait follows setSymbol, so the old stock must be gone by the time it returns.
    const qsizetype before = stockChanges.size();
    model.setSymbol("SHL");
    EXPECT_FALSE(model.found());
    EXPECT_FALSE(model.hasRange());
    EXPECT_GT(stockChanges.size(), before);
}

TEST(DeskQuickViewModel, WatchlistMarkComparesUpperCasedSymbols)
{
    DeskQuickViewModel model;
    QSignalSpy marks(&model, &DeskQuickViewModel::watchlistedChanged);
    // With no symbol set the mark stays off and sends no signal. It turns on with nabil and off
    // when NABIL leaves the saved list, which makes the two signals counted at the end.
    model.setSavedSymbols({"NABIL", "NICA"});
    EXPECT_FALSE(model.watchlisted());
    model.setSymbol("nabil");
    EXPECT_TRUE(model.watchlisted());
    model.setSavedSymbols({"NICA"});
    EXPECT_FALSE(model.watchlisted());
    EXPECT_EQ(marks.size(), 2);
}

TEST(DeskQuickViewModel, LiveOnlyWhileTheStatusIsExactlyOpen)
{
    DeskQuickViewModel model;
    const struct {
        const char *status;
        bool live;
    } cases[] = {{"open", true}, {"OPEN", false}, {"Open", false}, {"closed", false}, {"pre-open", false}, {"", false}};
    // One model runs through all the rows, so OPEN straight after open also shows that the live
    // flag is switched off again.
    for (const auto &c : cases) {
        model.setMarketStatus(QString::fromLatin1(c.status));
        EXPECT_EQ(model.live(), c.live) << c.status;
    }
}

TEST(DeskQuickViewModel, PublishesOnStartAndOnEachNewSymbolOnly)
{
    DeskQuickViewModel model;
    QSignalSpy published(&model, &DeskQuickViewModel::published);
    // The calls follow the order in which QML builds an object: classBegin, then the properties,
    // then componentComplete. The symbol is therefore known before the start is finished.
    model.classBegin();
    model.setSymbol("NABIL");
    model.componentComplete();
    EXPECT_EQ(published.size(), 0); // after the frame, not during it
    ASSERT_TRUE(test::waitUntil([&] { return published.size() == 1; }));
    EXPECT_EQ(published.at(0).at(0).toString(), "NABIL");

    model.setSymbol("NABIL"); // the same symbol again
    // A signal that should not come can't be waited for, so the test settles first and then reads
    // the count.
    test::settle();
    EXPECT_EQ(published.size(), 1);

    model.setSymbol("nabil"); // case counts
    ASSERT_TRUE(test::waitUntil([&] { return published.size() == 2; }));
    EXPECT_EQ(published.at(1).at(0).toString(), "nabil");

    model.setSymbol(""); // nothing to follow
    test::settle();
    EXPECT_EQ(published.size(), 2);
}

TEST(DeskQuickViewModel, TimeframeKeepsToTheOfferedOnes)
{
    DeskQuickViewModel model;
    QSignalSpy changes(&model, &DeskQuickViewModel::timeframeChanged);
    EXPECT_EQ(model.timeframe(), "1D");
    model.setTimeframe("3M");
    EXPECT_EQ(model.timeframe(), "3M");
    // The fall back to 1D is a change from 3M and is announced like any other, giving the second
    // signal.
    model.setTimeframe("15m");
    EXPECT_EQ(model.timeframe(), "1D");
    EXPECT_EQ(changes.size(), 2);
}

/*
 * Replays transactions day by day against closing prices to get the value and the invested cost of
 * a portfolio over time, then derives the gain over a range from those points. Dates are counted
 * back from a fixed test day, and prices and amounts are given as text, so results can be compared
 * exactly. PortfolioHistoryBuilder::build makes the points; change then needs those points
 * together with the same range, transactions and time. The remaining tests cover the guard for
 * closes that have not loaded, the range labels and windows, and the reading of closes from day
 * keys.
 */
#include "market/portfolio/valuehistory.h"
#include "portfoliotesting.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::portfoliotesting;

namespace {

using T = TransactionType;

const QDate Today = testNow().date(); // 15 Jun 2025, a Sunday

// Takes pairs of days ago and close. They are appended as given, without sorting, so callers list
// the oldest day first.
CloseSeries series(std::initializer_list<std::pair<int, const char *>> closes)
{
    CloseSeries result;
    for (const auto &[daysAgo, close] : closes)
        result.append({Today.addDays(-daysAgo), dec(close)});
    return result;
}

struct Expected {
    int daysAgo;
    const char *value;
    const char *invested;
};

// The fatal size check comes first because the loop indexes points by the expected rows. It leaves
// just this helper, so a caller's loop goes on to its next case.
void expectPoints(const QList<PortfolioPoint> &points, std::initializer_list<Expected> expected, const char *why)
{
    ASSERT_EQ(points.size(), qsizetype(expected.size())) << why;
    qsizetype i = 0;
    for (const Expected &e : expected) {
        EXPECT_EQ(points[i].date, Today.addDays(-e.daysAgo)) << why << " point " << i;
        EXPECT_EQ(points[i].value, dec(e.value)) << why << " day -" << e.daysAgo;
        EXPECT_EQ(points[i].invested, dec(e.invested)) << why << " day -" << e.daysAgo;
        ++i;
    }
}

} // namespace

TEST(PortfolioHistory, ReplaysUnitsAndTheirCostCarryingTheLastClose)
{
    // Buy 100 for 10,000 + 50 on Tuesday the 10th; sell 40 on Thursday; no closes at the weekend.
    const QList<StockTransaction> rows = transactions({
        {T::Buy, "NABIL", "100", "100", "50", 5},
        {T::Sell, "NABIL", "40", "110", "20", 3},
    });
    const ClosesBySymbol closes {{QStringLiteral("NABIL"), series({{5, "101"}, {4, "102"}, {3, "103"}, {2, "104"}})}};
    // The live map affects today's point alone. Presence in it is what counts, so a price of 0
    // values the 60 units at 0, while a symbol that is absent falls back to the last close, 60 *
    // 104 = 6,240.
    const struct {
        const char *why;
        QHash<QString, Decimal> live;
        const char *todayValue;
    } cases[] = {
        {"today at the live price", {{QStringLiteral("NABIL"), dec("120")}}, "7200"},
        {"a live price of 0 counts", {{QStringLiteral("NABIL"), Decimal()}}, "0"},
        {"not listed: the last close", {{QStringLiteral("UPPER"), dec("500")}}, "6240"},
    };
    for (const auto &c : cases) {
        const QList<PortfolioPoint> points
            = PortfolioHistoryBuilder::build(closes, c.live, HistoryRange::All, rows, testNow());
        expectPoints(points,
            {
                {5, "10100", "10050"},
                {4, "10200", "10050"},
                {3, "6180", "6030"},
                {2, "6240", "6030"},
                {1, "6240", "6030"}, // Saturday: Friday's close
                {0, c.todayValue, "6030"},
            },
            c.why);
    }
}

TEST(PortfolioHistory, RangeLimitsTheDaysShownButNotTheReplay)
{
    // Both buys lie before the 30-day window, yet their 20 units must be in hand when it opens: 20
    // * 160 = 3,200 on a cost of 1,000 + 2,000.
    const QList<StockTransaction> rows = transactions({
        {T::Buy, "NABIL", "10", "100", "0", 40},
        {T::Buy, "NABIL", "10", "200", "0", 35},
    });
    const ClosesBySymbol closes {{QStringLiteral("NABIL"), series({{35, "150"}, {29, "160"}})}};
    const QList<PortfolioPoint> month
        = PortfolioHistoryBuilder::build(closes, {}, HistoryRange::OneMonth, rows, testNow());
    // The close of day -35 lies before the window: the 30th day back counts at 0 and is trimmed.
    ASSERT_EQ(month.size(), 30);
    EXPECT_EQ(month.front().date, Today.addDays(-29));
    EXPECT_EQ(month.front().value, dec("3200"));
    EXPECT_EQ(month.front().invested, dec("3000")) << "the cost of buys before the window";
    EXPECT_EQ(month.back().date, Today);

    // Days -40 to -36 have units but no close yet, so they are worth 0 and are trimmed from the
    // front. Day -35 opens the history at 20 * 150 = 3,000, and 35 days back plus today makes 36
    // points.
    const QList<PortfolioPoint> all = PortfolioHistoryBuilder::build(closes, {}, HistoryRange::All, rows, testNow());
    ASSERT_EQ(all.size(), 36) << "from the first close on";
    EXPECT_EQ(all.front().date, Today.addDays(-35));
    EXPECT_EQ(all.front().value, dec("3000"));

    // The window reaches back further than the only buy, so the points run from day -10 to today,
    // 11 in all.
    const QList<StockTransaction> recent = transactions({{T::Buy, "NABIL", "10", "100", "0", 10}});
    const ClosesBySymbol daily {{QStringLiteral("NABIL"), series({{10, "100"}})}};
    const QList<PortfolioPoint> shortHistory
        = PortfolioHistoryBuilder::build(daily, {}, HistoryRange::OneMonth, recent, testNow());
    ASSERT_EQ(shortHistory.size(), 11) << "a month's range starts at the first transaction";
    EXPECT_EQ(shortHistory.front().date, Today.addDays(-10));
}

TEST(PortfolioHistory, EdgesOfTheReplay)
{
    const ClosesBySymbol closes {{QStringLiteral("NABIL"), series({{2, "100"}, {1, "100"}, {0, "100"}})},
        {QStringLiteral("UPPER"), series({{2, "50"}, {1, "50"}, {0, "50"}})}};
    // In the first row the buy on day -3 has no close, so the points start a day later. With
    // dividends alone no point has a value, and trimming leaves them all in place. Selling 15 of
    // 10 ends at 0 units, not at -5. In the fractional row 1,047.625 / 10.5 is rounded to
    // 99.773809523810, and multiplying back by 10.5 leaves the stray 5 in the last place. In the
    // row with a sale before the bonus, 1,000 over 15 acquired units is 66.67 each, for the 10
    // still held.
    const struct {
        const char *why;
        QList<StockTransaction> rows;
        std::initializer_list<Expected> points;
    } cases[] = {
        {"bought and sold on one day",
            transactions({{T::Buy, "NABIL", "10", "90", "5", 2}, {T::Sell, "NABIL", "10", "100", "5", 2},
                {T::Buy, "UPPER", "1", "50", "0", 3}}),
            {{2, "50", "50"}, {1, "50", "50"}, {0, "50", "50"}}},
        {"dividends only: every zero point is kept", transactions({{T::Dividend, "NABIL", "1", "500", "0", 2}}),
            {{2, "0", "0"}, {1, "0", "0"}, {0, "0", "0"}}},
        {"oversold: no units, no cost",
            transactions({{T::Buy, "NABIL", "10", "90", "0", 2}, {T::Sell, "NABIL", "15", "100", "0", 1}}),
            {{2, "1000", "900"}, {1, "0", "0"}, {0, "0", "0"}}},
        // The cost is the holdings' own: units times the average cost, to the
        // twelfth place.
        {"fractional and whole units on one day",
            transactions({{T::Buy, "NABIL", "10.5", "99.75", "0.25", 2}, {T::Buy, "UPPER", "3", "40", "0", 2},
                {T::Sell, "NABIL", "0.5", "100", "0", 1}}),
            {{2, "1200", "1167.625000000005"}, {1, "1150", "1117.7380952381"}, {0, "1150", "1117.7380952381"}}},
        // A sale, then a bonus and a second buy: the cost follows the average
        // of every acquisition, as the holdings count it; a running average
        // would keep 500 after the bonus.
        {"a sale before a bonus and a buy",
            transactions({{T::Buy, "UPPER", "10", "100", "0", 3}, {T::Sell, "UPPER", "5", "120", "0", 2},
                {T::Bonus, "UPPER", "5", "0", "0", 1}, {T::Buy, "UPPER", "5", "200", "0", 0}}),
            {{2, "250", "500"}, {1, "500", "666.66666666667"}, {0, "750", "1500"}}},
        {"a bonus adds units, no cost",
            transactions({{T::Buy, "UPPER", "10", "40", "0", 2}, {T::Bonus, "UPPER", "10", "0", "0", 1}}),
            {{2, "500", "400"}, {1, "1000", "400"}, {0, "1000", "400"}}},
    };
    for (const auto &c : cases)
        expectPoints(PortfolioHistoryBuilder::build(closes, {}, HistoryRange::All, c.rows, testNow()), c.points, c.why);
}

TEST(PortfolioHistory, DaysAreNepalDays)
{
    // 20:00 UTC on the 13th is 01:45 on the 14th in Nepal.
    StockTransaction late = transaction({T::Buy, "NABIL", "10", "100", "0", 0});
    // Counted in UTC days, the buy would fall on day -2, giving three points that start at 1,000.
    // In Nepal days it meets the close of 110, and today carries that close on.
    late.date = QDateTime(Today.addDays(-2), QTime(20, 0), Qt::UTC);
    const ClosesBySymbol closes {{QStringLiteral("NABIL"), series({{2, "100"}, {1, "110"}})}};
    const QList<PortfolioPoint> points
        = PortfolioHistoryBuilder::build(closes, {}, HistoryRange::All, {late}, testNow());
    ASSERT_EQ(points.size(), 2);
    EXPECT_EQ(points.front().date, Today.addDays(-1));
    EXPECT_EQ(points.front().value, dec("1100"));
}

TEST(PortfolioHistory, NothingUntilClosesArrive)
{
    const QList<StockTransaction> rows = transactions({{T::Buy, "NABIL", "10", "100", "0", 2}});
    const QHash<QString, Decimal> live {{QStringLiteral("NABIL"), dec("100")}};
    // Closes not loaded yet and an empty set both give no points, even with a live price at hand,
    // so no chart is drawn from today's price alone while nothing has arrived.
    EXPECT_TRUE(
        PortfolioHistoryBuilder::fromLoadedCloses(std::nullopt, live, HistoryRange::All, rows, testNow()).isEmpty());
    EXPECT_TRUE(PortfolioHistoryBuilder::fromLoadedCloses(ClosesBySymbol {}, live, HistoryRange::All, rows, testNow())
                    .isEmpty());
    // Closes for another symbol are enough to count as loaded. NABIL has none, so its earlier days
    // are worth 0 and are trimmed, leaving today at the live price.
    const ClosesBySymbol other {{QStringLiteral("UPPER"), series({{1, "10"}})}};
    EXPECT_EQ(PortfolioHistoryBuilder::fromLoadedCloses(other, live, HistoryRange::All, rows, testNow()).size(), 1)
        << "today's live price alone";
    // Without transactions there is no first day to replay from, so prices alone produce nothing.
    EXPECT_TRUE(PortfolioHistoryBuilder::build(other, live, HistoryRange::All, {}, testNow()).isEmpty());
}

TEST(PortfolioHistory, RangesAndCloseSeries)
{
    // All has no window, which is why the days are optional; its history is bounded by the
    // transactions and closes instead.
    const struct {
        HistoryRange range;
        const char *label;
        std::optional<int> days;
    } cases[] = {
        {HistoryRange::OneMonth, "1M", 30},
        {HistoryRange::ThreeMonths, "3M", 90},
        {HistoryRange::SixMonths, "6M", 180},
        {HistoryRange::OneYear, "1Y", 365},
        {HistoryRange::All, "All", std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(historyRangeLabel(c.range), QString::fromLatin1(c.label));
        EXPECT_EQ(historyRangeWindowDays(c.range), c.days) << c.label;
    }
    EXPECT_EQ(DefaultHistoryRange, HistoryRange::ThreeMonths);

    // The keys arrive unsorted and must come out in date order. A month of 13 is dropped, and so
    // is a key with a time part, which must not replace the close of 2 January with its 9.
    const CloseSeries read = closeSeriesFromDayKeys({{QStringLiteral("2025-01-03"), dec("3")},
        {QStringLiteral("2024-12-31"), dec("1")}, {QStringLiteral("2025-01-02"), dec("2")},
        {QStringLiteral("2025-13-01"), dec("9")}, {QStringLiteral("2025-01-02T00:00"), dec("9")}});
    const CloseSeries expected {
        {QDate(2024, 12, 31), dec("1")}, {QDate(2025, 1, 2), dec("2")}, {QDate(2025, 1, 3), dec("3")}};
    EXPECT_EQ(read, expected);
}

// The performance card's change over a range: what the holdings gained, not
// what the value moved, so a buy inside the range is no gain.
TEST(PortfolioHistory, ChangeOverARangeLeavesOutMoneyPutIn)
{
    // The close is 100 up to day -21 and 200 from day -20 to yesterday. Today is left out, so its
    // value comes from the live price of 210.
    CloseSeries daily;
    for (int daysAgo = 40; daysAgo >= 1; --daysAgo)
        daily.append({Today.addDays(-daysAgo), dec(daysAgo > 20 ? "100" : "200")});
    const ClosesBySymbol closes {{QStringLiteral("NABIL"), daily}};
    const QHash<QString, Decimal> live {{QStringLiteral("NABIL"), dec("210")}};
    const QList<StockTransaction> twoBuys = transactions({
        {T::Buy, "NABIL", "10", "100", "0", 40},
        {T::Buy, "NABIL", "10", "200", "0", 20},
    });
    const QList<StockTransaction> oneBuy = transactions({{T::Buy, "NABIL", "10", "100", "0", 40}});
    const QList<StockTransaction> recentBuy = transactions({{T::Buy, "NABIL", "10", "100", "50", 10}});
    // Sold 4 of 10 bought at 100 for 200 with 10 of charges: 800 - 10 - 30
    // tax on the 400 gained - 400 of cost books 360.
    const QList<StockTransaction> saleInRange = transactions({
        {T::Buy, "NABIL", "10", "100", "0", 40},
        {T::Sell, "NABIL", "4", "200", "10", 10},
    });
    // Sold 4 at 150 before the month: 200 gained, 15 tax, 185 booked.
    const QList<StockTransaction> saleBeforeRange = transactions({
        {T::Buy, "NABIL", "10", "100", "0", 40},
        {T::Sell, "NABIL", "4", "150", "0", 35},
    });
    const struct {
        const char *why;
        // Held by reference, so the lists above must stay alive as long as this table.
        const QList<StockTransaction> &rows;
        HistoryRange range;
        const char *gain;
        const char *base;
    } cases[] = {
        // Worth 4,200 on 3,000 put in; the value moved 3,200 since the first day.
        {"all time: the gain so far, on the money put in", twoBuys, HistoryRange::All, "1200", "3000"},
        // Day -30 stands at 1,000 on 1,000; the 2,000 bought on day -20 is no gain.
        {"a range cutting into what was held", twoBuys, HistoryRange::OneMonth, "1200", "3000"},
        {"nothing bought or sold: the value's move", oneBuy, HistoryRange::OneMonth, "1100", "1000"},
        // Bought for 1,050 with commission inside the month, worth 2,100 today;
        // its first day already stood at 2,000.
        {"a range taking in the first buy starts from nothing", recentBuy, HistoryRange::OneMonth, "1050", "1050"},
        // 6 left worth 1,260 on 600, and the 360 the sale booked; the 400 of
        // cost the sale took out is no money put in.
        {"a sale inside the range: its booked profit counts", saleInRange, HistoryRange::OneMonth, "1020", "1000"},
        {"all time with a sale: on the money the buys put in", saleInRange, HistoryRange::All, "1020", "1000"},
        // The month starts with 6 worth 600 and 185 already booked.
        {"a sale before the range: what it booked is no gain of the range", saleBeforeRange, HistoryRange::OneMonth,
            "660", "600"},
    };
    for (const auto &c : cases) {
        const QList<PortfolioPoint> points = PortfolioHistoryBuilder::build(closes, live, c.range, c.rows, testNow());
        // For a range that opens on existing holdings, the base is the value on its first day plus
        // what was bought later. In the first month case that is 1,000 + 2,000 = 3,000, and 20 *
        // 210 - 3,000 leaves the gain of 1,200. With the sale in range, 1,260 still held plus 760
        // received after charges and tax, less 1,000, gives 1,020.
        const std::optional<HistoryChange> change = PortfolioHistoryBuilder::change(points, c.range, c.rows, testNow());
        // The result is optional and is dereferenced right below, so a missing one has to stop the
        // test here.
        ASSERT_TRUE(change) << c.why;
        EXPECT_EQ(change->gain, dec(c.gain)) << c.why;
        EXPECT_EQ(change->base, dec(c.base)) << c.why;
    }
    // A change needs a start and an end, so a single point gives none, whatever its value.
    const QList<PortfolioPoint> one {{Today, dec("100"), dec("90")}};
    EXPECT_FALSE(PortfolioHistoryBuilder::change(one, HistoryRange::All, oneBuy, testNow())) << "one point";
    // The percentage is the gain over the base: 150 / 1,050 = 14.2857, shown as 14.29. A base of 0
    // yields 0 instead of a division by zero.
    EXPECT_EQ((HistoryChange {dec("150"), dec("1050")}.percent().rounded(2)), dec("14.29"));
    EXPECT_EQ((HistoryChange {dec("150"), Decimal()}.percent()), Decimal()) << "no base, no percent";
}

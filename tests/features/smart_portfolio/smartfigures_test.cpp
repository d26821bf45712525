/*
 * Checks the calculations behind the portfolio dashboard: period starts, the performance line,
 * holdings filters and sorting, card charges, number texts and the quick-add form. Small builders
 * make transactions and holdings from text figures, and tables of cases pass them through free
 * functions that take the current time as an argument. Dates are built in Nepal time but stored in
 * UTC on transactions, so day labels and period limits depend on converting back. The form's test
 * goes from filtering typed text, through validation, to the finished buy.
 */
#include "features/smart_portfolio/smartfigures.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// Figures are written as text so that a value such as 0.075 does not pass through a binary double
// on its way to Decimal.
Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// The offset is in seconds: 20700 is 5 hours 45 minutes ahead of UTC. A fixed offset does not
// depend on the device's zone.
const QTimeZone nepal(20700);

QDateTime nepalTime(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), nepal);
}

StockTransaction tx(TransactionType type, const char *units, const char *price, const QDateTime &date)
{
    StockTransaction t;
    t.symbol = QStringLiteral("ABC");
    t.type = type;
    t.units = dec(units);
    t.price = dec(price);
    // Stored in UTC, the day can differ from the Nepal one: 00:01 on 3 March becomes 18:16 on 2
    // March.
    t.date = date.toUTC();
    return t;
}

// The investment and the gain are totals in money, not per unit or in percent: -21 on 1000 is a
// return of -2.1 %.
PortfolioItem item(const QString &symbol, const char *units, const char *investment, const char *gain)
{
    PortfolioItem i;
    i.symbol = symbol;
    i.currentUnits = dec(units);
    i.investment = dec(investment);
    i.estimatedGainLoss = dec(gain);
    return i;
}

QStringList symbols(const QList<PortfolioItem> &items)
{
    QStringList out;
    for (const PortfolioItem &i : items)
        out << i.symbol;
    return out;
}

using namespace SmartFigures;

} // namespace

// Months roll over like the calendar; the answer is the same whatever zone the
// device is in, since "now" is read in Nepal time.
TEST(SmartFigures, PeriodStarts)
{
    struct Case {
        const char *label;
        QDateTime now;
        QDateTime start;
    };
    // A day missing from the target month spills into the next: 31 March 2024 less a month is 31
    // February, two days past the 29th, so 2 March; in 2025 it is 3 March. Month and year periods
    // start at midnight, while 1W keeps the time of day. In the last case Nepal is already at 31
    // March; counting from the UTC day, the 30th, would give 2 March.
    const Case cases[] = {
        {"1M", nepalTime(2024, 3, 31, 10, 30), nepalTime(2024, 3, 2)},
        {"1M", nepalTime(2025, 3, 31, 10, 30), nepalTime(2025, 3, 3)},
        {"1M", nepalTime(2025, 1, 15, 9), nepalTime(2024, 12, 15)},
        {"3M", nepalTime(2025, 2, 10, 9), nepalTime(2024, 11, 10)},
        {"6M", nepalTime(2025, 8, 31, 9), nepalTime(2025, 3, 3)},
        {"1Y", nepalTime(2024, 2, 29, 9), nepalTime(2023, 3, 1)},
        {"1W", nepalTime(2025, 3, 10, 14, 5), nepalTime(2025, 3, 3, 14, 5)},
        {"All", nepalTime(2025, 3, 10, 14, 5), nepalTime(2000, 1, 1)},
        // 00:30 in Nepal is still the day before in UTC.
        {"1M", QDateTime(QDate(2025, 3, 30), QTime(18, 45), Qt::UTC), nepalTime(2025, 3, 3)},
    };
    for (const Case &c : cases) {
        const QDateTime got = periodStart(QString::fromLatin1(c.label), c.now);
        EXPECT_EQ(got.toUTC(), c.start.toUTC()) << c.label << " at " << c.now.toString(Qt::ISODate).toStdString()
                                                << ": " << got.toString(Qt::ISODate).toStdString();
    }
    const QList<StockTransaction> rows {tx(TransactionType::Buy, "1", "1", nepalTime(2025, 3, 3)),
        tx(TransactionType::Buy, "1", "1", nepalTime(2025, 3, 3, 0, 1))};
    EXPECT_EQ(inPeriod(rows, nepalTime(2025, 3, 3)).size(), 1) << "strictly after the start";
}

TEST(SmartFigures, PerformanceSeries)
{
    struct Case {
        const char *name;
        QList<StockTransaction> rows;
        std::optional<Decimal> closing;
        QList<Decimal> values;
        QStringList labels;
        Trend trend;
    };
    const auto d1 = nepalTime(2025, 3, 3, 15), d2 = nepalTime(2025, 3, 4, 15), d3 = nepalTime(2025, 3, 5, 15);
    // Each value is the running sum of buys less sales, and the last point is the closing value.
    // Three buys of 10 x 100 give 1000, 2000, 3000, then 3600. Dividends and bonuses add a point
    // but no money. Selling 3 x 100 after buying 1 x 100 gives -200, which is repeated for "Now"
    // when there is no closing value. A second point on the same day gets an empty label.
    const Case cases[] = {
        {"three buys close higher",
            {tx(TransactionType::Buy, "10", "100", d1), tx(TransactionType::Buy, "10", "100", d2),
                tx(TransactionType::Buy, "10", "100", d3)},
            dec("3600"), {dec("1000"), dec("2000"), dec("3000"), dec("3600")}, {"Mar 03", "Mar 04", "Mar 05", "Now"},
            Trend::Gain},
        {"dividend and bonus stay level, one label a day",
            {tx(TransactionType::Buy, "10", "100", d1), tx(TransactionType::Dividend, "10", "5", d1),
                tx(TransactionType::Bonus, "5", "0", d2)},
            dec("900"), {dec("1000"), dec("1000"), dec("1000"), dec("900")}, {"Mar 03", "", "Mar 04", "Now"},
            Trend::Loss},
        {"a large sale goes below 0, no summary",
            {tx(TransactionType::Buy, "1", "100", d1), tx(TransactionType::Sell, "3", "100", d2)}, std::nullopt,
            {dec("100"), dec("-200"), dec("-200")}, {"Mar 03", "Mar 04", "Now"}, Trend::Neutral},
    };
    for (const Case &c : cases) {
        const PerformanceSeries s = performanceSeries(c.rows, c.closing);
        EXPECT_EQ(s.values, c.values) << c.name;
        EXPECT_EQ(s.bottomLabels, c.labels) << c.name;
        EXPECT_EQ(s.trend, c.trend) << c.name;
        EXPECT_EQ(s.labelInterval, 1) << c.name;
    }
    // Without transactions there are no points at all, even when a closing value is given.
    EXPECT_TRUE(performanceSeries({}, dec("5")).values.isEmpty());
    QList<StockTransaction> many;
    // Twelve buys and "Now" make 13 points; 13 / 5 is 2.6 and the interval comes out as 3, so
    // labels stand at indexes 0, 3 and so on.
    for (int i = 0; i < 12; ++i)
        many << tx(TransactionType::Buy, "1", "1", d1.addDays(i));
    const PerformanceSeries wide = performanceSeries(many, std::nullopt);
    EXPECT_EQ(wide.labelInterval, 3) << "13 points over 5";
    EXPECT_EQ(wide.bottomLabels.mid(0, 4), (QStringList {"Mar 03", "", "", "Mar 06"}));
    // The axis speaks the application's compact style, whole rupees below a thousand.
    const std::pair<double, const char *> axis[] {
        {150000, "1.5 L"}, {12400, "12.4 K"}, {950.4, "950"}, {999.6, "1.0 K"}, {25000000, "2.5 Cr"}, {0, "0"}};
    for (const auto &[value, text] : axis)
        EXPECT_EQ(axisLabel(value), QLatin1String(text)) << value;
}

TEST(SmartFigures, HoldingsFilterSortAndExtremes)
{
    // SOLD has a gain of 50 but no units, which keeps it out of the filters and the extremes. FREE
    // has units but no investment, so its return has no divisor.
    const QList<PortfolioItem> items {item("LOSS", "10", "1000", "-21"), item("FLAT", "5", "500", "0"),
        item("GAIN", "2", "200", "8"), item("SOLD", "0", "0", "50"), item("FREE", "3", "0", "0")};
    EXPECT_EQ(symbols(filterHoldings(items, HoldingsFilter::All)), (QStringList {"LOSS", "FLAT", "GAIN", "FREE"}));
    EXPECT_EQ(symbols(filterHoldings(items, HoldingsFilter::Gainers)), (QStringList {"GAIN"}));
    EXPECT_EQ(symbols(filterHoldings(items, HoldingsFilter::Losers)), (QStringList {"LOSS"}));

    const auto held = filterHoldings(items, HoldingsFilter::All);
    // Column -1 means unsorted. Tapping a new column starts with the largest first, and tapping
    // the same one again reverses the direction. Ties keep their incoming order both ways, so FLAT
    // stays ahead of FREE and the second result is not a plain mirror of the first.
    auto [column, ascending] = nextSort(-1, true, 5);
    EXPECT_EQ(symbols(sortHoldings(held, column, ascending)), (QStringList {"GAIN", "FLAT", "FREE", "LOSS"}))
        << "first tap on P/L: largest gain first, ties in their order";
    std::tie(column, ascending) = nextSort(column, ascending, 5);
    EXPECT_EQ(symbols(sortHoldings(held, column, ascending)), (QStringList {"LOSS", "FLAT", "FREE", "GAIN"}));
    std::tie(column, ascending) = nextSort(column, ascending, 6);
    EXPECT_EQ(symbols(sortHoldings(held, column, ascending)), (QStringList {"GAIN", "FLAT", "FREE", "LOSS"}))
        << "no investment sorts as a 0 % return";
    // Index 3 is FREE, because SOLD was filtered out of held.
    EXPECT_EQ(signedPercent(holdingReturn(held[3])), QStringLiteral("+0.00%"));
    EXPECT_EQ(symbols(sortHoldings(held, -1, true)), symbols(held));

    const Extremes e = extremes(items);
    ASSERT_TRUE(e.best && e.worst);
    EXPECT_EQ(bestLine(*e.best), QStringLiteral("GAIN (+4.00%)"));
    EXPECT_EQ(worstLine(*e.worst), QStringLiteral("LOSS (-2.10%)"));
    // The best holding may still be a loss, and then its line shows no plus sign.
    const Extremes losing = extremes({item("ABC", "1", "100", "-1.2"), item("XYZ", "1", "100", "-1.2")});
    EXPECT_EQ(bestLine(*losing.best), QStringLiteral("ABC (-1.20%)")) << "ties go to the first";
    EXPECT_EQ(worstLine(item("ABC", "1", "100", "4")), QStringLiteral("ABC (4.00%)"));
    EXPECT_FALSE(extremes({item("SOLD", "0", "100", "5")}).best);
}

TEST(SmartFigures, CardChargesAndColours)
{
    struct Case {
        TransactionType type;
        const char *units;
        const char *price;
        const char *broker;
        const char *sebon;
        const char *net;
    };
    // The sale is worth 10 x 1000 = 10000; the broker's 40 is 0.4 % of that and the 1.5 is 0.015
    // %. A sale subtracts both from the net and a buy adds them. A bonus still shows its charges,
    // 4 and 0.15 on 1000, but its net is 0.
    const Case cases[] = {
        {TransactionType::Sell, "10", "1000", "40", "1.5", "9958.5"},
        {TransactionType::Buy, "10", "1000", "40", "1.5", "10041.5"},
        {TransactionType::Bonus, "10", "100", "4", "0.15", "0"},
    };
    for (const Case &c : cases) {
        const CardCharges charges = cardCharges(tx(c.type, c.units, c.price, nepalTime(2025, 1, 1)));
        EXPECT_EQ(charges.broker, dec(c.broker));
        EXPECT_EQ(charges.sebon, dec(c.sebon));
        EXPECT_EQ(charges.net, dec(c.net));
    }
    EXPECT_EQ(number(dec("9958.5")), QStringLiteral("9,958.50"));
    EXPECT_EQ(number(dec("123456.5")), QStringLiteral("1,23,456.50"));
    // The nearest double to 1.005 lies just below it and would round to 1.00; decimal arithmetic
    // rounds the half up.
    EXPECT_EQ(number(dec("1.005")), QStringLiteral("1.01"));
    EXPECT_EQ(money(dec("-12")), QStringLiteral("-Rs 12.00"));
    EXPECT_EQ(money(dec("3541783.69")), QStringLiteral("Rs 35,41,783.69"));
    EXPECT_EQ(sectorColor(QStringLiteral("Hydro Power"), 7), QColor::fromRgba(0xFF00BCD4));
    EXPECT_EQ(sectorColor(QStringLiteral("Space Mining"), 20), QColor::fromRgba(0xFF9C27B0));
    EXPECT_EQ(sectorColor(QStringLiteral("Space Mining"), 0), QColor::fromRgba(0xFFF44336));
}

TEST(QuickAddLot, InputRulesAndTheWrittenBuy)
{
    // Filtering keeps the longest valid start of the text and drops everything from the first bad
    // character. A lone point stays, since digits may follow, and is refused only by validate.
    const std::pair<const char *, const char *> filtered[]
        = {{"12.5.3", "12.5"}, {"-12", ""}, {"a12", ""}, {"12a5", "12"}, {"007", "007"}, {".", "."}};
    for (const auto &[typed, kept] : filtered)
        EXPECT_EQ(QuickAddLot::filterInput(QString::fromLatin1(typed)), QString::fromLatin1(kept)) << typed;
    // Typing filters after each key: "12.5." falls back to "12.5", and the 3 is then added to
    // that. The same text pasted whole stops at "12.5".
    QString typed;
    for (QChar key : QStringLiteral("12.5.3"))
        typed = QuickAddLot::filterInput(typed + key);
    EXPECT_EQ(typed, QStringLiteral("12.53")) << "a second point typed is dropped at once";

    const std::pair<const char *, const char *> validated[]
        = {{"", "Required"}, {"0", "Invalid"}, {".", "Invalid"}, {"0.0", "Invalid"}, {"2.5", ""}, {"500", ""}};
    for (const auto &[text, message] : validated)
        EXPECT_EQ(QuickAddLot::validate(QString::fromLatin1(text)), QString::fromLatin1(message)) << text;

    const QDateTime now = nepalTime(2025, 6, 1, 12);
    const StockTransaction t
        = QuickAddLot::buildTransaction(QStringLiteral("p1"), QStringLiteral("ABC"), dec("10"), dec("500"), now);
    // The lot costs 10 x 500 = 5000: 18 is 0.36 % of it and 0.75 is 0.015 %, with a flat 25 on
    // top. The brokerage rate differs from the 0.4 % of the card estimates.
    EXPECT_EQ(t.commission, dec("43.75")) << "brokerage 18, SEBON 0.75, DP 25";
    EXPECT_EQ(t.units, dec("10"));
    EXPECT_EQ(t.price, dec("500"));
    EXPECT_EQ(t.type, TransactionType::Buy);
    EXPECT_EQ(t.source, TransactionSource::SecondaryBuy);
    EXPECT_EQ(t.cgtRate, dec("0.075"));
    EXPECT_EQ(t.reason, QString());
    EXPECT_EQ(t.id, QString::number(now.toMSecsSinceEpoch()));
    EXPECT_FALSE(t.customWacc);
    EXPECT_EQ(QuickAddLot::confirmation(dec("2.5"), QStringLiteral("ABC")), QStringLiteral("Added 3 units of ABC"));
}

} // namespace tessaron

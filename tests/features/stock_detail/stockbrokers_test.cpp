/*
 * Checks the text and scale helpers behind the broker list and its small bar chart with tables of
 * inputs and expected results. The helpers are called directly, with no view or repository. Most
 * rows sit at a unit boundary, a sign change or an empty input, where rounding and fallbacks show.
 */
#include "features/stock_detail/stockbrokers.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::stockbrokers;

namespace {

TEST(StockBrokerFigures, QuantitiesAndAmountsShortenAtTheirSteps)
{
    struct QtyCase {
        qint64 quantity;
        QString text;
    };
    // 999,999 is 9.99999 lakh and rounds up to 10.00 L. Negative quantities shorten by their size
    // and keep the minus.
    for (const QtyCase &c : QList<QtyCase> {{1'000'000, "10.00 L"}, {999'999, "10.00 L"}, {1'000, "1.0 K"},
             {999, "999"}, {0, "0"}, {-1'500'000, "-15.00 L"}, {1'234'567, "12.35 L"}})
        EXPECT_EQ(formatQty(c.quantity), c.text) << c.quantity;

    struct AmountCase {
        double amount;
        QString text;
    };
    // 9,999,999 is one short of a crore, yet must read 1.00 Cr and not 100.00 L: rounding carries
    // into the next unit.
    for (const AmountCase &c : QList<AmountCase> {{10'000'000, "1.00 Cr"}, {9'999'999, "1.00 Cr"}, {100'000, "1.00 L"},
             {1'000, "1.0 K"}, {999, "999"}, {-25'000'000, "-2.50 Cr"}, {13'429'600'000, "1,342.96 Cr"}})
        EXPECT_EQ(formatAmount(c.amount), c.text) << c.amount;

    EXPECT_EQ(decimal(1234.5), QStringLiteral("1,234.50"));
    EXPECT_EQ(decimal(123456.5), QStringLiteral("1,23,456.50"));

    // A net seller's share keeps its minus; a share carries no plus.
    struct PercentCase {
        double value;
        QString text;
    };
    // -0.04 rounds to zero and must drop its minus.
    for (const PercentCase &c :
        QList<PercentCase> {{12.34, "12.3%"}, {-4.56, "-4.6%"}, {0, "0.0%"}, {-0.04, "0.0%"}, {100, "100.0%"}})
        EXPECT_EQ(totalPercent(c.value), c.text) << c.value;
}

TEST(StockBrokerFigures, BarLabelsAreTheBrokerNumbersDigits)
{
    struct Case {
        QString sector, label;
    };
    // A label without digits is kept whole instead of becoming blank.
    for (const Case &c : QList<Case> {{"58", "58"}, {"#58 ", "58"}, {"Broker", "Broker"}, {"", ""}})
        EXPECT_EQ(barLabel(c.sector), c.label) << c.sector.toStdString();
}

TEST(MiniBarChart, ScaleTooltipAndLabels)
{
    struct TopCase {
        QList<double> values;
        double top;
    };
    // The top leaves a tenth above the largest value, 100 giving 110. Empty or all-zero input
    // gives 1, so bar heights are never divided by zero.
    for (const TopCase &c : QList<TopCase> {{{0, 0}, 1}, {{100, 50}, 110}, {{}, 1}, {{7}, 7.7}})
        EXPECT_DOUBLE_EQ(chartTop(c.values), c.top) << c.values.size();

    struct ValueCase {
        double value;
        QString text;
    };
    // 999.9 loses its fraction before shortening; rounded first, it would read 1.0 K.
    for (const ValueCase &c : QList<ValueCase> {
             {1'234'567, "12.35 L"}, {999, "999"}, {999.9, "999"}, {1'000, "1.0 K"}, {999'999, "10.00 L"}, {0, "0"}})
        EXPECT_EQ(barValue(c.value), c.text) << c.value;

    const QStringList labels {"58", "12"};
    EXPECT_EQ(labelAt(labels, 1), QStringLiteral("12"));
    EXPECT_EQ(labelAt(labels, 2), QString()) << "more values than labels";
    EXPECT_EQ(labelAt(labels, -1), QString());
}

} // namespace

/*
 * Checks how chartAxis() picks a round step for a range and how the label functions choose
 * decimals. The shared aim is that ticks of different value read differently, within a limit of
 * two decimals. Tables give ranges or prices with the labels expected, and labelsOf() reduces an
 * axis to its texts so that a whole axis is compared at once.
 */
#include "core/ui/chartaxis.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QStringList labelsOf(const ChartAxis &axis)
{
    QStringList labels;
    for (const ChartAxisTick &tick : axis.ticks)
        labels.append(tick.label);
    return labels;
}

struct AxisCase {
    double low, high;
    // A ceiling, not a target: for 0 to 10 with 5 allowed, step 2 would need six ticks and 2.5
    // would mix decimals, so step 5 with three ticks wins.
    int maxTicks;
    double step;
    QStringList labels;
};

// Ticks are multiples of the step and are not counted from the low end: with step 2, a range
// starting at 1055 has its first tick at 1056.
TEST(ChartAxis, TicksSitOnRoundStepsWithLabelsThatTellThemApart)
{
    const AxisCase cases[] = {
        // The detail chart that read "1060" five times.
        {1055, 1065, 5, 2, {"1,056", "1,058", "1,060", "1,062", "1,064"}},
        {1055, 1065, 3, 5, {"1,055", "1,060", "1,065"}},
        // A tenth of a rupee wide: 0.025 would need a third decimal.
        {512.3, 512.4, 5, 0.05, {"512.30", "512.35", "512.40"}},
        {512.31, 512.4, 5, 0.02, {"512.32", "512.34", "512.36", "512.38", "512.40"}},
        // 2.5 would put ".50" between whole labels; 25 and 0.25 do not.
        {0, 10, 5, 5, {"0", "5", "10"}},
        {0, 100, 5, 25, {"0", "25", "50", "75", "100"}},
        {1, 2, 5, 0.25, {"1.00", "1.25", "1.50", "1.75", "2.00"}},
        {3301.9, 3348.48, 5, 10, {"3,310", "3,320", "3,330", "3,340"}},
        // Across zero: no "-0", negatives signed.
        {-3.2, 4.7, 5, 2, {"-2", "0", "2", "4"}},
        {-0.3, 0.3, 5, 0.2, {"-0.20", "0.00", "0.20"}},
        // Lakh and crore scales grouped the Indian way.
        {120000, 480000, 5, 100000, {"2,00,000", "3,00,000", "4,00,000"}},
        {0, 5e7, 5, 2e7, {"0", "2,00,00,000", "4,00,00,000"}},
        {12e7, 13e7, 5, 2.5e6, {"12,00,00,000", "12,25,00,000", "12,50,00,000", "12,75,00,000", "13,00,00,000"}},
    };
    for (const AxisCase &c : cases) {
        const ChartAxis axis = chartAxis(c.low, c.high, c.maxTicks);
        EXPECT_DOUBLE_EQ(axis.step, c.step) << c.low << ".." << c.high;
        EXPECT_EQ(labelsOf(axis), c.labels) << c.low << ".." << c.high;
        for (const ChartAxisTick &tick : axis.ticks) {
            // The slack allows for floating-point error: a tick meant to sit on an end such as
            // 512.4 may come out a hair beyond it.
            EXPECT_GE(tick.value, c.low - 1e-9);
            EXPECT_LE(tick.value, c.high + 1e-9);
        }
    }
}

TEST(ChartAxis, AFlatRangeIsWidenedAroundItsValue)
{
    // The range grows by 2.5 on both sides, half a percent of 500. A share of zero would leave no
    // width, so zero gets 0.5 on both sides instead.
    const ChartAxis flat = chartAxis(500, 500);
    EXPECT_DOUBLE_EQ(flat.low, 497.5);
    EXPECT_DOUBLE_EQ(flat.high, 502.5);
    EXPECT_EQ(labelsOf(flat), QStringList({"498", "499", "500", "501", "502"}));

    const ChartAxis zero = chartAxis(0, 0);
    EXPECT_DOUBLE_EQ(zero.low, -0.5);
    EXPECT_DOUBLE_EQ(zero.high, 0.5);
    EXPECT_EQ(labelsOf(zero), QStringList({"-0.40", "-0.20", "0.00", "0.20", "0.40"}));
}

TEST(ChartAxis, RoundEndsReversedAndUnreadableRanges)
{
    // Reversed ends are swapped. The step is 2 here, so the round ends are the nearest multiples
    // outside the range: 1054 below 1055.5 and 1066 above 1065.
    const ChartAxis axis = chartAxis(1065, 1055.5, 5);
    EXPECT_DOUBLE_EQ(axis.low, 1055.5);
    EXPECT_DOUBLE_EQ(axis.high, 1065);
    EXPECT_DOUBLE_EQ(axis.roundLow(), 1054);
    EXPECT_DOUBLE_EQ(axis.roundHigh(), 1066);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN or infinite end gives an axis without ticks, so callers have to cope with an empty
    // list.
    EXPECT_TRUE(chartAxis(nan, 10).ticks.isEmpty());
    EXPECT_TRUE(chartAxis(0, std::numeric_limits<double>::infinity()).ticks.isEmpty());
}

TEST(ChartAxis, MarkedPricesGetDecimalsOnlyWhenWholeNumbersWouldRepeat)
{
    EXPECT_EQ(chartAxisLabels({1058, 1062, 1070}), QStringList({"1,058", "1,062", "1,070"}));
    // As whole numbers these three would all read 1,060, so the whole list gets two decimals.
    EXPECT_EQ(chartAxisLabels({1059.6, 1060.2, 1060.4}), QStringList({"1,059.60", "1,060.20", "1,060.40"}));
    // The same price twice is one label, not a reason for decimals.
    EXPECT_EQ(chartAxisLabels({1060, 1060, 987.4}), QStringList({"1,060", "1,060", "987"}));
}

// The price rule handed to chartTickLabels(): it gives the number of decimals for one value, so
// neighbouring ticks may differ, as 999.9 and 1,000 do.
int wholeFromThousand(double value)
{
    return value >= 1000 ? 0 : value >= 100 ? 1 : 2;
}

// A chart's own ticks keep its price rule until two of them would read alike.
TEST(ChartTickLabels, MoreDecimalsOnlyWhereTheRuleWouldRepeatALabel)
{
    const struct {
        const char *name;
        QList<double> values;
        QStringList labels;
    } cases[] = {
        {"apart at the rule", {1000, 1250, 1500}, {"1,000", "1,250", "1,500"}},
        {"a debenture's quarter-rupee grid", {1007.54, 1007.82, 1008.1, 1008.38, 1008.66},
            {"1,007.5", "1,007.8", "1,008.1", "1,008.4", "1,008.7"}},
        {"a tenth is not enough", {1007.5, 1007.53, 1007.56}, {"1,007.50", "1,007.53", "1,007.56"}},
        {"each tick its own rule across 1000", {999.94, 1000.2}, {"999.9", "1,000"}},
        {"two decimals are the finest", {5.001, 5.002}, {"5.00", "5.00"}},
        {"the same price twice is one label", {1060, 1060}, {"1,060", "1,060"}},
    };
    // Decimals are added step by step: 1007.5 and 1007.53 still read alike with one, so that list
    // gets two. 5.001 and 5.002 stay alike because two is the limit.
    for (const auto &c : cases)
        EXPECT_EQ(chartTickLabels(c.values, wholeFromThousand), c.labels) << c.name;
}

// The scanners' small charts: the bands of their short price, lakhs and crores
// in the shared units.
TEST(ChartShortPrice, EachBandHasItsForm)
{
    // Below 100 a price keeps one decimal, and from there up to a lakh it is whole. From 100,000
    // it is divided into lakhs and at crore size by 10,000,000, with two decimals: 250400 is 2.504
    // lakh and reads 2.50 L.
    const std::pair<double, const char *> cases[]
        = {{87.44, "87.4"}, {99.94, "99.9"}, {100, "100"}, {512.4, "512"}, {1234.5, "1,235"}, {99999.4, "99,999"},
            {100000, "1.00 L"}, {250400, "2.50 L"}, {123456, "1.23 L"}, {12345678, "1.23 Cr"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(chartShortPrice(value), QString::fromUtf8(text)) << value;
}

} // namespace

#include "kits/interface/tablesortkeys.h"

#include <QString>
#include <gtest/gtest.h>
#include <limits>

using namespace tessaron;

TEST(TableSortKeys, NumericCellsReadTheirDisplayedValue)
{
    const struct {
        const char16_t *text;
        double value;
    } cases[] = {
        {u"12.5 Cr", 125'000'000},
        {u"3.2 L", 320'000},
        {u"850K", 850'000},
        {u"1,234.5", 1'234.5},
        {u"Rs 1,23,456.50", 123'456.5},
        {u"  -42 ", -42},
        {u"N/A", 0},
        {u"", 0},
        {u"-", 0},
        {u"1.2.3", 0},
        {u"Cr", 0},
        {u"5 cr", 5}, // a lower-case suffix is no suffix
        {u"2k", 2},
        {u"∞", std::numeric_limits<double>::infinity()},
        {u" ∞× ", std::numeric_limits<double>::infinity()},
        {u"2.35×", 2.35},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(parseNumericCell(QStringView(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

TEST(TableSortKeys, PercentageCellsDropThePercentSign)
{
    EXPECT_DOUBLE_EQ(parsePercentageCell(u"+2.35%"), 2.35);
    EXPECT_DOUBLE_EQ(parsePercentageCell(u"-0.8%"), -0.8);
    EXPECT_DOUBLE_EQ(parsePercentageCell(u"N/A"), 0);
    EXPECT_DOUBLE_EQ(parsePercentageCell(u"%"), 0);
}

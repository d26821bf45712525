#include "features/stock_detail/floorsheetformat.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(FloorSheetFormat, TotalsByTheirUnits)
{
    const std::pair<qint64, QString> quantities[] = {{12345678, QStringLiteral("1.23 Cr")},
        {10000000, QStringLiteral("1.00 Cr")}, {250000, QStringLiteral("2.50 L")}, {100000, QStringLiteral("1.00 L")},
        {99999, QStringLiteral("99,999")}, {0, QStringLiteral("0")}};
    for (const auto &[value, text] : quantities)
        EXPECT_EQ(floorsheetformat::quantity(value), text) << value;
    const std::pair<double, QString> amounts[]
        = {{5000000, QStringLiteral("Rs 50.00 L")}, {1234.5, QStringLiteral("Rs 1,234.50")},
            {120000000, QStringLiteral("Rs 12.00 Cr")}, {99999.99, QStringLiteral("Rs 99,999.99")}};
    for (const auto &[value, text] : amounts)
        EXPECT_EQ(floorsheetformat::amount(value), text) << value;
    EXPECT_EQ(floorsheetformat::groupedAmount(1234567.891), QStringLiteral("1,234,567.89"));
}

TEST(FloorSheetFormat, RowNumbersRunOnAcrossPages)
{
    EXPECT_EQ(floorsheetformat::rowNumber(3, 100, 0), 201);
    EXPECT_EQ(floorsheetformat::rowNumber(1, 20, 19), 20);
    EXPECT_EQ(floorsheetformat::rowNumber(2, 20, 0), 21);
}

TEST(FloorSheetFormat, TheDateFilterIsTheGregorianDayOfTheNepaliOne)
{
    const std::pair<QString, QString> days[] = {{QStringLiteral("2081-01-01"), QStringLiteral("2024-04-13")},
        {QStringLiteral("2081-09-15"), QStringLiteral("2024-12-30")}, {QStringLiteral("2081-13-01"), QString()},
        {QStringLiteral("not a day"), QString()}};
    for (const auto &[bs, ad] : days)
        EXPECT_EQ(floorsheetformat::gregorianOf(bs), ad) << bs.toStdString();
}

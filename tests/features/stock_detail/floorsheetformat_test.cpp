/*
 * Checks how the floor sheet's figures, row numbers, dates and sort columns are turned into text
 * and back. The functions under test are stateless: the table rows and the sort column are worked
 * out from a FloorSheetState passed in, the rest from plain values. Amounts use Indian units and
 * grouping throughout.
 */
#include "features/stock_detail/floorsheetformat.h"

#include "market/models/floorsheetquery.h"
#include "market/models/floorsheetstate.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(FloorSheetFormat, TotalsByTheirUnits)
{
    // From 10,000,000 the unit is crore and from 100,000 lakh, each with two decimals: 12,345,678
    // / 10,000,000 gives 1.23 Cr. The pairs 100,000 and 99,999 pin the switch from the unit to the
    // full number.
    const std::pair<qint64, QString> quantities[]
        = {{12345678, QStringLiteral("1.23 Cr")}, {10000000, QStringLiteral("1.00 Cr")},
            {250000, QStringLiteral("2.50 L")}, {100000, QStringLiteral("1.00 L")}, {99999, QStringLiteral("99,999")},
            {1000, QStringLiteral("1,000")}, {999, QStringLiteral("999")}, {0, QStringLiteral("0")}};
    for (const auto &[value, text] : quantities)
        EXPECT_EQ(floorsheetformat::quantity(value), text) << value;
    // The same limits as for quantities, but an amount below one lakh keeps two decimals, so zero
    // reads "Rs 0.00".
    const std::pair<double, QString> amounts[]
        = {{5000000, QStringLiteral("Rs 50.00 L")}, {1234.5, QStringLiteral("Rs 1,234.50")},
            {120000000, QStringLiteral("Rs 12.00 Cr")}, {99999.99, QStringLiteral("Rs 99,999.99")},
            {100000, QStringLiteral("Rs 1.00 L")}, {0, QStringLiteral("Rs 0.00")}};
    for (const auto &[value, text] : amounts)
        EXPECT_EQ(floorsheetformat::amount(value), text) << value;
    EXPECT_EQ(floorsheetformat::groupedAmount(1234567.891), QStringLiteral("12,34,567.89")) << "Indian grouping";
}

TEST(FloorSheetFormat, RowNumbersRunOnAcrossPages)
{
    // The arguments are page, page size and index on the page, with pages from 1 and indexes from
    // 0: (3 - 1) * 100 + 0 + 1 = 201.
    EXPECT_EQ(floorsheetformat::rowNumber(3, 100, 0), 201);
    EXPECT_EQ(floorsheetformat::rowNumber(1, 20, 19), 20);
    EXPECT_EQ(floorsheetformat::rowNumber(2, 20, 0), 21);
}

TEST(FloorSheetFormat, TheDateFilterIsTheGregorianDayOfTheNepaliOne)
{
    // Month 13 and text that is no date both give an empty string instead of a nearby day.
    const std::pair<QString, QString> days[] = {{QStringLiteral("2081-01-01"), QStringLiteral("2024-04-13")},
        {QStringLiteral("2081-09-15"), QStringLiteral("2024-12-30")}, {QStringLiteral("2081-13-01"), QString()},
        {QStringLiteral("not a day"), QString()}};
    for (const auto &[bs, ad] : days)
        EXPECT_EQ(floorsheetformat::gregorianOf(bs), ad) << bs.toStdString();
}

TEST(FloorSheetFormat, TableRows_NumberOnFromThePage_AndMarkAMissingBroker)
{
    FloorSheetState state;
    FloorSheetItem bought;
    bought.symbol = QStringLiteral("NABIL");
    bought.sellerBroker = BrokerInfo {QStringLiteral("58"), QStringLiteral("Broker 58")};
    bought.quantity = 11500;
    bought.rate = 1234.5;
    // Not quantity times rate, which would be 14,196,750, so the expected row also shows that the
    // amount is taken from the item and not computed.
    bought.amount = 1851750;
    FloorSheetItem both = bought;
    both.buyerBroker = BrokerInfo {QStringLiteral("21"), QString()};
    state.items = {bought, both};
    state.currentPage = 3;
    state.pagination = FloorSheetPagination {3, 5, 500, 100};
    const QList<QStringList> rows = floorsheetformat::tableRows(state);
    ASSERT_EQ(rows.size(), 2);
    // A broker is shown by number, not name, and a missing buyer as "-".
    EXPECT_EQ(rows[0], (QStringList {"201", "NABIL", "-", "58", "11,500", "1,234.50", "18,51,750.00"}))
        << "shares, rate and amount all in the totals' Indian grouping";
    EXPECT_EQ(rows[1][0], QStringLiteral("202"));
    EXPECT_EQ(rows[1][2], QStringLiteral("21"));

    // The page size came from the pagination; without it 20 is used, so page 2 starts at 20 + 1 =
    // 21.
    state.pagination.reset();
    state.currentPage = 2;
    EXPECT_EQ(floorsheetformat::tableRows(state)[0][0], QStringLiteral("21")) << "20 a page without pagination";
}

TEST(FloorSheetFormat, SortColumnsMapToTheServersFields)
{
    // Column numbers follow the cells of tableRows. Column 0 is the running row number, which is
    // no field to sort by, and numbers outside the table give no field either.
    const std::pair<int, std::optional<int>> columns[] = {{0, std::nullopt}, {1, int(FloorSheetSortField::symbol)},
        {2, int(FloorSheetSortField::buyer)}, {4, int(FloorSheetSortField::quantity)},
        {6, int(FloorSheetSortField::amount)}, {7, std::nullopt}, {-1, std::nullopt}};
    for (const auto &[column, field] : columns)
        EXPECT_EQ(floorsheetformat::sortField(column), field) << column;
    FloorSheetState state;
    EXPECT_EQ(floorsheetformat::sortColumn(state), -1);
    state.sort = FloorSheetSort {FloorSheetSortField::rate, true};
    EXPECT_EQ(floorsheetformat::sortColumn(state), 5);
}

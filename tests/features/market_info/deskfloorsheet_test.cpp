/*
 * Tests the floor sheet's helper functions without a model or a server: typed broker input becomes
 * a number or is refused, a header tap maps a column to the next sort, the width decides on the
 * time column and the scale, and a trade becomes a display row.
 */
#include "features/market_info/deskfloorsheet.h"
#include "market/models/floorsheetitem.h"
#include "market/models/floorsheetquery.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(DeskFloorSheet, BrokerNumbersAreWholeDigitsWithinRangeOrRefused)
{
    struct Case {
        const char *typed;
        std::optional<QString> number;
    };
    // Outer spaces and leading zeros go, and 999999 is the largest number taken. The twenty nines
    // exceed 64 bits and must be refused rather than wrap. The last case holds Unicode digits
    // outside ASCII, which QChar::isDigit would accept.
    const Case cases[] {{"45", QStringLiteral("45")}, {" 007 ", QStringLiteral("7")}, {"", std::nullopt},
        {"4.5", std::nullopt}, {"-3", std::nullopt}, {"1e3", std::nullopt}, {"999999", QStringLiteral("999999")},
        {"1000000", std::nullopt}, {"99999999999999999999", std::nullopt}, {"\u0664\u0665", std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(deskfloor::brokerNumber(QString::fromUtf8(c.typed)), c.number) << c.typed;
}

TEST(DeskFloorSheet, HeaderTapsSortOnTheServerByTheirField)
{
    using S = FloorSheetSortField;
    const std::optional<FloorSheetSort> bySymbol = FloorSheetSort {S::symbol, false};
    // A tap on another column starts with that column's own direction; a second tap on the same
    // column flips it.
    EXPECT_EQ(deskfloor::headerTap(bySymbol, 4), (FloorSheetSort {S::quantity, true})) << "Shares starts descending";
    EXPECT_EQ(deskfloor::headerTap(FloorSheetSort {S::quantity, true}, 4), (FloorSheetSort {S::quantity, false}));
    EXPECT_EQ(deskfloor::headerTap(std::nullopt, 1), (FloorSheetSort {S::symbol, false})) << "Stock starts ascending";
    EXPECT_EQ(deskfloor::headerTap(bySymbol, 0), std::nullopt) << "# sorts nothing";
    EXPECT_EQ(deskfloor::headerTap(bySymbol, 7), std::nullopt) << "Time sorts nothing";
    EXPECT_EQ(deskfloor::headerTap(bySymbol, 99), std::nullopt);

    EXPECT_EQ(deskfloor::caption("45", ""), "Buyer 45");
    EXPECT_EQ(deskfloor::caption("45", "12"), QString::fromUtf8("Buyer 45  ·  Seller 12"));
    EXPECT_EQ(deskfloor::caption("", ""), "");
}

TEST(DeskFloorSheet, TimeColumnNeedsRoomAndATime_AndRowsNumberOnTheWholeResult)
{
    // The time column needs 150 pixels beside the other 28 + 472 + 96, so it appears at a width of
    // 746 and not at 745.
    EXPECT_FALSE(deskfloor::columns(28 + 472 + 96 + 149, true).time);
    EXPECT_TRUE(deskfloor::columns(28 + 472 + 96 + 150, true).time);
    EXPECT_FALSE(deskfloor::columns(2000, false).time) << "no row has a time";
    EXPECT_DOUBLE_EQ(deskfloor::columns(28 + 472 + 260, false).scale, 1);
    EXPECT_DOUBLE_EQ(deskfloor::columns(100000, true).scale, 1.8);

    FloorSheetItem item;
    item.contractId = 9;
    item.symbol = QStringLiteral("AB");
    item.businessDate = QStringLiteral("2025-01-05");
    item.tradeTime = QStringLiteral("07:20:09"); // universal time
    // Two full pages of 100 lie ahead, so this row is number 201. Nepal is 5:45 ahead of universal
    // time, which turns 07:20:09 into 13:05:09.
    const DeskFloorRow row = DeskFloorRow::of(item, 100 * 2 + 1);
    EXPECT_EQ(row.key, "9:AB");
    EXPECT_EQ(row.number, 201);
    EXPECT_EQ(row.time, "1:05:09 PM") << "Nepal's clock";
    // 18:15 plus 5:45 is exactly midnight, so the hour must wrap to the next day and read 12.
    item.tradeTime = QStringLiteral("18:15:00");
    EXPECT_EQ(deskfloor::timeText(item), "12:00:00 AM");
    item.tradeTime.reset();
    EXPECT_EQ(deskfloor::timeText(item), "");
}

/*
 * Pins down how one price history row is read, written and shown as text, and how the list state
 * around it is copied. Two readers are kept apart: fromApi accepts numbers sent as text and
 * derives the change from two closes, while fromJson refuses a text where a number belongs. The
 * row then goes through toJson and back, and its amounts go through the formatted texts. The
 * expectations are exact, down to the rounding at the edge of a unit.
 */
#include "market/models/jsonreaderror.h"
#include "market/models/pricehistorymodel.h"
#include "market/models/pricehistorystate.h"
#include "modeltesting.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

TEST(PriceHistoryModel, FromApi_ReadsTolerantRows)
{
    // The change is close less previous close, so 510 and 500 give 10, but a previous close of 0
    // leaves it at 0. A null percentChange falls through to changePercent. The volume text "1234"
    // is read, "1,234" with its comma gives 0, and 1234.9 is cut to 1234.
    const struct {
        const char *row;
        double change;
        double changePercent;
        qint64 volume;
        const char *symbol;
    } cases[] = {
        {R"({"symbol":"nabil","close":510,"previousClose":500,"percentChange":"1.5"})", 10, 1.5, 0, "NABIL"},
        {R"({"close":510,"previousClose":0,"changePercent":2.25})", 0, 2.25, 0, ""},
        {R"({"close":"510","previousClose":"500","percentChange":null,"changePercent":-1})", 10, -1, 0, ""},
        {R"({"volume":"1,234","transactions":"12"})", 0, 0, 0, ""},
        {R"({"volume":1234.9})", 0, 0, 1234, ""},
        {R"({"volume":"1234","close":"abc"})", 0, 0, 1234, ""},
    };
    for (const auto &c : cases) {
        const PriceHistoryModel row = PriceHistoryModel::fromApi(test::parseObject(c.row));
        EXPECT_EQ(row.change, c.change) << c.row;
        EXPECT_EQ(row.changePercent, c.changePercent) << c.row;
        EXPECT_EQ(row.volume, c.volume) << c.row;
        EXPECT_EQ(row.symbol, QString::fromLatin1(c.symbol)) << c.row;
        EXPECT_EQ(row.averageTradedPrice, 0.0);
    }
}

TEST(PriceHistoryModel, FromJson_IsStrictAboutKinds)
{
    // A missing key is no error and leaves the field at its default; a fraction in a whole-number
    // field is cut, so 12.7 becomes 12.
    EXPECT_EQ(PriceHistoryModel::fromJson(test::parseObject(R"({"symbol":"NABIL"})")).open, 0.0);
    EXPECT_EQ(PriceHistoryModel::fromJson(test::parseObject(R"({"volume":12.7})")).volume, 12);
    try {
        PriceHistoryModel::fromJson(test::parseObject(R"({"open":"500"})"));
        ADD_FAILURE() << "a text open must fail";
    } catch (const JsonReadError &e) {
        // The path names both the model and the key, so a failed read can be traced to its field.
        EXPECT_EQ(e.path(), QStringLiteral("PriceHistoryModel.open"));
    }
}

TEST(PriceHistoryModel, JsonRoundTrip_KeepsTwelveKeys)
{
    PriceHistoryModel row;
    row.symbol = QStringLiteral("NABIL");
    row.date = QStringLiteral("2025-01-05");
    row.open = 500;
    row.high = 512.5;
    row.low = 498;
    row.close = 510;
    row.volume = 12345;
    row.turnover = 6.2e6;
    row.transactions = 321;
    row.averageTradedPrice = 505.5;
    row.change = 10;
    row.changePercent = 2;
    const QJsonObject json = row.toJson();
    // A key added to or dropped from toJson has to change this count; the equality below alone
    // would not notice an extra key.
    EXPECT_EQ(json.size(), 12);
    EXPECT_EQ(PriceHistoryModel::fromJson(json), row);
    EXPECT_TRUE(row.toString().startsWith(QStringLiteral("PriceHistoryModel(symbol: NABIL, date: 2025-01-05, ")));
}

// Price history has its own compact texts: units with a blank, " Cr" and " L"
// only; a volume below a lakh in full.
TEST(PriceHistoryModel, DisplayTexts)
{
    // The unit is picked with rounding in mind: 99999.4 would round to 100.0 K, so it moves up to
    // "1.00 L", while 99949 stays "99.9 K".
    const struct {
        double turnover;
        const char *text;
    } turnovers[]
        = {{25000000, "2.50 Cr"}, {150000, "1.50 L"}, {99999.4, "1.00 L"}, {99949, "99.9 K"}, {999, "999"}, {0, "0"}};
    for (const auto &c : turnovers) {
        PriceHistoryModel row;
        row.turnover = c.turnover;
        EXPECT_EQ(row.formattedTurnover(), QString::fromLatin1(c.text)) << c.turnover;
    }
    // 9999999 is 99.99999 lakh, which would round to 100.00, so it shows as "1.00 Cr". 99999 has
    // no such step up because it is written in full.
    const struct {
        qint64 volume;
        const char *text;
    } volumes[] = {{12000000, "1.20 Cr"}, {10000000, "1.00 Cr"}, {9999999, "1.00 Cr"}, {100000, "1.00 L"},
        {99999, "99,999"}, {1234, "1,234"}, {700, "700"}, {0, "0"}};
    for (const auto &c : volumes) {
        PriceHistoryModel row;
        row.volume = c.volume;
        EXPECT_EQ(row.formattedVolume(), QString::fromLatin1(c.text)) << c.volume;
    }
    // Negative zero compares equal to zero, so it must get the plus sign too.
    const struct {
        double percent;
        const char *text;
    } percents[] = {{0, "+0.00%"}, {-0.0, "+0.00%"}, {-1.234, "-1.23%"}, {2.5, "+2.50%"}};
    for (const auto &c : percents) {
        PriceHistoryModel row;
        row.changePercent = c.percent;
        EXPECT_EQ(row.formattedChangePercent(), QString::fromLatin1(c.text)) << c.percent;
    }
}

TEST(PriceHistoryState, CopyWith_CannotClearErrorAndHandlesCursor)
{
    PriceHistoryState state;
    state.error = QStringLiteral("boom");
    state.nextCursor = 3;
    // Fields left out of the changes keep their old values, so an error survives a copy that does
    // not mention it.
    const PriceHistoryState kept = state.copyWith(false, {.hasMore = false});
    EXPECT_EQ(kept.error, QStringLiteral("boom"));
    EXPECT_EQ(kept.nextCursor, 3);
    EXPECT_TRUE(kept.isLoading);
    EXPECT_EQ(state.copyWith(false, {.nextCursor = 4}).nextCursor, 4);
    // clearCursor wins over a cursor given in the same call.
    EXPECT_FALSE(state.copyWith(false, {.nextCursor = 4, .clearCursor = true}).nextCursor.has_value());
}

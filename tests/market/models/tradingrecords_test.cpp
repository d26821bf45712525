/*
 * Feeds loosely typed or incomplete backend JSON to the bulk transaction and floor sheet models
 * and checks what they read from it. The timestamp and broker tests run a table of inputs through
 * one static reader, and the failure message names the input that broke. Bulk trades are expected
 * on Nepal's clock, while floor sheet rows are kept in universal time, so similar timestamps lead
 * to different clocks in the two groups. The last test covers copying a floor sheet state when a
 * new value and its clear flag arrive together.
 */
#include "market/models/bulktransactionsresult.h"
#include "market/models/floorsheetpage.h"
#include "market/models/floorsheetstate.h"
#include "modeltesting.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

// The test runner sets TZ=America/New_York: none of these may depend on it.
TEST(BulkTransactionModel, TradedTime_IsNepalWallClock)
{
    // Nepal is 5 hours 45 minutes ahead of universal time, so 05:15Z reads 11:00 and 20:00Z reads
    // 01:45 on the next day. That is why the day is checked apart from the clock. An offset in the
    // text is honoured first: 01:00-04:00 is 05:00Z, hence 10:45.
    const struct {
        const char *tradedTime;
        const char *wallClock; // empty: no time
        const char *day;
    } cases[] = {
        {"2024-05-01T05:15:00Z", "2024-05-01T11:00:00.000", "2024-05-01"},
        {"2024-05-01T20:00:00Z", "2024-05-02T01:45:00.000", "2024-05-02"},
        {"2024-05-01T11:00:00+05:45", "2024-05-01T11:00:00.000", "2024-05-01"},
        {"2024-05-01T01:00:00-04:00", "2024-05-01T10:45:00.000", "2024-05-01"},
        // Without a zone the text is already the market's clock.
        {"2024-05-01T11:00:00", "2024-05-01T11:00:00.000", "2024-05-01"},
        {"2024-05-01 23:30:15.250", "2024-05-01T23:30:15.250", "2024-05-01"},
        {"not a time", "", ""},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        QJsonObject row;
        row.insert(QStringLiteral("tradedTime"), QString::fromLatin1(c.tradedTime));
        const BulkTransactionModel trade = BulkTransactionModel::fromBackendJson(row);
        EXPECT_EQ(trade.tradedTimeText(), QString::fromLatin1(c.wallClock)) << c.tradedTime;
        EXPECT_EQ(trade.tradedDate, QString::fromLatin1(c.day)) << c.tradedTime;
        // An empty text starts with its terminator, so the comparison is true exactly when the row
        // expects a clock.
        EXPECT_EQ(trade.tradedTime.has_value(), *c.wallClock != 0) << c.tradedTime;
    }
    const BulkTransactionModel instant
        = BulkTransactionModel::fromBackendJson(test::parseObject(R"({"tradedTime":"2024-05-01T05:15:00Z"})"));
    // Moving the time to Nepal's clock must not shift the instant itself: going back to universal
    // time has to give 05:15 again.
    EXPECT_EQ(instant.tradedTime->toUTC(), QDateTime(QDate(2024, 5, 1), QTime(5, 15), Qt::UTC));
}

TEST(BulkTransactionModel, FromBackendJson_TolerantReadings)
{
    // The sample mixes types on purpose. Numbers arrive as text, the fraction of 1500.7 is cut off
    // rather than rounded, and a rate that is no number becomes 0. A member number of 58.0 has to
    // read "58", because the id is kept as text and a trailing ".0" would match no broker.
    const BulkTransactionModel trade = BulkTransactionModel::fromBackendJson(test::parseObject(
        R"({"contractId":"9001","symbol":"NABIL","quantity":1500.7,"rate":"abc","amount":"750000.5",
            "buyerMemberId":58.0,"buyerBroker":"Alpha","sellerMemberId":"S-12","sellerBroker":null})"));
    EXPECT_EQ(trade.contractId, 9001);
    EXPECT_EQ(trade.quantity, 1500);
    EXPECT_EQ(trade.rate, 0.0);
    EXPECT_EQ(trade.amount, 750000.5);
    EXPECT_EQ(trade.buyerBrokerId, QStringLiteral("58"));
    EXPECT_EQ(trade.buyerBrokerName, QStringLiteral("Alpha"));
    EXPECT_EQ(trade.sellerBrokerId, QStringLiteral("S-12"));
    EXPECT_EQ(trade.sellerBrokerName, QString());
    EXPECT_FALSE(trade.tradedTime.has_value());
    const QJsonObject json = trade.toJson();
    EXPECT_EQ(json.size(), 14);
    // A missing key would read as undefined and fail isNull(), so this also proves that absent
    // times are written as explicit nulls.
    EXPECT_TRUE(json.value(QLatin1String("tradedTime")).isNull());
    EXPECT_TRUE(json.value(QLatin1String("createdAt")).isNull());
}

TEST(BulkTransactionsResult, FromResponse_PagingDefaultsAndTexts)
{
    // Content that is no list counts as no rows, and a reply without pagination is taken as page 1
    // of 1.
    const BulkTransactionsResult bare
        = BulkTransactionsResult::fromResponse(test::parseObject(R"({"content": "nope"})"));
    EXPECT_EQ(bare.currentPage, 1);
    EXPECT_EQ(bare.totalPages, 1);
    EXPECT_EQ(bare.totalItems, 0);
    EXPECT_FALSE(bare.hasMore);
    EXPECT_TRUE(bare.items.isEmpty());
    EXPECT_FALSE(bare.totals.has_value());

    // There is no flag for further pages in the reply: page 2 of 5 is what makes hasMore true. The
    // elements 7 and "x" are not objects and are dropped, which leaves one item.
    const BulkTransactionsResult page = BulkTransactionsResult::fromResponse(test::parseObject(
        R"({"pagination":{"currentPage":"2","totalPages":5},"date":"","content":[{"symbol":"A"},7,"x"],
                  "summary":{"totalAmount":"12.5","totalQuantity":10,"totalTrades":2}})"));
    EXPECT_EQ(page.currentPage, 2);
    EXPECT_TRUE(page.hasMore);
    EXPECT_EQ(page.items.size(), 1);
    EXPECT_FALSE(page.date.has_value());
    ASSERT_TRUE(page.totals.has_value());
    EXPECT_EQ(*page.totals, (BulkDayTotals {12.5, 10, 2}));
}

TEST(FloorSheetItem, SplitTimestamp_KeepsUniversalDayAndClock)
{
    // Text that cannot be read as a date comes back unchanged as the clock, with no day; month 13
    // takes the same path. Conversion may cross midnight in both directions: 00:30 at +0545 is
    // 18:45 on 29 February, and 20:00 at -05:00 is 01:00 on 6 March.
    const struct {
        const char *stamp;
        const char *clock; // nullptr: none
        const char *day;
    } cases[] = {
        {"2024-03-05T13:04:09", "13:04:09", "2024-03-05"},
        {"2024-03-05", "00:00:00", "2024-03-05"},
        {"2024-03-05 13:04:09.123456", "13:04:09", "2024-03-05"},
        // Universal time stays as written; the views move it to Nepal time.
        {"2024-03-05T13:04:09Z", "13:04:09", "2024-03-05"},
        {"2024-03-05T20:00:00.5z", "20:00:00", "2024-03-05"},
        // Other offsets are converted to universal time.
        {"2024-03-05T13:04:09+05:45", "07:19:09", "2024-03-05"},
        {"2024-03-01T00:30:00+0545", "18:45:00", "2024-02-29"},
        {"2024-03-05T20:00:00-05:00", "01:00:00", "2024-03-06"},
        {"yesterday", "yesterday", nullptr},
        {"2024-13-05T10:00:00", "2024-13-05T10:00:00", nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        const SplitTimestamp split = FloorSheetItem::splitTimestamp(QString::fromLatin1(c.stamp));
        // A null pointer in the table becomes nullopt, so a missing clock is told apart from an
        // empty one.
        EXPECT_EQ(split.clock, c.clock ? std::optional<QString>(QString::fromLatin1(c.clock)) : std::nullopt)
            << c.stamp;
        EXPECT_EQ(split.day, c.day ? std::optional<QString>(QString::fromLatin1(c.day)) : std::nullopt) << c.stamp;
    }
}

TEST(FloorSheetItem, TradedAt_ReadsTheDayAndClockAsUniversalTime)
{
    // A stamp without a zone gives the same instant as one with Z. The bulk model differs here,
    // since it takes such text as market time.
    const struct {
        const char *stamp;
        QDateTime instant;
    } cases[] = {
        {"2024-03-05T13:04:09Z", QDateTime(QDate(2024, 3, 5), QTime(13, 4, 9), Qt::UTC)},
        {"2024-03-05T13:04:09", QDateTime(QDate(2024, 3, 5), QTime(13, 4, 9), Qt::UTC)},
        {"2024-03-05T13:04:09+05:45", QDateTime(QDate(2024, 3, 5), QTime(7, 19, 9), Qt::UTC)},
    };
    for (const auto &c : cases) {
        const FloorSheetItem item
            = FloorSheetItem::fromBackendJson(QJsonObject {{"timestamp", QString::fromLatin1(c.stamp)}});
        EXPECT_EQ(item.tradedAt(), std::optional<QDateTime>(c.instant)) << c.stamp;
    }
    // Without a readable day there is no instant, even though the row had a timestamp.
    EXPECT_FALSE(FloorSheetItem::fromBackendJson(test::parseObject(R"({"timestamp":"soon"})")).tradedAt().has_value());
}

TEST(FloorSheetItem, BrokerWrapping)
{
    // A broker object wins over the member number beside it, so 99 is ignored in favour of "7". A
    // plain text is taken as the name with no id, while a plain number under buyerBroker gives no
    // broker at all.
    const struct {
        const char *row;
        bool present;
        const char *id;
        const char *name;
    } cases[] = {
        {R"({"buyerBroker":{"id":42,"name":null}})", true, "42", ""},
        {R"({"buyerMemberId":42})", true, "42", ""},
        {R"({"buyerMemberId":42.9})", true, "42", ""},
        {R"({"buyerBroker":"ABC"})", true, "", "ABC"},
        {R"({"buyerBroker":{"id":"7","name":"Seven"},"buyerMemberId":99})", true, "7", "Seven"},
        {R"({"buyerBroker":5})", false, "", ""},
        {R"({})", false, "", ""},
    };
    for (const auto &c : cases) {
        const FloorSheetItem item = FloorSheetItem::fromBackendJson(test::parseObject(c.row));
        // Has to be an assertion, because the checks below dereference the optional.
        ASSERT_EQ(item.buyerBroker.has_value(), c.present) << c.row;
        if (c.present) {
            EXPECT_EQ(item.buyerBroker->id, QString::fromLatin1(c.id)) << c.row;
            EXPECT_EQ(item.buyerBroker->name, QString::fromLatin1(c.name)) << c.row;
        }
    }
}

TEST(FloorSheetResult, FromResponse_DefaultsAndLenientNumbers)
{
    const FloorSheetResult empty = FloorSheetResult::fromResponse({});
    EXPECT_EQ(empty.pagination, (FloorSheetPagination {1, 1, 0, 100}));
    EXPECT_EQ(empty.summary, FloorSheetSummary {});
    EXPECT_TRUE(empty.items.isEmpty());

    // Quantity takes whole numbers only, so "1,500" and "10.5" both become 0, while the rate
    // accepts "512.5". The text "skip" is no row, which makes the third element of the content
    // items[1].
    const FloorSheetResult page = FloorSheetResult::fromResponse(
        test::parseObject(R"({"content":[{"contractId":1,"quantity":"1,500","rate":"512.5","iconUrl":null},"skip",
                  {"contractId":"2","quantity":"10.5"}],"pagination":{"currentPage":3,"totalPages":"9"}})"));
    ASSERT_EQ(page.items.size(), 2);
    EXPECT_EQ(page.items[0].quantity, 0);
    EXPECT_EQ(page.items[0].rate, 512.5);
    EXPECT_FALSE(page.items[0].iconUrl.has_value());
    EXPECT_EQ(page.items[1].contractId, 2);
    EXPECT_EQ(page.items[1].quantity, 0);
    EXPECT_EQ(page.pagination.totalPages, 9);
    EXPECT_EQ(page.items[0].toJson().size(), 11);
}

TEST(FloorSheetState, CopyWith_LeavesThePageAlone)
{
    FloorSheetState state;
    state.items = {FloorSheetItem {}};
    state.error = QStringLiteral("old");
    state.sort = FloorSheetSort {FloorSheetSortField::rate, true};
    // The clear flag beats a value given in the same call, so "new" is not stored. Fields left out
    // of the changes, here the items and the sort, keep what they had.
    const FloorSheetState cleared = state.copyWith(true, {.error = QStringLiteral("new"), .clearError = true});
    EXPECT_FALSE(cleared.error.has_value());
    EXPECT_EQ(cleared.items.size(), 1);
    EXPECT_TRUE(cleared.sort.has_value());
    EXPECT_FALSE(state.copyWith(false, {.sort = FloorSheetSort {}, .clearSort = true}).sort.has_value());
}

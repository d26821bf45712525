/*
 * Checks the stock record in the directions it travels: from JSON to fields, from fields to a JSON
 * object, to appended JSON text and to a readable string, and also its equality and hash. Several
 * tests start from one completely filled record, change a detail and compare. Reading is strict
 * about kinds: a wrong one throws a JsonReadError carrying the path of the key, while a missing
 * value falls back to a default or stays unset, the symbol excepted. The number of JSON keys is
 * pinned, so a new field means updating that count and the filled record together.
 */
#include "market/models/jsonreaderror.h"
#include "market/models/stockmodel.h"
#include "modeltesting.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

namespace {

// Builds one level of the order book. The three side flags agree with each other: sell is the
// opposite of buy, and isBuy repeats buy as 1 or 0.
DepthOrder level(bool buy, double price, qint64 quantity)
{
    DepthOrder order;
    order.buy = buy;
    order.sell = !buy;
    order.isBuy = buy ? 1 : 0;
    order.orderBookOrderPrice = price;
    order.orderCount = 3;
    order.quantity = quantity;
    order.stockId = 131;
    return order;
}

// Sets all 54 fields, so one that is lost in writing or reading makes a comparison fail.
StockModel fullStock()
{
    StockModel s;
    s.symbol = QStringLiteral("NABIL");
    s.change = -12.5;
    s.changePercent = -0.98;
    s.companyEmail = QStringLiteral("info@example.com");
    s.companyName = QStringLiteral("Nabil Bank Limited");
    s.createdAt = QStringLiteral("2024-01-01T10:00:00.000");
    s.highPrice = 1280.25;
    s.id = 131;
    s.instrumentType = QStringLiteral("Equity");
    s.lowPrice = 1250;
    s.ltp = 1262.4;
    // The two buy levels differ in price and quantity, so swapping them gives a different list.
    s.marketDepth.buyMarketDepthList = {level(true, 1262, 100), level(true, 1261.5, 40)};
    s.marketDepth.sellMarketDepthList = {level(false, 1263, 75)};
    s.totalBuyQty = 140;
    s.totalSellQty = 75;
    s.openPrice = 1270;
    s.previousClose = 1274.9;
    s.regulatoryBody = QStringLiteral("Central Bank");
    s.sectorName = QStringLiteral("Commercial Banks");
    s.sectorId = 37;
    s.subIndexId = 51;
    s.securityName = QStringLiteral("Nabil Bank Limited");
    s.status = QStringLiteral("A");
    // Larger than 4294967295, so a reader or writer limited to 32 bits would change it.
    s.totalTradeQuantity = 9876543210LL;
    s.totalTradeValue = 123456789.75;
    s.updatedAt = QStringLiteral("2025-01-05 15:00:00");
    s.website = QStringLiteral("https://example.com");
    s.closePrice = 1262.4;
    s.totalTrades = 812;
    s.fiftyTwoWeekHigh = 1400;
    s.fiftyTwoWeekLow = 1000.5;
    s.businessDate = QStringLiteral("2025-01-05");
    s.eps = 35.2;
    s.epsFiscalYear = QStringLiteral("081-082");
    s.epsQuarter = 2;
    s.peRatio = 35.86;
    s.bookValue = 210.1;
    s.pbv = 6.01;
    s.oneYearYield = 12.5;
    s.dividendPercent = 20;
    s.dividendFiscalYear = QStringLiteral("080-081");
    s.avg120Day = 1190.3;
    s.avg180Day = 1150.7;
    s.sharesOutstanding = 270000000;
    s.listedSharesMerolagani = 270000000;
    s.paidupValueMerolagani = 100;
    s.totalPaidupValueMerolagani = 27000000000.0;
    s.marketCapMerolagani = 340848000000.0;
    s.financialDataUpdatedAt = QStringLiteral("2025-01-01");
    s.holdingListedDate = QStringLiteral("1986-06-12");
    s.holdingPublicShares = 108000000;
    s.holdingPublicSharePercent = 40;
    s.holdingPromoterShares = 162000000;
    s.holdingPromoterSharePercent = 60;
    // Set, but holding a null text. Left unset, it would be written as null and read back as a
    // set, empty text, and the round trip would not give an equal record.
    s.holdingUnlockingDate = QString();
    return s;
}

TEST(StockModel, ToJsonThenFromJson_ThroughText_GivesEqualRecord)
{
    const StockModel original = fullStock();
    const QJsonObject json = original.toJson();
    EXPECT_EQ(json.size(), 54);
    EXPECT_TRUE(json.value(QStringLiteral("marketDepth")).isObject());

    // Going through compact text shows that the values survive being printed and parsed, not just
    // being held in a QJsonObject.
    const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);
    const StockModel back = StockModel::fromJson(QJsonDocument::fromJson(text).object());
    EXPECT_EQ(back, original);
    // Records that are equal must hash alike, or hashed containers would fail to find them.
    EXPECT_EQ(qHash(back), qHash(original));
}

// Checks appendJson against toJson. Both outputs are parsed and compared as objects, so key order
// and spacing may differ but values may not.
TEST(StockModel, JsonText_ReadsBackAsTheTextOfItsObject)
{
    StockModel odd = fullStock();
    // Mixes a letter outside ASCII, quotes, a backslash, control characters, and a character that
    // UTF-16 stores as two units.
    odd.companyName = QString::fromUtf16(u"K\u0101th \"q\" \\ \t\n\u0001 \U0001F600");
    // A high surrogate without its partner has no valid UTF-8 form, so the appended text must
    // treat it in a way that reads back the same as Qt's own output.
    odd.securityName = QStringLiteral("A") + QChar(0xD800) + QStringLiteral("z");
    odd.website = QStringLiteral("</script>\x7f");
    // JSON has no NaN or infinity. Qt writes null for both, and the appended text has to read back
    // the same.
    odd.change = std::numeric_limits<double>::quiet_NaN();
    odd.changePercent = -std::numeric_limits<double>::infinity();
    odd.highPrice = -0.0;
    odd.lowPrice = 1e300;
    // Gives 0.30000000000000004, which needs 17 significant digits to read back as the same
    // double.
    odd.ltp = 0.1 + 0.2;
    // This and the maximum below catch a detour through double, which would round
    // 9223372036854775807 to 9223372036854775808.
    odd.id = std::numeric_limits<qint64>::min();
    odd.totalTradeQuantity = std::numeric_limits<qint64>::max();
    // The smallest positive double.
    odd.eps = 5e-324;
    odd.businessDate = QString();
    StockModel sparse;
    sparse.symbol = QStringLiteral("HIDCL");
    const StockModel cases[] = {fullStock(), odd, sparse, StockModel()};
    for (const StockModel &stock : cases) {
        SCOPED_TRACE(stock.symbol.toStdString());
        // Text already in the buffer must stay in front. Its six bytes are cut off by mid(6)
        // before parsing.
        QByteArray text = "ahead ";
        stock.appendJson(text);
        ASSERT_TRUE(text.startsWith("ahead "));
        QJsonParseError error;
        const QJsonDocument written = QJsonDocument::fromJson(text.mid(6), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
        // The expected side passes through text too, so what JSON cannot carry, such as NaN, is
        // already replaced on both sides when they are compared.
        const QJsonDocument expected
            = QJsonDocument::fromJson(QJsonDocument(stock.toJson()).toJson(QJsonDocument::Compact));
        EXPECT_EQ(written.object(), expected.object()) << text.toStdString();
    }
}

TEST(StockModel, RoundTrip_OfSparseRecord_WritesNullsAndReadsDateTextsAsEmpty)
{
    StockModel sparse;
    sparse.symbol = QStringLiteral("HIDCL");
    sparse.ltp = 200;
    const QJsonObject json = sparse.toJson();
    // Unset fields keep their keys and are written as null, so the count is the same as for the
    // filled record.
    EXPECT_EQ(json.size(), 54);
    EXPECT_TRUE(json.value(QStringLiteral("closePrice")).isNull());
    EXPECT_TRUE(json.value(QStringLiteral("holdingListedDate")).isNull());

    const StockModel back = StockModel::fromJson(json);
    StockModel expected = sparse;
    // These three date texts come back set and empty where they had been unset, while closePrice
    // stays unset. A sparse record is therefore not equal to its own round trip.
    expected.financialDataUpdatedAt = QString();
    expected.holdingListedDate = QString();
    expected.holdingUnlockingDate = QString();
    EXPECT_EQ(back, expected);
    EXPECT_NE(back, sparse);
    ASSERT_TRUE(back.holdingUnlockingDate.has_value());
    EXPECT_TRUE(back.holdingUnlockingDate->isEmpty());
    EXPECT_FALSE(back.closePrice.has_value());
}

TEST(StockModel, FromJson_MinimalObject_TakesDefaults)
{
    // Fractions are cut toward zero: id 12.7 becomes 12, and totalTrades -3.9 becomes -3, where
    // rounding down would give -4.
    const StockModel stock
        = StockModel::fromJson(test::parseObject(R"({"symbol":"NICA","ltp":100,"id":12.7,"totalTrades":-3.9,
        "marketDepth":{"buyMarketDepthList":null,"sellMarketDepthList":[{"orderBookOrderPrice":410.5}]}})"));
    EXPECT_EQ(stock.symbol, QStringLiteral("NICA"));
    EXPECT_DOUBLE_EQ(stock.ltp, 100.0);
    EXPECT_EQ(stock.id, 12);
    EXPECT_EQ(stock.totalTrades, std::optional<qint64>(-3));
    EXPECT_EQ(stock.change, 0.0);
    EXPECT_EQ(stock.companyName, QString());
    EXPECT_EQ(stock.createdAt, QString());
    EXPECT_FALSE(stock.closePrice.has_value());
    EXPECT_FALSE(stock.businessDate.has_value());
    // Unlike businessDate, which stays unset when its key is missing, this date text is read as
    // set and empty.
    EXPECT_EQ(stock.financialDataUpdatedAt, std::optional<QString>(QString()));
    EXPECT_TRUE(stock.marketDepth.buyMarketDepthList.isEmpty());
    ASSERT_EQ(stock.marketDepth.sellMarketDepthList.size(), 1);
    const DepthOrder &order = stock.marketDepth.sellMarketDepthList.first();
    EXPECT_DOUBLE_EQ(order.orderBookOrderPrice, 410.5);
    // Standing in the sell list does not mark a level as a sell. Both flags come from the level's
    // own keys, which are absent here.
    EXPECT_FALSE(order.buy);
    EXPECT_FALSE(order.sell);
    EXPECT_EQ(order.quantity, 0);
    EXPECT_EQ(order.orderCount, 0);

    // A missing depth and a null one both give an empty depth. The first text also shows that
    // symbol is the only key a record must have.
    for (const char *depth : {R"({"symbol":"A"})", R"({"symbol":"A","marketDepth":null})"})
        EXPECT_EQ(StockModel::fromJson(test::parseObject(depth)).marketDepth, MarketDepth()) << depth;
}

TEST(StockModel, FromJson_WrongKinds_FailNamingTheKey)
{
    // The path joins keys with dots and adds a zero-based index in brackets. In [{},3] the empty
    // object is a valid level, so the error names buyMarketDepthList[1]. The last row has the
    // right kind, but 1e300 lies far outside the range of qint64.
    const struct {
        const char *json;
        const char *path;
    } cases[] = {
        {R"({"ltp":1})", "symbol"},
        {R"({"symbol":null})", "symbol"},
        {R"({"symbol":42})", "symbol"},
        {R"({"symbol":"A","ltp":"100"})", "ltp"},
        {R"({"symbol":"A","id":"7"})", "id"},
        {R"({"symbol":"A","companyName":5})", "companyName"},
        {R"({"symbol":"A","closePrice":{}})", "closePrice"},
        {R"({"symbol":"A","businessDate":20250105})", "businessDate"},
        {R"({"symbol":"A","marketDepth":[]})", "marketDepth"},
        {R"({"symbol":"A","marketDepth":{"buyMarketDepthList":{}}})", "marketDepth.buyMarketDepthList"},
        {R"({"symbol":"A","marketDepth":{"buyMarketDepthList":[{},3]}})", "marketDepth.buyMarketDepthList[1]"},
        {R"({"symbol":"A","marketDepth":{"sellMarketDepthList":[{"quantity":"5"}]}})",
            "marketDepth.sellMarketDepthList[0].quantity"},
        {R"({"symbol":"A","marketDepth":{"sellMarketDepthList":[{"buy":1}]}})",
            "marketDepth.sellMarketDepthList[0].buy"},
        {R"({"symbol":"A","id":1e300})", "id"},
    };
    for (const auto &c : cases) {
        try {
            StockModel::fromJson(test::parseObject(c.json));
            // Reached only when nothing was thrown. Without it, a reader that accepts the bad
            // value would pass.
            ADD_FAILURE() << "read should fail: " << c.json;
        } catch (const JsonReadError &error) {
            EXPECT_EQ(error.path(), QString::fromUtf8(c.path)) << c.json;
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8(c.path))) << error.what();
        }
    }
}

TEST(StockModel, FromJson_DateTexts_TurnOtherValuesIntoText)
{
    // 2024-01-01T00:00:00.123456Z; tests run in New York, five hours behind.
    const StockModel stock = StockModel::fromJson(test::parseObject(R"({"symbol":"A",
        "createdAt":{"seconds":1704067200,"nanoseconds":123456000},
        "updatedAt":{"seconds":1704067200,"nanoseconds":5000000},
        "financialDataUpdatedAt":5, "holdingListedDate":5.5, "holdingUnlockingDate":"2026-01-01"})"));
    // Midnight UTC less five hours is 19:00 on the day before. The 123456000 nanoseconds are
    // 123456 microseconds, hence six digits.
    EXPECT_EQ(stock.createdAt, QStringLiteral("2023-12-31T19:00:00.123456"));
    // 5000000 nanoseconds are exactly 5 milliseconds, and with no microseconds left over the
    // fraction has three digits.
    EXPECT_EQ(stock.updatedAt, QStringLiteral("2023-12-31T19:00:00.005"));
    // A whole number turns into plain digits, "5" and not "5.0".
    EXPECT_EQ(stock.financialDataUpdatedAt, std::optional<QString>(QStringLiteral("5")));
    EXPECT_EQ(stock.holdingListedDate, std::optional<QString>(QStringLiteral("5.5")));
    EXPECT_EQ(stock.holdingUnlockingDate, std::optional<QString>(QStringLiteral("2026-01-01")));
}

TEST(StockModel, Equality_ComparesDepthElementByElement)
{
    const StockModel a = fullStock();
    StockModel b = fullStock();
    EXPECT_EQ(a, b);
    b.marketDepth.sellMarketDepthList[0].quantity += 1;
    EXPECT_NE(a, b);
    StockModel c = fullStock();
    // The same two levels in another order make a different depth.
    std::swap(c.marketDepth.buyMarketDepthList[0], c.marketDepth.buyMarketDepthList[1]);
    EXPECT_NE(a, c);
    StockModel d = fullStock();
    // Negative and positive zero compare equal although their bits differ, so the hash must bring
    // them to one value first.
    d.change = -0.0;
    StockModel e = fullStock();
    e.change = 0.0;
    EXPECT_EQ(d, e);
    EXPECT_EQ(qHash(d), qHash(e));
}

TEST(StockModel, Equality_TellsApartEveryFieldAndReadsTextsByContent)
{
    const StockModel original = fullStock();
    const QJsonObject json = original.toJson();
    // Changes one key at a time, so a field left out of the comparison is reported by its name.
    // This relies on the filled record holding only texts and numbers beside marketDepth.
    for (auto it = json.begin(); it != json.end(); ++it) {
        // The depth is an object, which the text-or-number change below cannot alter sensibly. The
        // test above compares its contents.
        if (it.key() == QLatin1String("marketDepth"))
            continue;
        QJsonObject changed = json;
        const QJsonValue value = it.value();
        changed.insert(it.key(),
            value.isString() ? QJsonValue(value.toString() + QStringLiteral("x")) : QJsonValue(value.toDouble() + 1));
        const StockModel other = StockModel::fromJson(changed);
        EXPECT_NE(other, original) << qPrintable(it.key());
        EXPECT_NE(original, other) << qPrintable(it.key());
    }

    // Texts of the same content in storage of their own, and a null text
    // beside an empty one, are equal.
    StockModel copy = original;
    // This constructor copies the characters, so the two texts match in content but not in
    // address.
    copy.symbol = QString(original.symbol.constData(), original.symbol.size());
    copy.sectorName = QString(original.sectorName.constData(), original.sectorName.size());
    copy.epsFiscalYear = QString(*original.epsFiscalYear);
    // The optional's text shares its storage with the original until it is detached.
    copy.epsFiscalYear->detach();
    // Makes sure the storage really differs; otherwise the next check could pass on equal
    // addresses alone.
    EXPECT_NE(copy.symbol.constData(), original.symbol.constData());
    EXPECT_EQ(copy, original);
    StockModel nullText = original;
    nullText.website = QString();
    StockModel emptyText = original;
    emptyText.website = QStringLiteral("");
    EXPECT_EQ(nullText, emptyText);
    // A null and an empty text are equal, but an unset field differs from one that is set to a
    // null text.
    emptyText.holdingUnlockingDate.reset();
    EXPECT_NE(nullText, emptyText);
}

TEST(StockModel, ToString_ListsFieldsInOrder)
{
    StockModel stock;
    stock.symbol = QStringLiteral("NABIL");
    stock.change = 1.5;
    stock.marketDepth.buyMarketDepthList = {level(true, 500, 10)};
    const QString text = stock.toString();
    // Doubles show at least one decimal, so 0 prints as 0.0, while integer fields such as quantity
    // print without one.
    EXPECT_TRUE(text.startsWith(QStringLiteral("StockModel(symbol: NABIL, change: 1.5, changePercent: 0.0, ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("marketDepth: MarketDepth(buyMarketDepthList: [DepthOrder(buy: true, "
                                             "isBuy: 1, orderBookOrderPrice: 500.0, orderCount: 3, quantity: 10, "
                                             "sell: false, stockId: 131)], sellMarketDepthList: []), totalBuyQty: 0")))
        << text.toStdString();
    // Optional fields that are unset print as null.
    EXPECT_TRUE(text.endsWith(QStringLiteral("holdingPromoterSharePercent: null, holdingUnlockingDate: null)")));
}

} // namespace

/*
 * Holds the page scanner to the same results as reading the text with QJsonDocument and
 * FloorSheetResult::fromResponse. The comparing tests hand their texts to expectSameReading, which
 * reads each one both ways; expected values are therefore not written out, and a change to
 * fromResponse changes what the scanner has to return. The other tests check what such a
 * comparison cannot show: that broken JSON throws, and that equal texts share one string within a
 * page and from one page to the next.
 */
#include "market/repositories/floorsheetpagescanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The text must be valid JSON, since QJsonDocument is the measure here. A failed ASSERT returns
// from this helper only, so the calling loop goes on to its next text.
void expectSameReading(const QByteArray &text)
{
    SCOPED_TRACE(text.toStdString());
    // Wrapped, so that a bare value parses too.
    QJsonParseError error;
    const QJsonValue body = QJsonDocument::fromJson("[" + text + "]", &error).array().at(0);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    std::optional<FloorSheetResult> scanned;
    ASSERT_NO_THROW(scanned = FloorSheetPageScanner::scan(text));
    // A body that is no object, such as an array or a bare string, gives no result but is not an
    // error.
    ASSERT_EQ(scanned.has_value(), body.isObject());
    if (!scanned)
        return;
    const FloorSheetResult expected = FloorSheetResult::fromResponse(body.toObject());
    EXPECT_EQ(scanned->summary, expected.summary);
    EXPECT_EQ(scanned->pagination, expected.pagination);
    ASSERT_EQ(scanned->items.size(), expected.items.size());
    for (qsizetype i = 0; i < expected.items.size(); ++i)
        EXPECT_EQ(scanned->items[i], expected.items[i]) << expected.items[i].toString().toStdString();
}

} // namespace

TEST(FloorSheetPageScanner, ReadsEveryValueKindAsTheDocumentReaderDoes)
{
    // The numbers test the edges of their types: 9007199254740993 is 2^53 + 1, which a double
    // would round to 9007199254740992, and 9223372036854775807 is the largest qint64. Other texts
    // repeat a key, write keys with escapes, hold half of a surrogate pair or put a value of the
    // wrong kind where a list or object belongs.
    const char *cases[] = {
        R"({"content":[{"contractId":2025010500001,"symbol":"NABIL","companyName":"Nabil Bank","quantity":10,
            "rate":612.5,"amount":6125,"buyerBroker":{"id":58,"name":"Naasa"},"sellerBroker":{"id":"17","name":null},
            "timestamp":"2025-01-05T11:02:03+05:45","iconUrl":null}],
            "pagination":{"currentPage":2,"totalPages":7,"totalItems":650,"pageSize":100},
            "summary":{"totalAmount":9.87e9,"totalQuantity":"12345678","totalTrades":20000}})",
        R"({"content":[{"buyerBroker":"Naasa","buyerMemberId":58,"sellerBroker":7,"sellerMemberId":"17",
            "timestamp":"2025-01-05T05:17:03Z","quantity":"25","rate":"612.5","amount":"x"},
            {"timestamp":"2025-01-05T23:17+00"},{"timestamp":"2025-01-05T23:17:03z"}]})",
        R"({"content":[{"buyerMemberId":58.9,"sellerMemberId":-3,"timestamp":"soon","contractId":"12"},
            {"buyerMemberId":true,"sellerBroker":{"name":"Only Name","id":{"n":1}},"timestamp":12},
            {"buyerBroker":[1,2],"buyerMemberId":null,"quantity":1.9e3,"contractId":-0}]})",
        R"({"content":[{"contractId":9223372036854775807,"quantity":9007199254740993,"rate":1E-300,
            "buyerMemberId":123456789012345678901,"amount":-1.5e3}]})",
        R"({"content":[{"symbol":"A\u00e9\n\"q\"","companyName":"K\u0101th\ud83d\ude00","iconUrl":"https:\/\/x"}]})",
        R"({"content":[{"symbol":"\ud800","companyName":"K\udc00","buyerBroker":"\ud800"}],"t\udfffotal":1})",
        R"({"content":[{"symbol":"A","symbol":"B","buyerBroker":{"id":1},"buyerBroker":"Plain","buyerMemberId":4,
            "sellerBroker":"First","sellerBroker":{"id":2,"id":3,"name":"Last"}}]})",
        R"({"content":[{"symbol":"A"}],"content":[{"symbol":"LAST"}],"summary":[1],"summary":{"totalTrades":3}})",
        R"({"content":[7,"x",null,[],{"symbol":"B","extra":{"deep":[[[{}]]]}}],"pagination":"none"})",
        R"({"content":{"symbol":"A"},"summary":null,"pagination":{"pageSize":"50","currentPage":2.5}})",
        R"({"c\u006fntent":[{"s\u0079mbol":"ESCAPED KEYS","buyerBr\u006fker":{"\u0069d":5}}]})",
        R"( { "other" : [1,2] , "content" : [ ] } )",
        R"([{"content":[]}])",
        R"("text")",
    };
    for (const char *text : cases)
        expectSameReading(text);
}

TEST(FloorSheetPageScanner, RandomPages_ReadAsTheDocumentReaderDoes)
{
    // A fixed seed gives the same pages on each run, so a failure can be repeated.
    QRandomGenerator random(20250105);
    const QStringList keys {"contractId", "symbol", "companyName", "quantity", "rate", "amount", "buyerBroker",
        "buyerMemberId", "sellerBroker", "sellerMemberId", "timestamp", "iconUrl", "unknown"};
    // Kinds are drawn without regard to the key they go under, so a symbol may get an object and a
    // broker a number.
    const auto randomValue = [&]() -> QJsonValue {
        switch (random.bounded(11)) {
        case 0: return QJsonValue(QJsonValue::Null);
        case 1: return random.bounded(2) == 1;
        case 2: return qint64(random.bounded(2000000)) - 1000000;
        // The exponent runs from -10 to 19, so magnitudes go from tiny fractions up to about 5e18,
        // with either sign.
        case 3: return (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(30) - 10);
        case 4: return QString::number(random.bounded(100000) / 100.0);
        case 5: return QStringLiteral("2025-01-05T11:02:03");
        case 6: return QStringLiteral("2025-01-05 23:59:59-03:30");
        // Quotes, a tab and a letter outside ASCII make the writer escape some characters and the
        // scanner undo it.
        case 7: return QString::fromUtf16(u"K\u0101 \"q\"\t");
        case 8: return QJsonArray {1, "x"};
        case 9: return QJsonObject {{"id", 12}, {"name", "Broker"}};
        default: return QJsonObject {{"id", QJsonValue::Null}, {"other", 1}};
        }
    };
    for (int page = 0; page < 200; ++page) {
        QJsonArray rows;
        for (int r = 0; r < 5; ++r) {
            QJsonObject row;
            // Eight draws from 13 keys: a key drawn twice overwrites its first value, so a row may
            // have fewer than eight. QJsonObject also writes its keys in sorted order, so repeated
            // and unsorted keys are covered by the fixed texts above.
            for (int k = 0; k < 8; ++k)
                row.insert(keys.at(random.bounded(keys.size())), randomValue());
            rows.append(row);
        }
        const QJsonObject summary {{"totalAmount", randomValue()}, {"totalTrades", randomValue()}};
        expectSameReading(
            QJsonDocument(QJsonObject {{"content", rows}, {"summary", summary}}).toJson(QJsonDocument::Compact));
    }
}

TEST(FloorSheetPageScanner, TextThatIsNotJson_Throws)
{
    // In turn: no text, a missing last brace, a comma with nothing after it in a trade and in a
    // broker, a number past the largest double of about 1.8e308, and text after the end.
    const char *cases[] = {
        "",
        R"({"content":[{"symbol":"A"}])",
        R"({"content":[{"symbol":"A",}]})",
        R"({"content":[{"buyerBroker":{"id":1,}}]})",
        R"({"content":[{"rate":1e400}]})",
        R"({"content":[]} extra)",
    };
    for (const char *text : cases)
        EXPECT_THROW(FloorSheetPageScanner::scan(QByteArrayView(text)), JsonScanError) << text;
}

TEST(FloorSheetPageScanner, TimeStamps_SplitAsTheDocumentReaderSplitsThem)
{
    // Several offsets cross midnight in UTC: 03:02:03+05:45 on 5 January is 21:17:03 on 4 January,
    // and 23:59:59-00:01 on 31 December is 00:00:59 in the next year. The leap days of 2024 and
    // 2000 exist, but that of 2100 does not. Stamps with impossible fields or odd separators must
    // be treated as the document reader treats them, not rejected with an exception.
    const char *stamps[] = {
        "2025-01-05T11:02:03",
        "2025-01-05 11:02:03",
        "2025-01-05T11:02:03Z",
        "2025-01-05T11:02:03.250",
        "2025-01-05T11:02:03.250Z",
        "2025-01-05T11:02",
        "2025-01-05",
        "2025-01-05T11:02:03+05:45",
        "2025-01-05T03:02:03+05:45",
        "2025-01-05T21:02:03-05:00",
        "2024-12-31T23:59:59-00:01",
        "2025-01-05T11:02:03+00:00",
        "2025-01-05T11:02+0545",
        "2025-01-05T11:02+00",
        "2025-01-05T11:02:03+00",
        "2025-02-30T11:02:03",
        "2025-01-05T24:00:00",
        "2025-01-05T11:02:03 ",
        "\u0967\u0966\u0968\u096b-01-05T11:02:03",
        "",
        "2024-02-29T11:02:03",
        "2000-02-29T00:00:00Z",
        "2100-02-29T00:00:00",
        "0000-01-05T11:02:03",
        "2025-13-05T11:02:03",
        "2025-00-05T11:02:03",
        "2025-01-00T11:02:03",
        "2025-01-05t11:02:03z",
        "2025-01-05T11:60:03",
        "2025-01-05T11:02:60",
        "2025-01-05T1a:02:03",
        "2025-01-05X11:02:03",
        "2025/01/05T11:02:03",
        "2025-01-05T11:02:03+24:00",
        "2025-01-05T11:02:03+05:60",
        "2025-01-05T11:02:03x05:45",
        "2025-01-05T11:02:03+05-45",
        "2025-01-05T00:10:00+05:45",
        "2025-01-05T23:59:59-00:00",
    };
    for (const char *stamp : stamps) {
        // The same stamp stands in two trades, so it is also read straight after an equal one.
        const QByteArray row = R"({"symbol":"A","timestamp":")" + QByteArray(stamp) + R"("})";
        expectSameReading(R"({"content":[)" + row + "," + row + "]}");
    }
}

TEST(FloorSheetPageScanner, TextsThatRepeatOnAPage_ShareOneString)
{
    const QByteArray text = R"({"content":[
        {"symbol":"NABIL","buyerBroker":{"id":58,"name":"Naasa"},"timestamp":"2025-01-05T11:02:03"},
        {"symbol":"NABIL","buyerBroker":{"id":58,"name":"Naasa"},"timestamp":"2025-01-05T11:02:03"}]})";
    const std::optional<FloorSheetResult> page = FloorSheetPageScanner::scan(text);
    ASSERT_TRUE(page && page->items.size() == 2);
    const FloorSheetItem &a = page->items[0];
    const FloorSheetItem &b = page->items[1];
    // Equal addresses, not just equal texts, show that both trades hold the same string data;
    // constData() is used because it does not detach a shared QString.
    EXPECT_EQ(a.symbol.constData(), b.symbol.constData());
    EXPECT_EQ(a.buyerId(), QStringLiteral("58"));
    EXPECT_EQ(a.buyerBroker->id.constData(), b.buyerBroker->id.constData());
    EXPECT_EQ(a.buyerBroker->name.constData(), b.buyerBroker->name.constData());
    EXPECT_EQ(a.tradeTime, QStringLiteral("11:02:03"));
    EXPECT_EQ(a.tradeTime->constData(), b.tradeTime->constData());
    EXPECT_EQ(a.businessDate->constData(), b.businessDate->constData());
}

TEST(FloorSheetPageScanner, ATradeAfterAFullerOne_KeepsNoneOfItsValues)
{
    // Each trade's values are its own, whatever the trade before it held.
    const char *cases[] = {
        R"({"content":[{"contractId":1,"symbol":"NABIL","companyName":"Nabil Bank","quantity":10,"rate":5.5,
            "amount":55,"buyerBroker":{"id":58,"name":"Naasa"},"sellerBroker":"Sell","sellerMemberId":"7",
            "timestamp":"2025-01-05T11:02:03+05:45","iconUrl":"https://x/i.png"},{"contractId":2},{}]})",
        R"({"content":[{"buyerBroker":{"id":{"n":1},"name":[2]},"symbol":{"s":3}},{"buyerBroker":"Plain"},
            {"buyerBroker":{"name":"Named"}}]})",
    };
    // The pages put sparser trades behind fuller ones, so a value left over from the trade before
    // would differ from the document reader's answer.
    for (const char *text : cases)
        expectSameReading(text);
}

TEST(FloorSheetPageScanner, APageAfterAnother_SharesItsTexts)
{
    // This symbol is found in no other test here, so its sharing can come only from these two
    // pages.
    const QByteArray first = R"({"content":[{"symbol":"SHAREDPAGE","buyerBroker":{"id":58,"name":"Naasa"}}]})";
    const QByteArray second = R"({"content":[{"symbol":"OTHER"},{"symbol":"SHAREDPAGE","buyerMemberId":58}]})";
    const std::optional<FloorSheetResult> a = FloorSheetPageScanner::scan(first);
    const std::optional<FloorSheetResult> b = FloorSheetPageScanner::scan(second);
    ASSERT_TRUE(a && b && a->items.size() == 1 && b->items.size() == 2);
    EXPECT_EQ(b->items[0].symbol, QStringLiteral("OTHER"));
    EXPECT_EQ(b->items[1].symbol, QStringLiteral("SHAREDPAGE"));
    EXPECT_EQ(a->items[0].symbol.constData(), b->items[1].symbol.constData());
    // The first id came from a broker object and the second from buyerMemberId, yet both share the
    // text 58.
    EXPECT_EQ(a->items[0].buyerBroker->id.constData(), b->items[1].buyerBroker->id.constData());
}

TEST(FloorSheetPageScanner, TextsThatUsuallyGoTogether_ReadAsTheyStandWhenTheyDoNot)
{
    // A symbol's company and icon, a broker number's name, the day and the
    // clock of the trade before: each read as written when it differs.
    const QByteArray pages[] = {
        R"({"content":[{"symbol":"NABIL","companyName":"Nabil Bank","iconUrl":"https://x/n.png",
            "buyerBroker":{"id":58,"name":"Naasa"},"sellerBroker":"Sell","sellerMemberId":"7",
            "timestamp":"2025-01-05T11:02:03"},
            {"symbol":"NABIL","companyName":"Nabil Bank Limited","iconUrl":"https://x/m.png",
            "buyerBroker":{"id":58,"name":"Naasa Securities"},"sellerBroker":"Other","sellerMemberId":"7",
            "timestamp":"2025-01-06T11:02:04"},
            {"symbol":"NABIL","buyerBroker":{"id":"58","name":"Text Id"},"buyerMemberId":58,
            "sellerBroker":"Sell","sellerMemberId":7,"timestamp":"2025-01-06T11:02:04+05:45"}]})",
        R"({"content":[{"symbol":"NABIL","companyName":"Nabil Bank","buyerBroker":{"id":58,"name":"Naasa"},
            "timestamp":"2025-01-05T11:02:03"},{"symbol":"ADBL","companyName":"Nabil Bank",
            "buyerBroker":{"id":59,"name":"Naasa"},"timestamp":"2025-01-05T11:02:03Z"}]})",
    };
    // The second round reads the pages again with the texts of both already seen, and the first
    // page then follows the second.
    for (int round = 0; round < 2; ++round) {
        for (const QByteArray &page : pages)
            expectSameReading(page);
    }
}

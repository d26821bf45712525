/*
 * Checks the snapshot scanner against a plain reference reader built on QJsonDocument: for the
 * same text both must give equal rows, no list, or an error. Fixed texts cover chosen edge cases,
 * and seeded random snapshots cover mixtures of fields and values. Further tests cover inputs
 * where the scanner is stricter than the reference, and UTF-16 text that must read like its UTF-8
 * bytes. The scanner shares strings between rows and between successive calls, so some tests
 * compare string addresses, and others run snapshots in a set order to show that earlier ones do
 * not leak into later results.
 */
#include "market/repositories/backendstockmapping.h"
#include "market/repositories/stocksnapshotcodec.h"
#include "market/repositories/stocksnapshotscanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The same snapshot read the general way: a JSON document, then each row.
std::optional<QList<StockModel>> throughDocument(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw SnapshotDecodeError(error.errorString());
    // object() on a document that is not an object gives an empty one, so this lookup is harmless
    // before the check below. When a key is repeated, QJsonObject keeps the last value, and the
    // scanner has to match that.
    const QJsonValue stocks = document.object().value("stocks");
    if (!document.isObject() || !stocks.isArray())
        return std::nullopt;
    QList<StockModel> rows;
    for (const QJsonValue &row : stocks.toArray()) {
        // Entries that are not objects and objects that name no stock are left out, while the rest
        // of the list is kept.
        if (row.isObject() && namesStock(row.toObject()))
            rows << mapBackendStock(row.toObject());
    }
    return rows;
}

// Compares three things in turn: that neither reader throws, that both find a list or both find
// none, and that the rows are equal. A failed ASSERT leaves this helper but not the calling test,
// so the remaining texts are still tried.
void expectSameSnapshotReading(const QByteArray &text)
{
    SCOPED_TRACE(text.toStdString());
    std::optional<QList<StockModel>> expected;
    ASSERT_NO_THROW(expected = throughDocument(text));
    std::optional<QList<StockModel>> scanned;
    ASSERT_NO_THROW(scanned = StockSnapshotScanner::scan(text));
    ASSERT_EQ(scanned.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(*scanned, *expected);
    }
}

} // namespace

TEST(StockSnapshotScanner, ReadsEveryValueKindAsTheDocumentReaderDoes)
{
    const char *cases[] = {
        R"({"stocks":[{"symbol":"nabil","ltp":"612.5","previousClose":600}]})",
        R"({"stocks":[{"symbol":" a\u00e9\n\"q\" ","companyName":"K\u0101th\ud83d\ude00","sector":"Finance"}]})",
        R"({"stocks":[{"symbol":12,"companyName":12.0,"securityName":true,"status":[1,{"a":null}],"instrumentType":{"k":"v"}}]})",
        R"({"stocks":[{"symbol":"A","lastTradedPrice":null,"ltp":500,"change":null,"previousClose":480}]})",
        R"({"stocks":[{"symbol":"A","totalTradeQuantity":12.9,"sectorId":"7","securityId":-0,"totalTrades":"x"}]})",
        R"({"stocks":[{"symbol":"A","totalTradeQuantity":123456789012345678901,"ltp":-1.5e3,"highPrice":1E-300}]})",
        R"({"stocks":[{"symbol":"A","ltp":1},{"symbol":"B","ltp":2,"ltp":3}],"stocks":[{"symbol":"LAST"}]})",
        R"({"stocks":[{"symbol":"A"}],"stocks":"gone"})",
        R"({"stocks":[7,"x",null,[],{"symbol":"B","extra":{"deep":[[[{}]]]}}]})",
        R"( { "other" : [1,2] , "stocks" : [ ] } )",
        R"({"stocks":{"symbol":"A"}})",
        R"([{"stocks":[]}])",
        R"({"st\u006fcks":[{"symbol":"ESCAPED KEY","ch\u0061nge":4}]})",
        R"({"stocks":[{"symbol":"A","closePrice":"12,5","fiftyTwoWeekHigh":" 7 ","totalTrades":" 42 "}]})",
        R"({"stocks":[{"symbol":"\ud800A","companyName":"x\udc00","s\udbffector":"y"}]})",
    };
    for (const char *text : cases)
        expectSameSnapshotReading(text);
}

TEST(StockSnapshotScanner, RandomSnapshots_ReadAsTheDocumentReaderDoes)
{
    // The fixed seed repeats the same snapshots on every run of a build, so a mismatch can be
    // reproduced.
    QRandomGenerator random(20250105);
    const QStringList keys {"symbol", "companyName", "sector", "sectorName", "subIndexId", "ltp", "lastTradedPrice",
        "previousClose", "change", "percentageChange", "high", "lowPrice", "close", "quantity", "turnover",
        "totalTrades", "fiftyTwoWeekLow", "securityId", "unknown"};
    const auto randomValue = [&]() -> QJsonValue {
        // bounded(9) yields 0 to 8, so the default branch stands for the ninth kind, an object.
        switch (random.bounded(9)) {
        case 0: return QJsonValue(QJsonValue::Null);
        case 1: return random.bounded(2) == 1;
        case 2: return qint64(random.bounded(2000000)) - 1000000;
        // A factor from -0.5 up to 0.5 times a power of ten from -10 to 19, which gives both tiny
        // and very large numbers of either sign.
        case 3: return (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(30) - 10);
        case 4: return QString::number(random.bounded(100000) / 100.0);
        case 5: return QStringLiteral(" Hydro Power ");
        case 6: return QString::fromUtf16(u"K\u0101 \"q\"\t");
        case 7: return QJsonArray {1, "x"};
        default: return QJsonObject {{"n", 1}};
        }
    };
    for (int snapshot = 0; snapshot < 200; ++snapshot) {
        QJsonArray rows;
        for (int r = 0; r < 5; ++r) {
            QJsonObject row;
            // Eight draws from 19 names. A name drawn again replaces its earlier value, so a row
            // may end up with fewer than eight fields, and many rows get no symbol and must be
            // dropped by both readers.
            for (int k = 0; k < 8; ++k)
                row.insert(keys.at(random.bounded(keys.size())), randomValue());
            rows.append(row);
        }
        // Text written from a QJsonObject has sorted keys and no repeats. Other key orders and
        // repeated keys are therefore left to the tests with fixed texts.
        expectSameSnapshotReading(QJsonDocument(QJsonObject {{"stocks", rows}}).toJson(QJsonDocument::Compact));
    }
}

TEST(StockSnapshotScanner, TextThatIsNotJson_Throws)
{
    // Covers empty input, unclosed and trailing parts, misplaced commas, and bad literals, escapes
    // and numbers. 1e400 and 1e-400 are well formed but outside the range of a double, and are
    // refused instead of becoming infinity or zero.
    const char *cases[] = {
        "",
        "   ",
        "{",
        R"({"stocks":[{"symbol":"A"}])",
        R"({"stocks":[{"symbol":"A"},]})",
        R"({"stocks":[{"symbol":"A",}]})",
        R"({"stocks":[{"symbol" "A"}]})",
        R"({"stocks":[{"symbol":'A'}]})",
        R"({"stocks":[{"ltp":01}]})",
        R"({"stocks":[{"ltp":1e}]})",
        R"({"stocks":[{"ltp":-}]})",
        R"({"stocks":[{"ltp":1e400}]})",
        R"({"stocks":[{"ltp":1e-400}]})",
        R"("stocks")",
        R"({"stocks":[{"ltp":NaN}]})",
        R"({"stocks":[{"ltp":tru}]})",
        R"({"stocks":[{"symbol":"\u12G4"}]})",
        R"({"stocks":[]} extra)",
        R"({"stocks":[]}{})",
    };
    for (const char *text : cases) {
        EXPECT_THROW(StockSnapshotScanner::scan(QByteArrayView(text)), SnapshotDecodeError) << text;
        // The reference reader must refuse the same text, which keeps this list apart from the one
        // where the two readers differ.
        EXPECT_THROW(throughDocument(text), SnapshotDecodeError) << text;
    }
    // The brackets balance, and a top-level array is otherwise read as "no list", so it is the
    // depth of 600 that makes the scanner throw. The reference reader is not asked here.
    const QByteArray deep = QByteArray(600, '[') + QByteArray(600, ']');
    EXPECT_THROW(StockSnapshotScanner::scan(deep), SnapshotDecodeError);
}

TEST(StockSnapshotScanner, MalformedFormsTheGeneralReaderTolerates_AreRejected)
{
    // Only the scanner is checked with these. JSON needs digits on both sides of a decimal point,
    // knows no \q escape, and forbids raw control characters inside strings. The last text is not
    // a raw literal, so its \t is a real tab character.
    const char *cases[] = {
        R"({"stocks":[{"ltp":1.}]})",
        R"({"stocks":[{"ltp":.5}]})",
        R"({"stocks":[{"symbol":"a\qb"}]})",
        "{\"stocks\":[{\"symbol\":\"tab\there\"}]}",
    };
    for (const char *text : cases)
        EXPECT_THROW(StockSnapshotScanner::scan(QByteArrayView(text)), SnapshotDecodeError) << text;
}

TEST(StockSnapshotScanner, TextAsTheLiveStreamHoldsIt_ReadsAsItsUtf8)
{
    // Good texts stand beside ones with a lone surrogate inside a string, a lone surrogate after
    // the document, a raw tab in a key and a trailing comma. Both success and failure must match
    // between the two forms.
    const QString texts[] = {
        QStringLiteral(R"({"stocks":[{"symbol":" nabil ","companyName":"N\u0101bil","ltp":612.5}]})"),
        QString::fromUtf16(u"{\"stocks\":[{\"symbol\":\"\u0915\U0001F600\",\"sector\":\"\tFinance \"}]}"),
        QStringLiteral(R"({"stocks":[{"symbol":"A)") + QChar(0xD800) + QStringLiteral(R"("}]})"),
        QStringLiteral(R"({"stocks":[{"symbol":"A"}]})") + QChar(0xDC00),
        QStringLiteral("{\"sto\tcks\":[]}"),
        QStringLiteral(R"({"stocks":[{"symbol":"A",}]})"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        // A lone surrogate has no UTF-8 form, so toUtf8 writes a replacement character. The direct
        // reading of the QString has to arrive at the same result.
        const QByteArray utf8 = text.toUtf8();
        QString utf8Error;
        std::optional<QList<StockModel>> fromUtf8;
        try {
            fromUtf8 = StockSnapshotScanner::scan(QByteArrayView(utf8));
        } catch (const SnapshotDecodeError &error) {
            // Kept for the second reading: an empty reason means that the bytes were read
            // successfully.
            utf8Error = error.reason();
        }
        try {
            const std::optional<QList<StockModel>> fromText = StockSnapshotCodec::decodeLiveNow(text);
            // Reached when the text was read without an error, so the bytes must not have failed
            // either. In the opposite case, the catch below compares the text's reason with the
            // one from the bytes.
            EXPECT_TRUE(utf8Error.isEmpty());
            EXPECT_EQ(fromText, fromUtf8);
        } catch (const SnapshotDecodeError &error) {
            EXPECT_EQ(error.reason(), utf8Error);
        }
    }
}

TEST(StockSnapshotScanner, TextsThatRepeat_ShareOneString)
{
    const QByteArray text = R"({"stocks":[
        {"symbol":"A","sectorName":"Hydro Power","status":"A","instrumentType":" Equity"},
        {"symbol":"B","sectorName":"Hydro Power","status":"A","instrumentType":" Equity"}]})";
    const std::optional<QList<StockModel>> stocks = StockSnapshotScanner::scan(text);
    ASSERT_TRUE(stocks && stocks->size() == 2);
    const StockModel &a = stocks->at(0);
    const StockModel &b = stocks->at(1);
    EXPECT_EQ(a.sectorName, QStringLiteral("Hydro Power"));
    // Equal constData addresses mean that both strings use one buffer. Equal contents would not
    // show that.
    EXPECT_EQ(a.sectorName.constData(), b.sectorName.constData());
    EXPECT_EQ(a.status.constData(), b.status.constData());
    EXPECT_EQ(a.instrumentType, QStringLiteral("Equity"));
    EXPECT_EQ(a.symbol, a.status);
    // Sharing also crosses fields: the symbol "A" and the status "A" of the same row use one
    // buffer.
    EXPECT_EQ(a.symbol.constData(), a.status.constData());
}

TEST(StockSnapshotScanner, RowsThatOrderTheirKeysDifferently_ReadAsTheDocumentReaderDoes)
{
    // In the first text the second row starts with "low", so its values must follow their names
    // and not the positions seen in the first row. In the last text "symbolX" and "symbo" resemble
    // "symbol" but are not it, so those rows are dropped along with the empty one, and A and B
    // remain.
    const char *cases[] = {
        // Names of one length at one place, unknown names, a row that stops early.
        R"({"stocks":[{"symbol":"A","ltp":1,"low":2},{"low":3,"symbol":"B","ltp":4,"odd":5},{"ltp":6,"symbol":"C"}]})",
        R"({"stocks":[{"x":1,"symbol":"A"},{"symbol":"B","x":2},{"y":3},{"symbol":"D","x":4,"y":5,"high":6}]})",
        // Where the name expected is escaped, longer, shorter, or the end of the row.
        R"({"stocks":[{"symbol":"A","ltp":1},{"symbol":"B","ltp":2},{"symbolX":"C","lt":3},{"symbo":"D"},{}]})",
    };
    for (const char *text : cases)
        expectSameSnapshotReading(text);
}

TEST(StockSnapshotScanner, ASnapshotAfterAnother_SharesItsTexts)
{
    // The next snapshot's rows share their strings with the rows on show.
    const QByteArray text = R"({"stocks":[{"symbol":"SHARED1","companyName":"A company of its own"},
        {"symbol":"SHARED2","companyName":"Another company"}]})";
    const std::optional<QList<StockModel>> first = StockSnapshotScanner::scan(text);
    // Read from a QString this time, so strings are shared between the byte form and the UTF-16
    // form too. The first list stays alive throughout, so an equal address cannot be memory that
    // was freed and used again.
    const std::optional<QList<StockModel>> second = StockSnapshotScanner::scan(QString::fromUtf8(text));
    ASSERT_TRUE(first && second && first->size() == 2 && second->size() == 2);
    EXPECT_EQ(second->at(0).companyName, QStringLiteral("A company of its own"));
    EXPECT_EQ(first->at(0).symbol.constData(), second->at(0).symbol.constData());
    EXPECT_EQ(first->at(0).companyName.constData(), second->at(0).companyName.constData());
    // Rows in another order, or with other texts, read as they are.
    const QByteArray swapped = R"({"stocks":[{"symbol":"SHARED2","companyName":"Another company"},
        {"symbol":"SHARED1","companyName":"A company renamed"},{"symbol":"NEW"}]})";
    const std::optional<QList<StockModel>> third = StockSnapshotScanner::scan(swapped);
    ASSERT_TRUE(third && third->size() == 3);
    EXPECT_EQ(third->at(0).symbol, QStringLiteral("SHARED2"));
    EXPECT_EQ(third->at(0).companyName, QStringLiteral("Another company"));
    // SHARED2 moved from the second place to the first, and its company name still uses the buffer
    // from the first snapshot.
    EXPECT_EQ(third->at(0).companyName.constData(), first->at(1).companyName.constData());
    EXPECT_EQ(third->at(1).symbol, QStringLiteral("SHARED1"));
    // The symbol is known from before but the name is new, so the new text must win over the
    // remembered one.
    EXPECT_EQ(third->at(1).companyName, QStringLiteral("A company renamed"));
    EXPECT_EQ(third->at(2).symbol, QStringLiteral("NEW"));
    EXPECT_TRUE(third->at(2).companyName.isEmpty());
}

TEST(StockSnapshotScanner, SnapshotsInTurn_ReadAsTheDocumentReaderDoes)
{
    // Each snapshot after the one before it: rows that stay, change, move,
    // change only their spacing, stop or start naming a stock, and snapshots
    // that are not JSON around rows that stay.
    struct Turn {
        const char *text;
        bool json;
    };
    // The order of these entries matters, since each is read after whatever the previous ones left
    // in the scanner. In the third, for example, B's price alone goes from 2 to 22, and the row
    // must not be taken for the unchanged one. Entries marked false keep the same rows and break
    // the text around or inside them.
    const Turn turns[] = {
        {R"({"stocks":[{"symbol":"A","ltp":1,"depth":{"b":[1,2]}},{"symbol":"B","ltp":2},{"ltp":3},{"symbol":"C"}]})",
            true},
        {R"({"stocks":[{"symbol":"A","ltp":1,"depth":{"b":[1,2]}},{"symbol":"B","ltp":2},{"ltp":3},{"symbol":"C"}]})",
            true},
        {R"({"stocks":[{"symbol":"A","ltp":1,"depth":{"b":[1,2]}},{"symbol":"B","ltp":22},{"ltp":3},{"symbol":"C"}]})",
            true},
        {R"({"stocks":[ {"symbol":"A","ltp":1,"depth":{"b":[1,2]}} ,{"symbol":"B","ltp":2} , {"ltp":3},{"symbol":"C"}]})",
            true},
        {R"({"stocks":[{"symbol":"B","ltp":2},{"symbol":"A","ltp":1,"depth":{"b":[1,2]}},{"symbol":"C"},{"ltp":3}]})",
            true},
        {R"({"stocks":[{"symbol":"B","ltp":2},{"symbol":"A","ltp":1,"depth":{"b":[1,2]}},{"ltp":3,"symbol":"D"},7]})",
            true},
        {R"({"stocks":[{"symbol":"B","ltp":2},{"symbol":"A","ltp":1,"depth":{"b":[1,2]}},{"ltp":3},{"symbol":"C"}]})",
            true},
        {R"({"stocks":[{"symbol":"B","ltp":2},{"symbol":"A","ltp":1,"depth":{"b":[1,2]}},{"ltp":3},{"symbol":"C"},]})",
            false},
        {R"({"stocks":[{"symbol":"B","ltp":2},{"symbol":"A","ltp":1,"depth":{"b":[1,2]}},{"ltp":3},{"symbol":"C"}]} x)",
            false},
        {R"({"stocks":[{"symbol":"B","ltp":2},{"symbol":"A","ltp":1,"depth":{"b":[1,2]}},{"ltp":3},{"symbol":"C"}]})",
            true},
        {R"({"stocks":[{"symbol":"B","ltp":2},{"symbol":"A","ltp":1,"depth":{"b":[1,2]}}],"stocks":[{"symbol":"B","ltp":2}]})",
            true},
        {R"({"stocks":[{"symbol":"B","ltp":2}]})", true},
        {R"({"stocks":[{"symbol":"B","ltp":2},{"symbol":"A","ltp":1,"depth":{"b":[1,2]}},{"ltp":3},{"symbol":"C"}]})",
            true},
        // Rows that differ only in texts nobody reads, and in what may not pass for such a text.
        {R"({"stocks":[{"symbol":"A","at":"10:00:00","ltp":1,"on":"x"},{"at":"},{]"},{"symbol":"B","at":"}]"}]})",
            true},
        {R"({"stocks":[{"symbol":"A","at":"10:00:03","ltp":1,"on":"y"},{"at":"],"},{"symbol":"B","at":""}]})", true},
        {R"({"stocks":[{"symbol":"A","at":"10:00:06","ltp":2,"on":"y"},{"at":"]"},{"symbol":"B","at":"\u0041"}]})",
            true},
        {R"({"stocks":[{"symbol":"A","at":"10:00:09","ltp":2,"on":"y"},{"at":7},{"symbol":"B","at":"\"q\""}]})", true},
        {"{\"stocks\":[{\"symbol\":\"A\",\"at\":\"10:00\t12\",\"ltp\":2,\"on\":\"y\"}]}", false},
        {R"({"stocks":[{"symbol":"A","at":"10:00:15","ltp":2,"on":"y"},{"at":"x"},{"symbol":"B","at":"","at":"z"}]})",
            true},
        {R"({"stocks":[{"symbol":"A","at":"10:00:18","ltp":2,"on":"y","ltp":3},{"at":"x"},{"symbol":"B","at":""}]})",
            true},
        {R"({"stocks":[{"symbol":"A","at":"10:00:21","ltp":2,"on":"y"},{"at":"x"},{"symbol":"B","at":"" }]})", true},
        {R"({"stocks":[{"symbol":"A","at":"10:00:24","ltp":2,"on":"y"},{"at":"x"},{"symbol":"B","at":"","ltp":01}]})",
            false},
        {R"({"stocks":[{"symbol":"A","at":"10:00:27","ltp":2,"on":"y"},{"at":"x"},{"symbol":"B","at":""}]})", true},
    };
    for (const auto &[text, json] : turns) {
        SCOPED_TRACE(text);
        if (!json) {
            // The turns after a refused one are compared as usual, which shows that a failed scan
            // leaves nothing behind that alters later results.
            EXPECT_THROW(StockSnapshotScanner::scan(QByteArrayView(text)), SnapshotDecodeError);
            continue;
        }
        // The reference reader starts afresh for every text, so its rows do not depend on the
        // turns before.
        const std::optional<QList<StockModel>> expected = throughDocument(text);
        const std::optional<QList<StockModel>> scanned = StockSnapshotScanner::scan(QByteArrayView(text));
        ASSERT_EQ(scanned.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(*scanned, *expected);
        }
    }

    // A market of rows that mostly stay, as the live stream sends it.
    QRandomGenerator random(20261230);
    QList<QJsonObject> market;
    for (int r = 0; r < 12; ++r)
        market.append(QJsonObject {{"symbol", QStringLiteral("S%1").arg(r)}, {"ltp", 100 + r}, {"sector", "Hydro"}});
    for (int snapshot = 0; snapshot < 150; ++snapshot) {
        const int r = random.bounded(market.size());
        // One row is edited per snapshot and the others stay as they were. A row that loses its
        // symbol disappears from the results until a later edit gives it one again.
        switch (random.bounded(5)) {
        case 0: market[r].insert("ltp", random.bounded(1000) / 10.0); break;
        case 1: market[r].insert("companyName", QString::fromUtf16(u"K\u0101 \"q\"")); break;
        case 2: market.move(r, random.bounded(market.size())); break;
        case 3: market[r].remove("symbol"); break;
        // Twenty possible names for twelve rows, so a row may take a new symbol or one that
        // another row already has.
        default: market[r].insert("symbol", QStringLiteral("S%1").arg(random.bounded(20))); break;
        }
        QJsonArray rows;
        // The loop copies the row, so the time goes into the text but not into market. As the time
        // differs from snapshot to snapshot, even an unedited row has a different text.
        for (QJsonObject row : market) {
            // The time of the quote, which nobody reads, as the live stream sends it.
            row.insert("lastUpdatedDateTime", QStringLiteral("2026-12-30T10:%1").arg(snapshot));
            rows.append(row);
        }
        const QByteArray text = QJsonDocument(QJsonObject {{"stocks", rows}}).toJson(QJsonDocument::Compact);
        SCOPED_TRACE(text.toStdString());
        // Even snapshots arrive as bytes and odd ones as UTF-16 text, so what was kept from one
        // form has to serve the other.
        const std::optional<QList<StockModel>> scanned = snapshot % 2 == 0
            ? StockSnapshotScanner::scan(QByteArrayView(text))
            : StockSnapshotCodec::decodeLiveNow(QString::fromUtf8(text));
        ASSERT_TRUE(scanned.has_value());
        EXPECT_EQ(*scanned, *throughDocument(text));
    }
}

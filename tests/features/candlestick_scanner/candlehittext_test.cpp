/*
 * Holds the direct text reader of candlestick replies to the reading of the parsed JSON document.
 * Reply texts go both ways, through extractHitsFromText or readTodayFromText and through
 * QJsonDocument with extractHits or fromJson, and the results must be equal. The text reader may
 * also return nothing, which leaves the reply to the parsed reading; separate tests pin down which
 * replies must end that way.
 */
#include "features/candlestick_scanner/candlehittext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A QJsonDocument holds only an array or an object at its top, so a text that does not parse comes
// back as a null value.
QJsonValue parsedReply(const QByteArray &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isArray())
        return document.array();
    if (document.isObject())
        return document.object();
    return {};
}

// What a caller already knows about the hits, used where an item does not name its own key or
// bias.
struct Fallback {
    std::optional<QString> key;
    std::optional<CandlestickBias> bias;
};

// Three callers: one that knows nothing, one with both values and spaces around the key, and one
// with a key but no bias. The spaces make both readers treat an untidy key alike.
const Fallback fallbacks[] = {{}, {QStringLiteral(" hammer "), CandlestickBias::bearish}, {QStringLiteral("doji"), {}}};

} // namespace

// The expected value is computed by the parsed reading rather than written out, so a change to the
// hit rules must reach both readers or this test fails.
TEST(CandlestickHitsFromText, EqualTheParsedReplysReading_InEveryShape)
{
    // The shapes cover flat lists, groups by pattern or bias, per-stock records and wrapped lists.
    // Some turn on details a text reader meets itself: with symbol "A|B" and key "x", or symbol
    // "A" and key "B|x", the joined text is the same, so the second counts as a repeat of the
    // first.
    const char *const replies[] = {
        R"([{"symbol":"A","key":"doji"},{"symbol":"A","key":"doji"}])",
        R"({"date":"2025-01-05","pattern":"hammer","stocks":[{"symbol":"abc"}]})",
        // Groups in key order, whatever the text's order.
        R"({"byPattern":{"doji":[{"symbol":"X"}],"bearish":[{"symbol":"Y","patternKey":"dark_cloud"}],
            "Alpha":[{"symbol":"W"}],"hammer":{"symbol":"Z"}}})",
        R"({"bullish":[{"symbol":"X","key":"hammer"}],"neutral":[{"symbol":"N"}],"unknown":[{"s":"U"}]})",
        // Per-stock records: the pattern's members over the stock's, nested records, stray entries.
        R"([{"symbol":"X","date":"2025-01-05","companyName":"Stock Co","sector":"Hydro","close":10,"strength":5,
            "patterns":[{"key":"doji","companyName":"Pattern Co","close":12},{"key":"hammer","bias":"bull"},
            {"key":"piercing","symbol":"Y","patterns":[{"key":"inner"}]},7]}])",
        R"({"symbol":"X","date":"2025-01-05","patterns":[{"key":"doji"},{"key":"hammer","bias":"bull"}]})",
        // The same hit twice: the first stays.
        R"({"date":"2025-01-05","stocks":[{"symbol":"A","key":"doji"}],"byPattern":{"doji":[{"symbol":"A"}]}})",
        R"({"stocks":[{"symbol":"A|B","key":"x"},{"symbol":"A","key":"B|x"},{"symbol":"A|B","key":"x"}]})",
        R"([{"key":"piercing","date":"2025-02-03","matches":[{"symbol":"N"},{"symbol":" "}]},{"key":"x","data":[]}])",
        R"({"data":[{"key":"doji"},7,"x",{"symbol":"  ","key":"doji"},{"ticker":"ok","pattern":"doji"}]})",
        R"({"results":{"hammer":{"symbol":"Q"}},"patterns":[{"symbol":"P","key":"doji"}],"asOf":"2025-03-01"})",
        // Every field under each of its keys, scalars of every kind, repeated keys (the last counts), escapes.
        R"([{"symbol":"nabil","close":"abc","ltp":100,"changePct":"2.5%","bias":" Positive ","strength":135,
            "volumeConfirmed":"true","atExtreme":true,"factors":[" a \u2014 b ",null,"",5,1.5,true],
            "description":"Long wick \u2013 buyers","image":"http://x/y.png","imageUrl":null,"open":1,"high":"2",
            "low":0.5,"rangePosition":1e-3,"priorTrendPct":-12.5,"volumeRatio":false,"companyName":12,
            "sector":true,"formattedSector":"Banks","signalDate":"2025-01-06T10:00:00","date":null,
            "patternName":"  ","patternLabel":"My label","type":"dragonfly_doji","key":"  "},
           {"stockSymbol":"b","symbol":"c","symbol":"d","change":12345678901234567890,"strength":9007199254740993,
            "s\u0079mbol":"e","name":"N\u00e4me","signal":"negative","close":1.0,"open":1E2,"high":-0,
            "companyName":"Caf\u00e9 \ud83d\ude00 \"Co\"","date":"2025-01-06T10:00:00+05:45"}])",
        R"({"symbol":"  X ","companyName":"Co","sector":"Hy","stocks":[{"key":"doji"},{"symbol":"Y"}],
            "content":[{"symbol":"Z"}],"bias":"bear","patternKey":"hammer"})",
        // Lists and objects where a number or a flag goes read as none.
        R"([{"symbol":"A","close":[1],"strength":{"x":1},"volumeConfirmed":[true],"atExtreme":{}}])",
        R"([])",
        R"({})",
    };
    for (const char *text : replies) {
        SCOPED_TRACE(text);
        const QJsonValue parsed = parsedReply(QByteArray(text));
        // A mistyped reply would parse to null, and the comparison below would then say nothing
        // about its shape.
        ASSERT_FALSE(parsed.isNull());
        for (const Fallback &fallback : fallbacks) {
            const auto read = candlestick::extractHitsFromText(QByteArrayView(text), fallback.key, fallback.bias);
            // An empty result means the text reader declined the reply. It must stop the test
            // here, since the next line dereferences it.
            ASSERT_TRUE(read);
            EXPECT_EQ(*read, candlestick::extractHits(parsed, fallback.key, fallback.bias));
        }
    }
}

TEST(CandlestickHitsFromText, LeavesToTheParsedReadingWhatOnlyItReadsAsBefore)
{
    // The text of a nested value, keys whose order only the parsed document
    // knows, a zero's sign, the reply's own faults, single values.
    const char *const left[] = {
        R"([{"symbol":"A","companyName":{"a":[1,2]}}])",
        R"([{"symbol":"A","factors":["x",{"y":1}]}])",
        R"({"byPattern":{"\u00e9":[{"symbol":"A"}],"z":[{"symbol":"B"}]}})",
        R"([{"symbol":"A","close":-0.0}])",
        R"({"symbol":5,"stocks":[]})",
        R"({"sector":["x"]})",
        R"("ok")",
        R"(12)",
    };
    // Declining is the required answer: a guessed reading could differ from the parsed one, while
    // an empty result lets the caller parse the text and get the settled behaviour, failures
    // included.
    for (const char *text : left) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(candlestick::extractHitsFromText(QByteArrayView(text)));
    }
    // These two replies are valid JSON that the parsed reading itself rejects, so the text
    // reader's empty result must lead to this exception and not be taken for a reply without hits.
    for (const char *text : {R"({"symbol":5,"stocks":[]})", R"({"sector":["x"]})"})
        EXPECT_THROW(candlestick::extractHits(parsedReply(QByteArray(text))), CandlestickPatternException) << text;

    // What is no JSON reads from neither.
    const QByteArray notJson[] = {"", R"([{"symbol":"A"},])", R"({"stocks":[]} x)", R"([{"close":1e999}])",
        QByteArray(R"([{"symbol":"A)") + char(0xC3) + R"("}])", QByteArray(1100, '[') + QByteArray(1100, ']')};
    // The refused texts are an empty one, a trailing comma, text after the end, a number beyond a
    // double's range, a lone UTF-8 lead byte, and 1100 nested lists, which pass the 1024 levels
    // Qt's parser allows.
    for (const QByteArray &text : notJson) {
        EXPECT_FALSE(candlestick::extractHitsFromText(text)) << text.left(40).constData();
        EXPECT_TRUE(QJsonDocument::fromJson(text).isNull()) << "the general reader refuses it too";
    }
}

TEST(CandlestickTodayFromText, EqualsTheParsedReplysReading)
{
    // Flags come as true, as the text "true", as 1, as an object and as a list, so both readers
    // must agree on what counts as set. The last reply is a bare list, with no members about the
    // day.
    const char *const replies[] = {
        R"({"date":"2025-01-05","live":true,"forming":false,"fetchedAt":"2025-01-05T11:30:00+05:45",
            "sessionProgress":0.46,"stocks":[{"symbol":"A","key":"doji"}]})",
        R"({"asOfDate":"2025-01-03","live":"true","forming":1,"sessionProgress":null,"byPattern":{"doji":[]}})",
        R"({"live":{"x":1},"forming":[true],"fetchedAt":12})",
        R"([{"symbol":"A","key":"hammer","date":"2025-01-05"}])",
    };
    for (const char *text : replies) {
        SCOPED_TRACE(text);
        const auto read = candlestick::readTodayFromText(QByteArrayView(text));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, CandlestickTodayResponse::fromJson(parsedReply(QByteArray(text))));
    }
    // A session progress that is no number fails the reply, as parsed.
    const char *const bad = R"({"sessionProgress":"half"})";
    // The text reader does not throw here: it returns nothing, and the parsed reading raises the
    // exception.
    EXPECT_FALSE(candlestick::readTodayFromText(QByteArrayView(bad)));
    EXPECT_THROW(CandlestickTodayResponse::fromJson(parsedReply(QByteArray(bad))), CandlestickPatternException);
}

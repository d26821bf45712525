/*
 * Pins down how candlestick replies become hits, definitions and day responses, and how those are
 * worded. JSON texts are parsed by a small helper and handed to extractHits or a fromJson; the
 * hits are then compared as short texts or field by field. The cases fix which value wins when
 * several are present, what is dropped, and which malformed replies throw instead of reading as
 * empty.
 */
#include "features/candlestick_scanner/candlestickmodels.h"

#include "core/time/markettime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A text that does not parse marks the test as failed but still returns an empty object, so the
// remaining cases run on. A lone string cannot pass through here, since the document holds only
// lists and objects.
QJsonValue reply(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    if (document.isArray())
        return document.array();
    return document.object();
}

// symbol:patternKey:bias:day, one text per hit, in order.
QStringList brief(const QList<CandlestickPatternHit> &hits)
{
    QStringList lines;
    // An undated hit ends in a bare colon, as in "A:doji:indecision:", so the expected lists also
    // show where a date was not handed down.
    for (const CandlestickPatternHit &hit : hits)
        lines.append(hit.symbol + u':' + hit.patternKey + u':' + hit.biasName() + u':' + hit.dayKey());
    return lines;
}

struct ShapeCase {
    const char *shape;
    const char *reply;
    QStringList hits;
};

TEST(CandlestickExtractHits, EveryReplyShape_GivesItsHits)
{
    // Three rules need care when cases are added. Groups come out in key order because QJsonObject
    // sorts its keys, so "bearish" precedes "doji" though written after it. A bare list keeps
    // repeated hits while a map drops them. A stock's date passes to its patterns when the record
    // sits in a list, but not when the record is the whole reply.
    const ShapeCase cases[] = {
        {"a flat list keeps duplicates", R"([{"symbol":"A","key":"doji"},{"symbol":"A","key":"doji"}])",
            {"A:doji:indecision:", "A:doji:indecision:"}},
        {"one pattern's stocks take its key, bias and date",
            R"({"date":"2025-01-05","pattern":"hammer","stocks":[{"symbol":"abc"}]})",
            {"ABC:hammer:bullish:2025-01-05"}},
        {"groups keyed by pattern or by bias",
            R"({"byPattern":{"doji":[{"symbol":"X"}],"bearish":[{"symbol":"Y","patternKey":"dark_cloud"}]}})",
            {"Y:dark_cloud:bearish:", "X:doji:indecision:"}},
        {"a bias list", R"({"bullish":[{"symbol":"X","key":"hammer"}]})", {"X:hammer:bullish:"}},
        {"a per-stock record in a list hands down its date",
            R"([{"symbol":"X","date":"2025-01-05","patterns":[{"key":"doji"},{"key":"hammer","bias":"bull"}]}])",
            {"X:doji:indecision:2025-01-05", "X:hammer:bullish:2025-01-05"}},
        {"the same record as the whole reply is undated",
            R"({"symbol":"X","date":"2025-01-05","patterns":[{"key":"doji"},{"key":"hammer","bias":"bull"}]})",
            {"X:doji:indecision:", "X:hammer:bullish:"}},
        {"a map reply keeps the first of equal hits",
            R"({"date":"2025-01-05","stocks":[{"symbol":"A","key":"doji"}],"byPattern":{"doji":[{"symbol":"A"}]}})",
            {"A:doji:indecision:2025-01-05"}},
        {"repeats are told by symbol, key and instant",
            R"({"stocks":[{"symbol":"A","key":"doji"},{"symbol":"A","key":"doji","date":"2025-01-05"},
                {"symbol":"A","key":"hammer"},{"symbol":"B","key":"doji"},{"symbol":"A","key":"doji"},
                {"symbol":"A","key":"doji","date":"2025-01-06"},{"symbol":"A","key":"doji","date":"2025-01-05"}]})",
            {"A:doji:indecision:", "A:doji:indecision:2025-01-05",
                "A:hammer:bullish:", "B:doji:indecision:", "A:doji:indecision:2025-01-06"}},
        {"a bar in symbol or key joins them as one text",
            R"({"stocks":[{"symbol":"A|B","key":"c"},{"symbol":"A","key":"B|c"},{"symbol":"A|B","key":"d"}]})",
            {"A|B:c:unknown:", "A|B:d:unknown:"}},
        {"a per-pattern group inside a list",
            R"([{"key":"piercing","date":"2025-02-03","matches":[{"symbol":"N"},{"symbol":" "}]}])",
            {"N:piercing:bullish:2025-02-03"}},
        {"items without a symbol and entries that are no maps are dropped",
            R"({"data":[{"key":"doji"},7,"x",{"symbol":"  ","key":"doji"},{"ticker":"ok","pattern":"doji"}]})",
            {"OK:doji:indecision:"}},
        {"a keyed map whose value is one item", R"({"results":{"hammer":{"symbol":"Q"}}})", {"Q:hammer:bullish:"}},
        {"a text reply has no hits", R"("ok")", {}},
    };
    for (const ShapeCase &c : cases) {
        // The string case is built by hand, because the helper cannot return a lone string.
        QJsonValue value = c.reply[0] == '"' ? QJsonValue(QStringLiteral("ok")) : reply(c.reply);
        EXPECT_EQ(brief(candlestick::extractHits(value)), c.hits) << c.shape;
    }
}

TEST(CandlestickExtractHits, PerStockRecord_PatternMembersBeatTheStocks_TheStocksFillTheRest)
{
    // The stock's members act as defaults for its patterns. The first pattern overrides the
    // company name and the close, 12 over 10, and inherits sector and strength. The second even
    // replaces the symbol, yet still takes the stock's name and close.
    const QList<CandlestickPatternHit> hits = candlestick::extractHits(reply(R"([{"symbol":"X",
        "companyName":"Stock Co","sector":"Hydro","close":10,"strength":5,
        "patterns":[{"key":"doji","companyName":"Pattern Co","close":12},{"key":"hammer","symbol":"Y"}]}])"));
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].companyName, QStringLiteral("Pattern Co"));
    EXPECT_EQ(hits[0].close, 12.0);
    EXPECT_EQ(hits[0].sector, QStringLiteral("Hydro"));
    EXPECT_EQ(hits[0].strength, 5.0);
    EXPECT_EQ(hits[1].symbol, QStringLiteral("Y"));
    EXPECT_EQ(hits[1].companyName, QStringLiteral("Stock Co"));
    EXPECT_EQ(hits[1].close, 10.0);
}

TEST(CandlestickExtractHits, EachHitIsNamedAfterItsOwnPattern)
{
    // Equal keys are interleaved on purpose. E follows D, which has the same key but the name
    // "Own", so a name carried over from the hit before would show up at E. F has no key and gets
    // the general name.
    const QList<CandlestickPatternHit> hits
        = candlestick::extractHits(reply(R"([{"symbol":"A","key":"bullish_engulfing"},
        {"symbol":"B","key":"bullish_engulfing"},{"symbol":"C","key":"doji"},{"symbol":"D","key":"doji","name":"Own"},
        {"symbol":"E","key":"doji"},{"symbol":"F"},{"symbol":"G","key":"bullish_engulfing"}])"));
    QStringList names;
    for (const CandlestickPatternHit &hit : hits)
        names.append(hit.patternName);
    EXPECT_EQ(names,
        (QStringList {
            "Bullish Engulfing", "Bullish Engulfing", "Doji", "Own", "Doji", "Pattern", "Bullish Engulfing"}));
}

TEST(CandlestickExtractHits, ScanFallbacks_NameThePatternAndBias_ButNeverBeatTheItems)
{
    // A names nothing and takes both fallbacks. B keeps its own doji, and its "bear" is read as
    // bearish.
    const QJsonValue scan = reply(R"([{"symbol":"A"},{"symbol":"B","pattern":"doji","signal":"bear"}])");
    EXPECT_EQ(brief(candlestick::extractHits(scan, QStringLiteral("hammer"), CandlestickBias::bearish)),
        (QStringList {"A:hammer:bearish:", "B:doji:bearish:"}));
}

TEST(CandlestickExtractHits, ATopSymbolThatIsNoText_FailsTheReply)
{
    // A number as the top symbol throws, so a malformed reply is not mistaken for one without
    // hits. A null symbol counts as absent and passes.
    EXPECT_THROW(candlestick::extractHits(reply(R"({"symbol":5,"stocks":[]})")), CandlestickPatternException);
    EXPECT_NO_THROW(candlestick::extractHits(reply(R"({"symbol":null,"sector":"Hydro"})")));
}

TEST(CandlestickPatternHit, FirstPresentKeyWins_AndConversionsAreTolerant)
{
    // One item carries many conversions. "abc" under close hides the usable 100 under ltp, "2.5%"
    // loses its sign, the bias is matched without regard to case or spaces, and 135 is capped to a
    // full strength bar. Null and blank factors disappear, and a dash between words becomes a
    // comma.
    const CandlestickPatternHit hit = CandlestickPatternHit::fromJson(
        reply(R"({"symbol":"nabil","close":"abc","ltp":100,"changePct":"2.5%","bias":" Positive ",
                  "strength":135,"volumeConfirmed":"true","atExtreme":true,"factors":[" a — b ",null,""],
                  "description":"Long wick – buyers","image":"http://x/y.png"})")
            .toObject());
    EXPECT_EQ(hit.symbol, u"NABIL");
    EXPECT_EQ(hit.close, std::nullopt) << "the first present key wins even when it does not convert";
    EXPECT_EQ(hit.changePercent, 2.5);
    EXPECT_EQ(hit.bias, CandlestickBias::bullish);
    EXPECT_EQ(hit.strengthFraction(), 1.0);
    EXPECT_FALSE(hit.volumeConfirmed) << "only the JSON true counts";
    EXPECT_TRUE(hit.atExtreme);
    EXPECT_EQ(hit.plainFactors(), QStringList {QStringLiteral("a, b")});
    EXPECT_EQ(hit.plainDescription(), QStringLiteral("Long wick, buyers"));
    EXPECT_EQ(hit.patternName, u"Pattern");
    EXPECT_EQ(hit.safeImageUrl(), QString()) << "only https addresses are loaded";

    // The first case has a key that would imply bullish. The bias that is present but not
    // recognised still decides, so the result is unknown.
    const auto biasOf = [](const char *json) { return CandlestickPatternHit::fromJson(reply(json).toObject()).bias; };
    EXPECT_EQ(biasOf(R"({"bias":"strong","key":"hammer"})"), CandlestickBias::unknown);
    EXPECT_EQ(biasOf(R"({"signal":"bear"})"), CandlestickBias::bearish);
    // Surrounding spaces are removed before the address is tested; otherwise the leading space
    // would hide the https prefix.
    EXPECT_EQ(CandlestickPatternHit::fromJson(reply(R"({"imageUrl":" https://cdn/x.png "})").toObject()).safeImageUrl(),
        u"https://cdn/x.png");
}

TEST(CandlestickModels, Wording)
{
    // Underscores separate words, empty parts vanish and only the first letter of a word is
    // raised. The rest is left alone, so "HAMMER" stays as it is.
    EXPECT_EQ(candlestick::formatPatternName(QStringLiteral("three_white_soldiers")), u"Three White Soldiers");
    EXPECT_EQ(candlestick::formatPatternName(QStringLiteral("__doji")), u"Doji");
    EXPECT_EQ(candlestick::formatPatternName(QStringLiteral("HAMMER")), u"HAMMER");
    EXPECT_EQ(candlestick::formatPatternName(QString()), u"Pattern");
    // Lower bounds belong to the better grade: 80 is Textbook and 79.9 Strong, 40 is Fair and 39.9
    // Loose.
    const std::pair<double, const char *> grades[]
        = {{80, "Textbook"}, {79.9, "Strong"}, {60, "Strong"}, {40, "Fair"}, {39.9, "Loose"}};
    for (const auto &[strength, grade] : grades)
        EXPECT_EQ(candlestick::strengthGrade(strength), QLatin1String(grade)) << strength;

    // The definition is read through its other spellings: id serves as the key, the name is made
    // from that key, and the grouping comma in "1,200" is ignored.
    const CandlestickPatternDefinition definition = CandlestickPatternDefinition::fromJson(
        reply(R"({"id":"hammer","candles":"1,200","signal":"bull"})").toObject());
    EXPECT_EQ(definition.key, u"hammer");
    EXPECT_EQ(definition.name, u"Hammer");
    EXPECT_EQ(definition.candles, 1200);
    EXPECT_EQ(definition.bias, CandlestickBias::bullish);
}

TEST(CandlestickTodayResponse, SessionProgressLabel)
{
    struct Case {
        const char *json;
        QString label;
    } const cases[] = {
        {R"({"live":false,"sessionProgress":0.5})", QString()},
        {R"({"live":true,"forming":false,"sessionProgress":0.999})", QString()},
        {R"({"live":true,"forming":true,"sessionProgress":1.0})", QStringLiteral("100% of the session")},
        {R"({"live":true,"forming":false,"sessionProgress":0.4567})", QStringLiteral("46% of the session")},
        {R"({"live":true,"forming":true})", QString()},
    };
    // An absent label becomes the empty text by which the cases express no label.
    for (const Case &c : cases)
        EXPECT_EQ(CandlestickTodayResponse::fromJson(reply(c.json)).sessionProgressLabel().value_or(QString()), c.label)
            << c.json;
    // Missing progress is fine, but progress that is present and no number fails the whole reply.
    EXPECT_THROW(
        CandlestickTodayResponse::fromJson(reply(R"({"sessionProgress":"half"})")), CandlestickPatternException);

    // A reply that is plain text still yields a usable response: no hits and not live.
    const CandlestickTodayResponse text = CandlestickTodayResponse::fromJson(QJsonValue(QStringLiteral("ok")));
    EXPECT_TRUE(text.hits.isEmpty());
    EXPECT_FALSE(text.live);
    // The day comes from asOf here. The fetch time is an instant with its own zone, so it is
    // compared in UTC.
    const CandlestickTodayResponse dated
        = CandlestickTodayResponse::fromJson(reply(R"({"asOf":"2025-03-05","fetchedAt":"2025-03-05T09:15:00Z"})"));
    EXPECT_EQ(MarketTime::dayKey(*dated.date), u"2025-03-05") << "a bare day is a Nepal day";
    EXPECT_EQ(dated.fetchedAt->toUTC(), QDateTime(QDate(2025, 3, 5), QTime(9, 15), Qt::UTC));
}

TEST(CandlestickModels, MessageFromBody)
{
    // The first key present decides, even when its text is blank. The result is then empty and the
    // caller must supply its own sentence. A body that is plain text serves as the message itself.
    EXPECT_EQ(candlestick::messageFromBody(reply(R"({"message":"   ","error":"x"})")), std::nullopt)
        << "a present message is not passed over for the error";
    EXPECT_EQ(candlestick::messageFromBody(reply(R"({"error":"Market closed"})")), QStringLiteral("Market closed"));
    EXPECT_EQ(candlestick::messageFromBody(QJsonValue(QStringLiteral("Bad gateway"))), QStringLiteral("Bad gateway"));
}

TEST(CandlestickModels, SortNewestFirst_PutsUndatedLast)
{
    // The input is neither ascending nor descending and has its undated hit in the middle, so
    // leaving the order alone or reversing it would both fail.
    QList<CandlestickPatternHit> hits = candlestick::extractHits(
        reply(R"([{"symbol":"A","date":"2025-05-03"},{"symbol":"B"},{"symbol":"C","date":"2025-05-05"}])"));
    candlestick::sortNewestFirst(hits);
    EXPECT_EQ(brief(hits), (QStringList {"C::unknown:2025-05-05", "A::unknown:2025-05-03", "B::unknown:"}));
}

} // namespace

/*
 * Runs literal JSON replies and raw words through the desk functions and compares what comes back
 * with exact values or text. The helpers parse a literal into StockSignals or TechnicalSummary and
 * flatten the returned rows into one string, so a single comparison covers the number of rows,
 * their order, wording, price and tone. The order in an expected string is therefore part of what
 * is tested. Each case parses its own reply, and no state passes from one test to the next.
 */
#include "features/stock_detail/techreading.h"
#include "market/models/stocksignals.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::technicals;

namespace {

// Read as the repository reads a reply: with its text.
StockSignals docOf(const char *json)
{
    // The raw text goes in beside the parsed object because QJsonObject sorts its keys: the order
    // in which a reply names its pivots survives only in the text. A literal that does not parse
    // becomes an empty object here, so a typo in a case looks like a reply without data.
    return StockSignals::fromJson(QJsonDocument::fromJson(QByteArray(json)).object(), json);
}

TechnicalSummary summaryOf(const char *json)
{
    return TechnicalSummary(QJsonDocument::fromJson(QByteArray(json)).object());
}

// "Support 104.00 (3 touches), R1 101.00"
QString levelsOf(const char *json)
{
    // Two fixed decimals keep prices on either side of a limit apart, such as 112.00 and 112.01. A
    // reply without levels joins to an empty string.
    QStringList words;
    for (const DeskLevel &level : deskNearLevels(docOf(json))) {
        QString word = level.label + QLatin1Char(' ') + QString::number(level.price, 'f', 2);
        if (!level.note.isEmpty())
            word += QStringLiteral(" (") + level.note + QLatin1Char(')');
        words << word;
    }
    return words.join(QStringLiteral(", "));
}

// Keeps the full deskName, as in "R 104.00 DeskTone.down", while the signal rows cut it down to
// the part after the dot.
QString chartLevelsOf(const char *json)
{
    QStringList words;
    for (const DeskChartLevel &level : deskChartLevels(docOf(json)))
        words << level.label + QLatin1Char(' ') + QString::number(level.price, 'f', 2) + QLatin1Char(' ')
                + deskName(level.tone);
    return words.join(QStringLiteral(", "));
}

// "2024-03-05 Golden cross [EMA 9/21] up -", one per row.
QString signalRowsOf(const char *json)
{
    QStringList lines;
    for (const DeskSignalRow &row : deskSignalRows(docOf(json))) {
        // Date and price are both optional, and a missing one prints as "none" or "-". A price of
        // zero that slipped through would show as 0.00, so it can't pass for a missing one.
        lines << (row.date ? row.date->toString(Qt::ISODate) : QStringLiteral("none")) + QLatin1Char(' ') + row.label
                + QStringLiteral(" [") + row.source + QStringLiteral("] ") + deskName(row.tone).section('.', 1)
                + QLatin1Char(' ') + (row.price ? QString::number(*row.price, 'f', 2) : QStringLiteral("-"));
    }
    return lines.join(QLatin1Char('\n'));
}

TEST(TechReading, SentenceCleanAndFibLabels)
{
    // Underscores, runs of spaces and a capital after a small letter all become one space, and
    // only the first letter stays large. A word in capitals is not split: "  MIXED " gives
    // "Mixed".
    const std::pair<const char *, const char *> sentences[] = {
        {"strong_bullish", "Strong bullish"},
        {"nearSwingHigh", "Near swing high"},
        {"  MIXED ", "Mixed"},
        {"strongBuy", "Strong buy"},
        {"", ""},
        {"a__b   c", "A b c"},
    };
    for (const auto &[text, expected] : sentences)
        EXPECT_EQ(deskSentence(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;

    // What a dash turns into depends on its surroundings: with spaces between numbers it reads
    // "to", without spaces between numbers it is a hyphen, and between words it is a comma.
    const std::pair<const char *, const char *> cleaned[] = {
        {"Bullish engulfing \u2014 strong", "Bullish engulfing, strong"},
        {"10 \u2013 12", "10 to 12"},
        {"up\u2014down", "up, down"},
        {"10\u201312", "10-12"},
        {"2\u00d7 volume   today ", "2x volume today"},
    };
    for (const auto &[text, expected] : cleaned)
        EXPECT_EQ(deskClean(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;

    // Small numbers are ratios: times 100, rounded to one decimal, a trailing zero dropped. So
    // 0.5004 is 50.04, then 50.0, then "50%". 1.618 is still scaled but 23.6 is left as it stands,
    // as is text that isn't a number.
    const std::pair<const char *, const char *> fibs[] = {
        {"0.7861", "78.6%"},
        {"0.501", "50.1%"},
        {"0.5004", "50%"},
        {"0.618", "61.8%"},
        {"0.5", "50%"},
        {"1.618", "161.8%"},
        {"0", "0%"},
        {"23.6", "23.6"},
        {"61.8%", "61.8%"},
        {"abc", "abc"},
    };
    for (const auto &[text, expected] : fibs)
        EXPECT_EQ(deskFibLabel(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
}

TEST(TechReading, TonesAndVerdict)
{
    // "unbearable" counts as down, so a match inside a longer word is enough there, while "upward"
    // stays neutral: "up" has to be the whole text once trimmed. Case does not matter.
    const std::pair<const char *, DeskTone> tones[] = {
        {"Bullish", DeskTone::up},
        {"accumulation", DeskTone::up},
        {" UP ", DeskTone::up},
        {"upward", DeskTone::neutral},
        {"unbearable", DeskTone::down},
        {"distribution", DeskTone::down},
        {"down", DeskTone::down},
        {"mixed", DeskTone::neutral},
        {"", DeskTone::neutral},
    };
    for (const auto &[text, tone] : tones)
        EXPECT_EQ(deskToneOf(QString::fromUtf8(text)), tone) << text;

    // A bias decides before the score does, which is why neutral with 90 is caution and Bullish
    // with 10 is up. Without a bias, 58 and above is up, 42 and below is down, and the scores
    // between, or no score, are caution.
    const std::pair<const char *, DeskTone> verdicts[] = {
        {R"({"score":58})", DeskTone::up},
        {R"({"score":57})", DeskTone::caution},
        {R"({"score":43})", DeskTone::caution},
        {R"({"score":42})", DeskTone::down},
        {R"({})", DeskTone::caution},
        {R"({"bias":"neutral","score":90})", DeskTone::caution},
        {R"({"bias":"Bullish","score":10})", DeskTone::up},
        {R"({"bias":"distribution","score":90})", DeskTone::down},
    };
    for (const auto &[json, tone] : verdicts)
        EXPECT_EQ(deskVerdictTone(summaryOf(json)), tone) << json;

    // The label takes biasLabel first, then bias, and never the score: 80 alone reads "Neutral"
    // although its tone would be up.
    EXPECT_EQ(deskVerdictLabel(summaryOf(R"({"bias":"bearish","biasLabel":"strongBuy"})")), u"Strong buy");
    EXPECT_EQ(deskVerdictLabel(summaryOf(R"({"bias":"weak_bearish"})")), u"Weak bearish");
    EXPECT_EQ(deskVerdictLabel(summaryOf(R"({"score":80})")), u"Neutral");
}

TEST(TechReading, RsiZoneEmaNameAndLiveReadings)
{
    // Each bound belongs to the outer or upper zone: 70 is already overbought, 50 is bullish and
    // 30 is oversold.
    const std::pair<double, const char *> zones[] = {{70, "Overbought"}, {69.9, "Bullish zone"}, {50, "Bullish zone"},
        {49.9, "Bearish zone"}, {30.1, "Bearish zone"}, {30, "Oversold"}};
    for (const auto &[value, zone] : zones)
        EXPECT_EQ(deskRsiZone(RsiRead(QJsonObject {{"value", value}})), QLatin1String(zone)) << value;
    // A zone named by the reply wins over the one worked out from the value, which for 80 would be
    // "Overbought".
    EXPECT_EQ(deskRsiZone(RsiRead(QJsonObject {{"value", 80}, {"zoneLabel", "nearOverbought"}})), u"Near overbought");
    // A missing value must give no zone; read as 0 it would come out as "Oversold".
    EXPECT_EQ(deskRsiZone(RsiRead(QJsonObject {})), u"");

    EXPECT_EQ(deskEmaName(EmaRead(QJsonObject {{"indicator", "sma"}, {"fast", 20}, {"slow", 50}})), u"SMA 20/50");
    EXPECT_EQ(deskEmaName(EmaRead(QJsonObject {})), u"EMA /");

    // The live reading wins only while live and with its own figure.
    const StockSignals live = docOf(R"({"rsi":{"value":40},"bollinger":{"percentB":0.2},
        "live":{"isLive":true,"rsi":{"value":61},"bollinger":{"percentB":0.9}}})");
    EXPECT_EQ(deskRsi(live)->value(), 61);
    EXPECT_EQ(deskBollinger(live)->percentB(), 0.9);
    const StockSignals closed = docOf(R"({"rsi":{"value":40},"live":{"isLive":false,"rsi":{"value":61}}})");
    EXPECT_EQ(deskRsi(closed)->value(), 40);
    // Live, but without figures of its own: the RSI falls back to the daily 40, and the bands,
    // which have no daily reading either, stay empty.
    const StockSignals blank = docOf(R"({"rsi":{"value":40},"live":{"isLive":true,"rsi":{"zoneLabel":"x"},
        "bollinger":{}}})");
    EXPECT_EQ(deskRsi(blank)->value(), 40);
    EXPECT_FALSE(deskBollinger(blank).has_value());

    // The evaluation's ratio comes first and the pva one is the fallback. Zero counts as missing
    // in both, so 0 with 1.2 gives 1.2, and a lone 0 gives nothing.
    EXPECT_EQ(deskVolumeRatio(docOf(R"({"volume":{"evaluation":{"ratio":2.5}},"pva":{"volumeRatio":1.2}})")), 2.5);
    EXPECT_EQ(deskVolumeRatio(docOf(R"({"volume":{"evaluation":{"ratio":0}},"pva":{"volumeRatio":1.2}})")), 1.2);
    EXPECT_FALSE(deskVolumeRatio(docOf(R"({"pva":{"volumeRatio":0}})")).has_value());
}

TEST(TechReading, IsoDatesAndDowLabels)
{
    // Spaces around the text and a time after the day are ignored.
    EXPECT_EQ(deskIso(QStringLiteral(" 2024-03-05T10:00:00 ")), QDate(2024, 3, 5));
    EXPECT_EQ(deskIso(QStringLiteral("2024-03-05")), QDate(2024, 3, 5));
    // Month and day need two digits, and the day must exist: "2024-02-30" has the right shape but
    // is still refused.
    for (const char *bad : {"", "  ", "2024-3-5", "05/03/2024", "2024-02-30"})
        EXPECT_FALSE(deskIso(QString::fromLatin1(bad)).has_value()) << bad;

    // The same key reads differently by kind: "breakout" is "Broke resistance" for a level but
    // "Breakout" for a swing. A key without wording of its own, such as "fresh_pivot", is turned
    // into a sentence.
    const std::tuple<DowKind, const char *, const char *> labels[] = {
        {DowKind::level, "breakout", "Broke resistance"},
        {DowKind::swing, "breakout", "Breakout"},
        {DowKind::level, "breakdown", "Broke support"},
        {DowKind::trendline, "nearResistance", "Near trendline resistance"},
        {DowKind::range, "nearResistance", "Near resistance"},
        {DowKind::trendline, "breaksSupport", "Trendline breakdown"},
        {DowKind::range, "breakoutLongZone", "Long range breakout"},
        {DowKind::swing, "NearSwingHigh", "Near swing high"},
        {DowKind::swing, "fresh_pivot", "Fresh pivot"},
    };
    for (const auto &[kind, key, label] : labels)
        EXPECT_EQ(deskDowLabel(kind, QLatin1String(key)), QLatin1String(label)) << key;
}

TEST(TechReading, NearLevels)
{
    struct Case {
        const char *json;
        const char *levels;
    };
    // The expected levels run from the highest price to the lowest, whatever their order or source
    // in the reply. Spacing is measured against ltp: 199 and 199.6 at 200 are 0.6 apart, which is
    // 0.3 %, while 199 and 199.8 are 0.4 %.
    const Case cases[] = {
        // No price, no levels.
        {R"({"ltp":0,"sr":{"ladder":[{"kind":"support","price":100}]}})", ""},
        // Exactly 12 % away stays; further goes.
        {R"({"ltp":100,"sr":{"ladder":[{"kind":"resistance","price":112},{"kind":"resistance","price":112.01},
            {"kind":"support","price":88},{"kind":"support","price":87.99}]}})",
            "Resistance 112.00, Support 88.00"},
        // 0.3 % of the price apart: only the higher stays; 0.4 % apart both stay.
        {R"({"ltp":200,"sr":{"ladder":[{"kind":"support","price":199},{"kind":"support","price":199.6}]}})",
            "Support 199.60"},
        {R"({"ltp":200,"sr":{"ladder":[{"kind":"support","price":199},{"kind":"support","price":199.8}]}})",
            "Support 199.80, Support 199.00"},
        // A support and a pivot at one price keep the support (gathered first).
        {R"({"ltp":100,"pivot":{"levels":{"s1":98}},"sr":{"ladder":[{"kind":"support","price":98,"touches":3}]}})",
            "Support 98.00 (3 touches)"},
        // Pivots at one price: the first the reply names stays.
        {R"({"ltp":100,"pivot":{"levels":{"s1":99,"pp":99,"r2":101,"r1":101}}})", "R2 101.00, S1 99.00"},
        // Pivots only as JSON numbers above 0; kinds other than "support" resist; one touch has no note.
        {R"({"ltp":100,"pivot":{"levels":{"pp":"99.5","r1":103,"s1":-3}},"sr":{"ladder":[{"kind":"Support","price":96,
            "touches":1}]},"fibonacci":{"levels":[{"label":"0.618","price":94},{"label":"0.5","price":0}]}})",
            "R1 103.00, Resistance 96.00, Fib 61.8% 94.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(levelsOf(c.json), QLatin1String(c.levels)) << c.json;
}

TEST(TechReading, ChartLevels)
{
    struct Case {
        const char *json;
        const char *levels;
    };
    // In the long case 104 and 96 are both 4 % away, so the earlier 104 stays. The support at
    // price 0 has distance 0 and would win if rows without a price were not dropped first. The
    // same holds for the first "0.5" level, so 97 is used. Among the Dow rows, 120 is only near,
    // the swing has no price, and the trendline gives its projected 102.5, not its level of 1; the
    // range's 101 is then not reached.
    const Case cases[] = {
        {R"({"ltp":100,"fibonacci":{"nearestLevelLabel":"0.618","levels":[{"label":"0.5","price":90}]}})", ""},
        // The nearest of each side by distance, a tie keeping the first; then the
        // named Fibonacci level; then the first broken Dow row with a price.
        {R"({"ltp":100,"sr":{"ladder":[{"kind":"resistance","price":110,"distancePct":10},
              {"kind":"resistance","price":104,"distancePct":4},{"kind":"resistance","price":96,"distancePct":-4},
              {"kind":"support","price":95,"distancePct":-5},{"kind":"support","price":0,"distancePct":0}]},
            "fibonacci":{"nearestLevelLabel":" 0.5 ","levels":[{"label":"0.5","price":0},{"label":"0.5","price":97}]},
            "dow":{"level":[{"kind":"nearResistance","level":120}],"swing":[{"kind":"brokeSwingHigh","level":0}],
              "trendline":[{"kind":"breaksResistance","level":1,"projected":102.5}],
              "range":[{"kind":"breakoutZone","brokenEdge":101}]}})",
            "R 104.00 DeskTone.down, S 95.00 DeskTone.up, Fib 50% 97.00 DeskTone.info, Broke 102.50 DeskTone.caution"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chartLevelsOf(c.json), QLatin1String(c.levels)) << c.json;
}

TEST(TechReading, SignalRowsOrderAndFallbacks)
{
    // The swing, RSI, Bollinger and volume rows carry no date and take asOfDate. A candle without
    // a date, or a cross whose date can't be read ("soon"), stays undated instead.
    const char *json = R"({"asOfDate":"2024-03-08","ltp":110,
        "dow":{"level":[{"kind":"breakout","level":105,"brokeOn":"2024-03-06"}],"swing":[{"kind":"nearSwingLow","level":0}]},
        "candlestick":[{"pattern":"hammer","date":"2024-03-07","bias":"bullish","close":100},
          {"label":"Doji \u2014 indecision","bias":"neutral"}],
        "ema":{"cross":"golden","crossDate":"soon","fast":9,"slow":21},
        "macd":{"crossover":"bearish","date":"2024-03-01"},
        "rsi":{"divergence":"bullish"},
        "bollinger":{"breakoutDown":true,"lower":98.5},
        "volume":{"evaluation":{"isSpike":true,"ratio":2.44,"direction":"distribution"}}})";
    // Newest first, undated rows last, and rows of one day keep the order in which they were
    // gathered. The swing's level of 0 shows as no price, and the ratio 2.44 is cut to "2.4x".
    EXPECT_EQ(signalRowsOf(json).toStdString(),
        std::string("2024-03-08 Near swing low [Swing] up -\n"
                    "2024-03-08 Bullish [RSI] up -\n"
                    "2024-03-08 Below lower band [Bollinger] down 98.50\n"
                    "2024-03-08 Volume spike 2.4x [Volume] down -\n"
                    "2024-03-07 Hammer [Candle] up 100.00\n"
                    "2024-03-06 Broke resistance [Level] up 105.00\n"
                    "2024-03-01 Bearish crossover [MACD] down -\n"
                    "none Doji, indecision [Candle] neutral -\n"
                    "none Golden cross [EMA 9/21] up -"));
    // A cross with neither periods nor a date, an empty MACD block and a divergence of "none" all
    // give no row.
    EXPECT_EQ(signalRowsOf(R"({"ema":{"cross":"death"},"macd":{},"rsi":{"divergence":"none"}})"), u"");
}

} // namespace

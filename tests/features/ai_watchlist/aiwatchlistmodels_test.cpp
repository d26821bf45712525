/*
 * Pins how watchlist JSON becomes typed queries and rows, and how those rows become text, colours
 * and icons. The readers are lenient: a value of the wrong type falls back to a default or is
 * dropped, and the rest of the reply is still read. Factor scores and tags then give a row its
 * plain summary, while its score gives a label, a colour key and a sentence. The last tests go the
 * other way, turning a query into ordered request parameters and a price into an alert's starting
 * value. Many cases are tables with inputs on both sides of a threshold.
 */
#include "features/ai_watchlist/aiwatchlistactions.h"
#include "features/ai_watchlist/aiwatchlistmodels.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Malformed text gives a null document and so an empty object, not an error. A typo in a test's
// literal therefore shows up as values falling back to their defaults.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Builds a row with factor scores but no raw figures, which is enough for the summary and
// top-factor rules. Fields not set here keep the row's own defaults.
AiWatchlistRow rowWith(std::initializer_list<std::pair<const char *, int>> scores, QStringList tags = {})
{
    AiWatchlistRow row;
    row.symbol = QStringLiteral("NABIL");
    for (const auto &[key, score] : scores)
        row.breakdown.insert(QLatin1String(key), FactorScore {score, std::nullopt});
    row.tags = std::move(tags);
    return row;
}

TEST(WatchlistModels, PresetFromKey_TrimsAndLowers_AndFallsBackToSwing)
{
    // Surrounding spaces and letter case are ignored. Both an empty key and an unknown one such as
    // "growth" give swing, so a caller gets a usable preset from any of these texts.
    const struct {
        const char *key;
        WatchlistPreset preset;
    } cases[] = {{"Momentum ", WatchlistPreset::momentum}, {"INVEST", WatchlistPreset::invest},
        {" hold", WatchlistPreset::hold}, {"", WatchlistPreset::swing}, {"growth", WatchlistPreset::swing}};
    for (const auto &c : cases)
        EXPECT_EQ(watchlistPresetFromKey(QLatin1String(c.key)), c.preset) << c.key;
}

TEST(WatchlistModels, DiscoveryDefaults_TakeOnlyWellTypedValues)
{
    // Numbers may arrive as text, so "35" is read as 35. Booleans may not: "false" is ignored and
    // the guard keeps its default of true.
    const WatchlistQuery typed = WatchlistQuery::fromDiscovery(WatchlistDiscovery::fromJson(
        json(R"({"defaults": {"preset": "Momentum ", "guard": "false", "minPrice": "35", "minTurnover": 1e6}})")));
    EXPECT_EQ(typed.preset, WatchlistPreset::momentum);
    EXPECT_TRUE(typed.guard) << "a text is not a boolean";
    EXPECT_EQ(typed.minPrice, 35);
    EXPECT_EQ(typed.minTurnover, 1e6);
    // Here the guard is a real boolean and is taken, while "cheap" and the list are not numbers.
    // Those two minimums keep the built-in 20 and 500,000, and the missing preset becomes swing.
    const WatchlistQuery off = WatchlistQuery::fromDiscovery(WatchlistDiscovery::fromJson(
        json(R"({"defaults": {"guard": false, "minPrice": "cheap", "minTurnover": []}})")));
    EXPECT_FALSE(off.guard);
    EXPECT_EQ(off.minPrice, 20);
    EXPECT_EQ(off.minTurnover, 500000);
    EXPECT_EQ(off.preset, WatchlistPreset::swing);
    EXPECT_EQ(off.sector, std::nullopt);
}

TEST(WatchlistModels, Discovery_ReadsPresetsSectorsAndDefaults_SkippingBadEntries)
{
    // The empty key and the bare 7 are skipped without losing their neighbours.
    const WatchlistDiscovery d = WatchlistDiscovery::fromJson(json(R"({
        "presets": [{"key": "swing", "weights": {"rsi": 0.25, "value": "0.1", "trend": "lots"}},
                    {"key": "", "weights": {"rsi": 1}}, 7,
                    {"key": "swing", "weights": {"rsi": 0.3}}],
        "sectors": [{"slug": "banking", "displayName": "Commercial Banks"}, {"slug": ""}, {"slug": "hydro"}],
        "defaults": {"preset": "swing"}, "bounds": {"limit": {"min": 1}}})"));
    // The later entry replaces the whole weight map rather than merging into it: the earlier
    // "value" weight of 0.1 is gone and rsi is 0.3, not 0.25.
    EXPECT_EQ(d.weightsFor(WatchlistPreset::swing), (QMap<QString, double> {{QStringLiteral("rsi"), 0.3}}))
        << "a later preset with the same key replaces the earlier";
    EXPECT_TRUE(d.weightsFor(WatchlistPreset::momentum).isEmpty());
    // A sector without a display name shows its slug, as hydro does; one with an empty slug is
    // dropped. The order of the reply is kept.
    EXPECT_EQ(d.sectors,
        (QList<WatchlistSector> {{QStringLiteral("banking"), QStringLiteral("Commercial Banks")},
            {QStringLiteral("hydro"), QStringLiteral("hydro")}}));
    EXPECT_EQ(d.defaults, json(R"({"preset": "swing"})"));
}

TEST(WatchlistModels, ScanReply_KeepsRowObjectsWithASymbol_AndClampsScores)
{
    // The blank symbol and the bare 5 are not usable rows, so one row is left of three entries.
    // Within it, numbers written as text are read too.
    const WatchlistResponse r = WatchlistResponse::fromJson(json(R"({
        "meta": {"universe": 210, "afterGuard": "150", "returned": "5", "asOfDate": "2025-01-05"},
        "results": [{"symbol": " ", "score": 50}, 5,
                    {"symbol": "NABIL", "score": 130, "baseScore": -4, "ltp": "512.5", "changePct": "x",
                     "breakdown": {"value": {"score": "88", "raw": "12.5"}, "quality": 3},
                     "bonuses": {"structure": -5, "accumulation": "2.4"}, "tags": ["Bullish BOS", "", 7, null]}]})"));
    EXPECT_EQ(r.meta, (WatchlistMeta {5, QStringLiteral("2025-01-05")}));
    // Stops the test here if the row is missing, because the next line indexes into the list.
    ASSERT_EQ(r.results.size(), 1);
    const AiWatchlistRow &row = r.results[0];
    // Scores are held to 0 to 100, so 130 becomes 100 and -4 becomes 0. The bonuses further down
    // have no such floor: -5 stays -5.
    EXPECT_EQ(row.score, 100);
    EXPECT_EQ(row.baseScore, 0);
    EXPECT_EQ(row.ltp, 512.5);
    EXPECT_EQ(row.changePct, 0);
    // "quality" holds a bare 3 instead of an object with a score, so that factor is left out
    // altogether rather than stored as zero.
    EXPECT_EQ(row.breakdown, (QMap<QString, FactorScore> {{QStringLiteral("value"), FactorScore {88, 12.5}}}));
    EXPECT_EQ(row.structureBonus, -5);
    EXPECT_EQ(row.accumulationBonus, 2.4);
    // The number 7 is kept as the text "7", while the empty text and the null are dropped.
    EXPECT_EQ(row.tags, (QStringList {QStringLiteral("Bullish BOS"), QStringLiteral("7")}));
}

TEST(WatchlistModels, WholeNumbers_RoundHalvesAwayFromZero_AndTextMustBeWhole)
{
    // Rounding applies to JSON numbers alone: 69.5 gives 70, but the text "12.5" gives nothing. A
    // boolean is not counted as 1, so true gives nothing either.
    const struct {
        QJsonValue value;
        std::optional<qint64> whole;
    } cases[] = {{69.5, 70}, {-2.5, -3}, {69.49, 69}, {QStringLiteral("88"), 88},
        {QStringLiteral("12.5"), std::nullopt}, {QJsonValue(), std::nullopt}, {true, std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(watchlistread::whole(c.value), c.whole) << c.value.toVariant().toString().toStdString();
}

TEST(WatchlistModels, TopFactors_CountFromSeventy_HighestFirst_TiesInFactorOrder)
{
    // rsi at 69 misses the cut and trend at exactly 70 makes it. The breakdown map sorts its keys
    // by text, which would put momentum before value, so the tie at 80 shows that the factors' own
    // order decides.
    const AiWatchlistRow row = rowWith({{"value", 80}, {"momentum", 80}, {"volume", 92}, {"rsi", 69}, {"trend", 70}});
    EXPECT_EQ(row.topFactors(),
        (QList<WatchlistFactor> {
            WatchlistFactor::volume, WatchlistFactor::value, WatchlistFactor::momentum, WatchlistFactor::trend}));
    // Four factors are strong, but the summary names just the first two of that order.
    EXPECT_EQ(row.plainSummary(), QStringLiteral("High volume \u00b7 Cheap"));
    EXPECT_TRUE(rowWith({{"squeeze", 69}}).topFactors().isEmpty()) << "69 is not strong";
    EXPECT_EQ(rowWith({{"squeeze", 70}}).plainSummary(), QStringLiteral("Ready to move")) << "70 is";
}

TEST(WatchlistModels, PlainSummary_AWarningFirst_ThenStrengths_ThenATag_ThenMixed)
{
    // The rows step down the order of precedence. A warning tag beats strengths of 95 and 90, a
    // strength of 71 beats an ordinary tag, and with 60 as the best score the first tag is used.
    // With neither a strength nor a tag, the text is "Mixed signals".
    const struct {
        AiWatchlistRow row;
        const char *summary;
    } cases[] = {
        {rowWith({{"value", 95}, {"momentum", 90}}, {"Bullish BOS", "RSI overbought"}), "Overbought, be careful"},
        {rowWith({}, {"Deep oversold bounce"}), "Oversold"},
        {rowWith({}, {"Bearish BOS"}), "Bearish signal"},
        {rowWith({}, {"Caution: thin book"}), "Caution: thin book"},
        {rowWith({{"quality", 71}}, {"Volume surge"}), "Profitable"},
        {rowWith({{"quality", 60}}, {"Volume surge", "Squeeze"}), "Volume surge"},
        {rowWith({{"quality", 60}}), "Mixed signals"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.row.plainSummary(), QString::fromUtf8(c.summary)) << c.summary;
    }
    // The match ignores letter case, since the tags are free text.
    EXPECT_TRUE(AiWatchlistRow::tagIsWarning(QStringLiteral("CAUTION")));
    EXPECT_FALSE(AiWatchlistRow::tagIsWarning(QStringLiteral("Bullish BOS")));
}

TEST(WatchlistModels, Formats_AtTheirThresholds)
{
    // Percentages use the true minus sign U+2212, while negative rupees and boosts keep the plain
    // hyphen. The sign is taken before rounding: -0.04 shows as a minus with 0.0%, but an exact
    // zero has no sign.
    const QString minus = QStringLiteral("\u2212");
    // Rupee amounts change unit at a thousand, a lakh and a crore (10,000,000): 23,500,000 /
    // 10,000,000 gives 2.35 Cr. Thousands have one decimal, the larger units two. A missing raw
    // figure shows a dash.
    const struct {
        QString got, want;
    } cases[] = {
        {WatchlistFormat::signedPct(2.345), QStringLiteral("+2.3%")},
        {WatchlistFormat::signedPct(-0.8), minus + QStringLiteral("0.8%")},
        {WatchlistFormat::signedPct(-0.04), minus + QStringLiteral("0.0%")},
        {WatchlistFormat::signedPct(0), QStringLiteral("0.0%")},
        {watchlistFormatRaw(WatchlistFactor::value, 14.24), QStringLiteral("PE 14.2")},
        {watchlistFormatRaw(WatchlistFactor::volume, 1.5), QStringLiteral("1.50\u00d7")},
        {watchlistFormatRaw(WatchlistFactor::squeeze, 82.4), QStringLiteral("82/100")},
        {watchlistFormatRaw(WatchlistFactor::rsi, 48.26), QStringLiteral("48.3")},
        {watchlistFormatRaw(WatchlistFactor::trend, -3.3), minus + QStringLiteral("3.3%")},
        // Compact rupees take the shared money style: Indian units, no billions.
        {watchlistFormatRaw(WatchlistFactor::quality, 999), QStringLiteral("Rs 999")},
        {watchlistFormatRaw(WatchlistFactor::quality, 1500), QStringLiteral("Rs 1.5 K")},
        {watchlistFormatRaw(WatchlistFactor::quality, -150000), QStringLiteral("-Rs 1.50 L")},
        {watchlistFormatRaw(WatchlistFactor::quality, 23500000), QStringLiteral("Rs 2.35 Cr")},
        {watchlistFormatRaw(WatchlistFactor::quality, 2500000000), QStringLiteral("Rs 250.00 Cr")},
        {watchlistFormatRaw(WatchlistFactor::momentum, std::nullopt), QStringLiteral("\u2014")},
        {watchlistBoostText(3), QStringLiteral("+3.0")},
        {watchlistBoostText(-2.5), QStringLiteral("-2.5")},
        {watchlistBoostText(0), QStringLiteral("None")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(WatchlistModels, ScoreBands_AndSentences)
{
    // Each band's lowest score is paired with the one just below it: 85/84, 70/69, 55/54 and
    // 40/39. Scores outside 0 to 100 land in the end bands, so 120 is Elite and -5 is Weak.
    const struct {
        int score;
        const char *label, *color;
    } bands[] = {{100, "Elite", "gain"}, {85, "Elite", "gain"}, {84, "Strong", "#ff3fb37f"},
        {70, "Strong", "#ff3fb37f"}, {69, "Solid", "#ffe0a93b"}, {55, "Solid", "#ffe0a93b"},
        {54, "Neutral", "#ffe08a3b"}, {40, "Neutral", "#ffe08a3b"}, {39, "Weak", "loss"}, {0, "Weak", "loss"},
        {120, "Elite", "gain"}, {-5, "Weak", "loss"}};
    for (const auto &b : bands) {
        EXPECT_EQ(wlScoreLabel(b.score), QLatin1String(b.label)) << b.score;
        EXPECT_EQ(wlScoreColorKey(b.score), QLatin1String(b.color)) << b.score;
    }
    // A fraction is compared as it is: 84.5 is not rounded up to 85, so it keeps the Strong
    // colour.
    EXPECT_EQ(wlScoreColorKey(84.5), QStringLiteral("#ff3fb37f"));
    // The sentences share the bands' limits. The unknown preset "other" is worded as swing, the
    // same fallback that reading a preset key has.
    const struct {
        int score;
        const char *preset, *sentence;
    } sentences[] = {{85, "swing", "One of the best names right now for swing."},
        {84, "swing", "A strong fit for swing."}, {55, "hold", "A decent option for hold."},
        {40, "invest", "An average pick for invest."}, {39, "swing", "A weak fit for swing today."},
        {70, "momentum", "A strong fit for momentum."}, {70, "other", "A strong fit for swing."}};
    for (const auto &s : sentences) {
        AiWatchlistRow row;
        row.score = s.score;
        row.preset = QLatin1String(s.preset);
        EXPECT_EQ(watchlistScoreSentence(row), QLatin1String(s.sentence));
    }
}

TEST(WatchlistModels, TagStyles_FirstRuleWins)
{
    // "Index member" carries no signal word, yet it still gets a colour and an icon, so the style
    // is filled for ordinary tags as well.
    const struct {
        const char *tag, *color, *icon;
    } cases[] = {{"RSI overbought", "loss", "warning"}, {"Bearish CHoCH", "loss", "warning"},
        {"Broker accumulation", "gain", "brokers"}, {"Bullish BOS", "gain", "shift"},
        {"Volume surge", "#ff4c8dff", "volume"}, {"Above 50-day average", "gain", "momentum"},
        {"Bollinger squeeze", "#ff9b7bff", "squeeze"}, {"Undervalued in sector", "#ff3fb37f", "value"},
        {"Index member", "#ff009e72", "tag"}};
    for (const auto &c : cases) {
        const QVariantMap style = watchlistTagStyle(QLatin1String(c.tag));
        EXPECT_EQ(style.value(QStringLiteral("color")).toString(), QLatin1String(c.color)) << c.tag;
        EXPECT_EQ(style.value(QStringLiteral("icon")).toString(), QLatin1String(c.icon)) << c.tag;
    }
}

TEST(WatchlistModels, Query_SendsEveryFieldInOrder_AndCopyKeepsLimitAndOffset)
{
    // The parameters are compared as a list, so their order counts. Whole amounts are written with
    // one decimal, as in "20.0".
    WatchlistQuery query;
    query.sector = QStringLiteral("banking");
    using P = QList<QPair<QString, QString>>;
    EXPECT_EQ(query.toQueryParameters(),
        (P {{"preset", "swing"}, {"sector", "banking"}, {"guard", "true"}, {"minPrice", "20.0"},
            {"minTurnover", "500000.0"}, {"limit", "5"}, {"offset", "0"}}));
    // A field left unset here keeps the query's value, as minTurnover does. An unset sector
    // therefore cannot mean "no sector", which is why clearing has its own flag. The cleared
    // sector is then left out of the parameters, not sent empty.
    WatchlistQuery::Changes changes;
    changes.sector = QStringLiteral("hydro");
    changes.clearSector = true;
    changes.guard = false;
    changes.minPrice = 12.5;
    const WatchlistQuery changed = query.copyWith(changes);
    EXPECT_EQ(changed.sector, std::nullopt) << "clearing wins over a sector given";
    EXPECT_EQ(changed.toQueryParameters(),
        (P {{"preset", "swing"}, {"guard", "false"}, {"minPrice", "12.5"}, {"minTurnover", "500000.0"}, {"limit", "5"},
            {"offset", "0"}}))
        << "the minimums go with the guard off too";
}

TEST(WatchlistActions, AlertPrefill_IsFivePercentAbove_RoundedToCents)
{
    // 12.34 * 1.05 is 12.957, which rounds to 12.96, and a whole result such as 105 is written
    // without decimals. A price of zero gives no prefill at all.
    EXPECT_EQ(AiWatchlistActions::alertPrefill(100), QVariantList {QStringLiteral("105")});
    EXPECT_EQ(AiWatchlistActions::alertPrefill(12.34), QVariantList {QStringLiteral("12.96")});
    EXPECT_TRUE(AiWatchlistActions::alertPrefill(0).isEmpty());
    // With nothing passed as the first argument, the symbol fills in as the security name.
    EXPECT_EQ(AiWatchlistActions::alertStock({}, QStringLiteral("NABIL"), 512).value(QStringLiteral("securityName")),
        QStringLiteral("NABIL"));
}

} // namespace

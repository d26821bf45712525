/*
 * Checks how the Bollinger models turn queries into request parameters and JSON replies into
 * values. Replies are written as literals, parsed by a small helper and handed to the model's
 * fromJson; queries are flattened into one line of text for comparison. Much of the input is
 * deliberately imperfect, with wrong types, blanks and missing fields, and the point is that one
 * bad entry costs just itself while the rest of the reply stays usable. Discovery works in two
 * stages: fromJson keeps what was sent, and mergedWithFallback then fills lists that came out
 * empty.
 */
#include "features/bollinger_scanner/bollingermodels.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Malformed text gives a null document and so an empty object, not an error. A typo in a literal
// therefore shows up as defaults in the model, not as a parse failure.
QJsonObject modelsJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Joins the parameters in the order the query returns them, so the expected strings pin order as
// well as presence. Values are compared before any URL encoding, which is why "Hydro Power" keeps
// its space.
QString queryText(const BollingerScanQuery &query)
{
    QStringList parts;
    for (const auto &[key, value] : query.toQueryParameters())
        parts.append(key + u'=' + value);
    return parts.join(u'&');
}

// Works on its own copy, so one query can serve as both a live and a settled case.
BollingerScanQuery settled(BollingerScanQuery query)
{
    query.isLive = false;
    return query;
}

TEST(BollingerScanQuery, QueryParameters_FollowTheScanKind)
{
    struct Case {
        const char *name;
        BollingerScanQuery query;
        const char *expected;
    };
    // Sort keys belong to one kind of scan: percentB is sent for a live scan and dropped for a
    // settled one, newest the other way round. A sort left over from the other kind must vanish
    // from the request without an error.
    BollingerScanQuery liveSorted;
    liveSorted.sort = QStringLiteral("percentB");
    BollingerScanQuery liveNewest;
    liveNewest.sort = QStringLiteral("newest");
    // A hold goes out when three things agree: the scan is settled, the signal counts streaks, and
    // the number is above 1. The variants below break one of these at a time.
    BollingerScanQuery held = settled({});
    held.minHoldDays = 2;
    held.sort = QStringLiteral("newest");
    BollingerScanQuery heldOnce = held;
    heldOnce.minHoldDays = 1;
    BollingerScanQuery heldBullish = held;
    heldBullish.signalKey = QStringLiteral("bullish");
    BollingerScanQuery liveHeld;
    liveHeld.minHoldDays = 3;
    BollingerScanQuery settledPercentB = settled({});
    settledPercentB.sort = QStringLiteral("percentB");
    // These fields are set, but to empty strings, which differs from leaving them alone. Both must
    // produce no parameter.
    BollingerScanQuery emptyFilters;
    emptyFilters.sector = QString();
    emptyFilters.crossingKey = QString();
    BollingerScanQuery filtered;
    filtered.sector = QStringLiteral("Hydro Power");
    filtered.crossingKey = QStringLiteral("into_breakout");
    filtered.multiplier = 2.5;
    filtered.proximity = 0.5;
    // Same filters as the live case, so the difference in the expected text is the crossing alone;
    // the sector applies to both kinds.
    BollingerScanQuery settledCrossing = settled(filtered);
    const Case cases[] = {
        {"initial", {}, "signal=breakout&timeframe=1D&period=20&multiplier=2.0&proximity=1.0"},
        {"live sort of its set", liveSorted,
            "signal=breakout&timeframe=1D&period=20&multiplier=2.0&proximity=1.0&sort=percentB"},
        {"live with a settled sort", liveNewest, "signal=breakout&timeframe=1D&period=20&multiplier=2.0&proximity=1.0"},
        {"settled with a live sort", settledPercentB,
            "signal=breakout&timeframe=1D&period=20&multiplier=2.0&proximity=1.0"},
        {"settled hold of 2", held,
            "signal=breakout&timeframe=1D&period=20&multiplier=2.0&proximity=1.0&sort=newest&minHoldDays=2"},
        {"hold of 1", heldOnce, "signal=breakout&timeframe=1D&period=20&multiplier=2.0&proximity=1.0&sort=newest"},
        {"hold on a signal without streaks", heldBullish,
            "signal=bullish&timeframe=1D&period=20&multiplier=2.0&proximity=1.0&sort=newest"},
        {"hold on a live scan", liveHeld, "signal=breakout&timeframe=1D&period=20&multiplier=2.0&proximity=1.0"},
        {"empty sector and crossing", emptyFilters,
            "signal=breakout&timeframe=1D&period=20&multiplier=2.0&proximity=1.0"},
        {"live filters", filtered,
            "signal=breakout&timeframe=1D&period=20&multiplier=2.5&proximity=0.5&sector=Hydro "
            "Power&crossing=into_breakout"},
        {"settled drops the crossing", settledCrossing,
            "signal=breakout&timeframe=1D&period=20&multiplier=2.5&proximity=0.5&sector=Hydro Power"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(queryText(c.query), QString::fromUtf8(c.expected)) << c.name;
}

TEST(BollingerScanQuery, Equality_IgnoresOnlyTheHold)
{
    // The notifier's handling of late replies depends on this: a reply is still welcome after the
    // hold alone has changed. The hashes have to agree too, because equal keys with different
    // hashes would break a hash lookup.
    BollingerScanQuery a;
    BollingerScanQuery b;
    b.minHoldDays = 3;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));

    // Starts from a fresh default query for each call, so a field left out of the comparison fails
    // on its own line and is not masked by an earlier change.
    const auto differs = [](auto change) {
        BollingerScanQuery changed;
        change(changed);
        return !(changed == BollingerScanQuery());
    };
    EXPECT_TRUE(differs([](BollingerScanQuery &q) { q.signalKey = QStringLiteral("squeeze"); }));
    EXPECT_TRUE(differs([](BollingerScanQuery &q) { q.timeframe = QStringLiteral("1W"); }));
    EXPECT_TRUE(differs([](BollingerScanQuery &q) { q.period = 21; }));
    // Equality is exact where isStandard() has a tolerance: 2.00001 is a different query, although
    // it would still pass as the standard band.
    EXPECT_TRUE(differs([](BollingerScanQuery &q) { q.multiplier = 2.00001; }));
    EXPECT_TRUE(differs([](BollingerScanQuery &q) { q.proximity = 2; }));
    EXPECT_TRUE(differs([](BollingerScanQuery &q) { q.sector = QStringLiteral("Finance"); }));
    EXPECT_TRUE(differs([](BollingerScanQuery &q) { q.isLive = false; }));
    EXPECT_TRUE(differs([](BollingerScanQuery &q) { q.crossingKey = QStringLiteral("into_oversold"); }));
    EXPECT_TRUE(differs([](BollingerScanQuery &q) { q.sort = QStringLiteral("width"); }));
}

TEST(BollingerBandSettings, Standard_WithinAHairOfTheStandardBand)
{
    // The slack applies to the multiplier: 0.00005 away passes and 0.001 away does not. The period
    // has to match exactly. The label trims the multiplier, so 2.0 reads 2σ and 2.5 stays 2.5σ.
    const BollingerBandSettings band;
    EXPECT_TRUE(band.isStandard(20, 2.00005));
    EXPECT_FALSE(band.isStandard(20, 2.001));
    EXPECT_FALSE(band.isStandard(21, 2.0));
    EXPECT_EQ(band.standardLabel(), QStringLiteral("20 · 2σ"));
    BollingerBandSettings wide;
    wide.standardMultiplier = 2.5;
    EXPECT_EQ(wide.standardLabel(), QStringLiteral("20 · 2.5σ"));
}

TEST(BollingerDiscovery, Read_DropsWhatIsUnusable_AndTheMergeFillsEmptyLists)
{
    // Each list mixes usable entries with broken ones. Of the three signals, the bare number and
    // the one with an empty key fall away.
    const BollingerDiscovery read = BollingerDiscovery::fromJson(modelsJson(R"({
        "signals": [{"key": "breakout", "label": "Up"}, 3, {"key": "", "label": "nameless"}],
        "timeframes": ["1W", "  ", " 1M"],
        "bandSettings": {"standard": {"period": 14}, "custom": {"multiplier": {"max": 3.5}}},
        "proximity": {"allowed": ["x", null], "default": 5},
        "sectors": ["Finance", {"slug": "hydro", "metadataSector": "Hydro Power"}, {"slug": "banks"}, {"slug": ""}],
        "crossings": [{"key": "into_breakout", "label": "Up"}, "into_oversold", {"label": "no key"}]
    })"));
    ASSERT_EQ(read.signalOptions.size(), 1);
    EXPECT_EQ(read.signalOptions[0].key, QStringLiteral("breakout"));
    // Blankness is judged after trimming, but a kept timeframe is not trimmed: "  " goes, and "
    // 1M" stays with its leading space.
    EXPECT_EQ(read.timeframes, (QStringList {QStringLiteral("1W"), QStringLiteral(" 1M")}));
    EXPECT_EQ(read.bandSettings.standardPeriod, 14);
    EXPECT_EQ(read.bandSettings.periodDefault, 14) << "the custom period starts at the standard one";
    // Limits are read one by one, so a reply that sends just the maximum leaves the minimum at its
    // built-in 0.5.
    EXPECT_EQ(read.bandSettings.multiplierMax, 3.5);
    EXPECT_EQ(read.bandSettings.multiplierMin, 0.5);
    // Neither "x" nor null is a number, which leaves nothing to allow, and the built-in steps are
    // used. The default is read separately, so the 5 that was sent stands.
    EXPECT_EQ(read.proximity.allowed, (QList<double> {0.5, 1.0, 2.0, 3.0}));
    EXPECT_EQ(read.proximity.defaultValue, 5.0);
    ASSERT_EQ(read.sectors.size(), 3);
    // The three parts are slug, display name and metadata value. A plain string fills all of them;
    // an object without a display name takes its metadata value, and without that its slug. The
    // entry with an empty slug is dropped.
    EXPECT_EQ(read.sectors[0], (BollingerSector {"Finance", "Finance", "Finance"}));
    EXPECT_EQ(read.sectors[1], (BollingerSector {"hydro", "Hydro Power", "Hydro Power"}));
    EXPECT_EQ(read.sectors[2], (BollingerSector {"banks", "banks", "banks"}));
    // Crossings are stricter than sectors: a bare string does not count, nor does an object
    // without a key.
    EXPECT_EQ(read.crossings, (QList<BollingerCrossing> {{"into_breakout", "Up"}}));

    // Reading alone leaves an empty list empty, so the two stages can be told apart. After the
    // merge the signals, timeframes and sectors are the built-in ones, while the crossings stay
    // empty.
    const BollingerDiscovery bare = BollingerDiscovery::fromJson(modelsJson(R"({"signals": []})"));
    EXPECT_TRUE(bare.signalOptions.isEmpty());
    const BollingerDiscovery merged = bare.mergedWithFallback();
    ASSERT_EQ(merged.signalOptions.size(), 6);
    EXPECT_EQ(merged.signalOptions[5].key, QStringLiteral("oversold"));
    EXPECT_EQ(merged.timeframes, (QStringList {QStringLiteral("1D"), QStringLiteral("1W"), QStringLiteral("1M")}));
    EXPECT_EQ(merged.sectors.size(), 13);
    EXPECT_EQ(merged.sectors[4].slug, QStringLiteral("Hydro Power"));
    EXPECT_TRUE(merged.crossings.isEmpty());

    const BollingerDiscovery kept = read.mergedWithFallback();
    EXPECT_EQ(kept.signalOptions.size(), 1) << "a server list stays as it is";
    EXPECT_EQ(kept.sectors.size(), 3);
}

TEST(BollingerDiscovery, SectorByValue_FindsByMetadataOrSlug)
{
    BollingerDiscovery discovery;
    // The display name of the first sector, Hydropower, differs from both its slug and its
    // metadata value, so a match on the wrong field would be noticed.
    discovery.sectors = {{"hydro", "Hydropower", "Hydro Power"}, {"banks", "Banks", "banks"}};
    EXPECT_EQ(discovery.sectorByValue(QStringLiteral("Hydro Power"))->slug, QStringLiteral("hydro"));
    EXPECT_EQ(discovery.sectorByValue(QStringLiteral("hydro"))->slug, QStringLiteral("hydro"));
    EXPECT_EQ(discovery.sectorByValue(QStringLiteral("banks"))->displayName, QStringLiteral("Banks"));
    EXPECT_FALSE(discovery.sectorByValue(QStringLiteral("Finance")));
    // A default-constructed discovery lists no signals, so even a well-known key is not found. The
    // filled one comes from fallback().
    EXPECT_EQ(discovery.signalByKey(QStringLiteral("squeeze")), std::nullopt);
}

TEST(BollingerScanResponse, Read_EchoesParamsFirst_AndToleratesLooseRows)
{
    // Several fields appear both in params and at the top level with different values. The choice
    // is made per field: signal comes from params as squeeze, while period and proximity, missing
    // there, come from the top level.
    const BollingerScanResponse withParams = BollingerScanResponse::fromJson(modelsJson(R"({
        "params": {"signal": "squeeze", "timeframe": "1W", "multiplier": 2.5, "sector": "NULL"},
        "signal": "breakout", "period": 14, "proximity": 2, "sector": "Finance",
        "asOfDate": "2025-01-05", "live": true, "provisional": "true", "total": "80",
        "results": [
            {"symbol": "nabil", "ltp": 512.4, "percentB": 1.05, "previousPercentB": 0.95,
             "activeSignals": ["breakout", "", "bullish"], "heldBars": 4, "since": "2025-01-01"},
            {"symbol": " "}, 7, {"symbol": "HBL", "close": 0}
        ]
    })"));
    EXPECT_EQ(withParams.signal, QStringLiteral("squeeze"));
    EXPECT_EQ(withParams.timeframe, QStringLiteral("1W"));
    EXPECT_EQ(withParams.period, 14) << "params lacks it: the top level's";
    EXPECT_EQ(withParams.multiplier, 2.5);
    EXPECT_EQ(withParams.proximity, 2.0);
    // The sector in params settles the matter even though it reads as none; the top level's
    // Finance is not used instead.
    EXPECT_EQ(withParams.sector, std::nullopt) << "\"NULL\" is no sector";
    ASSERT_TRUE(withParams.date);
    EXPECT_EQ(withParams.date->date(), QDate(2025, 1, 5));
    EXPECT_TRUE(withParams.live);
    EXPECT_FALSE(withParams.provisional) << "only JSON true is a flag";
    // A count sent as text is still read, in contrast to the flag above. It is also independent of
    // the rows that survive: 80 against 2.
    EXPECT_EQ(withParams.total, 80);
    // The blank symbol and the bare 7 are dropped. HBL stays although its close is 0.
    ASSERT_EQ(withParams.results.size(), 2);
    const BollingerStockResult &nabil = withParams.results[0];
    EXPECT_EQ(nabil.symbol, QStringLiteral("NABIL"));
    EXPECT_EQ(nabil.close, 512.4) << "the close falls back to the LTP";
    EXPECT_EQ(nabil.activeSignals, (QStringList {QStringLiteral("breakout"), QStringLiteral("bullish")}));
    EXPECT_EQ(nabil.heldBars, 4);
    EXPECT_EQ(nabil.percentBJourney(), QStringLiteral("0.95 → 1.05"));
    // The journey needs both the previous and the current %B; with either absent there is no text
    // at all.
    EXPECT_EQ(withParams.results[1].percentBJourney(), std::nullopt);
    EXPECT_EQ(withParams.results[1].changePct, std::nullopt);

    // With nothing to echo, the band and proximity fall back to the standard ones, but a missing
    // total stays unknown and does not become 0.
    const BollingerScanResponse bare = BollingerScanResponse::fromJson(modelsJson(R"({"sector": ""})"));
    EXPECT_EQ(bare.period, 20);
    EXPECT_EQ(bare.multiplier, 2.0);
    EXPECT_EQ(bare.proximity, 1.0);
    EXPECT_EQ(bare.sector, std::nullopt);
    EXPECT_EQ(bare.total, std::nullopt);
}

TEST(BollingerReplies, SnapshotSeriesAndSummary_KeepWhatTheyCanRead)
{
    // The raw text is passed along with the parsed object because a QJsonObject sorts its keys, so
    // the order in which the signals were sent can be recovered from the text alone.
    const char *reply
        = R"({"symbol": "nica", "timeframe": "1D", "close": 10, "signals": {"squeeze": "yes", "breakout": true, "bullish": false}})";
    const BollingerSymbolSnapshot snapshot = BollingerSymbolSnapshot::fromJson(modelsJson(reply), reply);
    EXPECT_EQ(snapshot.symbol, QStringLiteral("NICA"));
    // The "yes" is not a boolean and is discarded. The false one is kept as a flag but is not
    // active, hence two flags and one active signal.
    EXPECT_EQ(snapshot.signalFlags.size(), 2);
    EXPECT_EQ(snapshot.activeSignals(), QStringList {QStringLiteral("breakout")});
    EXPECT_EQ(snapshot.upper, std::nullopt);

    const BollingerSeriesResponse series = BollingerSeriesResponse::fromJson(modelsJson(R"({
        "symbol": "nica", "timeframe": "1W", "params": {"period": 14},
        "series": [{"date": "soon", "close": 1}, {"date": "2025-01-03", "upper": 12, "lower": 8}]})"));
    EXPECT_EQ(series.timeframe, QString()) << "the echo is read from params only";
    EXPECT_EQ(series.period, 14);
    // A point needs a readable date, so "soon" costs its whole point. A missing close costs just
    // that value.
    ASSERT_EQ(series.series.size(), 1);
    EXPECT_EQ(series.series[0].date, QDate(2025, 1, 3));
    EXPECT_EQ(series.series[0].close, std::nullopt);

    // Counts are lenient: "12" is parsed and 3.7 is cut to 3.
    const BollingerLiveSummary summary = BollingerLiveSummary::fromJson(
        modelsJson(R"({"signalCounts": {"breakout": "12", "squeeze": 3.7, "cross": "many"}, "crossings": [1, 2]})"));
    EXPECT_EQ(summary.signalCounts.value(QStringLiteral("breakout")), 12);
    EXPECT_EQ(summary.signalCounts.value(QStringLiteral("squeeze")), 3);
    // The -1 would come back if the key were absent, so the 0 shows that an unreadable count is
    // kept as zero and not dropped.
    EXPECT_EQ(summary.signalCounts.value(QStringLiteral("cross"), -1), 0);
    // Crossings sent as a list, not as an object, are ignored without affecting the counts.
    EXPECT_TRUE(summary.crossings.isEmpty());
}

TEST(BollingerReplies, SnapshotActiveSignals_KeepTheReplysOrder)
{
    // The first two rows are out of alphabetical order on purpose, since sorted keys would give
    // breakout first. In the last row z appears twice and its later false wins, leaving a.
    const struct {
        const char *signalsText;
        const char *active;
    } cases[] = {
        {R"({"squeeze": true, "breakout": true, "bullish": true})", "squeeze,breakout,bullish"},
        {R"({"walk_upper": true, "bearish": false, "above_upper": true})", "walk_upper,above_upper"},
        {R"({"z": true, "a": true, "z": false})", "a"},
    };
    for (const auto &c : cases) {
        // The same bytes serve as the parsed object and as the raw text, so the flags and their
        // order describe one reply.
        const QByteArray reply = QByteArray(R"({"symbol": "nica", "signals": )") + c.signalsText + '}';
        const BollingerSymbolSnapshot snapshot
            = BollingerSymbolSnapshot::fromJson(modelsJson(reply.constData()), reply);
        EXPECT_EQ(snapshot.activeSignals().join(u','), QLatin1String(c.active)) << c.signalsText;
        // The variant handed on has to carry the same order as the method.
        EXPECT_EQ(snapshot.toVariant().value(QStringLiteral("activeSignals")).toStringList().join(u','),
            QLatin1String(c.active));
    }
}

} // namespace

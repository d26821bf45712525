/*
 * Checks how the comparison and mover models turn server JSON into typed values. Each test builds
 * an object from literal text, passes it to a model and reads the accessors back. The common rule
 * is tolerance: wrong types, nulls and stray list entries become defaults or are skipped, and the
 * rest of the reply is kept.
 */
#include "features/comparable_stock/comparablemodels.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

QJsonObject jsonOf(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// For pe and pb a lower figure is good for the buyer, so "lower" gives "cheaper" with the gain
// tone; for the other keys tested "higher" is the good side. A missing or unknown direction lands
// on the loss side: pb without one reads "richer", mcap with "sideways" reads "lower". The "equal"
// and "na" rows have neither caption nor tone.
TEST(ComparableMetric, Captions_DescribeThePeerAgainstThePickedStock)
{
    struct Case {
        const char *key;
        const char *direction; // nullptr: missing
        std::optional<QString> caption;
        std::optional<QString> tone;
    } const cases[] = {
        {"pe", "lower", QStringLiteral("cheaper"), QStringLiteral("gain")},
        {"pe", "higher", QStringLiteral("richer"), QStringLiteral("loss")},
        {"pb", "lower", QStringLiteral("cheaper"), QStringLiteral("gain")},
        {"pb", nullptr, QStringLiteral("richer"), QStringLiteral("loss")},
        {"eps", "higher", QStringLiteral("higher"), QStringLiteral("gain")},
        {"eps", "lower", QStringLiteral("lower"), QStringLiteral("loss")},
        {"mcap", "sideways", QStringLiteral("lower"), QStringLiteral("loss")},
        {"publicShares", nullptr, QStringLiteral("lower"), QStringLiteral("loss")},
        {"pe", "equal", std::nullopt, std::nullopt},
        {"eps", "na", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        QJsonObject json {{"key", c.key}};
        // The key is left out altogether for nullptr, so the model meets an absent field and not
        // an empty string.
        if (c.direction)
            json.insert("direction", c.direction);
        const ComparableMetric metric(json);
        EXPECT_EQ(metric.caption(), c.caption) << c.key << " " << (c.direction ? c.direction : "(none)");
        EXPECT_EQ(metric.captionTone(), c.tone) << c.key << " " << (c.direction ? c.direction : "(none)");
    }
}

TEST(ComparableResult, ReadsTolerantly_AndKeepsOnlyObjectPeersInOrder)
{
    // The input mixes good and bad values on purpose: a padded sector, numbers written as strings,
    // a null, and list entries that are no objects. Of the four peers "text" and 3 are dropped,
    // leaving B before A as the server sent them, not sorted by symbol.
    const ComparableResult result = ComparableResult::fromJson(jsonOf(R"({
        "sector": " Hydro Power ",
        "target": {"symbol": "NHPC", "ltp": "231.5", "eps": null, "pe": "12.5", "mcap": 8000000000},
        "peers": [{"symbol": "B", "similarity": 81.2, "metricsCompared": 5,
                   "metrics": [{"key": "pe", "direction": "lower", "closeness": 0.8}, "x",
                               {"key": "pe", "direction": "higher"}]},
                  "text", 3, {"symbol": "A"}]})"));
    EXPECT_EQ(result.sector, u"Hydro Power");
    EXPECT_EQ(result.target.symbol(), u"NHPC");
    EXPECT_DOUBLE_EQ(result.target.ltp(), 231.5);
    EXPECT_EQ(result.target.eps(), std::nullopt);
    EXPECT_EQ(result.target.metric("pe"), 12.5);
    EXPECT_EQ(result.target.metric("ltp"), std::nullopt) << "only the six metric keys";
    // The size is asserted because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(result.peers.size(), 2);
    EXPECT_EQ(result.peers[0].symbol(), u"B");
    EXPECT_EQ(result.peers[1].symbol(), u"A");
    // Only the "x" entry is dropped. Both pe comparisons stay in the list, and the lookup by key
    // settles the duplicate.
    ASSERT_EQ(result.peers[0].metrics().size(), 2);
    ASSERT_TRUE(result.peers[0].metricFor("pe"));
    EXPECT_EQ(result.peers[0].metricFor("pe")->caption(), u"cheaper") << "the first comparison of the key";

    // A peer with nothing but a symbol reads as zeros and an empty list, so callers need no check
    // before using these accessors.
    const ComparablePeer bare = result.peers[1];
    EXPECT_DOUBLE_EQ(bare.similarity(), 0);
    EXPECT_EQ(bare.metricsCompared(), 0);
    EXPECT_TRUE(bare.metrics().isEmpty());
    for (const QString &key : comparableMetricKeys())
        EXPECT_FALSE(bare.metricFor(key)) << key.toStdString();

    // A wrong container type and a list without objects both give an empty peer list and no
    // exception.
    for (const char *peers : {R"({"peers": {"symbol": "A"}})", R"({"peers": ["A", "B"]})"})
        EXPECT_TRUE(ComparableResult::fromJson(jsonOf(peers)).peers.isEmpty()) << peers;
}

TEST(MoversResult, ReadsBothSides_SymbolsTrimmed_AndAMissingSideEmpty)
{
    // The count arrives as the string "10" and still reads as a number. B has no rank, which
    // becomes 0, and the losers side is absent altogether.
    const MoversResult result = MoversResult::fromJson(jsonOf(R"({
        "asOfDate": "2025-03-05", "count": "10",
        "gainers": {"movers": [{"symbol": "A", "rank": 1}, "x", {"symbol": "B"}],
                    "patterns": [{"key": "small_cap", "symbols": ["A", "", null, " B "]}],
                    "read": "2 of the 2 gainers: small caps."}})"));
    EXPECT_EQ(result.asOfDate, u"2025-03-05");
    EXPECT_EQ(result.count, 10);
    ASSERT_EQ(result.gainers.movers.size(), 2);
    EXPECT_EQ(result.gainers.movers[1].rank(), 0);
    // Blank and null symbols are dropped and " B " is trimmed; without the trim, patternsOf("B")
    // would miss its pattern.
    EXPECT_EQ(result.gainers.patterns[0].symbols(), (QStringList {"A", "B"}));
    EXPECT_EQ(result.gainers.patternsOf("B").size(), 1);
    EXPECT_TRUE(result.gainers.patternsOf("C").isEmpty());
    EXPECT_TRUE(result.losers.movers.isEmpty());
    EXPECT_TRUE(result.losers.patterns.isEmpty());
    EXPECT_EQ(result.losers.read, u"");
    EXPECT_EQ(MoversResult::fromJson({}).count, 0);
}

// Pairing by index also pins the order of comparableMetricKeys(): eps, pe, bv, pb, mcap,
// publicShares. A key outside the six is put in capitals whole, so "roe" becomes "ROE" and not
// "Roe".
TEST(ComparableMetricLabel, NamesTheSixKeys_AndCapitalisesOthers)
{
    const QStringList labels {"EPS", "PE", "BV", "P/B", "Cap", "Float"};
    for (qsizetype i = 0; i < labels.size(); ++i)
        EXPECT_EQ(comparableMetricLabel(comparableMetricKeys()[i]), labels[i]);
    EXPECT_EQ(comparableMetricLabel("roe"), u"ROE");
}

} // namespace

/*
 * Checks both directions of the SMC data: a query turned into request parameters, and JSON replies
 * read into discovery, response and row objects. A discovery's defaults give the starting
 * SmcQuery, whose toQueryParameters then uses the parameter names of the concept it is sent for.
 * On the way back, structure replies are read from their lists and the other concepts from
 * results, and a row's bucket is worked out from its own JSON. Malformed entries are skipped or
 * replaced by a fallback, so one bad value does not lose the rest of the reply.
 */
#include "features/smc/smcmodels.h"

#include "smctesting.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using Params = QList<QPair<QString, QString>>;

// One query with the parameters expected for it. The expectation is a list of pairs, not a map, so
// the comparison covers their order as well as their content.
struct QueryCase {
    const char *name;
    SmcConcept kind;
    SmcQuery query;
    Params sent;
};

// Leaves limit and offset at the query's own defaults, which is why the cases expect 50 and 0. An
// empty optional means the filter is not set and its parameter is left out.
SmcQuery withFilters(std::optional<QString> sector, std::optional<QString> bucket, std::optional<QString> bias,
    QString sort, QString direction, bool freshOnly, std::optional<qint64> lookback = std::nullopt)
{
    SmcQuery query;
    query.sector = std::move(sector);
    query.bucket = std::move(bucket);
    query.bias = std::move(bias);
    query.sort = std::move(sort);
    query.direction = std::move(direction);
    query.freshOnly = freshOnly;
    query.lookbackDays = lookback;
    return query;
}

TEST(SmcQuery, ToQueryParameters_SendsEachConceptsOwnNamesInOrder)
{
    // The same bucket field goes out as side, event, kind or type depending on the concept, and
    // freshOnly as freshOnly, unfilledOnly or not at all. An empty sort is omitted, while
    // direction, limit and offset appear in each case. Optional parameters keep a fixed place:
    // lookbackDays comes after direction and before limit.
    const QueryCase cases[] = {
        {"liquidity with a side, a sector and its defaults", SmcConcept::liquidity,
            withFilters("commercial-banks", "buy", std::nullopt, "touches", "desc", false),
            {{"sector", "commercial-banks"}, {"side", "buy"}, {"sort", "touches"}, {"direction", "desc"},
                {"limit", "50"}, {"offset", "0"}}},
        {"structure sends its bias and calls its bucket an event", SmcConcept::structure,
            withFilters(std::nullopt, "CHoCH", "bullish", "barsSince", "asc", false, 90),
            {{"event", "CHoCH"}, {"bias", "bullish"}, {"sort", "barsSince"}, {"direction", "asc"},
                {"lookbackDays", "90"}, {"limit", "50"}, {"offset", "0"}}},
        {"a bias on another concept is never sent", SmcConcept::orderBlocks,
            withFilters(std::nullopt, "bearish", "bullish", "", "asc", false),
            {{"kind", "bearish"}, {"direction", "asc"}, {"limit", "50"}, {"offset", "0"}}},
        {"gaps name their freshness unfilledOnly", SmcConcept::fvg,
            withFilters(std::nullopt, std::nullopt, std::nullopt, "gap", "desc", true),
            {{"sort", "gap"}, {"direction", "desc"}, {"unfilledOnly", "true"}, {"limit", "50"}, {"offset", "0"}}},
        {"zones call their bucket a type and send freshOnly", SmcConcept::zones,
            withFilters(std::nullopt, "supply", std::nullopt, "", "asc", true),
            {{"type", "supply"}, {"direction", "asc"}, {"freshOnly", "true"}, {"limit", "50"}, {"offset", "0"}}},
        {"order blocks send freshOnly", SmcConcept::orderBlocks,
            withFilters(std::nullopt, std::nullopt, std::nullopt, "", "asc", true),
            {{"direction", "asc"}, {"freshOnly", "true"}, {"limit", "50"}, {"offset", "0"}}},
        {"false breakouts have no freshness switch", SmcConcept::falseBreakout,
            withFilters(std::nullopt, "bullish", std::nullopt, "barsAgo", "asc", true),
            {{"kind", "bullish"}, {"sort", "barsAgo"}, {"direction", "asc"}, {"limit", "50"}, {"offset", "0"}}},
        {"the switch off is never sent", SmcConcept::fvg, withFilters({}, {}, {}, "", "asc", false),
            {{"direction", "asc"}, {"limit", "50"}, {"offset", "0"}}},
    };
    for (const QueryCase &c : cases)
        EXPECT_EQ(c.query.toQueryParameters(c.kind), c.sent) << c.name;
}

// The discovery is raw JSON text, so a case can hold wrong types that a typed value could not
// express. The remaining fields are what the resulting query must contain.
struct DefaultsCase {
    const char *name;
    SmcConcept kind;
    const char *discovery;
    QString sort;
    QString direction;
    std::optional<qint64> lookback;
    qint64 limit;
};

TEST(SmcQuery, FromDiscovery_TakesTheDefaultsAndFallsBackPerConcept)
{
    // Without a usable sort the fallback depends on the concept: barsAgo for a sweep, barsSince
    // for structure, nearestDistance for liquidity and gaps. An empty direction and a null
    // defaults object count as absent. Text is trimmed and numeric strings are accepted, so "
    // width " gives width and "120" gives 120, while "soon" leaves the lookback unset and "many"
    // leaves the limit at 50.
    const DefaultsCase cases[] = {
        {"no defaults: a sweep is freshest first", SmcConcept::sweep, "{}", "barsAgo", "asc", std::nullopt, 50},
        {"structure's first sort", SmcConcept::structure, R"({"defaults":{"direction":""}})", "barsSince", "asc",
            std::nullopt, 50},
        {"liquidity's first sort", SmcConcept::liquidity, R"({"defaults":null})", "nearestDistance", "asc",
            std::nullopt, 50},
        {"the server's own", SmcConcept::zones,
            R"({"defaults":{"sort":" width ","direction":"desc","lookbackDays":"120","limit":25}})", "width", "desc",
            120, 25},
        {"numbers that are none", SmcConcept::fvg, R"({"defaults":{"lookbackDays":"soon","limit":"many"}})",
            "nearestDistance", "asc", std::nullopt, 50},
    };
    for (const DefaultsCase &c : cases) {
        const SmcQuery query = SmcQuery::fromDiscovery(c.kind, test::smcDiscovery(c.discovery));
        EXPECT_EQ(query.sort, c.sort) << c.name;
        EXPECT_EQ(query.direction, c.direction) << c.name;
        EXPECT_EQ(query.lookbackDays, c.lookback) << c.name;
        EXPECT_EQ(query.limit, c.limit) << c.name;
        // The starting query never carries a filter: the defaults only settle sorting, lookback
        // and page size.
        EXPECT_FALSE(query.freshOnly || query.sector || query.bucket || query.bias) << c.name;
    }
}

TEST(SmcDiscovery, Sectors_DropEmptySlugs_AndNameTheRestBySlugWhenUnnamed)
{
    // Four entries leave two sectors: Ghost has an empty slug, 7 is not an object, hydro lacks a
    // name and is shown by its slug, and banks is trimmed. The biases follow the same rule,
    // dropping the empty string and the null.
    const SmcDiscovery discovery = test::smcDiscovery(R"({"sectors":[
        {"slug":"","displayName":"Ghost"}, {"slug":"hydro"}, 7, {"slug":" banks ","displayName":"Commercial Banks"}],
        "biases":["bullish",""," bearish ",null]})");
    EXPECT_EQ(discovery.sectors, (QList<SmcSector> {{"hydro", "hydro"}, {"banks", "Commercial Banks"}}));
    EXPECT_EQ(discovery.biases(), (QStringList {"bullish", "bearish"}));
    // An object where the array belongs reads as no sectors, even though it looks like a single
    // valid one.
    EXPECT_TRUE(test::smcDiscovery(R"({"sectors":{"slug":"x"}})").sectors.isEmpty());
}

TEST(SmcResponse, StructureReadsItsListsAndEveryRowsOwnEvent)
{
    // HBL is listed under BOS but its own event says CHoCH, and NICA has no event, so its bucket
    // stays empty instead of taking the list's key. The "junk" entry is skipped. Among the counts,
    // "2" reads as a number and the null is dropped.
    const SmcResponse response = test::smcResponse(SmcConcept::structure, R"({
        "counts":{"BOS":3,"CHoCH":"2","rangeBreak":null},
        "lists":{"BOS":[{"symbol":"NABIL","event":"BOS"},"junk",{"symbol":"HBL","event":" CHoCH "}],
                 "CHoCH":[{"symbol":"NICA"}]},
        "results":[{"symbol":"IGNORED","event":"BOS"}]})");
    EXPECT_EQ(response.counts, (QList<QPair<QString, qint64>> {{"BOS", 3}, {"CHoCH", 2}}));
    QStringList read;
    for (const SmcRow &row : response.rows)
        read << row.symbol() + QLatin1Char('=') + row.bucket;
    EXPECT_EQ(read, (QStringList {"NABIL=BOS", "HBL=CHoCH", "NICA="}))
        << "a row's own event, not the list it came in; results are not this shape";
}

TEST(SmcResponse, CountsAndLists_KeepTheReplysOrder)
{
    // QJsonObject keeps its keys sorted, so reading through it alone would put BOS before
    // rangeBreak and lose the order of the reply. In the last case x appears twice: it keeps its
    // first place but takes the last value, giving x=7 ahead of b=2. The count "n/a" and the list
    // that is only the number 5 are skipped.
    const struct {
        SmcConcept kind;
        const char *reply;
        const char *counts;
        const char *symbols;
    } cases[] = {
        {SmcConcept::structure, R"({"counts":{"rangeBreak":1,"CHoCH":2,"BOS":3},
            "lists":{"rangeBreak":[{"symbol":"C"}],"CHoCH":[{"symbol":"B"}],"BOS":[{"symbol":"A"}]}})",
            "rangeBreak=1,CHoCH=2,BOS=3", "C,B,A"},
        {SmcConcept::liquidity, R"({"counts":{"sell":5,"buy":"4"},"results":[{"symbol":"Z"},{"symbol":"Y"}]})",
            "sell=5,buy=4", "Z,Y"},
        {SmcConcept::structure, R"({"counts":{"x":1,"a":"n/a","b":2,"x":7},"lists":{"z":[{"symbol":"Q"}],"y":5}})",
            "x=7,b=2", "Q"},
    };
    for (const auto &c : cases) {
        const SmcResponse response = test::smcResponse(c.kind, c.reply);
        // Both sides are joined into one string, so a wrong order fails just as a wrong value
        // does.
        QStringList counts;
        for (const auto &[key, count] : response.counts)
            counts << key + QLatin1Char('=') + QString::number(count);
        QStringList symbols;
        for (const SmcRow &row : response.rows)
            symbols << row.symbol();
        EXPECT_EQ(counts.join(u','), QLatin1String(c.counts)) << c.reply;
        EXPECT_EQ(symbols.join(u','), QLatin1String(c.symbols)) << c.reply;
    }
}

TEST(SmcResponse, ResultsShape_IsEveryOtherConcepts)
{
    // Each shape is sent to a concept that does not use it: the reply must give no rows, rather
    // than being read by whichever key happens to be present.
    EXPECT_TRUE(test::smcResponse(SmcConcept::orderBlocks, R"({"lists":{"bullish":[{"symbol":"A"}]}})").rows.isEmpty());
    EXPECT_TRUE(test::smcResponse(SmcConcept::structure, R"({"results":[{"symbol":"A"}]})").rows.isEmpty());
    // The counts are an array instead of an object and read as empty without spoiling the rows.
    // The null row is dropped, so B moves to index 1; having no latest event, it gets an empty
    // bucket.
    const SmcResponse sweeps = test::smcResponse(SmcConcept::sweep,
        R"({"counts":[1],"results":[{"symbol":"A","latest":{"kind":"bearish"}},null,{"symbol":"B"}]})");
    // The size must hold before the rows are indexed below.
    ASSERT_EQ(sweeps.rows.size(), 2);
    EXPECT_TRUE(sweeps.counts.isEmpty());
    EXPECT_EQ(sweeps.rows[0].bucket, "bearish");
    EXPECT_EQ(sweeps.rows[1].bucket, "");
    EXPECT_EQ(sweeps.rows[0].kind, SmcConcept::sweep);
}

// A row given as JSON text and the bucket that should be inferred from it.
struct BucketCase {
    const char *name;
    SmcConcept kind;
    const char *row;
    QString bucket;
};

TEST(SmcResponse, InferBucket_NearestSideWins_TiesGoFirst)
{
    // Distances compare by magnitude, so -2.5 against 0.4 picks the second side and -1.2 against
    // 1.2 is a tie, which goes to buy or bullish. A side that is null or missing does not compete,
    // and a distance given as "2" still counts. With nothing to compare, gaps fall back to bullish
    // but liquidity stays empty. Zones use their first entry that is an object, and prefer kind to
    // type unless kind is null.
    const BucketCase cases[] = {
        {"liquidity by magnitude, a tie to buy", SmcConcept::liquidity,
            R"({"nearestBuy":{"distancePct":-1.2},"nearestSell":{"distancePct":1.2}})", "buy"},
        {"liquidity, sell nearer", SmcConcept::liquidity,
            R"({"nearestBuy":{"distancePct":3},"nearestSell":{"distancePct":-1}})", "sell"},
        {"liquidity, sell alone", SmcConcept::liquidity, R"({"nearestBuy":null,"nearestSell":{"distancePct":"2"}})",
            "sell"},
        {"liquidity with neither", SmcConcept::liquidity, R"({"pools":[{"side":"sell"}]})", ""},
        {"order blocks, bearish nearer", SmcConcept::orderBlocks,
            R"({"nearestBullish":{"distancePct":-2.5},"nearestBearish":{"distancePct":0.4}})", "bearish"},
        {"order blocks, a tie to bullish", SmcConcept::orderBlocks,
            R"({"nearestBullish":{"distancePct":-0.4},"nearestBearish":{"distancePct":0.4}})", "bullish"},
        {"gaps, the above one alone", SmcConcept::fvg, R"({"nearestUnfilledAbove":{"distancePct":5}})", "bearish"},
        {"gaps with nothing", SmcConcept::fvg, R"({"fvgs":[]})", "bullish"},
        {"zones from the first zone's type", SmcConcept::zones, R"({"zones":["x",{"type":"supply"}]})", "supply"},
        {"zones, kind before type", SmcConcept::zones, R"({"zones":[{"kind":"demand","type":"supply"}]})", "demand"},
        {"zones, a null kind reads type", SmcConcept::zones, R"({"zones":[{"kind":null,"type":"supply"}]})", "supply"},
        {"false breakout from latest", SmcConcept::falseBreakout, R"({"latest":{"kind":" bullish "}})", "bullish"},
        {"structure from event", SmcConcept::structure, R"({"event":"rangeBreak"})", "rangeBreak"},
    };
    for (const BucketCase &c : cases)
        EXPECT_EQ(SmcResponse::inferBucket(c.kind, test::smcJson(c.row)), c.bucket) << c.name;
}

TEST(SmcRow, Getters_ReadTolerantly)
{
    // A null ltp falls through to price, and a percentage sent as text is still parsed.
    const SmcRow priced = test::smcRow(SmcConcept::fvg, R"({"ltp":null,"price":245.5,"changePct":"12.5"})");
    EXPECT_DOUBLE_EQ(priced.ltp(), 245.5);
    EXPECT_DOUBLE_EQ(priced.changePct(), 12.5);
    // With neither price field and a percentage that is not a number, both getters give 0 instead
    // of failing.
    const SmcRow bare = test::smcRow(SmcConcept::fvg, R"({"changePct":"lots","sector":"Hydro"})");
    EXPECT_DOUBLE_EQ(bare.ltp(), 0);
    EXPECT_DOUBLE_EQ(bare.changePct(), 0);
    EXPECT_EQ(bare.subtitle(), "Hydro") << "no company name: the sector";
}

TEST(SmcRow, FromQml_TakesTheGadgetOrAMapOfItsRoles)
{
    // QML may hand a row back as the gadget itself or as a map of the model's roles. Both must
    // compare equal to the original, so the concept's name has to map back to its enum value and
    // the nested map back to the raw JSON.
    const SmcRow row = test::smcRow(SmcConcept::zones, R"({"symbol":"NABIL"})", QStringLiteral("supply"));
    EXPECT_EQ(smcRowFromVariant(QVariant::fromValue(row)), row);
    const QVariantMap roles {{"concept", "zones"}, {"bucket", "supply"}, {"json", QVariantMap {{"symbol", "NABIL"}}}};
    EXPECT_EQ(smcRowFromVariant(roles), row);
}

} // namespace

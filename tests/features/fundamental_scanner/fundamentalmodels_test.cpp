/*
 * Checks the plain value side of the scanner, with no notifier or server involved: reading
 * discovery documents and scan replies from JSON, turning a query into request parameters, and
 * wording numbers, ranges and failures for display. A discovery says which metrics, sort keys,
 * limits and range parameter names are on offer, and a query is serialised or fitted against it.
 * Where a query needs one, the test takes the built-in copy, changed as the case requires.
 * Expected texts are written out literally, so a change in rounding, digit grouping or parameter
 * order shows up here.
 */
#include "features/fundamental_scanner/fundamentalmodels.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Text that does not parse, or whose top level is not an object, comes back as an empty object
// instead of failing. A typo in a literal therefore shows up later as missing fields.
QJsonObject fundJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

using Parameters = QList<QPair<QString, QString>>;

// A default query has no sector and sends four parameters: sort, direction, limit and offset. The
// two bounds follow them, which is why the checks look at positions 4 and 5 of six. The
// netProfitAnnual row shows that parameter names must come from the discovery: appending Min to
// the key would give netProfitAnnualMin, not npMin.
TEST(FundamentalScanQuery, RangeParameters_UseEachMetricsOwnNames)
{
    struct Case {
        const char *metric;
        const char *min;
        const char *max;
    };
    const Case cases[] = {
        {"eps", "epsMin", "epsMax"},
        {"pe", "peMin", "peMax"},
        {"pb", "pbMin", "pbMax"},
        {"bvps", "bvpsMin", "bvpsMax"},
        {"mcap", "mcapMin", "mcapMax"},
        {"netProfitAnnual", "npMin", "npMax"},
        {"listedShares", "listedSharesMin", "listedSharesMax"},
        {"floatedShares", "floatedSharesMin", "floatedSharesMax"},
    };
    const FundamentalDiscovery builtIn = FundamentalDiscovery::builtIn();
    for (const Case &c : cases) {
        FundamentalScanQuery query;
        query.setRange(QLatin1String(c.metric), {1.0, 2.0});
        const Parameters parameters = query.toQueryParameters(builtIn);
        // Stops the test here on a wrong count, because the next two checks index the list
        // directly.
        ASSERT_EQ(parameters.size(), 6) << c.metric;
        EXPECT_EQ(parameters[4], qMakePair(QString::fromLatin1(c.min), QStringLiteral("1"))) << c.metric;
        EXPECT_EQ(parameters[5], qMakePair(QString::fromLatin1(c.max), QStringLiteral("2"))) << c.metric;
    }
}

// Order matters because lists are compared element by element: the fixed parameters come first,
// then the ranges in the order they were set, each with min before max. A whole bound is written
// bare (10 gives "10") and a fractional one with two decimals (2.5 gives "2.50"). An absent bound
// adds nothing, so pb sends pbMax alone.
TEST(FundamentalScanQuery, Parameters_ComeInOrder_WithTheServersNumberTexts)
{
    FundamentalScanQuery query;
    query.sector = QStringLiteral("banking");
    query.sort = QStringLiteral("pe");
    query.direction = QStringLiteral("asc");
    query.limit = 20;
    query.setRange(QStringLiteral("pe"), {10.0, 20.0});
    query.setRange(QStringLiteral("pb"), {std::nullopt, 2.5});
    // The query itself accepts a metric nobody offers; the range is left out only when the
    // parameters are built against a discovery.
    query.setRange(QStringLiteral("unknown"), {1.0, std::nullopt});
    EXPECT_EQ(query.toQueryParameters(FundamentalDiscovery::builtIn()),
        (Parameters {{"sector", "banking"}, {"sort", "pe"}, {"direction", "asc"}, {"limit", "20"}, {"offset", "0"},
            {"peMin", "10"}, {"peMax", "20"}, {"pbMax", "2.50"}}))
        << "a metric without a range parameter is not sent";

    // An empty sector counts as no sector, so the list starts at sort and no blank sector
    // parameter is sent.
    FundamentalScanQuery allSectors;
    allSectors.sector = QString();
    EXPECT_EQ(allSectors.toQueryParameters(FundamentalDiscovery::builtIn()).first().first, QStringLiteral("sort"));
}

TEST(FundamentalDecimal, RoundsTheTypedDecimalNotItsBinaryNeighbour)
{
    struct Case {
        double value;
        const char *text;
    };
    const Case cases[] = {
        {10, "10"},
        {2.5, "2.50"},
        {2.005, "2.01"}, // binary 2.00499... would round down
        {1.005, "1.01"},
        {-2.005, "-2.01"},
        {0.125, "0.13"},
        {9.995, "10.00"},
        {-0.001, "0.00"},
        {1e10, "10000000000"},
        {1234.5678, "1234.57"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fundamentalDecimal(c.value), QLatin1String(c.text)) << c.value;
}

// The default query sorts by mcap, descending. This discovery offers neither, so both fall back to
// its own defaults. The limit of 800 is cut to the built-in maximum of 500, and the pb range goes
// because only pe has range parameters left. The sector is the exception: it passes through even
// when the discovery does not list it.
TEST(FundamentalScanQuery, FittedToDiscovery_KeepsOnlyWhatTheServerAccepts)
{
    FundamentalDiscovery discovery = FundamentalDiscovery::builtIn();
    discovery.sortKeys = {QStringLiteral("eps")};
    discovery.sortDirections = {QStringLiteral("asc")};
    discovery.defaultSort = QStringLiteral("eps");
    discovery.defaultDirection = QStringLiteral("asc");
    discovery.rangeParams = {{QStringLiteral("pe"), QStringLiteral("peMin"), QStringLiteral("peMax")}};

    FundamentalScanQuery query;
    query.sector = QStringLiteral("not_listed");
    query.limit = 800;
    query.setRange(QStringLiteral("pb"), {std::nullopt, 2.0});
    query.setRange(QStringLiteral("pe"), {10.0, 20.0});
    const FundamentalScanQuery fitted = query.fittedTo(discovery);
    EXPECT_EQ(fitted.sort, QStringLiteral("eps"));
    EXPECT_EQ(fitted.direction, QStringLiteral("asc"));
    EXPECT_EQ(fitted.limit, 500);
    EXPECT_EQ(fitted.sector, QStringLiteral("not_listed")) << "the sector is sent unchanged";
    ASSERT_EQ(fitted.ranges.size(), 1);
    EXPECT_EQ(fitted.ranges[0].first, QStringLiteral("pe"));
}

// Bounds received the wrong way round still describe a range, so they are put in order before
// clamping; std::clamp has undefined behaviour when the low bound exceeds the high one. With 100
// and 20 the range is 20 to 100, so a limit of 5 is raised to 20 and 50 is left alone.
TEST(FundamentalScanQuery, LimitClamp_OrdersInvertedServerBoundsFirst)
{
    struct Case {
        int min;
        int max;
        int limit;
        int expected;
    };
    const Case cases[] = {
        {1, 500, 800, 500},
        {1, 500, 0, 1},
        {1, 500, 50, 50},
        {500, 1, 800, 500}, // inverted: the same range
        {500, 1, 0, 1},
        {100, 20, 50, 50},
        {100, 20, 5, 20},
        {7, 7, 50, 7},
    };
    for (const Case &c : cases) {
        FundamentalDiscovery discovery = FundamentalDiscovery::builtIn();
        discovery.limitMin = c.min;
        discovery.limitMax = c.max;
        FundamentalScanQuery query;
        query.limit = c.limit;
        EXPECT_EQ(query.fittedTo(discovery).limit, c.expected) << c.min << ".." << c.max << " limit " << c.limit;
    }
}

// The fallback works part by part. A list counts as empty when it is missing, has the wrong type
// or holds only unusable entries, and then the whole built-in list takes its place.
TEST(FundamentalDiscovery, Reading_FillsEmptyPartsFromTheBuiltInCopy)
{
    // Covers those kinds of emptiness: metrics is an empty array, sectors is a string, and the
    // range parameters hold a number and an entry with a blank metric. Sort keys, directions,
    // defaults and bounds are absent altogether.
    const FundamentalDiscovery sparse = FundamentalDiscovery::mergedWithFallback(FundamentalDiscovery::fromJson(
        fundJson(R"({"metrics": [], "sectors": "none", "rangeParams": [7, {"metric": "", "min": "a"}],
                     "notes": {"price": "At the last price", "n": 3}})")));
    const FundamentalDiscovery builtIn = FundamentalDiscovery::builtIn();
    EXPECT_EQ(sparse.metrics, builtIn.metrics);
    EXPECT_EQ(sparse.sortKeys, builtIn.sortKeys);
    EXPECT_EQ(sparse.sortDirections, (QStringList {"asc", "desc"}));
    EXPECT_EQ(sparse.sectors, builtIn.sectors);
    EXPECT_EQ(sparse.rangeParams, builtIn.rangeParams);
    EXPECT_EQ(sparse.defaultSort, QStringLiteral("mcap"));
    EXPECT_EQ(sparse.defaultDirection, QStringLiteral("desc"));
    EXPECT_EQ(sparse.defaultLimit, 50);
    EXPECT_EQ(sparse.limitMin, 1);
    EXPECT_EQ(sparse.limitMax, 500);
    // Notes are kept as text, so the number 3 is read as "3" and not skipped.
    EXPECT_EQ(sparse.notes.value(QStringLiteral("n")), QStringLiteral("3"));

    // Here each list has at least one usable entry, so nothing is filled in from the built-in
    // copy. The blank metric, the sector with an empty slug and the bare string "banking" are
    // dropped one by one, and the default limit is accepted as the text "20".
    const FundamentalDiscovery full = FundamentalDiscovery::mergedWithFallback(FundamentalDiscovery::fromJson(
        fundJson(R"({"metrics": ["pe", " ", "eps"], "sortKeys": ["pe"], "sortDirections": ["desc"],
                     "defaults": {"sort": "pe", "direction": "asc", "limit": "20"},
                     "bounds": {"limit": {"min": 5, "max": 100}},
                     "sectors": [{"slug": "finance", "displayName": "Finance", "metadataSector": "Finance"},
                                 {"slug": "", "displayName": "Nameless"}, "banking"],
                     "rangeParams": [{"metric": "netProfitAnnual", "min": "npMin", "max": "npMax"}]})")));
    EXPECT_EQ(full.metrics, (QStringList {"pe", "eps"}));
    EXPECT_EQ(full.defaultSort, QStringLiteral("pe"));
    EXPECT_EQ(full.defaultLimit, 20);
    EXPECT_EQ(full.limitMin, 5);
    EXPECT_EQ(full.limitMax, 100);
    ASSERT_EQ(full.sectors.size(), 1);
    EXPECT_EQ(full.sectorBySlug(QStringLiteral("finance"))->displayName, QStringLiteral("Finance"));
    EXPECT_FALSE(full.sectorBySlug(QStringLiteral("banking")));
    ASSERT_EQ(full.rangeParams.size(), 1);
    EXPECT_EQ(full.rangeParamFor(QStringLiteral("netProfitAnnual"))->min, QStringLiteral("npMin"));
}

// One bad field must not cost the whole row. Numbers may arrive as text with thousands separators
// ("1,234.50" gives 1234.5), and an unreadable one such as "x" leaves that metric without a value.
// Period texts are trimmed, and an empty text or the word "null" counts as absent. The symbol is
// upper-cased, and a row whose symbol is blank is dropped.
TEST(FundamentalScanResponse, Reading_ToleratesLooseFields)
{
    const FundamentalScanResponse response = FundamentalScanResponse::fromJson(fundJson(R"({
        "params": {"offset": "10"}, "meta": {"total": 212.0, "hiddenNoFiling": "3"},
        "results": [
            {"symbol": "nabil", "companyName": "Nabil Bank", "sector": "Commercial Banks", "ltp": "1,234.50",
             "eps": 12, "pe": "x", "mcap": "25,000,000", "epsFiscalYear": "2081/82", "epsQuarter": "null",
             "netProfitQuarter": "", "netProfitFiscalYear": " 2080/81 "},
            {"symbol": " ", "eps": 1}, "stray"
        ]})"));
    EXPECT_EQ(response.offset, 10);
    EXPECT_EQ(response.total, 212);
    EXPECT_EQ(response.hiddenNoFiling, 3);
    ASSERT_EQ(response.results.size(), 1) << "rows without a symbol and non-objects are dropped";
    const FundamentalStock &stock = response.results[0];
    EXPECT_EQ(stock.symbol, QStringLiteral("NABIL"));
    EXPECT_EQ(stock.ltp, 1234.5);
    EXPECT_EQ(stock.eps, 12.0);
    EXPECT_FALSE(stock.pe);
    EXPECT_EQ(stock.mcap, 25000000.0);
    // valueFor looks a metric up by its key and must agree with the field read directly above.
    EXPECT_EQ(stock.valueFor(QStringLiteral("mcap")), 25000000.0);
    EXPECT_FALSE(stock.valueFor(QStringLiteral("ltp"))) << "only the eight metrics have values";
    EXPECT_EQ(stock.epsFiscalYear, QStringLiteral("2081/82"));
    EXPECT_FALSE(stock.epsQuarter);
    EXPECT_FALSE(stock.netProfitQuarter);
    EXPECT_EQ(stock.netProfitFiscalYear, QStringLiteral("2080/81"));

    // Counts treat text and numbers differently: the text "12.5" is refused and gives 0, while the
    // number -2.7 loses its fraction. The missing params object leaves the offset at 0.
    const FundamentalScanResponse loose
        = FundamentalScanResponse::fromJson(fundJson(R"({"meta": {"total": "12.5", "hiddenNoFiling": -2.7}})"));
    EXPECT_EQ(loose.total, 0) << "a fractional text is no count";
    EXPECT_EQ(loose.hiddenNoFiling, -2) << "a number is truncated toward zero";
    EXPECT_EQ(loose.offset, 0);
}

// The key picks the style. Per-share amounts (eps, bvps) are rupees in full with two decimals;
// mcap and netProfitAnnual are rupees scaled to K, L or Cr; share counts scale the same way
// without the currency; the rest, unknown keys included, are plain numbers with two decimals. A
// missing value is a dash, and a minus sign goes before the currency.
TEST(FundamentalWording, MetricValues_RupeesCountsAndRatios)
{
    struct Value {
        const char *key;
        std::optional<double> value;
        const char *text;
    };
    // Grouping is Indian: the last three digits, then pairs, so 123456.78 reads 1,23,456.78. A
    // lakh (L) is 100,000 and a crore (Cr) 10,000,000, so 1,500,000,000 becomes 150.00 Cr. Past
    // that the number in front just grows and is grouped itself: 10,000,000,000,000 is 10,00,000
    // crore.
    const Value values[] = {
        {"eps", std::nullopt, "-"},
        {"mcap", std::nullopt, "-"},
        {"eps", 12.3, "Rs 12.30"},
        {"bvps", -4, "-Rs 4.00"},
        {"eps", 1234.5, "Rs 1,234.50"},
        {"bvps", 123456.78, "Rs 1,23,456.78"},
        {"mcap", 25000000, "Rs 2.50 Cr"},
        {"mcap", 100000, "Rs 1.00 L"},
        // Crore is the largest unit.
        {"netProfitAnnual", 1500000000, "Rs 150.00 Cr"},
        {"mcap", 10000000000000, "Rs 10,00,000.00 Cr"},
        {"netProfitAnnual", -2500, "-Rs 2.5 K"},
        {"netProfitAnnual", 700, "Rs 700"},
        // Share counts are no money.
        {"listedShares", 120000, "1.20 L"},
        {"listedShares", 1500000000, "150.00 Cr"},
        {"floatedShares", 12, "12"},
        {"floatedShares", 700, "700"},
        {"floatedShares", 12.5, "12.50"},
        {"floatedShares", 0, "0"},
        {"pe", 18.4, "18.40"},
        {"pb", 2, "2.00"},
        {"other", 3.14159, "3.14"},
        {"pe", 1234.567, "1,234.57"},
        {"pe", 123456.7, "1,23,456.70"},
    };
    for (const Value &v : values)
        EXPECT_EQ(formatMetricValue(QLatin1String(v.key), v.value), QLatin1String(v.text)) << v.key;
}

// An unknown key such as roe still gets a visible label, the key itself, while its description
// stays empty.
TEST(FundamentalWording, MetricLabels_FallBackToTheKey)
{
    EXPECT_EQ(metricLabel(QStringLiteral("netProfitAnnual")), QStringLiteral("NP"));
    EXPECT_EQ(metricLongLabel(QStringLiteral("pb")), QStringLiteral("PB Ratio"));
    EXPECT_EQ(metricDescription(QStringLiteral("floatedShares")), QStringLiteral("Shares available to public"));
    EXPECT_EQ(metricLabel(QStringLiteral("roe")), QStringLiteral("roe"));
    EXPECT_EQ(metricLongLabel(QStringLiteral("roe")), QStringLiteral("roe"));
    EXPECT_EQ(metricDescription(QStringLiteral("roe")), QString());
}

// Range labels are shorter than metric values: a whole bound drops its decimals (Rs 20, not Rs
// 20.00), and a plain ratio is shortened too, so a pe bound of 1500 reads 1.5 K. One missing bound
// turns the label into a comparison, and two missing bounds give "Any".
TEST(FundamentalRange, Labels_AndOrdering)
{
    struct Case {
        const char *metric;
        FundamentalRange range;
        const char *text;
    };
    const Case cases[] = {
        {"pe", {10.0, 20.0}, "10-20"},
        {"eps", {20.0, std::nullopt}, ">= Rs 20"},
        {"eps", {std::nullopt, -5.0}, "<= -Rs 5"},
        {"bvps", {100.0, 250.5}, "Rs 100-Rs 250.50"},
        {"pb", {std::nullopt, 2.0}, "<= 2"},
        {"pe", {2.5, 1500.0}, "2.50-1.5 K"},
        {"mcap", {1e10, std::nullopt}, ">= Rs 1,000.00 Cr"},
        {"netProfitAnnual", {1e8, 1e9}, "Rs 10.00 Cr-Rs 100.00 Cr"},
        {"pe", {}, "Any"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.range.labelFor(QLatin1String(c.metric)), QLatin1String(c.text)) << c.metric;

    // Bounds are swapped only when both are present and inverted. An open range has nothing to
    // compare, so its single bound stays on its own side.
    EXPECT_EQ((FundamentalRange {20.0, 10.0}.ordered()), (FundamentalRange {10.0, 20.0}));
    EXPECT_EQ((FundamentalRange {10.0, 20.0}.ordered()), (FundamentalRange {10.0, 20.0}));
    EXPECT_EQ((FundamentalRange {20.0, std::nullopt}.ordered()), (FundamentalRange {20.0, std::nullopt}));
}

// setRange replaces an existing entry where it stands, appends a new metric at the end and removes
// the entry when the range has no bounds.
TEST(FundamentalScanQuery, Ranges_KeepTheirPlace_AndCompareInAnyOrder)
{
    FundamentalScanQuery query;
    query.setRange(QStringLiteral("pe"), {10.0, 20.0});
    query.setRange(QStringLiteral("pb"), {std::nullopt, 2.0});
    query.setRange(QStringLiteral("pe"), {12.0, 20.0});
    ASSERT_EQ(query.ranges.size(), 2);
    EXPECT_EQ(query.ranges[0].first, QStringLiteral("pe")) << "an edited metric keeps its place";
    EXPECT_EQ(query.ranges[0].second.min, 12.0);
    query.setRange(QStringLiteral("pb"), {});
    EXPECT_EQ(query.ranges.size(), 1) << "a range without bounds removes the entry";
    EXPECT_TRUE(query.hasFilters());

    // Comparison ignores order but not content: a missing minimum differs from 0.0, and a list
    // that holds only one of the two ranges is not the same.
    const FundamentalRanges ab {{"pe", {10.0, 20.0}}, {"pb", {std::nullopt, 2.0}}};
    const FundamentalRanges ba {{"pb", {std::nullopt, 2.0}}, {"pe", {10.0, 20.0}}};
    const FundamentalRanges openMin {{"pb", {0.0, 2.0}}, {"pe", {10.0, 20.0}}};
    EXPECT_TRUE(fundamentalSameRanges(ab, ba));
    EXPECT_FALSE(fundamentalSameRanges(ab, openMin)) << "an absent bound is not 0";
    EXPECT_FALSE(fundamentalSameRanges(ab, FundamentalRanges {ab[0]}));

    // The copy shares the one remaining pe range, so the two queries differ only in limit and in
    // how the missing sector is expressed.
    FundamentalScanQuery other = query;
    other.limit = 10;
    other.sector = QString();
    query.sector.reset();
    EXPECT_TRUE(query.sameScanAs(other)) << "the limit is not compared; no sector and an empty one are the same";
}

// The result follows the wanted order and leaves out metrics the discovery does not offer, here
// roe. When none survive, the discovery's first two metrics step in, so pb and bvps are shown and
// mcap is not.
TEST(FundamentalVisibleMetrics, KeepTheWantedOrder_ElseTheFirstTwo)
{
    FundamentalDiscovery discovery = FundamentalDiscovery::builtIn();
    EXPECT_EQ(fundamentalVisibleFor({"pe", "roe", "eps"}, discovery), (QStringList {"pe", "eps"}));
    discovery.metrics = {QStringLiteral("pb"), QStringLiteral("bvps"), QStringLiteral("mcap")};
    EXPECT_EQ(fundamentalVisibleFor({"eps", "pe"}, discovery), (QStringList {"pb", "bvps"}));
}

// Surrounding spaces are fine, but the whole text must be one number: "12.5.1" is refused, not
// read as 12.5. Going back to text adds no padding, so 2.5 stays "2.5", unlike the "2.50" used in
// requests.
TEST(FundamentalBounds, TypedTexts_AndTheirShortestForm)
{
    EXPECT_EQ(fundamentalParseBound(QStringLiteral(" 12.5 ")), 12.5);
    EXPECT_EQ(fundamentalParseBound(QStringLiteral("-3")), -3.0);
    for (const char *text : {"", "  ", "-", "1-2", ".", "12.5.1"})
        EXPECT_FALSE(fundamentalParseBound(QLatin1String(text))) << text;
    EXPECT_EQ(fundamentalTextFor(15.0), QStringLiteral("15"));
    EXPECT_EQ(fundamentalTextFor(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(fundamentalTextFor(1e10), QStringLiteral("10000000000"));
    EXPECT_EQ(fundamentalTextFor(std::nullopt), QString());
}

// A usable message wins over the error code, and a null one lets the code through. Known codes are
// trimmed and turned into a sentence, while other text such as "Closed" is passed on as it is.
// With nothing but blanks there is no result, which leaves the choice of wording to the caller.
TEST(FundamentalFailures, BodiesGiveTheUsersSentence)
{
    EXPECT_EQ(fundamentalMessageFromBody(QJsonValue(fundJson(R"({"error": "invalid_limit"})"))),
        QStringLiteral("Please choose a result limit between 1 and 500."));
    EXPECT_EQ(fundamentalMessageFromBody(QJsonValue(fundJson(R"({"message": null, "error": " invalid_range "})"))),
        QStringLiteral("Please check the min and max range values."));
    EXPECT_EQ(fundamentalMessageFromBody(QJsonValue(fundJson(R"({"message": "Closed", "error": "invalid_sort"})"))),
        QStringLiteral("Closed"));
    EXPECT_FALSE(fundamentalMessageFromBody(QJsonValue(fundJson(R"({"message": "  "})"))));
    // A body that is a bare string is treated like a code in an object.
    EXPECT_EQ(fundamentalMessageFromBody(QJsonValue(QStringLiteral("invalid_sector"))),
        QStringLiteral("Please choose a valid sector."));
    EXPECT_FALSE(fundamentalMessageFromBody(QJsonValue()));
}

} // namespace

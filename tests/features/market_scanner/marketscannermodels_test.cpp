/*
 * Checks how the scanner models turn JSON into queries, discovery lists, responses and rows, and
 * how a query becomes request parameters. Most inputs are raw JSON literals, many of them
 * malformed on purpose, since the models are expected to skip or replace bad members instead of
 * failing. Responses can be read in two ways, straight from the text or from a parsed object, and
 * the tests in the middle hold the two to the same result. Rows are then compared across both
 * ways, and the last tests cover row fallbacks, zones and the names of the kinds.
 */
#include "features/market_scanner/marketscannermodels.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "marketscannertesting.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;

namespace {

// Keeps the order of the pairs and does no percent-encoding, so a comparison with the result
// checks order as well as content, and a comma in a value stays a plain comma.
QString joined(const RestQuery &query)
{
    QStringList parts;
    for (const auto &[key, value] : query)
        parts << key + QLatin1Char('=') + value;
    return parts.join(QLatin1Char('&'));
}

// One row of the table: a default query is altered by change, turned into parameters for kind, and
// compared as a whole with expected. A parameter too many fails just as a missing one does.
struct ParametersCase {
    const char *name;
    MarketScannerKind kind;
    // Takes the query by reference, so a case may set single fields or replace the whole query, as
    // the bare discovery case does.
    std::function<void(MarketScannerQuery &)> change;
    const char *expected;
};

TEST(MarketScannerQuery, ToQueryParameters_SendsEachKindsOwnFieldsInOrder)
{
    const ParametersCase cases[] = {
        {"pivot defaults", MarketScannerKind::pivot, [](MarketScannerQuery &) {},
            "method=STD&timeframe=1W&proximity=0.01&limit=50&offset=0"},
        {"pivot live drops the timeframe", MarketScannerKind::pivot, [](MarketScannerQuery &q) { q.isLive = true; },
            "method=STD&proximity=0.01&limit=50&offset=0"},
        {"pivot with signal, level and sector", MarketScannerKind::pivot,
            [](MarketScannerQuery &q) {
                q.signal = QStringLiteral("near");
                q.pivotLevel = QStringLiteral("r1");
                q.sector = QStringLiteral("hydro");
                // The date and the sort set here are missing from the expected text: a pivot scan
                // does not send them, even when they are filled in.
                q.date = QDate(2025, 3, 4);
                q.sort = QStringLiteral("name");
            },
            "method=STD&timeframe=1W&signal=near&level=r1&proximity=0.01&sector=hydro&limit=50&offset=0"},
        {"capitalisation from a bare discovery", MarketScannerKind::capitalization,
            [](MarketScannerQuery &q) { q = MarketScannerQuery::fromDiscovery(MarketScannerKind::capitalization, {}); },
            "tiers=high&sort=marketCap&direction=desc&limit=50&offset=0"},
        {"capitalisation tiers in set order, no date", MarketScannerKind::capitalization,
            [](MarketScannerQuery &q) {
                q.tiers = {QStringLiteral("high"), QStringLiteral("mid")};
                q.sector = QStringLiteral("banks");
                // Set to show that it is left out: the fibonacci case further down does send its
                // date, this kind does not.
                q.date = QDate(2025, 3, 4);
            },
            "sector=banks&tiers=high,mid&sort=distance&direction=asc&limit=50&offset=0"},
        {"capitalisation without tiers", MarketScannerKind::capitalization,
            [](MarketScannerQuery &q) { q.tiers.clear(); }, "sort=distance&direction=asc&limit=50&offset=0"},
        {"fibonacci defaults send no levels", MarketScannerKind::fibonacci, [](MarketScannerQuery &) {},
            "mode=retracement&tolerance=0.005&swingSize=all&lookback=3M&sort=distance&direction=asc&limit=50&offset=0"},
        {"fibonacci levels by formatNumber, then date and sector", MarketScannerKind::fibonacci,
            [](MarketScannerQuery &q) {
                // Levels are written without a needless fraction, so 1.0 becomes 1. The
                // support/resistance parameters use the other form, where 1.0 stays 1.0.
                q.levels = {0.618, 1.0};
                q.date = QDate(2025, 1, 9);
                q.sector = QStringLiteral("hydro");
            },
            "mode=retracement&levels=0.618,1&tolerance=0.005&swingSize=all&lookback=3M&date=2025-01-09&sector=hydro"
            "&sort=distance&direction=asc&limit=50&offset=0"},
        {"support/resistance doubles keep a fraction", MarketScannerKind::supportResistance,
            [](MarketScannerQuery &q) { q.type = QStringLiteral("support"); },
            "type=support&proximity=0.01&minTouches=2&strength=3&clusterWidth=2.5&nearMinPct=1.0&nearMaxPct=2.0"
            "&lookbackDays=365&sort=distance&direction=asc&limit=50&offset=0"},
    };
    for (const ParametersCase &c : cases) {
        // A new query for each case, so that no change carries over into the next one.
        MarketScannerQuery query;
        c.change(query);
        EXPECT_EQ(joined(query.toQueryParameters(c.kind)), QLatin1String(c.expected)) << c.name;
    }
}

TEST(MarketScannerQuery, FromDiscovery_LaysTheDefaultsOverTheBuiltInOnes)
{
    // Empty braces stand for a discovery without any members. This does not hold for every kind:
    // capitalisation starts from its own sort, marketCap descending, as the table above shows.
    EXPECT_EQ(MarketScannerQuery::fromDiscovery(MarketScannerKind::supportResistance, {}), MarketScannerQuery())
        << "no defaults: exactly the built-in query";

    // The built-in timeframe is 1W and the default sent is 1W as well, so a result of 1M can only
    // come from the list of offered timeframes.
    const auto pivot = MarketScannerQuery::fromDiscovery(MarketScannerKind::pivot,
        test::scanDiscovery(R"({"timeframes":["1W","1M"],"defaults":{"timeframe":"1W","method":"   ","limit":"20"}})"));
    EXPECT_EQ(pivot.timeframe, "1M") << "1M wins when offered";
    EXPECT_EQ(pivot.method, "STD") << "a blank default keeps the fallback";
    EXPECT_EQ(pivot.limit, 20) << "a text default is parsed";

    // min20 is neither the built-in size, all, nor the default sent, min10: being offered is
    // enough for it to win. The limit of 12.7 is cut to 12, not rounded to 13.
    const auto fib = MarketScannerQuery::fromDiscovery(MarketScannerKind::fibonacci,
        test::scanDiscovery(
            R"({"swingSizes":[{"key":"all"},{"key":"min20"}],"defaults":{"swingSize":"min10","limit":12.7}})"));
    EXPECT_EQ(fib.swingSize, "min20");
    EXPECT_EQ(fib.limit, 12);
    EXPECT_EQ(MarketScannerQuery::fromDiscovery(
                  MarketScannerKind::fibonacci, test::scanDiscovery(R"({"swingSizes":["min20"]})"))
                  .swingSize,
        "min20")
        << "a plain key counts too";

    // Only the sort is given, yet the direction is descending: it comes from this kind's own
    // fallback, not from the built-in query, which sorts ascending.
    const auto cap = MarketScannerQuery::fromDiscovery(MarketScannerKind::capitalization,
        test::scanDiscovery(R"({"defaults":{"sort":"listedShares","proximity":0.5}})"));
    EXPECT_EQ(cap.sort, "listedShares");
    EXPECT_EQ(cap.direction, "desc");
    EXPECT_DOUBLE_EQ(cap.proximity, 0.01) << "a field not of this kind keeps its default";

    // Numbers sent as text are accepted, while "x" cannot be read and leaves clusterWidth at 2.5.
    // A bad member does not spoil the others.
    const auto sr = MarketScannerQuery::fromDiscovery(MarketScannerKind::supportResistance,
        test::scanDiscovery(
            R"({"defaults":{"minTouches":"4","nearMaxPct":"3.5","lookbackDays":200,"clusterWidth":"x"}})"));
    EXPECT_EQ(sr.minTouches, 4);
    EXPECT_DOUBLE_EQ(sr.nearMaxPct, 3.5);
    EXPECT_EQ(sr.lookbackDays, 200);
    EXPECT_DOUBLE_EQ(sr.clusterWidth, 2.5);
    // Follows the values through to the request. The strength, absent from the defaults, is sent
    // with its built-in 3, and the unset type and sector are left out.
    EXPECT_EQ(joined(sr.toQueryParameters(MarketScannerKind::supportResistance)),
        "proximity=0.01&minTouches=4&strength=3&clusterWidth=2.5&nearMinPct=1.0&nearMaxPct=3.5&lookbackDays=200"
        "&sort=distance&direction=asc&limit=50&offset=0");
}

TEST(MarketScannerDiscovery, ReadsSectorsAndListsTolerantly)
{
    // Each list mixes good entries with bad ones. Of the four sectors two remain: the one with an
    // empty slug and the plain text are dropped, and banks, lacking a display name, shows its
    // slug.
    const auto discovery = test::scanDiscovery(R"({
        "sectors":[{"slug":"hydro","displayName":"Hydropower"},{"slug":"","displayName":"Nameless"},
                   {"slug":"banks"},"junk"],
        "timeframes":[" 1W ","",3,null],
        "tolerances":[0.005,"0.01","x"],
        "levels":{"retracement":[0.382,"0.5",{}]},
        "lookbacks":[{"key":"3M"},"6M",{"label":"no key"}],
        "tierSummary":[{"tier":" high ","count":"12"},{"tier":"mid","count":40.7},{"tier":"low","count":"x"},5]})");
    EXPECT_EQ(discovery.sectors,
        (QList<MarketSector> {{QStringLiteral("hydro"), QStringLiteral("Hydropower")},
            {QStringLiteral("banks"), QStringLiteral("banks")}}));
    // The text is trimmed, the empty text and null are dropped, and the number 3 is turned into
    // text.
    EXPECT_EQ(discovery.stringList(QStringLiteral("timeframes")), (QStringList {"1W", "3"}));
    // Called without a key, this reads the tolerances; "0.01" is parsed and "x" is skipped.
    EXPECT_EQ(discovery.doubleList(), (QList<double> {0.005, 0.01}));
    EXPECT_EQ(discovery.fibonacciLevels(QStringLiteral("retracement")), (QList<double> {0.382, 0.5}));
    EXPECT_TRUE(discovery.fibonacciLevels(QStringLiteral("extension")).isEmpty());
    EXPECT_EQ(discovery.entryKeys(QStringLiteral("lookbacks")), QStringList {"3M"})
        << "the phone reads map entries only";
    // Unlike entryKeys, this also takes plain texts such as "6M". An object without a key is
    // skipped by both.
    EXPECT_EQ(discovery.deskKeys(QStringLiteral("lookbacks")), (QStringList {"3M", "6M"}));
    const QHash<QString, int> counts = discovery.tierCounts();
    EXPECT_EQ(counts.value(QStringLiteral("high")), 12);
    EXPECT_EQ(counts.value(QStringLiteral("mid")), 40);
    // The fallback of -1 tells two cases apart: 0 means that the tier was kept with an unreadable
    // count, while -1 would mean that it was missing.
    EXPECT_EQ(counts.value(QStringLiteral("low"), -1), 0);
}

TEST(MarketScannerResponse, FromJson_KeepsOnlyMapRows_AndFallsBackForTotalAndDate)
{
    const auto response = MarketScannerResponse::fromJson(test::scanJson(R"({
        "results":[{"symbol":"NABIL"},7,"x",{"symbol":"HBL"}],
        "levelCounts":[{"ratio":"0.618","label":"61.8%","count":7},null],
        "asOfDate":"2025-01-09","live":"true","meta":{"total":"n/a"}})"));
    // Must be an ASSERT: with fewer rows, the at(1) below would go out of range.
    ASSERT_EQ(response.results.size(), 2);
    EXPECT_EQ(response.results.at(1).symbol(), "HBL");
    EXPECT_EQ(response.total(), 2) << "an unreadable total counts the rows";
    EXPECT_EQ(response.levelCounts, (QList<FibonacciLevelCount> {{0.618, QStringLiteral("61.8%"), 7}}));
    ASSERT_TRUE(response.date);
    EXPECT_EQ(response.date->date(), QDate(2025, 1, 9)) << "asOfDate stands in for date";
    EXPECT_FALSE(response.live) << "only the JSON value true is live";

    // Results that are an object and not a list give no rows, yet the total is still taken from
    // meta and does not drop to the row count.
    const auto other
        = MarketScannerResponse::fromJson(test::scanJson(R"({"results":{"a":1},"meta":{"total":213},"live":true})"));
    EXPECT_TRUE(other.results.isEmpty());
    EXPECT_EQ(other.total(), 213);
    EXPECT_TRUE(other.live);
}

// Reading from the text must not differ from reading the parsed object in any way a caller could
// notice. To cover another form of reply, add it to the list; the loop does the rest.
TEST(MarketScannerResponse, ReadFromItsText_EqualsTheParsedReplysReading)
{
    const char *const replies[] = {
        R"({"results":[{"symbol":"NABIL","companyName":"Nabil Bank","sector":"Commercial Banks","ltp":512.5,
            "prevClose":505,"changePct":1.49,"nearestLevel":"r1","distancePct":0.004,"zone":"between_pp_r1",
            "near":true,"breakout":"r1","breakdown":false,
            "levels":{"r3":600,"r2":560.5,"r1":515,"pp":500,"s1":480,"s2":460,"s3":430}},
            {"symbol":"HBL","sector":"Commercial Banks","ltp":"240","levels":{"pp":250, "r1" : 260 },"breakout":false}],
            "meta":{"total":213,"page":{"limit":50}},"date":"2025-01-09","live":true,"fetchedAt":"2025-01-09T11:00:00"})",
        // Members in another order from row to row, repeated keys, nested lists, rows that are no objects.
        R"({"results":[{"symbol":"A","ladder":[{"kind":"support","price":95,"touches":3},{"kind":"resistance"}],
            "supportZone":{"low":"95","high":98,"lastTouch":"2025-01-02"},"touches":3.9},
            {"touches":2,"symbol":"B","symbol":"B2","supportZone":{"low":1},"supportZone":{"low":1,"high":2}},
            7,null,"x",[],{}],"asOfDate":"2025-01-08","live":"true"})",
        // Texts with escapes at the same place from row to row, escaped keys, lone surrogates.
        R"({"results":[{"symbol":"C\u00e9","sector":"Hydro\u0020Power","tier":"high","\u00e9t\u00e9":1},
            {"symbol":"C\u00e8","sector":"Hydro\u0020Powes","tier":"high","s\u0079mbol":"D"},
            {"symbol":"\ud800x","\udc00k":"\"q\"","tier":"mid"}]})",
        // Numbers at the edges of the general reader's forms, literals of every kind.
        R"({"results":[{"symbol":"N","ltp":9007199254740993,"prevClose":-0,"changePct":1e-320,
            "marketCap":12345678901234567890,"listedShares":1.5e3,"floatedShares":1.0,"near":null,"trend":false}]})",
        // The fibonacci counts; a repeated list, the last counting also when it is no list.
        R"({"results":[{"symbol":"OLD"}],"results":[{"symbol":"NEW","levels":[{"ratio":0.618,"price":10}]}],
            "levelCounts":[{"ratio":"0.618","label":"61.8%","count":7},null,{"ratio":0.5,"count":2.9}],
            "basedOn":"2025-01-07","date":null})",
        R"({"results":[{"symbol":"OLD"}],"results":{"symbol":"X"},"levelCounts":[{"count":1}],"levelCounts":7})",
        R"({"meta":[1],"date":20250109,"live":1})",
        R"({})",
    };
    for (const char *reply : replies) {
        // Adds the reply to any failure message in this pass, as the checks below do not name it
        // themselves.
        SCOPED_TRACE(reply);
        const std::optional<MarketScannerResponse> read = MarketScannerResponse::read(QByteArrayView(reply));
        // Guards the dereferences below. A failed ASSERT leaves the whole test, so the replies
        // after this one are then not tried.
        ASSERT_TRUE(read);
        const MarketScannerResponse parsed = test::scanResponse(reply);
        EXPECT_EQ(*read, parsed);
        ASSERT_EQ(read->results.size(), parsed.results.size());
        for (qsizetype i = 0; i < parsed.results.size(); ++i) {
            // Looks at the fields one by one besides comparing whole responses, so the lookups are
            // tested too and not just the comparison operator.
            const ScanFields &fields = read->results.at(i).json;
            const QJsonObject &object = parsed.results.at(i).json.toObject();
            EXPECT_EQ(fields.toObject(), object);
            EXPECT_EQ(fields.isEmpty(), object.isEmpty());
            // The keys cover text, objects, lists, numbers and literals. The last one occurs in no
            // reply, so both sides must agree on a missing member as well.
            for (const char *key : {"symbol", "levels", "ladder", "supportZone", "ltp", "near", "absent"}) {
                EXPECT_EQ(fields.value(QLatin1String(key)), object.value(QLatin1String(key))) << key;
                EXPECT_EQ(fields.contains(QLatin1String(key)), object.contains(QLatin1String(key))) << key;
            }
            // The same lookups with QString keys. The second key is outside ASCII and appears in
            // the reply only in escaped form; "e" occurs nowhere as a key.
            for (const QString &key :
                {QStringLiteral("symbol"), QStringLiteral("\u00e9t\u00e9"), QStringLiteral("e")}) {
                EXPECT_EQ(fields.value(key), object.value(key)) << key.toStdString();
                EXPECT_EQ(fields.contains(key), object.contains(key)) << key.toStdString();
            }
        }
    }
}

TEST(MarketScannerResponse, ReadFromItsText_LeavesToTheParsedReadingWhatIsNoJsonObject)
{
    // Qt's JSON parser gives up beyond 1024 nested levels, so 1100 open brackets are refused
    // although the text is otherwise well formed.
    const QByteArray deep
        = QByteArray(R"({"results":[{"levels":)") + QByteArray(1100, '[') + QByteArray(1100, ']') + "}]}";
    // Besides the wrong top-level types there are trailing commas, text after the end, a number
    // too large for a double, and a lone 0xC3, which opens a two-byte UTF-8 sequence that the
    // quote after it breaks.
    const QByteArray texts[] = {
        "",
        "[]",
        R"("text")",
        R"({"results":[{"symbol":"A"},]})",
        R"({"results":[{"symbol":"A","levels":{"pp":1,}}]})",
        R"({"results":[{"symbol":"A"}]} trailing)",
        R"({"results":[{"symbol":"A","ltp":1e999}]})",
        QByteArray(R"({"results":[{"symbol":"A)") + char(0xC3) + R"("}]})",
        deep,
    };
    for (const QByteArray &text : texts) {
        // Cut to 60 bytes to keep the message short, as the deeply nested text is over 2200 bytes
        // long.
        EXPECT_FALSE(MarketScannerResponse::read(text)) << text.left(60).constData();
        // Keeps the list honest: a text that the general reader accepts as an object does not
        // belong here but among the replies above.
        EXPECT_FALSE(QJsonDocument::fromJson(text).isObject()) << "nor is it an object to the general reader";
    }
}

TEST(MarketScannerRow, FieldsReadFromText_CompareByTheirMembers)
{
    // The joined text is a temporary that is gone once read returns, and the row is returned by
    // value, so a row must hold on to whatever it still needs.
    const auto rowOf = [](const char *text) {
        const auto read = MarketScannerResponse::read(QByteArray(R"({"results":[)") + text + "]}");
        return read && read->results.size() == 1 ? read->results.at(0) : MarketScannerRow();
    };
    const char *const row = R"({"symbol":"A","ltp":10,"levels":{"pp":9,"r1":11}})";
    EXPECT_EQ(rowOf(row), rowOf(row));
    EXPECT_EQ(rowOf(row), rowOf(R"({"levels":{"r1":11, "pp":9.0},"ltp":10.0,"symbol":"A"})"))
        << "the order of members and how a number is written do not matter";
    // With a repeated key the last value counts, so "B" is overridden by "A" and the rows are
    // equal.
    EXPECT_EQ(rowOf(row), rowOf(R"({"symbol":"B","ltp":10,"levels":{"pp":9,"r1":11},"symbol":"A"})"));
    // Compares across the two ways of reading. It also shows that rowOf really read something,
    // since a failed read would give it a default row.
    EXPECT_EQ(rowOf(row), test::scanRow(row));
    // Each text differs from the row in one respect: a value, the type of a value (10 against
    // "10", an object against a list), a missing member, or an added one. A member that is null
    // still counts as present.
    const char *const changed[] = {
        R"({"symbol":"B","ltp":10,"levels":{"pp":9,"r1":11}})",
        R"({"symbol":"A","ltp":10.5,"levels":{"pp":9,"r1":11}})",
        R"({"symbol":"A","ltp":"10","levels":{"pp":9,"r1":11}})",
        R"({"symbol":"A","ltp":10,"levels":{"pp":9,"r1":12}})",
        R"({"symbol":"A","ltp":10,"levels":[9,11]})",
        R"({"symbol":"A","ltp":10})",
        R"({"symbol":"A","ltp":10,"levels":{"pp":9,"r1":11},"near":null})",
    };
    for (const char *other : changed)
        EXPECT_NE(rowOf(row), rowOf(other)) << other;
}

TEST(MarketScannerRow, ReadsItsFallbacksAndZones)
{
    // A null ltp counts as missing, so price takes its place, and nearestDistancePct does the same
    // for the absent distancePct.
    const MarketScannerRow row(test::scanJson(R"({"ltp":null,"price":250,"nearestDistancePct":1.5,
        "supportZone":{"low":"95","high":98},"resistanceZone":{"low":95}})"));
    EXPECT_DOUBLE_EQ(row.ltp(), 250);
    EXPECT_DOUBLE_EQ(row.distancePct(), 1.5);
    // The bound sent as text is parsed. Touches and distance were not sent and become 0, and the
    // last touch stays empty.
    EXPECT_EQ(row.supportZone(), (SrZone {95, 98, 0, 0, std::nullopt}));
    EXPECT_FALSE(row.resistanceZone()) << "a zone needs both bounds";
    EXPECT_DOUBLE_EQ(MarketScannerRow(test::scanJson(R"({"symbol":"X"})")).ltp(), 0);
    EXPECT_EQ(SrZone::tryParse(QJsonValue(3)), std::nullopt);
    const auto touched
        = SrZone::tryParse(test::scanJson(R"({"low":1,"high":2,"touches":3.9,"lastTouch":"2025-01-02"})"));
    // Checks the zone before its date, as both are optional and are dereferenced below.
    ASSERT_TRUE(touched && touched->lastTouch);
    EXPECT_EQ(touched->touches, 3);
    EXPECT_EQ(touched->lastTouch->date(), QDate(2025, 1, 2));
}

TEST(MarketScannerKind, NamesTitlesAndSegments)
{
    EXPECT_EQ(marketScannerKindFromName(QStringLiteral("supportResistance")), MarketScannerKind::supportResistance);
    // The short form used in the request path is not accepted as a name.
    EXPECT_EQ(marketScannerKindFromName(QStringLiteral("sr")), std::nullopt);
    EXPECT_EQ(marketScannerTitle(MarketScannerKind::supportResistance), "Support & Resistance");
    EXPECT_EQ(marketScannerSegment(MarketScannerKind::supportResistance), "/api/sr");
    // A whole number keeps one decimal, while a value that already has a fraction gets no padding.
    EXPECT_EQ(queryNumberText(1), "1.0");
    EXPECT_EQ(queryNumberText(0.005), "0.005");
}

} // namespace

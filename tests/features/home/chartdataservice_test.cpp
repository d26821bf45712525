/*
 * Checks how a chart series is read, cached and served again after a failure, for two services:
 * one whose calls go through held functions that the test answers, and one that asks a scripted
 * REST server. The parsing tests call parseChartTimestamp and parseChartPoints directly. The
 * fixtures CallableSource and RestSource build their service over in-memory metadata boxes, so a
 * test can fetch through the service and then look into the stored entries or spoil them. Fetches
 * within one test share those boxes, so their order matters: a failure before the first good fetch
 * reaches the caller, while the same failure afterwards returns the stored copy.
 */
#include "core/errors/appexception.h"
#include "features/home/chartdataservice.h"

#include "../../market/repositories/marketlivetesting.h"
#include "asynctesting.h"
#include "hometesting.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

namespace {

// 2025-01-05 05:15 UTC, 11:00 in Kathmandu.
constexpr qint64 ElevenNepalMs = 1736054100000;

// The x of a spot is its place in the series, not its time; times run beside the spots in the
// second list.
ChartDataResponse twoPoints(double first, double second)
{
    return {{QPointF(0, first), QPointF(1, second)}, {1000, 2000}};
}

// One row of the table below: the JSON value read, the milliseconds expected (nullopt when the
// value must be refused) and the text printed when the row fails.
struct Timestamp {
    QJsonValue ts;
    std::optional<qint64> ms;
    const char *why;
};

class CallableSource : public ::testing::Test {
protected:
    // Shared with the service, so the test can answer the calls it places and read back their
    // names and arguments.
    std::shared_ptr<test::HeldFunctions> functions = std::make_shared<test::HeldFunctions>();
    std::shared_ptr<test::MetadataBoxes> boxes = std::make_shared<test::MetadataBoxes>();
    // Members are built in the order they are declared, so functions and boxes have to stand above
    // the service that takes them.
    ChartDataService service {functions, boxes};

    // Starts a fetch of NEPSE for 1D, answers the call it placed and runs the task to its end. An
    // AppException from the fetch leaves through here, which the failure tests rely on.
    ChartDataResponse fetchAnswering(const QVariant &reply, const QString &freshness = QStringLiteral("k1"))
    {
        auto task = service.fetchChartData(QStringLiteral("NEPSE"), QStringLiteral("1D"), freshness);
        // last() is read before anything waits, so the service must have placed its call by the
        // time fetchChartData returns.
        functions->calls.answer(functions->calls.last(), reply);
        return test::waitFor(std::move(task));
    }
};

} // namespace

TEST(ChartPoints, Timestamps_SecondsOrMilliseconds_AndZonelessTextIsNepalTime)
{
    // The five dated texts all name one instant: 11:00 less 5:45 is 05:15 UTC, and 00:15 at -05:00
    // is 05:15 UTC too. The unit turns on the digits: 9999999999 has ten and is multiplied by
    // 1000, 10000000000 has eleven and stays as it is.
    const Timestamp cases[] = {
        {1700000000, 1700000000000, "a number up to ten digits is seconds"},
        {1700000000000.0, 1700000000000, "a larger number is milliseconds"},
        {9999999999.0, 9999999999000, "the largest seconds value"},
        {10000000000.0, 10000000000, "the smallest milliseconds value"},
        {QStringLiteral("1700000000000"), 1700000000000, "digits as text, milliseconds"},
        {QStringLiteral("1700000000"), 1700000000000, "digits as text, seconds"},
        {1700000000.9, 1700000000000, "a fraction is cut off"},
        {QStringLiteral("2025-01-05T11:00:00"), ElevenNepalMs, "no zone: Nepal time"},
        {QStringLiteral("2025-01-05 11:00:00"), ElevenNepalMs, "a blank for the T: still Nepal time"},
        {QStringLiteral("2025-01-05T05:15:00Z"), ElevenNepalMs, "Z: its own zone"},
        {QStringLiteral("2025-01-05T11:00:00+05:45"), ElevenNepalMs, "an offset: its own zone"},
        {QStringLiteral("2025-01-05T00:15:00-05:00"), ElevenNepalMs, "a negative offset"},
        {QStringLiteral(""), std::nullopt, "empty text"},
        {QStringLiteral("yesterday"), std::nullopt, "unreadable text"},
        {true, std::nullopt, "a boolean"},
        {QJsonValue(), std::nullopt, "null"},
    };
    for (const Timestamp &c : cases)
        EXPECT_EQ(parseChartTimestamp(c.ts), c.ms) << c.why;
}

TEST(ChartPoints, ValueFallsThroughCloseLtpValueOpen_AndPointsSortByTime)
{
    // The points stand out of order on purpose. Sorted, the first has only open (1), the second a
    // close given as text with blanks around it (2101.5), the third takes value 7 ahead of open 9,
    // and the last passes over the unreadable close "abc" to ltp 5.
    const QJsonArray points {
        QJsonObject {{"ts", 1700000300}, {"close", "abc"}, {"ltp", 5}},
        QJsonObject {{"ts", 1700000100}, {"close", " 2101.5 "}},
        QJsonObject {{"ts", 1700000200}, {"value", 7}, {"open", 9}},
        QJsonObject {{"ts", 1700000400}, {"volume", 12}}, // no value field: dropped
        QJsonObject {{"close", 1}}, // no time: dropped
        QJsonValue(42), // not an object: dropped
        QJsonObject {{"ts", 1700000000}, {"open", 1}},
    };
    const ChartDataResponse response = parseChartPoints(points);
    // The x values are numbered after dropping and sorting, so they run 0 to 3 without gaps
    // although seven items went in.
    EXPECT_EQ(response.spots, (QList<QPointF> {{0, 1}, {1, 2101.5}, {2, 7}, {3, 5}}));
    EXPECT_EQ(response.timestamps, (QList<qint64> {1700000000000, 1700000100000, 1700000200000, 1700000300000}));
}

TEST_F(CallableSource, Reply_PairsAndObjectsSortedByTime_PlainItemsSkipped_TimesUnscaled)
{
    // A reply may mix [time, value] pairs with objects. Times stay as sent, 10 and 20, where the
    // REST reader would take such small numbers for seconds and multiply them by 1000.
    const QVariantMap reply {{"success", true},
        {"result", QVariantList {QVariantList {20, 101.5}, 42, QVariantMap {{"timestamp", 10}, {"value", 100}}}}};
    EXPECT_EQ(fetchAnswering(reply), (ChartDataResponse {{QPointF(0, 100), QPointF(1, 101.5)}, {10, 20}}));
    EXPECT_EQ(functions->names, QStringList {"get_nepse_graph"});
    EXPECT_EQ(functions->arguments.front(), (QVariantMap {{"index_key", "NEPSE"}, {"timeframe", "1D"}}));
    // The fetch itself stored both entries: the series and, as its tag, the freshness key k1 that
    // fetchAnswering passes by default.
    EXPECT_TRUE(service.isCacheFreshFor("NEPSE", "1D", QStringLiteral("k1")));
    EXPECT_EQ(service.readCache("NEPSE", "1D"), (ChartDataResponse {{QPointF(0, 100), QPointF(1, 101.5)}, {10, 20}}));
}

TEST_F(CallableSource, Failure_ServesTheCopy_OrReachesTheCallerWithItsMessage)
{
    // Turns a failed fetch into its message, so that it can be compared like a value. Another kind
    // of exception is not caught and fails the test.
    const auto failureOf = [this](const QVariant &reply) {
        try {
            fetchAnswering(reply);
        } catch (const AppException &error) {
            return error.message();
        }
        return QStringLiteral("no failure");
    };
    // These three run while nothing is stored, so each failure has to reach the caller. After the
    // good fetch below, the same refusal returns the copy instead.
    EXPECT_EQ(failureOf(QVariantMap {{"success", false}}), QStringLiteral("Failed to fetch graph data"));
    EXPECT_EQ(failureOf(QVariantMap {{"success", false}, {"error", "Index closed"}}), QStringLiteral("Index closed"));
    EXPECT_TRUE(failureOf(QStringLiteral("nonsense")).startsWith(QStringLiteral("Unexpected response format: ")));

    // A bare list without the success and result wrapper is an answer as well. Its key k0 differs
    // from the default k1 of the later fetches, so the last check can tell whether one of them
    // overwrote the tag.
    fetchAnswering(QVariantList {QVariantList {1, 100.0}, QVariantList {2, 101.0}}, QStringLiteral("k0"));
    const ChartDataResponse copy = twoPoints(100, 101);
    EXPECT_EQ(fetchAnswering(QVariantMap {{"success", false}}), (ChartDataResponse {copy.spots, {1, 2}}));
    // A value given as text fails the whole reply, which then falls back as well.
    EXPECT_EQ(fetchAnswering(QVariantList {QVariantList {3, QStringLiteral("102")}}),
        (ChartDataResponse {copy.spots, {1, 2}}));
    EXPECT_TRUE(service.isCacheFreshFor("NEPSE", "1D", QStringLiteral("k0"))) << "a failure writes nothing";
}

// Times that no 64-bit integer holds, through every reader of a time: a REST
// point's time is none, a callable reply with one fails and serves the copy,
// and a stored copy with one counts as none.
TEST_F(CallableSource, TimesNoIntegerHolds_AreRefusedByEveryReader)
{
    // The copy makes a refusal visible: a refused reply returns its value 100, while one wrongly
    // accepted would return the 101 sent below.
    fetchAnswering(QVariantList {QVariantList {1, 100.0}}, QStringLiteral("k0"));
    const ChartDataResponse copy {{QPointF(0, 100)}, {1}};
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN compares false with everything, so a check for "too small or too large" alone would let
    // it pass. 2^63 is exact as a double, whereas the largest 64-bit integer, one less, is not.
    const struct {
        double time;
        const char *why;
    } cases[] = {
        {1e300, "1e300"},
        {-1e300, "-1e300"},
        {infinity, "infinity"},
        {-infinity, "-infinity"},
        {nan, "NaN"},
        {9223372036854775808.0, "2^63, one beyond the largest"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(parseChartTimestamp(c.time), std::nullopt) << c.why;
        EXPECT_EQ(fetchAnswering(QVariantList {QVariantList {c.time, 101.0}}), copy) << c.why;
        EXPECT_EQ(fetchAnswering(QVariantList {QVariantMap {{"timestamp", c.time}, {"value", 101.0}}}), copy) << c.why;
        // JSON has no number for infinity or NaN. Text holding them would be unreadable as a whole
        // and would not test the time.
        if (std::isfinite(c.time)) {
            // Stored under X so that the NEPSE copy the fetches fall back to stays untouched.
            // Seventeen digits are enough to bring back the very same double.
            boxes->values.insert(QStringLiteral("chart_cache_X_1D"),
                QStringLiteral(R"({"spots":[[0,1]],"timestamps":[%1]})").arg(c.time, 0, 'g', 17));
            EXPECT_EQ(service.readCache("X", "1D"), std::nullopt) << c.why;
        }
    }
    EXPECT_TRUE(service.isCacheFreshFor("NEPSE", "1D", QStringLiteral("k0"))) << "nothing of them was stored";

    // Seconds whose milliseconds overflow are refused as well; the earliest that fit are kept.
    EXPECT_EQ(parseChartTimestamp(-9e18), std::nullopt);
    // A negative number counts as seconds however many digits it has: this one fits 64 bits
    // itself, but a thousand times it does not.
    EXPECT_EQ(parseChartTimestamp(QStringLiteral("-9000000000000000000")), std::nullopt);
    // Times 1000 this is 808 above the smallest 64-bit integer, so one second earlier would
    // already overflow.
    EXPECT_EQ(parseChartTimestamp(QStringLiteral("-9223372036854775")), -9223372036854775000);
}

TEST_F(CallableSource, CacheKeys_KeepTheCallersKey_AndAnEmptyFreshnessKeyIsNeverFresh)
{
    auto task = service.fetchChartData(QStringLiteral("Banking SubIndex"), QStringLiteral("1W"), QString());
    functions->calls.answer(0, QVariantList {QVariantList {1, 5.0}});
    test::waitFor(std::move(task));
    // Both entries are named by the caller's key and range as given, with the blank and the
    // capitals kept.
    EXPECT_TRUE(boxes->values.contains(QStringLiteral("chart_cache_Banking SubIndex_1W")));
    EXPECT_EQ(boxes->values.value(QStringLiteral("chart_asOf_Banking SubIndex_1W")), QJsonValue(QString()));
    // The stored tag is the same empty text that is asked for, so comparing the two alone would
    // call the copy fresh; an empty key has to be ruled out by itself.
    EXPECT_FALSE(service.isCacheFreshFor("Banking SubIndex", "1W", QString()));
    EXPECT_FALSE(service.isCacheFreshFor("Banking SubIndex", "1W", std::nullopt));

    // Written straight into the boxes, past the service, to give it entries it would not write
    // itself.
    boxes->values.insert(QStringLiteral("chart_cache_X_1D"), QStringLiteral("{not json"));
    boxes->values.insert(QStringLiteral("chart_asOf_X_1D"), 12);
    EXPECT_EQ(service.readCache("X", "1D"), std::nullopt) << "an unreadable copy counts as none";
    EXPECT_EQ(service.getCachedAsOf("X", "1D"), std::nullopt) << "a tag that is not text counts as none";
}

TEST_F(CallableSource, CacheWriteFailingPartWay_NeverTagsTheNewSeriesWithTheOldKey)
{
    fetchAnswering(QVariantList {QVariantList {1, 100.0}}, QStringLiteral("old"));
    // Without this start the later checks for "not fresh" would pass for the wrong reason.
    ASSERT_TRUE(service.isCacheFreshFor("NEPSE", "1D", QStringLiteral("old")));

    // Here the tag's write fails. If the old tag outlived the change of series, a caller asking
    // with "old" would be told that the new 200.0 is fresh.
    boxes->failingKey = QStringLiteral("chart_asOf_NEPSE_1D");
    const ChartDataResponse fetched = fetchAnswering(QVariantList {QVariantList {2, 200.0}}, QStringLiteral("new"));
    EXPECT_EQ(fetched.spots, QList<QPointF> {QPointF(0, 200)}) << "the answer is used all the same";
    EXPECT_FALSE(service.isCacheFreshFor("NEPSE", "1D", QStringLiteral("old")));
    EXPECT_FALSE(service.isCacheFreshFor("NEPSE", "1D", QStringLiteral("new")));

    // Now the series' own write fails. "newer" must not be stored as the tag of a series that
    // never arrived.
    boxes->failingKey = QStringLiteral("chart_cache_NEPSE_1D");
    fetchAnswering(QVariantList {QVariantList {3, 300.0}}, QStringLiteral("newer"));
    EXPECT_FALSE(service.isCacheFreshFor("NEPSE", "1D", QStringLiteral("newer")));
    EXPECT_EQ(service.getCachedAsOf("NEPSE", "1D"), std::nullopt) << "the old series is left untagged";
}

namespace {

// The same kind of boxes over a REST client. Nothing is held here: a test queues its replies by
// path on backend.server first, and fetch then runs to its end.
class RestSource : public ::testing::Test {
protected:
    test::LiveBackend backend;
    std::shared_ptr<test::MetadataBoxes> boxes = std::make_shared<test::MetadataBoxes>();
    ChartDataServiceV2 service {backend.rest, boxes};

    ChartDataResponse fetch(const QString &key, const QString &code = QStringLiteral("1d"))
    {
        return test::waitFor(service.fetchChartData(key, code, QStringLiteral("k1")));
    }
    // Gives the message of a failed fetch, or "no failure" when a chart came back, even an empty
    // one.
    QString failureOf(const QString &key)
    {
        try {
            fetch(key);
        } catch (const AppException &error) {
            return error.message();
        }
        return QStringLiteral("no failure");
    }
};

} // namespace

TEST_F(RestSource, AsksTheLowerCasedKeyAndUpperCasedRange_StoringUnderTheKeyAsGiven)
{
    // The later point comes first in the reply, so the expected series also shows the sorting.
    backend.server.enqueue("/api/indices/banking%20subindex/chart",
        test::ScriptedResponse::json(200, R"({"points":[{"ts":1700000060,"close":10},{"ts":1700000000,"close":9}]})"));
    const ChartDataResponse response = fetch(QStringLiteral("Banking SubIndex"));
    EXPECT_EQ(response, (ChartDataResponse {{QPointF(0, 9), QPointF(1, 10)}, {1700000000000, 1700000060000}}));
    ASSERT_EQ(backend.server.requests().size(), 1);
    EXPECT_EQ(backend.server.requests().front().target, QByteArray("/api/indices/banking%20subindex/chart?range=1D"));
    // Asked with "1d" and the capitals as given: the lower-cased key and the upper-cased range
    // belong to the request only.
    EXPECT_TRUE(
        service.isCacheFreshFor(QStringLiteral("Banking SubIndex"), QStringLiteral("1d"), QStringLiteral("k1")));
}

// A failure with no copy is an error, never an empty chart; with a copy the copy is served.
TEST_F(RestSource, RefusedOrFailedFetch_ServesTheCopy_ElseFails)
{
    // One reply per request, in order (the script's last reply repeats).
    for (const auto &[status, body] :
        std::initializer_list<std::pair<int, QByteArray>> {{404, R"({"error":"not_found"})"}, {503, "{}"},
            {200, R"({"points":"none"})"}, {200, R"({"points":[{"ts":"2025-01-05 11:00:00","close":"2500.5"}]})"},
            {503, "{}"}, {200, R"({"points":[]})"}})
        backend.server.enqueue("/api/indices/nepse/chart", test::ScriptedResponse::json(status, body));
    // Every fetch uses up one reply of the script, so a fetch added or moved here shifts the
    // replies of all that follow.
    EXPECT_NE(failureOf(QStringLiteral("NEPSE")), QStringLiteral("no failure")) << "404 without a copy";
    EXPECT_NE(failureOf(QStringLiteral("NEPSE")), QStringLiteral("no failure")) << "503 without a copy";
    EXPECT_NE(failureOf(QStringLiteral("NEPSE")), QStringLiteral("no failure")) << "no points list";

    // The fourth reply is the first good one and stores the copy that the 503 after it falls back
    // to.
    const ChartDataResponse good = fetch(QStringLiteral("NEPSE"));
    EXPECT_EQ(good, (ChartDataResponse {{QPointF(0, 2500.5)}, {ElevenNepalMs}}));
    EXPECT_EQ(fetch(QStringLiteral("NEPSE")), good) << "503 with a copy serves the copy";
    // A copy is still stored at this point, yet the empty list is returned and not the copy.
    EXPECT_TRUE(fetch(QStringLiteral("NEPSE")).isEmpty()) << "an empty series is an answer, not a failure";
}

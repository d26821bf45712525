/*
 * Checks the stock chart from raw JSON up to the notifier: parsing of timestamps and prices, axis
 * helpers, the HTTP service and the order in which loads settle. The parsing and axis tests run
 * tables of cases through free functions. The service tests send requests to a scripted HTTP
 * server, while the notifier tests use a service whose replies the test holds back and releases by
 * call number. Those numbers start at 0 with the load the notifier makes on construction. Labels
 * are Nepal wall time, UTC+5:45, so the timestamp and label tests first move the process to
 * another zone.
 */
#include "core/base/clock.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/network/rest/tessaronapiclient.h"
#include "features/stock_detail/stockchart.h"
#include "heldcalls.h"
#include "kits/desk/deskaxis.h"
#include "logcapture.h"
#include "scriptedhttpserver.h"
#include "waitcatching.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QUrl>

#include <cmath>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace tessaron;
using tessaron::test::ScriptedHttpServer;
using tessaron::test::ScriptedResponse;

namespace {

// Text that does not parse to a JSON array becomes an empty array, so a typo in a case that
// expects points shows up as a wrong count rather than as a parse error.
QJsonArray pointsOf(const char *json)
{
    return QJsonDocument::fromJson(json).array();
}

// 10:30 UTC on 5 Jan 2025, and 18:20 UTC the same day (past Nepal midnight).
constexpr qint64 Afternoon = 1736073000;
// 18:20 UTC plus 5:45 is 00:05 on 6 Jan, so this instant has one date in UTC and the next one in
// Nepal.
constexpr qint64 PastMidnight = 1736101200;

// Runs a test body with the process in another zone, so that only the code's
// own Nepal offset can give Nepal labels.
class ForeignZone {
public:
    // The old value is saved in the initialiser list, before TZ is overwritten. qputenv changes
    // just the environment; tzset makes the C library take up the new zone.
    explicit ForeignZone(const char *zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    // Runs on every way out of the test body, a failed ASSERT included, so later tests in the
    // process do not inherit the zone. qgetenv returns an empty array for an unset variable, hence
    // an empty saved value is put back as unset.
    ~ForeignZone()
    {
        if (m_old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

} // namespace

TEST(StockChartPoints, Timestamps_SecondsMillisecondsAndTexts)
{
    // Named, so that it lives to the end of the test; an unnamed temporary would restore the zone
    // at once.
    const ForeignZone zone("America/New_York");
    // The first rows give one instant as seconds, milliseconds and digit text. A fraction is cut,
    // not rounded: 1736073000.9 s gives 1736073000000 ms. Text without a zone counts as UTC+5:45,
    // so 10:00 becomes 04:15 UTC, while a stated offset is honoured: 10:00+01:00 is 09:00 UTC. A
    // date alone, blank or unreadable text, a boolean, null and an object give no timestamp
    // instead of zero.
    const struct {
        QJsonValue ts;
        std::optional<qint64> ms;
    } cases[] = {
        {double(Afternoon), Afternoon * 1000},
        {double(Afternoon * 1000), Afternoon * 1000},
        {QString::number(Afternoon), Afternoon * 1000},
        {double(Afternoon) + 0.9, Afternoon * 1000},
        // Without a zone the text is Nepal wall time; a blank stands for the "T".
        {QStringLiteral("2025-01-05 10:00:00"),
            QDateTime(QDate(2025, 1, 5), QTime(4, 15), QTimeZone::utc()).toMSecsSinceEpoch()},
        {QStringLiteral("2025-01-05T10:00:00Z"),
            QDateTime(QDate(2025, 1, 5), QTime(10, 0), QTimeZone::utc()).toMSecsSinceEpoch()},
        {QStringLiteral("2025-01-05T10:00:00+01:00"),
            QDateTime(QDate(2025, 1, 5), QTime(9, 0), QTimeZone::utc()).toMSecsSinceEpoch()},
        {QStringLiteral("2025-01-05"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("soon"), std::nullopt},
        {QJsonValue(true), std::nullopt},
        {QJsonValue(), std::nullopt},
        {QJsonObject {}, std::nullopt},
    };
    for (const auto &c : cases) {
        // A JSON document needs an array or an object at its root, so the bare value is wrapped in
        // an array for printing.
        SCOPED_TRACE(QJsonDocument(QJsonArray {c.ts}).toJson(QJsonDocument::Compact).toStdString());
        EXPECT_EQ(parseStockChartTimestamp(c.ts), c.ms);
    }
}

TEST(StockChartPoints, Labels_AreNepalWallTime_AndRollAtNepalMidnight)
{
    const ForeignZone zone("America/Los_Angeles");
    // The flag picks a time or a date for the same instant. Afternoon is 10:30 UTC, so 16:15 in
    // Nepal; PastMidnight must show both 12:05 AM and the new date. The last row is exactly noon,
    // which a 12-hour clock writes as 12:00 PM.
    const struct {
        qint64 seconds;
        bool intraday;
        const char *label;
    } cases[] = {
        {Afternoon, true, "04:15 PM"}, {Afternoon, false, "2025-01-05"}, {PastMidnight, true, "12:05 AM"},
        {PastMidnight, false, "2025-01-06"}, {Afternoon - 5 * 3600, true, "11:15 AM"}, // 05:30 UTC
        {Afternoon - 4 * 3600 - 900, true, "12:00 PM"}, // 06:15 UTC
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(stockChartLabel(c.seconds * 1000, c.intraday), QLatin1String(c.label));
    }
    // Both texts say 10:00, but the first is Nepal time and the second UTC, which is 15:45 in
    // Nepal. They are different instants, so both points remain.
    const QString text = QStringLiteral(
        "[{\"ts\":\"2025-01-05 10:00:00\",\"close\":1},{\"ts\":\"2025-01-05T10:00:00Z\",\"close\":2}]");
    EXPECT_EQ(parseStockChartPoints(pointsOf(text.toUtf8().constData()), true).labels,
        (QStringList {QStringLiteral("10:00 AM"), QStringLiteral("03:45 PM")}));
}

TEST(StockChartPoints, Prices_Order_AndDuplicates)
{
    // A price key that is null or not numeric is passed over for the next one: close null falls to
    // ltp 512, close "abc" to open 100, while the numeric text "7.5" counts and beats ltp 9. The
    // element with just a volume has no price and is dropped, which leaves three of the four.
    const struct {
        const char *name;
        const char *json;
        QList<double> prices;
    } cases[] = {
        {"the first readable price key wins", R"([{"ts":1,"close":null,"ltp":512},{"ts":2,"close":"abc","open":100},
            {"ts":3,"close":"7.5","ltp":9},{"ts":4,"volume":10}])",
            {512, 100, 7.5}},
        {"out of order comes sorted", R"([{"ts":30,"close":3},{"ts":10,"close":1},{"ts":20,"close":2}])", {1, 2, 3}},
        {"one time keeps one point, the last", R"([{"ts":10,"close":1},{"ts":10,"close":2},{"ts":10,"close":3}])", {3}},
        {"elements that are not points are skipped", R"([1,"x",null,[2],{"close":4},{"ts":5,"close":5}])", {5}},
        {"an empty array is empty", "[]", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const StockChartDataResponse line = parseStockChartPoints(pointsOf(c.json), false);
        // The loop below indexes c.prices by the position in line.points, so a size mismatch has
        // to end the test here.
        ASSERT_EQ(line.points.size(), c.prices.size());
        ASSERT_EQ(line.labels.size(), c.prices.size());
        for (qsizetype i = 0; i < line.points.size(); ++i) {
            // x is the position after sorting and dropping, not the time, so neighbouring points
            // stand one unit apart whatever time lies between them.
            EXPECT_EQ(line.points[i].x(), double(i));
            EXPECT_EQ(line.points[i].y(), c.prices[i]);
        }
    }
}

TEST(StockChartAxis, NiceInterval_AndBounds)
{
    // A range of zero or below yields 1, so a flat line still gets a usable step.
    const struct {
        double range;
        double interval;
    } cases[] = {{0, 1}, {-4, 1}, {3, 1}, {40, 10}, {120, 50}, {600, 200}, {5000, 1500}, {1000000, 200000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.range);
        EXPECT_EQ(stockchart::niceInterval(c.range), c.interval);
    }
    // The range is 620 - 500 = 120, so the interval is 50. The lower bound lies a full interval
    // under the minimum, 450, and the upper one half an interval over the maximum, 645.
    EXPECT_EQ(stockchart::valueBounds({QPointF(0, 500), QPointF(1, 620), QPointF(2, 580)}),
        (stockchart::ValueBounds {450, 645, 50}));
}

TEST(StockChartAxis, TheGridStepsRoundInsideTheLinesBounds)
{
    const QList<QPointF> line {QPointF(0, 512.4), QPointF(1, 515.1), QPointF(2, 509.8), QPointF(3, 511.2)};
    const stockchart::ValueBounds bounds = stockchart::valueBounds(line);
    EXPECT_EQ(bounds, (stockchart::ValueBounds {507, 517, 2}));
    // Every grid label is the exact value of its line, at a round step.
    const DeskAxis axis = deskAxis(bounds.lower, bounds.upper);
    // Without this the loop could pass on an axis that has no ticks at all.
    ASSERT_GE(axis.ticks.size(), 2);
    for (const DeskAxisTick &tick : axis.ticks) {
        EXPECT_GE(tick.value, bounds.lower);
        EXPECT_LE(tick.value, bounds.upper);
        EXPECT_EQ(tick.label, deskAxisLabel(tick.value, axis.step));
        // std::remainder measures the distance to the nearest multiple, so a value a rounding
        // error below a multiple gives nearly 0, where fmod would give nearly a whole step.
        EXPECT_NEAR(std::remainder(tick.value, axis.step), 0, 1e-9);
    }
}

TEST(StockChartAxis, BottomLabels_ByPeriod)
{
    const auto days = [](int n) {
        QStringList labels;
        for (int i = 0; i < n; ++i)
            labels.append(QDate(2024, 1, 1).addDays(i).toString(Qt::ISODate));
        return labels;
    };
    // Short lines label each point. Longer ones use an even stride and still end on the last
    // index, even off the stride: 22 points go 0, 6, 12, 18 and then 21, and 250 points go in
    // fifties and then to 249. An empty line has no labels.
    const struct {
        StockChartTimeframe timeframe;
        int count;
        QList<int> positions;
    } cases[] = {
        {StockChartTimeframe::w1, 5, {0, 1, 2, 3, 4}},
        {StockChartTimeframe::m1, 22, {0, 6, 12, 18, 21}},
        {StockChartTimeframe::y1, 250, {0, 50, 100, 150, 200, 249}},
        {StockChartTimeframe::m6, 6, {0, 1, 2, 3, 4, 5}},
        {StockChartTimeframe::d1, 0, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(toString(c.timeframe).toStdString() + " " + std::to_string(c.count));
        EXPECT_EQ(stockchart::bottomLabels(days(c.count), c.timeframe).keys(), c.positions);
    }
    // The period decides how much of a date is shown; on the one-day period a time loses its AM or
    // PM. Text that is not in the form the period expects comes back unchanged, as the last two
    // rows show.
    const struct {
        const char *label;
        StockChartTimeframe timeframe;
        const char *shown;
    } texts[] = {
        {"2025-01-05", StockChartTimeframe::w1, "5 Jan"},
        {"2025-01-05", StockChartTimeframe::m1, "5"},
        {"2025-01-05", StockChartTimeframe::m6, "Jan"},
        {"2025-01-05", StockChartTimeframe::y1, "Jan"},
        {"01:05 PM", StockChartTimeframe::d1, "01:05"},
        {"2025-01-05", StockChartTimeframe::d1, "2025-01-05"},
        {"later", StockChartTimeframe::w1, "later"},
    };
    for (const auto &t : texts) {
        SCOPED_TRACE(t.label);
        EXPECT_EQ(stockchart::shortLabel(QLatin1String(t.label), t.timeframe), QLatin1String(t.shown));
    }
}

TEST(StockChartAxis, TrendTone_ChangeFirst_ThenFirstAgainstLast)
{
    const QList<QPointF> falling {QPointF(0, 10), QPointF(1, 8)};
    // A change of 0 is still a given change, so it yields "info" although the line falls. Without
    // a change the last value is compared with the first, and equal ends or a single point are
    // "info" too.
    const struct {
        QList<QPointF> points;
        std::optional<double> change;
        const char *tone;
    } cases[] = {
        {falling, 2.5, "gain"}, // the day's change wins over the line's shape
        {falling, -1, "loss"},
        {falling, 0, "info"},
        {falling, std::nullopt, "loss"},
        {{QPointF(0, 8), QPointF(1, 10)}, std::nullopt, "gain"},
        {{QPointF(0, 8), QPointF(1, 8)}, std::nullopt, "info"},
        {{QPointF(0, 8)}, std::nullopt, "info"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(stockchart::trendTone(c.points, c.change), QLatin1String(c.tone));
}

namespace {

class StockChartServiceTest : public ::testing::Test {
protected:
    // Builds a new service for each request on the fixture's server, tokens and clock. The service
    // is a local, but the return expression with the wait in it is evaluated before the service is
    // destroyed.
    test::Outcome<StockChartDataResponse> fetch(const QString &symbol, const QString &range)
    {
        RestClientOptions options = RestClientOptions::defaults();
        options.baseUrl = server.baseUrl();
        options.connectTimeout = std::chrono::seconds(5);
        options.receiveTimeout = std::chrono::seconds(5);
        StockChartService service(std::shared_ptr<RestClient>(tessaronApiClient(tokens, clock, options).release()));
        return test::waitCatching(service.getStockPriceGraph(symbol, range));
    }
    // A std::exception_ptr cannot be inspected directly, so the failure is rethrown to reach its
    // type. It must not be null, since rethrowing a null pointer is undefined; a type other than
    // AppException yields "<other>".
    static QString messageOf(const std::exception_ptr &failure)
    {
        try {
            std::rethrow_exception(failure);
        } catch (const AppException &e) {
            return e.message();
        } catch (...) {
            return QStringLiteral("<other>");
        }
    }

    ScriptedHttpServer server;
    NoUserIdTokenSource tokens;
    SystemClock clock;
};

} // namespace

TEST_F(StockChartServiceTest, SymbolIsOneSegment_RangeUpperCased_IntradayOnlyFor1D)
{
    // The timestamp is 10:30 UTC, so the label in the outcome reveals whether the service asked
    // for intraday labels.
    server.setFallback(ScriptedResponse::json(200, R"({"points":[{"ts":1736073000,"close":501.5}]})"));
    // The symbol keeps its case in the path while the range is upper-cased. The slash, question
    // mark and hash are percent-encoded; left raw, they would split the path or start a query or
    // fragment.
    const struct {
        QString symbol;
        QString range;
        QByteArray target;
        QString label;
    } cases[] = {
        {QStringLiteral("nabil"), QStringLiteral("1d"), "/api/stocks/nabil/chart?range=1D", QStringLiteral("04:15 PM")},
        {QStringLiteral("A/B?c#d"), QStringLiteral("1W"), "/api/stocks/A%2FB%3Fc%23d/chart?range=1W",
            QStringLiteral("2025-01-05")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        const auto outcome = fetch(c.symbol, c.range);
        ASSERT_TRUE(outcome.value);
        EXPECT_EQ(server.requests().last().target, c.target);
        EXPECT_EQ(outcome.value->labels, QStringList {c.label});
    }
}

TEST_F(StockChartServiceTest, Refusals_AreFailures_NeverAnEmptyLine)
{
    // A 404 and a 200 whose body is no object report the status, symbol and upper-cased range. An
    // object without "points" has its own message, so a reply of the wrong shape is not mistaken
    // for a stock without prices.
    const struct {
        ScriptedResponse reply;
        QString message;
    } cases[] = {
        {ScriptedResponse::json(404, R"({"error":"not_found"})"),
            QStringLiteral("Stock chart fetch failed: status=404, symbol=NOSUCH, range=1M")},
        {ScriptedResponse::json(200, R"([1,2])"),
            QStringLiteral("Stock chart fetch failed: status=200, symbol=NOSUCH, range=1M")},
        {ScriptedResponse::json(200, R"({"data":[]})"),
            QStringLiteral("Unexpected response: missing \"points\" array")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        server.setFallback(c.reply);
        const auto outcome = fetch(QStringLiteral("NOSUCH"), QStringLiteral("1m"));
        EXPECT_FALSE(outcome.value);
        EXPECT_EQ(messageOf(outcome.failure), c.message);
    }
    test::LogCapture logs;
    server.setFallback(ScriptedResponse::json(503, R"({})"));
    // A 503 keeps the general message for its status code, without the chart prefix that the 404
    // gets.
    const auto down = fetch(QStringLiteral("NABIL"), QStringLiteral("1D"));
    EXPECT_FALSE(down.value);
    EXPECT_EQ(messageOf(down.failure), AppException::fromStatusCode(503).message());
}

namespace {

// Hands out tasks that stay open until the test answers or fails them. Each request adds one entry
// to asked and one held call, so an index means the same request in both.
class HeldCharts : public StockChartService {
public:
    QCoro::Task<StockChartDataResponse> getStockPriceGraph(QString symbol, QString range) override
    {
        asked.append(symbol + QLatin1Char(' ') + range);
        return calls.call();
    }
    test::HeldCalls<StockChartDataResponse> calls;
    QStringList asked;
};

// A line of one point, so that the price alone tells which reply the notifier kept.
StockChartDataResponse lineOf(double price)
{
    return {{QPointF(0, price)}, {QStringLiteral("2025-01-05")}};
}

} // namespace

TEST(StockChartNotifier, LatestPeriodWins_WhateverOrderRepliesCome)
{
    HeldCharts charts;
    StockChartNotifier notifier(QStringLiteral("nabil"), charts);
    notifier.selectTimeframe(StockChartTimeframe::w1);
    notifier.selectTimeframe(StockChartTimeframe::w1); // the current one: no reload
    notifier.selectTimeframe(StockChartTimeframe::y1);
    // Three requests for four loads asked for: the constructor's 1D, then 1W and 1Y. The repeated
    // 1W adds none.
    EXPECT_EQ(charts.asked,
        (QStringList {QStringLiteral("nabil 1D"), QStringLiteral("nabil 1W"), QStringLiteral("nabil 1Y")}));

    // The newest request is answered first, and loading ends there although calls 0 and 1 are
    // still open.
    charts.calls.answer(2, lineOf(300));
    EXPECT_FALSE(notifier.loading());
    charts.calls.answer(1, lineOf(200));
    charts.calls.answer(0, lineOf(100));
    EXPECT_EQ(notifier.data(), lineOf(300)) << "older periods' late replies are dropped";
    EXPECT_EQ(notifier.loadedTimeframe(), StockChartTimeframe::y1);
    EXPECT_EQ(notifier.timeframeText(), QStringLiteral("1Y"));
}

// A failure is the notifier's error, never a period without prices: a
// reload of the shown period keeps its line, another period's shows none.
TEST(StockChartNotifier, FailedLoad_IsFailed_KeepingOnlyTheSamePeriodsLine)
{
    // Held calls are numbered across the whole test: 0 is the constructor's load, 1 and 2 are
    // reloads of 1D, 3 is the switch to 1M and 4 its reload.
    HeldCharts charts;
    StockChartNotifier notifier(QStringLiteral("NABIL"), charts);
    charts.calls.fail(0, AppException::fromStatusCode(503));
    EXPECT_EQ(notifier.phase(), LoadPhase::failed) << "a first load that failed is no empty line";
    EXPECT_EQ(notifier.error(), AppException::fromStatusCode(503).message());

    // A successful reload must also clear the error left by the first failure.
    notifier.refreshData();
    charts.calls.answer(1, lineOf(100));
    EXPECT_EQ(notifier.phase(), LoadPhase::filled);
    EXPECT_TRUE(notifier.error().isEmpty());

    // With a line already shown the phase stays filled, so the error text is the sign that this
    // reload failed.
    notifier.refreshData();
    charts.calls.fail(
        2, StockChartException(QStringLiteral("Stock chart fetch failed: status=404, symbol=NABIL, range=1D")));
    EXPECT_EQ(notifier.data(), lineOf(100)) << "a failed reload keeps the shown line";
    EXPECT_EQ(notifier.phase(), LoadPhase::filled);
    EXPECT_FALSE(notifier.error().isEmpty()) << "with the failure beside it";

    // The period changes here, so the kept 1D line must go once the 1M load fails.
    notifier.selectTimeframe(StockChartTimeframe::m1);
    charts.calls.fail(3, AppException::fromStatusCode(503));
    EXPECT_FALSE(notifier.hasData()) << "the 1D line is not the month's";
    EXPECT_EQ(notifier.phase(), LoadPhase::failed);

    notifier.refreshData();
    charts.calls.answer(4, StockChartDataResponse {});
    EXPECT_EQ(notifier.phase(), LoadPhase::empty) << "only an answer without points is empty";
    EXPECT_TRUE(notifier.error().isEmpty());
    EXPECT_EQ(charts.asked,
        (QStringList {QStringLiteral("NABIL 1D"), QStringLiteral("NABIL 1D"), QStringLiteral("NABIL 1D"),
            QStringLiteral("NABIL 1M"), QStringLiteral("NABIL 1M")}));
}

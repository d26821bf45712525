/*
 * Drives a market service over HTTP against a test backend and checks what its JSON and
 * event-stream answers say. The fixture builds the service on the backend's server, market data
 * and a clock the tests set by hand, so prices and session state follow from the clock and the
 * forced mode and not from real time. Many tests check one route against another, for example the
 * signals document against the chart, so a change in how one route reads a bar can fail tests of
 * several. Tests start forced closed at Sunday noon, unless a derived fixture overrides the start
 * time or the options.
 */
#include "backendfixture.h"

#include "standin/core/ssebroadcaster.h"
#include "standin/market/marketservice.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// Owns the service under test. The two virtual hooks, startTime() and options(), let a derived
// fixture change the moment and the mode without repeating the setup. They are called from
// SetUp(), after construction, so an override in a derived class is reached.
class MarketRoutes : public BackendFixture {
protected:
    void SetUp() override
    {
        // The order matters: the base setup has to run before backend is used, and the clock is
        // set before the service is built on it, so the service never starts at some other moment.
        BackendFixture::SetUp();
        clock.setNow(startTime());
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock, options());
    }
    // Sunday 5 Jan 2025, 12:00 Nepal time: inside a session.
    virtual QDateTime startTime() const { return QDateTime(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC); }
    // Closed is forced although the start time lies inside a session. Quotes then stand for a
    // whole day and hold still, and tests that need a moving market switch the mode themselves.
    virtual MarketOptions options() const
    {
        MarketOptions options;
        options.mode = MarketMode::Closed;
        return options;
    }
    void TearDown() override
    {
        // The service was built on the backend's server and market, so it is destroyed before the
        // base fixture takes down what it owns.
        market.reset();
        BackendFixture::TearDown();
    }
    // A wrong status is recorded as a failure but does not stop the test, and the parsed body is
    // still returned. Calls that drop the result are there for the status check alone, such as the
    // 404 and 400 cases. The failure message shows at most the first 300 bytes of the body.
    QJsonObject getJson(const QString &path, int expectedStatus = 200)
    {
        const HttpReply reply = send("GET", path);
        EXPECT_EQ(reply.status, expectedStatus) << path.toStdString() << " " << reply.body.left(300).toStdString();
        return reply.json();
    }

    // A path with NABIL standing for the first listed security.
    QString withSymbol(const QString &path)
    {
        // The symbol is looked up once and then kept for the rest of the test, so the first call
        // costs an extra request to the stock list. With ABC listed first, /api/stocks/NABIL/chart
        // becomes /api/stocks/ABC/chart. A path without the placeholder comes back unchanged.
        if (symbol.isEmpty()) {
            symbol = getJson(QStringLiteral("/api/stocks"))
                         .value(QStringLiteral("stocks"))
                         .toArray()
                         .first()
                         .toObject()
                         .value(QStringLiteral("symbol"))
                         .toString();
        }
        return QString(path).replace(QStringLiteral("NABIL"), symbol);
    }

    std::unique_ptr<MarketService> market;
    // Empty until the first withSymbol() call. A test that reads it directly must have made such a
    // call before, and several tests hide it behind a local of the same name.
    QString symbol;
};

} // namespace

TEST_F(MarketRoutes, StocksAndIndices_CarryTheFieldsTheAppReads)
{
    const QJsonArray stocks = getJson(QStringLiteral("/api/stocks")).value(QStringLiteral("stocks")).toArray();
    ASSERT_GE(stocks.size(), 280);
    const QJsonObject row = stocks.first().toObject();
    for (const char *key : {"symbol", "companyName", "securityName", "sectorName", "sectorId", "subIndexId",
             "securityId", "instrumentType", "status", "lastTradedPrice", "previousClose", "change", "percentageChange",
             "highPrice", "lowPrice", "openPrice", "closePrice", "totalTradeQuantity", "totalTradeValue", "totalTrades",
             "fiftyTwoWeekHigh", "fiftyTwoWeekLow", "businessDate"})
        EXPECT_TRUE(row.contains(QLatin1String(key))) << key;
    for (const QJsonValue &stock : stocks)
        EXPECT_EQ(stock.toObject().value(QStringLiteral("status")).toString(), QStringLiteral("Yes"))
            << "every listed stock trades; the app reads \"Yes\" as tradable";
    // Sunday's session has begun, so its (whole) day is the one shown.
    EXPECT_EQ(row.value(QStringLiteral("businessDate")).toString(), QStringLiteral("2025-01-05"));

    const QString symbol = row.value(QStringLiteral("symbol")).toString();
    // The symbol is sent in lower case and must come back as listed, so the lookup has to ignore
    // case.
    const QJsonObject one
        = getJson(QStringLiteral("/api/stocks/") + symbol.toLower()).value(QStringLiteral("stock")).toObject();
    EXPECT_EQ(one.value(QStringLiteral("symbol")).toString(), symbol);
    // The values are compared as JSON, so type and number must both match. The clock does not move
    // between the two requests, so the list and the single stock have to quote the same price.
    EXPECT_EQ(one.value(QStringLiteral("lastTradedPrice")), row.value(QStringLiteral("lastTradedPrice")));
    getJson(QStringLiteral("/api/stocks/NOSUCH"), 404);

    const QJsonObject indices = getJson(QStringLiteral("/api/indices"));
    const QJsonArray top = indices.value(QStringLiteral("top")).toArray();
    const QJsonArray sectors = indices.value(QStringLiteral("sectors")).toArray();
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(sectors.size(), 13);
    EXPECT_EQ(top.first().toObject().value(QStringLiteral("index")).toString(), QStringLiteral("NEPSE Index"));
    EXPECT_GT(top.first().toObject().value(QStringLiteral("close")).toDouble(), 0);
    EXPECT_GT(sectors.first().toObject().value(QStringLiteral("currentValue")).toDouble(), 0);
}

TEST_F(MarketRoutes, FloorSheet_PagesFiltersAndRefusesBadParameters)
{
    const QJsonObject first = getJson(QStringLiteral("/api/floor-sheet?page=1&size=100"));
    const QJsonObject paging = first.value(QStringLiteral("pagination")).toObject();
    const int total = paging.value(QStringLiteral("totalItems")).toInt();
    EXPECT_GT(total, 20000);
    EXPECT_EQ(first.value(QStringLiteral("content")).toArray().size(), 100);
    // Adding 99 before the integer division rounds up: 20,001 trades give 20,100 / 100 = 201
    // pages, while exactly 20,000 give 20,099 / 100 = 200.
    EXPECT_EQ(paging.value(QStringLiteral("totalPages")).toInt(), (total + 99) / 100);
    EXPECT_EQ(first.value(QStringLiteral("summary")).toObject().value(QStringLiteral("totalTrades")).toInt(), total);
    const QJsonObject trade = first.value(QStringLiteral("content")).toArray().first().toObject();
    for (const char *key : {"contractId", "symbol", "companyName", "quantity", "rate", "amount", "buyerMemberId",
             "buyerBroker", "sellerMemberId", "sellerBroker", "timestamp"})
        EXPECT_TRUE(trade.contains(QLatin1String(key))) << key;

    // The last page holds what the full pages before it leave over. With 20,001 trades that is
    // 20,001 - 200 * 100 = 1 row, and with an exact multiple of 100 it is a full page of 100.
    const int lastPage = paging.value(QStringLiteral("totalPages")).toInt();
    EXPECT_EQ(getJson(QStringLiteral("/api/floor-sheet?page=%1&size=100").arg(lastPage))
                  .value(QStringLiteral("content"))
                  .toArray()
                  .size(),
        total - (lastPage - 1) * 100);
    // A page past the end is an empty answer with status 200, not an error. The request names no
    // size, so it leans on the default too: at 50 rows a page the same page number would still
    // hold trades.
    EXPECT_TRUE(getJson(QStringLiteral("/api/floor-sheet?page=%1").arg(lastPage + 1))
                    .value(QStringLiteral("content"))
                    .toArray()
                    .isEmpty());

    // The filter and the sort are combined in one request, so the order is checked on rows that
    // are already filtered. Equal amounts may stand next to each other.
    const QJsonObject byBuyer
        = getJson(QStringLiteral("/api/floor-sheet?buyerMemberId=7&sortBy=amount&sortOrder=desc"));
    const QJsonArray rows = byBuyer.value(QStringLiteral("content")).toArray();
    ASSERT_FALSE(rows.isEmpty());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].toObject().value(QStringLiteral("buyerMemberId")).toInt(), 7);
        if (i > 0) {
            EXPECT_GE(rows[i - 1].toObject().value(QStringLiteral("amount")).toDouble(),
                rows[i].toObject().value(QStringLiteral("amount")).toDouble());
        }
    }

    // Each path breaks one parameter: a page below 1, a size that is no number, a date written day
    // first, an unknown sort column and a member id that is no number. They must be refused with
    // 400 and not replaced by a default.
    for (const char *bad : {"/api/floor-sheet?page=0", "/api/floor-sheet?size=abc", "/api/floor-sheet?date=05-01-2025",
             "/api/floor-sheet?sortBy=color", "/api/floor-sheet?buyerMemberId=x"})
        getJson(QString::fromLatin1(bad), 400);
    // A day without trading (a Friday) is an empty page.
    const QJsonObject holiday = getJson(QStringLiteral("/api/floor-sheet?date=2025-01-03"));
    EXPECT_TRUE(holiday.value(QStringLiteral("content")).toArray().isEmpty());
    EXPECT_EQ(holiday.value(QStringLiteral("pagination")).toObject().value(QStringLiteral("totalItems")).toInt(), 0);
    EXPECT_EQ(holiday.value(QStringLiteral("summary")).toObject().value(QStringLiteral("totalTrades")).toInt(), 0);
    // An unknown symbol is a 404, unlike a day without trades, which is a valid question with an
    // empty answer.
    getJson(QStringLiteral("/api/floor-sheet?symbol=NOSUCH"), 404);
}

// A stock row's dividend percent is the last declared year's total of the
// dividend leaderboard; a company on no leaderboard row has none.
TEST_F(MarketRoutes, StockRowsCarryTheLeaderboardsDeclaredTotal)
{
    // The leaderboard is read first and keyed by symbol, so each stock row can be checked in one
    // pass against the total declared for it.
    QHash<QString, double> totals;
    for (const QJsonValue &entry :
        getJson(QStringLiteral("/api/dividends/leaderboard")).value(QStringLiteral("entries")).toArray())
        totals.insert(entry[QLatin1String("symbol")].toString(), entry[QLatin1String("totalDividendPct")].toDouble());
    ASSERT_FALSE(totals.isEmpty());
    // Shows that the branch for stocks without a dividend was reached. If each stock were on the
    // leaderboard, the check for the absent field would pass without having looked at anything.
    bool someWithout = false;
    for (const QJsonValue &value : getJson(QStringLiteral("/api/stocks")).value(QStringLiteral("stocks")).toArray()) {
        const QJsonObject row = value.toObject();
        const QString symbol = row.value(QStringLiteral("symbol")).toString();
        if (totals.contains(symbol)) {
            EXPECT_EQ(row.value(QStringLiteral("dividendPercent")).toDouble(), totals.value(symbol))
                << symbol.toStdString();
        } else {
            // The key must be missing altogether. A value of 0 would read as a declared dividend
            // of nothing.
            EXPECT_FALSE(row.contains(QStringLiteral("dividendPercent"))) << symbol.toStdString();
            someWithout = true;
        }
    }
    EXPECT_TRUE(someWithout) << "debentures and funds declare none";
}

TEST_F(MarketRoutes, FiftyTwoWeek_EveryStockAgainstItsRange)
{
    const QJsonObject reply = getJson(QStringLiteral("/api/market/52-week"));
    const QJsonArray entries = reply.value(QStringLiteral("entries")).toArray();
    const QJsonArray stocks = getJson(QStringLiteral("/api/stocks")).value(QStringLiteral("stocks")).toArray();
    ASSERT_EQ(entries.size(), stocks.size());
    EXPECT_EQ(reply.value(QStringLiteral("count")).toInt(), entries.size());
    EXPECT_FALSE(reply.value(QStringLiteral("asOfDate")).toString().isEmpty());
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const double ltp = entry.value(QStringLiteral("ltp")).toDouble();
        const double high = entry.value(QStringLiteral("fiftyTwoWeekHigh")).toDouble();
        const double low = entry.value(QStringLiteral("fiftyTwoWeekLow")).toDouble();
        // Stops the test here because high is the divisor of the next percentages.
        ASSERT_GT(high, 0) << entry.value(QStringLiteral("symbol")).toString().toStdString();
        EXPECT_LE(low, high);
        // The tolerance lets through figures rounded to two decimals, which are off by at most
        // 0.005. With a last price of 950, a high of 1,000 and a low of 800 the expected values
        // are -5 from the high and 18.75 from the low.
        EXPECT_NEAR(entry.value(QStringLiteral("pctFromHigh")).toDouble(), (ltp - high) / high * 100, 0.006);
        EXPECT_NEAR(entry.value(QStringLiteral("pctFromLow")).toDouble(), (ltp - low) / low * 100, 0.006);
    }
}

TEST_F(MarketRoutes, PriceHistory_PagesNewestFirst)
{
    const QString symbol = getJson(QStringLiteral("/api/stocks"))
                               .value(QStringLiteral("stocks"))
                               .toArray()
                               .at(5)
                               .toObject()
                               .value(QStringLiteral("symbol"))
                               .toString();
    const QString path = QStringLiteral("/api/price-history/by-symbol/") + symbol;
    const QJsonObject first = getJson(path + QStringLiteral("?page=1&size=30"));
    const QJsonArray rows = first.value(QStringLiteral("content")).toArray();
    ASSERT_EQ(rows.size(), 30);
    const QJsonObject paging = first.value(QStringLiteral("pagination")).toObject();
    EXPECT_GE(paging.value(QStringLiteral("totalItems")).toInt(), 5 * 250);
    EXPECT_EQ(paging.value(QStringLiteral("currentPage")).toInt(), 1);
    for (const char *key : {"symbol", "date", "open", "high", "low", "close", "volume", "turnover", "transactions",
             "previousClose", "percentChange"})
        EXPECT_TRUE(rows.first().toObject().contains(QLatin1String(key))) << key;
    // The market is forced closed at noon, yet the newest row is already this Sunday's, in line
    // with the business date of the stock rows.
    EXPECT_EQ(rows.first().toObject().value(QStringLiteral("date")).toString(), QStringLiteral("2025-01-05"));
    // ISO dates have a fixed width with the year first, so comparing them as strings compares them
    // as dates. The strict comparison also rules out two rows for one day.
    for (qsizetype i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows[i].toObject().value(QStringLiteral("date")).toString(),
            rows[i - 1].toObject().value(QStringLiteral("date")).toString());
    // Each row's previous close is the next (older) row's close.
    EXPECT_EQ(
        rows[0].toObject().value(QStringLiteral("previousClose")), rows[1].toObject().value(QStringLiteral("close")));

    const QJsonArray second
        = getJson(path + QStringLiteral("?page=2&size=30")).value(QStringLiteral("content")).toArray();
    ASSERT_EQ(second.size(), 30);
    // The second page must begin strictly before the last row of the first one, so no row is
    // repeated across the page break.
    EXPECT_LT(second.first().toObject().value(QStringLiteral("date")).toString(),
        rows.last().toObject().value(QStringLiteral("date")).toString());

    const QJsonObject all = getJson(QStringLiteral("/api/price-history?page=1&size=30"));
    EXPECT_EQ(all.value(QStringLiteral("content")).toArray().size(), 30);
    getJson(QStringLiteral("/api/price-history/by-symbol/NOSUCH"), 404);
    getJson(path + QStringLiteral("?size=0"), 400);
    // One stock's closes come in one page of up to 2,000; the market-wide list stays at 500.
    const QJsonObject whole = getJson(path + QStringLiteral("?size=2000"));
    // A history of 1,300 rows must come back whole, and one of 2,400 must be cut at 2,000 while
    // totalItems still reports 2,400.
    EXPECT_EQ(whole.value(QStringLiteral("content")).toArray().size(),
        std::min(
            2000, whole.value(QStringLiteral("pagination")).toObject().value(QStringLiteral("totalItems")).toInt()));
    // One row above each limit is refused with 400. The size is not silently lowered to the limit,
    // so a caller never mistakes a shortened page for the one it asked for.
    getJson(path + QStringLiteral("?size=2001"), 400);
    getJson(QStringLiteral("/api/price-history?size=501"), 400);
}

TEST_F(MarketRoutes, Signals_HoldEverySectionComputedFromHistory)
{
    // The symbol is taken from the service's own data and not from the stock list, so this test
    // does not depend on that route.
    const QJsonObject document
        = getJson(QStringLiteral("/api/signals/") + market->data().universe().securities()[3].symbol);
    for (const char *section :
        {"technicalSummary", "live", "rsi", "macd", "bollinger", "ema", "volume", "series", "sr", "pivot", "fibonacci",
            "channel", "trend", "consolidation", "lastCandle", "candlePredict", "pva", "seasonality", "capitalization"})
        EXPECT_TRUE(document.value(QLatin1String(section)).isObject()) << section;
    EXPECT_TRUE(document.value(QStringLiteral("candlestick")).isArray());
    for (const char *kind : {"level", "swing", "trendline", "range"})
        EXPECT_TRUE(document.value(QStringLiteral("dow")).toObject().value(QLatin1String(kind)).isArray()) << kind;
    EXPECT_TRUE(document.value(QStringLiteral("live")).toObject().value(QStringLiteral("pva")).isObject());
    const double rsi = document.value(QStringLiteral("rsi")).toObject().value(QStringLiteral("value")).toDouble();
    EXPECT_GE(rsi, 0);
    EXPECT_LE(rsi, 100);
    const QJsonObject bands = document.value(QStringLiteral("bollinger")).toObject();
    // The comparison is strict, so the bands must have some width, which takes closes that vary.
    EXPECT_GT(bands.value(QStringLiteral("upper")).toDouble(), bands.value(QStringLiteral("lower")).toDouble());
    EXPECT_EQ(document.value(QStringLiteral("series")).toObject().value(QStringLiteral("rsi")).toArray().size(), 60);
    EXPECT_EQ(document.value(QStringLiteral("asOfDate")).toString(), QStringLiteral("2025-01-05"));
    getJson(QStringLiteral("/api/signals/NOSUCH"), 404);
}

TEST_F(MarketRoutes, Switch_ForcesTheSessionOpenAndClosed)
{
    // Asks the server anew on each call, so it shows the state for the mode and clock of that
    // moment.
    const auto state = [&] {
        return getJson(QStringLiteral("/api/market/snapshot"))
            .value(QStringLiteral("status"))
            .toObject()
            .value(QStringLiteral("state"))
            .toString();
    };
    // The clock stands inside a session here, so this answer comes from the forced mode and not
    // from the hours.
    EXPECT_EQ(state(), QStringLiteral("closed"));
    EXPECT_EQ(
        postJson(QStringLiteral("/__standin/market"), {{QStringLiteral("state"), QStringLiteral("open")}}).status, 200);
    EXPECT_EQ(state(), QStringLiteral("open"));
    // Auto follows Nepal time: Sunday noon is in session, Friday is not.
    EXPECT_EQ(
        postJson(QStringLiteral("/__standin/market"), {{QStringLiteral("state"), QStringLiteral("auto")}}).status, 200);
    EXPECT_EQ(state(), QStringLiteral("open"));
    // The end of the session is exclusive: 09:15 UTC is 15:00 in Nepal, and at that very minute
    // the market is closed.
    clock.setNow(QDateTime(QDate(2025, 1, 5), QTime(9, 15), Qt::UTC)); // 15:00 Nepal time
    EXPECT_EQ(state(), QStringLiteral("closed"));
    // The clock goes back two days at the same time of day, so the weekday is what closes the
    // market here.
    clock.setNow(QDateTime(QDate(2025, 1, 3), QTime(6, 15), Qt::UTC)); // Friday
    EXPECT_EQ(state(), QStringLiteral("closed"));
    // An unknown state, an object without the key and a body that is no object must each give 400.
    // The bodies are sent as raw bytes because one of them is an array and so cannot be given as
    // an object.
    for (const QByteArray &body : {QByteArray("{\"state\":\"half\"}"), QByteArray("{}"), QByteArray("[1]")})
        EXPECT_EQ(send("POST", QStringLiteral("/__standin/market"), body).status, 400) << body.toStdString();
}

TEST_F(MarketRoutes, PublicHoliday_KeepsTheSessionClosedAndShowsTheDayBefore)
{
    // Auto is needed for the test to mean anything: the fixture starts forced closed, and that
    // would answer closed on a trading day as well.
    ASSERT_EQ(
        postJson(QStringLiteral("/__standin/market"), {{QStringLiteral("state"), QStringLiteral("auto")}}).status, 200);
    // Thursday 2 Oct 2025, noon in Nepal: Vijaya Dashami.
    clock.setNow(QDateTime(QDate(2025, 10, 2), QTime(6, 15), Qt::UTC));
    const QJsonObject status
        = getJson(QStringLiteral("/api/market/snapshot")).value(QStringLiteral("status")).toObject();
    EXPECT_EQ(status.value(QStringLiteral("state")).toString(), QStringLiteral("closed"));
    // The status names the last day that traded, Wednesday 1 October, and not the calendar day of
    // the clock.
    EXPECT_EQ(status.value(QStringLiteral("asOfDate")).toString(), QStringLiteral("2025-10-01"));
    // The holiday has no trades: an empty page.
    const QJsonObject holiday = getJson(QStringLiteral("/api/floor-sheet?date=2025-10-02"));
    EXPECT_TRUE(holiday.value(QStringLiteral("content")).toArray().isEmpty());
    EXPECT_EQ(holiday.value(QStringLiteral("summary")).toObject().value(QStringLiteral("totalTrades")).toInt(), 0);
}

TEST_F(MarketRoutes, LiveEvents_FlowWhileOpenAndStopWhenClosed)
{
    QNetworkReply *stream = start("GET", QStringLiteral("/sse/market"));
    QByteArray received;
    // Chunks are appended to one buffer because an event can arrive split over several reads. The
    // searches below therefore look at everything received since the last clear.
    QObject::connect(stream, &QNetworkReply::readyRead, [&] { received += stream->readAll(); });
    ASSERT_TRUE(test::waitUntil([&] { return received.contains("event: market-status"); }));
    EXPECT_TRUE(received.contains("\"state\":\"closed\""));

    // Besides starting the quiet check afresh, this drops the first closed status. Left in the
    // buffer, it would satisfy the wait for the closing event further down before that event had
    // arrived.
    received.clear();
    clock.advance(std::chrono::seconds(10));
    // Lets events that are already due reach the buffer before their absence is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(received.contains("live-stocks"));

    // Switching the mode sends a status event to the open stream by itself, before the clock has
    // moved.
    market->setMode(MarketMode::Open);
    ASSERT_TRUE(test::waitUntil([&] { return received.contains("\"state\":\"open\""); }));
    clock.advance(std::chrono::seconds(3));
    // The wait ends at the summary and the stocks and indices are looked for at once, so they must
    // reach the client ahead of the summary in the same round.
    ASSERT_TRUE(test::waitUntil([&] { return received.contains("event: market-summary"); }))
        << received.left(200).toStdString();
    EXPECT_TRUE(received.contains("event: live-stocks\ndata: {\"stocks\":["));
    EXPECT_TRUE(received.contains("event: live-indices\ndata: {\"sectors\":["));

    market->setMode(MarketMode::Closed);
    ASSERT_TRUE(test::waitUntil([&] { return received.contains("\"state\":\"closed\""); }));
    // Live events sent while the market was open are still in the buffer and would fail the check
    // that none follow the close.
    received.clear();
    clock.advance(std::chrono::seconds(10));
    QCoreApplication::processEvents();
    EXPECT_FALSE(received.contains("live-stocks"));
    // The stream does not end by itself, so it is aborted. Deletion is left to the event loop, as
    // Qt asks for network replies.
    stream->abort();
    stream->deleteLater();
}

TEST_F(MarketRoutes, UdfHistory_AnswersEveryTimeframeOfTheChart)
{
    const qint64 now = clock.now().toSecsSinceEpoch();
    // minBars comes from the session of 11:00 to 15:00, 240 minutes: 48 bars of 5 minutes, 16 of
    // 15 and 4 of 60. One-minute bars would be 240 but are capped by a countback of 60. For daily
    // bars the countback outweighs the start: 40 calendar days hold fewer than 40 trading days, so
    // the answer must reach back beyond from to give 40 bars.
    const struct {
        const char *resolution;
        int countback;
        qint64 lookbackDays;
        int minBars;
    } cases[] = {{"5", 60, 2, 48}, {"D", 40, 40, 40}, {"D", 200, 250, 200}, {"W", 110, 730, 110}, {"W", 260, 1825, 260},
        {"15", 60, 2, 16}, {"60", 60, 2, 4}, {"1", 60, 2, 60}};
    for (const auto &c : cases) {
        // Forced closed at 12:00, the day is whole: so is its session.
        SCOPED_TRACE(std::string(c.resolution) + " " + std::to_string(c.countback));
        const QJsonObject reply
            = getJson(withSymbol(QStringLiteral("/udf/history?symbol=NABIL&resolution=%1&from=%2&to=%3&countback=%4")
                                     .arg(QLatin1String(c.resolution))
                                     .arg(now - c.lookbackDays * 86400)
                                     .arg(now)
                                     .arg(c.countback)));
        EXPECT_EQ(reply.value(QStringLiteral("s")).toString(), QStringLiteral("ok"));
        const QJsonArray t = reply.value(QStringLiteral("t")).toArray();
        // Both ends are checked: at least as many bars as the sessions in reach can give, and
        // never more than countback asked for.
        EXPECT_GE(t.size(), c.minBars);
        EXPECT_LE(t.size(), c.countback);
        // The arrays run in parallel, with index i of each belonging to the bar at t[i], so a
        // difference in length would shift prices onto the wrong times.
        for (const char *key : {"o", "h", "l", "c", "v"})
            EXPECT_EQ(reply.value(QLatin1String(key)).toArray().size(), t.size()) << key;
        for (qsizetype i = 1; i < t.size(); ++i)
            EXPECT_LT(t.at(i - 1).toInteger(), t.at(i).toInteger());
    }
    // This route reports an unknown symbol inside a normal 200 reply, unlike the /api routes with
    // their 404. A resolution it does not know is still a 400.
    EXPECT_EQ(getJson(QStringLiteral("/udf/history?symbol=NOPE&resolution=D")).value(QStringLiteral("s")).toString(),
        QStringLiteral("no_data"));
    getJson(withSymbol(QStringLiteral("/udf/history?symbol=NABIL&resolution=X")), 400);
}

TEST_F(MarketRoutes, UdfHistory_WhileOpen_BarsStopAtTheSessionsMinute_AndMatchTheQuote)
{
    market->setMode(MarketMode::Open); // 12:00 Nepal time: the 61st minute of the session
    const QJsonObject stock
        = getJson(withSymbol(QStringLiteral("/api/stocks/NABIL"))).value(QStringLiteral("stock")).toObject();
    const double ltp = stock.value(QStringLiteral("lastTradedPrice")).toDouble();

    const QJsonObject intraday
        = getJson(withSymbol(QStringLiteral("/udf/history?symbol=NABIL&resolution=5&countback=60")));
    const QJsonArray t = intraday.value(QStringLiteral("t")).toArray();
    // Twelve bars start from 11:00 to 11:55, and the thirteenth has just begun at 12:00. Sixty
    // were asked for, so the answer must stop at the session's start and not fill up from earlier
    // days.
    ASSERT_EQ(t.size(), 13);
    // 05:15 UTC is 11:00 in Nepal, the opening of the session. The last bar starts 3,600 seconds
    // later, at 12:00.
    const qint64 sessionOpen = QDateTime(QDate(2025, 1, 5), QTime(5, 15), Qt::UTC).toSecsSinceEpoch();
    EXPECT_EQ(t.first().toInteger(), sessionOpen);
    EXPECT_EQ(t.last().toInteger(), sessionOpen + 3600);
    EXPECT_DOUBLE_EQ(intraday.value(QStringLiteral("c")).toArray().last().toDouble(), ltp);

    const QJsonObject daily = getJson(withSymbol(QStringLiteral("/udf/history?symbol=NABIL&resolution=D&countback=5")));
    EXPECT_DOUBLE_EQ(daily.value(QStringLiteral("c")).toArray().last().toDouble(), ltp);
    // Daily bars are stamped with midnight UTC of the trading date, not with the opening of the
    // session as the intraday bars are.
    EXPECT_EQ(daily.value(QStringLiteral("t")).toArray().last().toInteger(),
        QDateTime(QDate(2025, 1, 5), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());

    const QJsonObject chart = getJson(withSymbol(QStringLiteral("/api/stocks/NABIL/chart?timeframe=1D&limit=3")));
    const QJsonArray points = chart.value(QStringLiteral("points")).toArray();
    ASSERT_EQ(points.size(), 3);
    const QJsonObject last = points.last().toObject();
    EXPECT_EQ(last.value(QStringLiteral("date")).toString(), QStringLiteral("2025-01-05"));
    EXPECT_DOUBLE_EQ(last.value(QStringLiteral("close")).toDouble(), ltp);
    // Only the running session's bar is flagged as live. A finished day in the same answer must
    // not be.
    EXPECT_TRUE(last.value(QStringLiteral("live")).toBool());
    EXPECT_FALSE(points.first().toObject().value(QStringLiteral("live")).toBool());
}

TEST_F(MarketRoutes, WhileOpen_ASessionsHighNeverFallsNorItsLowRises_TickAfterTick)
{
    market->setMode(MarketMode::Open);
    QHash<QString, std::pair<double, double>> seen; // symbol: the highest high and lowest low so far
    // Counts comparisons with an earlier tick. The first tick has nothing to compare with, so a
    // count of zero at the end would mean the rule was never tested.
    int compared = 0;
    for (int tick = 0; tick < 12; ++tick) {
        SCOPED_TRACE(testing::Message() << "tick " << tick);
        const QJsonArray stocks = getJson(QStringLiteral("/api/stocks")).value(QStringLiteral("stocks")).toArray();
        ASSERT_FALSE(stocks.isEmpty());
        for (const QJsonValue &value : stocks) {
            const QJsonObject stock = value.toObject();
            const QString symbol = stock.value(QStringLiteral("symbol")).toString();
            const double high = stock.value(QStringLiteral("highPrice")).toDouble();
            const double low = stock.value(QStringLiteral("lowPrice")).toDouble();
            const double ltp = stock.value(QStringLiteral("lastTradedPrice")).toDouble();
            EXPECT_LE(ltp, high) << symbol.toStdString();
            EXPECT_GE(ltp, low) << symbol.toStdString();
            if (const auto before = seen.constFind(symbol); before != seen.cend()) {
                EXPECT_GE(high, before->first) << symbol.toStdString() << ": a traded high stays";
                EXPECT_LE(low, before->second) << symbol.toStdString() << ": a traded low stays";
                ++compared;
            }
            // Keeps the extremes of all ticks so far and not just the last values. After highs of
            // 500, 505 and 503 the entry still holds 505, so a following 504 fails too. For a
            // symbol not seen before, the default is its own high and low.
            seen.insert(symbol,
                {std::max(high, seen.value(symbol, {high, low}).first),
                    std::min(low, seen.value(symbol, {high, low}).second)});
        }
        // Moves exactly one live interval, read from the same options the service was built with,
        // so each round of the loop sees the next tick even if the interval is changed.
        clock.advance(options().liveInterval);
        QCoreApplication::processEvents();
    }
    EXPECT_GT(compared, 0);
}

namespace {

// Rounds to two decimals with halves going away from zero: 12.346 becomes 1,234.6, then 1,235,
// then 12.35. Expected values pass through it because the document carries rounded figures, which
// are then compared almost exactly.
double r2(double value)
{
    return std::round(value * 100.0) / 100.0;
}

// A missing key or a value that is not a number reads as 0.
double number(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toDouble();
}

} // namespace

// An hour into the session every route reads the same bars: the finished days
// and the session so far, never the day's close.
TEST_F(MarketRoutes, WhileOpen_SignalsAndPriceHistoryReadTheChartsLiveBar)
{
    market->setMode(MarketMode::Open);
    for (const std::size_t security : {3, 41, 150, 222}) {
        const QString symbol = market->data().universe().securities()[security].symbol;
        SCOPED_TRACE(symbol.toStdString());
        const QJsonArray points
            = getJson(QStringLiteral("/api/stocks/%1/chart?timeframe=1D").arg(symbol))["points"].toArray();
        // The loop below starts 250 bars before the end, so a shorter chart would give it a
        // negative index.
        ASSERT_GE(points.size(), 300);
        // The last point is the running session and the one before it the latest finished day,
        // whose close serves as the previous close further down.
        const QJsonObject bar = points.last().toObject(), before = points.at(points.size() - 2).toObject();
        ASSERT_TRUE(bar["live"].toBool());
        const double ltp = number(bar, "close");

        const QJsonObject document = getJson(QStringLiteral("/api/signals/") + symbol);
        EXPECT_DOUBLE_EQ(number(document, "ltp"), ltp);
        const QJsonObject candle = document["lastCandle"].toObject();
        for (const char *key : {"open", "high", "low", "close"})
            EXPECT_DOUBLE_EQ(number(candle, key), number(bar, key)) << "lastCandle." << key;
        // The series holds rounded closes, so the live price is rounded here, while the ltp above
        // is compared as the chart gives it.
        EXPECT_DOUBLE_EQ(document["series"]["bollinger"]["close"].toArray().last().toDouble(), r2(ltp));

        // The 52-week position spans the chart's last 250 bars, the live one included.
        double high = 0, low = 1e18;
        // With 300 points this reads indexes 50 to 299. The starting values of 0 and 1e18 give way
        // to the first bar read.
        for (qsizetype i = points.size() - 250; i < points.size(); ++i) {
            high = std::max(high, number(points.at(i).toObject(), "high"));
            low = std::min(low, number(points.at(i).toObject(), "low"));
        }
        const QJsonObject week = document["technicalSummary"]["weekPosition"].toObject();
        EXPECT_DOUBLE_EQ(number(week, "high"), high);
        EXPECT_DOUBLE_EQ(number(week, "low"), low);
        // The position inside the range in percent: a price of 950 between 800 and 1,000 gives 150
        // / 200 * 100 = 75.
        EXPECT_DOUBLE_EQ(number(week, "percentOfRange"), r2((ltp - low) / (high - low) * 100));

        // Pivots come from the finished month before; the breakout and the levels' sides are read at the live price.
        const QJsonArray months
            = getJson(QStringLiteral("/api/stocks/%1/chart?timeframe=1M").arg(symbol))["points"].toArray();
        ASSERT_GE(months.size(), 2);
        // The last monthly bar is the running January, so the one before it is the finished
        // December.
        const QJsonObject month = months.at(months.size() - 2).toObject();
        // With a high of 520, a low of 480 and a close of 500 the pivot is 500 and the first
        // resistance 2 * 500 - 480 = 520. The breakout is then r1 for a price above 520 and empty
        // at 520 or below. The resistance is rounded before the comparison, so a price close to it
        // must be judged the same way in the service.
        const double pp = (number(month, "high") + number(month, "low") + number(month, "close")) / 3;
        EXPECT_DOUBLE_EQ(document["pivot"]["levels"]["pp"].toDouble(), r2(pp));
        EXPECT_EQ(document["pivot"]["breakout"].toString(),
            ltp > r2(2 * pp - number(month, "low")) ? QStringLiteral("r1") : QString());
        for (const QJsonValue level : document["sr"]["ladder"].toArray()) {
            // A level exactly at the live price counts as resistance. The distance keeps its sign:
            // at a price of 500 a level of 525 is 5 percent away and one of 475 is -5.
            const double price = level["price"].toDouble();
            EXPECT_EQ(level["kind"].toString(), price >= ltp ? QStringLiteral("resistance") : QStringLiteral("support"))
                << price;
            EXPECT_DOUBLE_EQ(level["distancePct"].toDouble(), r2((price - ltp) / ltp * 100)) << price;
        }

        // RSI and its divergence are the RSI series' own at the same moment, in both readings of the document.
        const QJsonObject rsiPoint
            = getJson(QStringLiteral("/api/rsi/symbol/%1/series").arg(symbol))["series"].toArray().last().toObject();
        // Both must speak of the same day before their values can be compared.
        EXPECT_EQ(rsiPoint["date"].toString(), bar["date"].toString());
        const QJsonObject rsi = document["rsi"].toObject();
        EXPECT_DOUBLE_EQ(number(rsi, "value"), number(rsiPoint, "rsi"));
        // The series marks a missing divergence with null and the document with the word none, so
        // the two are brought together here.
        EXPECT_EQ(rsi["divergence"].toString(),
            rsiPoint["divergence"].isNull() ? QStringLiteral("none") : rsiPoint["divergence"].toString());
        EXPECT_EQ(document["live"]["rsi"].toObject(), rsi);

        // The price history's newest row is the live bar, and the stock row is its quote.
        const QJsonArray rows
            = getJson(QStringLiteral("/api/price-history/by-symbol/%1?size=2").arg(symbol))["content"].toArray();
        ASSERT_EQ(rows.size(), 2);
        const QJsonObject row = rows.first().toObject();
        EXPECT_EQ(row["date"].toString(), bar["date"].toString());
        for (const char *key : {"open", "high", "low", "close", "volume"})
            EXPECT_DOUBLE_EQ(number(row, key), number(bar, key)) << "price history " << key;
        // The row takes its previous close from the finished day, and the second row must show
        // that same close as its own.
        EXPECT_DOUBLE_EQ(number(row, "previousClose"), number(before, "close"));
        EXPECT_DOUBLE_EQ(rows.at(1)["close"].toDouble(), number(before, "close"));
        const QJsonObject stock = getJson(QStringLiteral("/api/stocks/") + symbol)["stock"].toObject();
        EXPECT_DOUBLE_EQ(number(stock, "lastTradedPrice"), ltp);
        EXPECT_DOUBLE_EQ(number(stock, "totalTradeQuantity"), number(row, "volume"));
        EXPECT_DOUBLE_EQ(number(stock, "totalTradeValue"), number(row, "turnover"));
        EXPECT_DOUBLE_EQ(number(stock, "totalTrades"), number(row, "transactions"));
        // The stock row must use the same window of 250 bars, live bar included, as the signals
        // document. A window that ended at the last finished day would miss a new high made in
        // this session.
        EXPECT_DOUBLE_EQ(number(stock, "fiftyTwoWeekHigh"), high);
        EXPECT_DOUBLE_EQ(number(stock, "fiftyTwoWeekLow"), low);
    }
}

// The document flags the divergence the RSI series flags on the session's bar.
TEST_F(MarketRoutes, Signals_RsiDivergenceIsTheRsiSeriesOwn)
{
    market->setMode(MarketMode::Open);
    int flagged = 0;
    for (const Security &security : market->data().universe().securities()) {
        const QJsonObject rsi = getJson(QStringLiteral("/api/signals/") + security.symbol)["rsi"].toObject();
        // The start date keeps the series short, as only its last point is read. The flag on that
        // point must be the same as in the document, which is asked for without a start date.
        const QJsonValue last
            = getJson(QStringLiteral("/api/rsi/symbol/%1/series?from=2024-12-01").arg(security.symbol))["series"]
                  .toArray()
                  .last()["divergence"];
        EXPECT_EQ(rsi["divergence"].toString(), last.isNull() ? QStringLiteral("none") : last.toString())
            << security.symbol.toStdString();
        // The label has to be filled exactly when a divergence is flagged.
        EXPECT_EQ(rsi["divergenceLabel"].toString().isEmpty(), last.isNull()) << security.symbol.toStdString();
        flagged += last.isNull() ? 0 : 1;
    }
    EXPECT_GT(flagged, 0) << "no divergence on any last bar: the comparison shows nothing";
}

// The market-wide history starts with the market day's rows, which are the quotes of the moment.
TEST_F(MarketRoutes, WhileOpen_TheMarketWidePriceHistoryStartsWithTheQuotes)
{
    market->setMode(MarketMode::Open);
    QHash<QString, QJsonObject> quotes;
    for (const QJsonValue stock : getJson(QStringLiteral("/api/stocks"))["stocks"].toArray())
        quotes.insert(stock["symbol"].toString(), stock.toObject());
    // 500 is the largest page this list allows. It has to hold a row for each quote, which the
    // next check makes sure of before the loop reads that many.
    const QJsonArray rows = getJson(QStringLiteral("/api/price-history?size=500"))["content"].toArray();
    ASSERT_GE(rows.size(), quotes.size());
    for (qsizetype i = 0; i < quotes.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        // Rows are matched by symbol, so their order within the day is left open. A row whose
        // symbol has no quote is compared with an empty object, whose figures read as 0.
        const QJsonObject quote = quotes.value(row["symbol"].toString());
        SCOPED_TRACE(row["symbol"].toString().toStdString());
        EXPECT_EQ(row["date"].toString(), QStringLiteral("2025-01-05"));
        EXPECT_DOUBLE_EQ(number(row, "close"), number(quote, "lastTradedPrice"));
        EXPECT_DOUBLE_EQ(number(row, "high"), number(quote, "highPrice"));
        EXPECT_DOUBLE_EQ(number(row, "low"), number(quote, "lowPrice"));
        EXPECT_DOUBLE_EQ(number(row, "volume"), number(quote, "totalTradeQuantity"));
        EXPECT_DOUBLE_EQ(number(row, "previousClose"), number(quote, "previousClose"));
    }
}

TEST_F(MarketRoutes, PriceChart_PeriodsFromAndRefusals)
{
    const QJsonObject daily
        = getJson(withSymbol(QStringLiteral("/api/stocks/NABIL/chart?timeframe=1D&from=2024-12-01")));
    // Reads the fixture's field, which the withSymbol() call just above has filled.
    EXPECT_EQ(daily.value(QStringLiteral("symbol")).toString(), symbol);
    const QJsonArray days = daily.value(QStringLiteral("points")).toArray();
    ASSERT_FALSE(days.isEmpty());
    EXPECT_GE(days.first().toObject().value(QStringLiteral("date")).toString(), QStringLiteral("2024-12-01"));
    EXPECT_FALSE(days.last().toObject().value(QStringLiteral("live")).toBool()) << "the market is closed";

    // Weekly bars start on the week's first trading day and sum its days.
    const QJsonArray weeks = getJson(withSymbol(QStringLiteral("/api/stocks/NABIL/chart?timeframe=1W&from=2024-12-01")))
                                 .value(QStringLiteral("points"))
                                 .toArray();
    ASSERT_GE(weeks.size(), 5);
    qint64 volume = 0;
    double high = 0;
    for (const QJsonValue day : days) {
        const QDate date = QDate::fromString(day.toObject().value(QStringLiteral("date")).toString(), Qt::ISODate);
        // The week runs from Sunday 8 December up to but not including Sunday 15 December. Its
        // volume is the sum of its days and its high the largest among them.
        if (date >= QDate(2024, 12, 8) && date < QDate(2024, 12, 15)) {
            volume += day.toObject().value(QStringLiteral("volume")).toInteger();
            high = std::max(high, day.toObject().value(QStringLiteral("high")).toDouble());
        }
    }
    // The chart starts on Sunday 1 December, so index 0 is the week of the 1st and index 1 the
    // week of the 8th that was summed above.
    const QJsonObject week = weeks.at(1).toObject();
    EXPECT_EQ(week.value(QStringLiteral("date")).toString(), QStringLiteral("2024-12-08"));
    EXPECT_EQ(week.value(QStringLiteral("volume")).toInteger(), volume);
    EXPECT_DOUBLE_EQ(week.value(QStringLiteral("high")).toDouble(), high);

    const QJsonArray months = getJson(withSymbol(QStringLiteral("/api/stocks/NABIL/chart?timeframe=1M&limit=2")))
                                  .value(QStringLiteral("points"))
                                  .toArray();
    ASSERT_EQ(months.size(), 2);
    // Only year and month are compared. The limit keeps the newest two months, still in order from
    // old to new, so the running month comes last.
    EXPECT_EQ(months.at(1).toObject().value(QStringLiteral("date")).toString().left(7), QStringLiteral("2025-01"));

    // The whole body is compared, so the error code must match and no other field may be added. A
    // bad timeframe and a bad start date have codes of their own.
    EXPECT_EQ(getJson(withSymbol(QStringLiteral("/api/stocks/NABIL/chart?timeframe=5Y")), 400),
        QJsonObject({{"error", "invalid_timeframe"}}));
    EXPECT_EQ(getJson(withSymbol(QStringLiteral("/api/stocks/NABIL/chart?timeframe=1D&from=soon")), 400),
        QJsonObject({{"error", "invalid_range"}}));
    getJson(QStringLiteral("/api/stocks/NOPE/chart?timeframe=1D"), 404);
}

namespace {

// Holds a session open when the hours would not allow one: noon UTC on this Saturday is 17:45 in
// Nepal. With no running session to follow, the position within the session comes from openMinute,
// here 150 minutes after 11:00.
class ForcedOpenMarket : public MarketRoutes {
protected:
    QDateTime startTime() const override { return QDateTime(QDate(2025, 1, 4), QTime(12, 0), Qt::UTC); } // Saturday
    MarketOptions options() const override
    {
        MarketOptions options;
        options.mode = MarketMode::Open;
        options.openMinute = 150; // 13:30
        return options;
    }
};

} // namespace

TEST_F(ForcedOpenMarket, OutsideItsHours_TheSessionStartsAtItsGivenMinute)
{
    const QJsonArray t = getJson(withSymbol(QStringLiteral("/udf/history?symbol=NABIL&resolution=5&countback=60")))
                             .value(QStringLiteral("t"))
                             .toArray();
    // 150 minutes hold 30 full bars of 5 minutes, and the one beginning at 13:30 makes 31. First
    // and last start are therefore 150 * 60 = 9,000 seconds apart.
    ASSERT_EQ(t.size(), 31);
    EXPECT_EQ(t.last().toInteger() - t.first().toInteger(), 150 * 60);
}

// A session forced open on a day without trading is the trading day before's:
// every answer's time falls on that day, as a running session's falls on today,
// so the pages' day and time agree whichever answer they read them from.
TEST_F(ForcedOpenMarket, OnADayWithoutTrading_EveryStampFallsOnTheSessionsDay)
{
    // 20,700 seconds is Nepal's offset of 5 hours 45 minutes. The cases are written in local time
    // and turned into UTC when the clock is set.
    const auto nepal = [](QDate day, QTime time) { return QDateTime(day, time, Qt::OffsetFromUTC, 20700); };
    // The first three days have no trading, so the session belongs to the trading day before,
    // across the new year in two of them. The last is a trading day before its opening and keeps
    // its own date. The clock also steps back for it, from 11 to 3 January, so the answers must
    // follow the clock's present reading alone.
    const struct {
        const char *what;
        QDateTime clock;
        QDate session;
    } cases[] = {
        {"Friday evening", nepal(QDate(2027, 1, 1), QTime(20, 24)), QDate(2026, 12, 31)},
        {"Saturday noon", nepal(QDate(2027, 1, 2), QTime(12, 0)), QDate(2026, 12, 31)},
        {"Prithvi Jayanti, a Monday holiday", nepal(QDate(2027, 1, 11), QTime(12, 30)), QDate(2027, 1, 10)},
        {"a Sunday before its session", nepal(QDate(2027, 1, 3), QTime(9, 5)), QDate(2027, 1, 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        clock.setNow(c.clock.toUTC());
        const QString day = c.session.toString(Qt::ISODate);
        // The session's day at the clock's time of day.
        const std::string stamp = nepal(c.session, c.clock.time()).toString(Qt::ISODate).toStdString();
        // Brings a stamp to Nepal time and drops its milliseconds, so answers match whichever
        // offset they are written in. On Friday at 20:24 the expected text is
        // 2026-12-31T20:24:00+05:45: the session's day with the clock's time.
        const auto at = [](const QJsonValue &text) {
            return QDateTime::fromString(text.toString(), Qt::ISODateWithMs)
                .toOffsetFromUtc(20700)
                .toString(Qt::ISODate)
                .toStdString();
        };

        const QJsonObject snapshot = getJson(QStringLiteral("/api/market/snapshot"));
        const QJsonObject status = snapshot[u"status"].toObject();
        const QJsonObject summary = snapshot[u"summary"].toObject();
        EXPECT_EQ(status[u"state"].toString(), u"open");
        EXPECT_EQ(status[u"asOfDate"].toString(), day);
        EXPECT_EQ(summary[u"asOfDate"].toString(), day);
        EXPECT_EQ(at(summary[u"fetchedAt"]), stamp) << "the summary's time";

        const QJsonObject nepse = getJson(QStringLiteral("/api/indices"))[u"top"].toArray().first().toObject();
        EXPECT_EQ(at(nepse[u"generatedTime"]), stamp) << "the index's time";
        const QJsonObject stock = getJson(withSymbol(QStringLiteral("/api/stocks/NABIL")))[u"stock"].toObject();
        EXPECT_EQ(stock[u"businessDate"].toString(), day);
        EXPECT_EQ(at(stock[u"lastUpdatedDateTime"]), stamp) << "a quote's time";
        const QJsonObject volume = getJson(QStringLiteral("/api/volume/today"));
        EXPECT_EQ(volume[u"date"].toString(), day);
        EXPECT_EQ(at(volume[u"updatedAt"]), stamp) << "the live volume list's time";
        // The bounds 0 and 100 span the whole range of the RSI, so the filter leaves no stock out.
        EXPECT_EQ(at(getJson(QStringLiteral("/api/rsi/live/scan?min=0&max=100"))[u"fetchedAt"]), stamp)
            << "a live scan's time";
    }
}

TEST_F(MarketRoutes, Quotes_AreStampedWithTheSessionTheyComeFrom)
{
    // Forced closed at 12:00, the quotes are those of the day's close.
    const QString closed = getJson(withSymbol(QStringLiteral("/api/stocks/NABIL")))
                               .value(QStringLiteral("stock"))
                               .toObject()
                               .value(QStringLiteral("lastUpdatedDateTime"))
                               .toString();
    // 09:15 UTC is 15:00 in Nepal, the close of the session, although the clock still stands at
    // noon.
    EXPECT_EQ(QDateTime::fromString(closed, Qt::ISODateWithMs), QDateTime(QDate(2025, 1, 5), QTime(9, 15), Qt::UTC));
    market->setMode(MarketMode::Open);
    const QString open = getJson(withSymbol(QStringLiteral("/api/stocks/NABIL")))
                             .value(QStringLiteral("stock"))
                             .toObject()
                             .value(QStringLiteral("lastUpdatedDateTime"))
                             .toString();
    // While the market is open the stamp is the clock's own moment. QDateTime compares points in
    // time, so the offset the text is written in does not matter.
    EXPECT_EQ(QDateTime::fromString(open, Qt::ISODateWithMs), clock.now());
}

// The rankings the sector pages number: each list in its figure's order,
// equal figures by symbol, so the app draws and ranks them alike.
TEST_F(MarketRoutes, Rankings_TieByTheSymbol)
{
    // Losers are the one list sorted upwards, with the deepest fall first. The direction applies
    // to the figure alone, and equal figures go by rising symbol in both directions.
    const struct {
        const char *type;
        const char *field;
        bool descending;
    } cases[] = {
        {"gainers", "percentChange", true},
        {"losers", "percentChange", false},
        {"turnover", "turnover", true},
        {"volume", "volume", true},
        {"transactions", "transactions", true},
    };
    int ties = 0;
    for (const auto &c : cases) {
        for (const char *range : {"1D", "1W"}) {
            SCOPED_TRACE(std::string(c.type) + " " + range);
            const QJsonArray entries = getJson(QStringLiteral("/api/market/rankings/%1?range=%2&limit=500")
                                                   .arg(QLatin1String(c.type), QLatin1String(range)))[u"entries"]
                                           .toArray();
            // At least two entries are needed for a neighbouring pair to compare.
            ASSERT_GT(entries.size(), 1);
            for (qsizetype i = 1; i < entries.size(); ++i) {
                const double before = entries[i - 1][QLatin1String(c.field)].toDouble();
                const double after = entries[i][QLatin1String(c.field)].toDouble();
                const QString first = entries[i - 1][u"symbol"].toString();
                const QString second = entries[i][u"symbol"].toString();
                EXPECT_TRUE(c.descending ? before >= after : before <= after) << i;
                // Exact equality is right here, as both numbers are read from the same field of
                // one answer. Such neighbours must have strictly rising symbols, so a symbol
                // listed twice with the same figure fails as well.
                if (before == after) {
                    ++ties;
                    EXPECT_LT(first, second) << "equal " << c.field << " at " << i;
                }
            }
        }
    }
    // Without a single tie the symbol order would have gone untested, so the test asks for at
    // least one across all lists and ranges.
    EXPECT_GT(ties, 0) << "the seeded market has equal figures to order";
}

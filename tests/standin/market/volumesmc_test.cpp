/*
 * Drives the volume, SMC and volume-spike alert routes with requests and checks the answers
 * against candles read separately. One fixture adds the alert routes to a closed-market server.
 * The volume tests recompute averages, ratios and directions from chartBars, while the SMC tests
 * look up the dates in a row among the candles the chart route sends. Requests and recomputed
 * values share one clock and market, so a test sets the time or opens the market before its first
 * read. The alert tests also look at the file a rule is saved in, and the last test calls smcRead
 * directly on bars built by hand.
 */
#include "closedmarketroutes.h"
#include "markettesting.h"

#include "standin/core/server.h"
#include "standin/market/chartbars.h"
#include "standin/market/marketservice.h"
#include "standin/market/smcscans.h"
#include "standin/market/volumealertroutes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <map>
#include <set>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// Fixture for the route tests here. It adds the volume alert routes and a chart reader to what
// ClosedMarketRoutes sets up, and a test that needs a trading session switches the market to Open
// itself.
class VolumeSmcRoutes : public ClosedMarketRoutes {
protected:
    void SetUp() override
    {
        // The base has to run first, because the registration below uses the backend and the
        // market.
        ClosedMarketRoutes::SetUp();
        registerVolumeAlertRoutes(backend->server(), *market, backend->verifier(), backend->dataDir());
    }
    // The candles "/api/stocks/{symbol}/chart" answers, oldest first.
    QJsonArray chartCandles(const QString &symbol)
    {
        // The window is at most 90 daily candles, so the SMC checks can only find a row's dates if
        // they fall inside it.
        return getJson(QStringLiteral("/api/stocks/%1/chart?timeframe=1D&limit=90").arg(symbol))[u"points"].toArray();
    }
};

// Reads a JSON number as a double. A missing or non-numeric field comes back as 0, so a lost field
// shows up as a wrong value and not as an error.
double volNum(const QJsonValue &value)
{
    return value.toDouble();
}

// The mean volume of the count bars before bar i, by hand.
double handAverage(const std::vector<ChartBar> &bars, std::size_t i, int count)
{
    // The window is the count bars that end just before i, so the bar being judged never dilutes
    // its own average. Near the start it shrinks: with i = 3 and count = 5 it runs over bars 0 to
    // 2, and volumes of 100, 200 and 300 average 200.
    double sum = 0;
    int n = 0;
    // Comparing before subtracting keeps the unsigned index from wrapping when i is smaller than
    // count.
    for (std::size_t j = i > std::size_t(count) ? i - count : 0; j < i; ++j, ++n)
        sum += double(bars[j].volume);
    // The sum is divided by the bars really seen, not by count. The first bar has none before it
    // and gets 0, which callers must not divide by.
    return n > 0 ? sum / n : 0;
}

// Judges a bar by its close against the previous close, not against its own open. The first bar is
// compared with itself and so is flat.
QString handDirection(const std::vector<ChartBar> &bars, std::size_t i)
{
    const double before = i > 0 ? bars[i - 1].close : bars[i].close;
    return bars[i].close > before ? QStringLiteral("bullish")
        : bars[i].close < before  ? QStringLiteral("bearish")
                                  : QStringLiteral("flat");
}

// Sends one bad value per request and expects the status and the error code that belong to that
// parameter.
TEST_F(VolumeSmcRoutes, Refusals_CarryTheMachineCodesTheAppMaps)
{
    // A symbol that exists, so the symbol routes get past their not_found answer and reach the bad
    // query value.
    const QString symbol = data().universe().securities().front().symbol;
    // The values sit just outside the bounds where there are any: a period of 4 against a least of
    // 5, a threshold of 1.4 where 1.5 is accepted, 21 days, and a threshold of 25 over the most of
    // 20.
    const struct {
        QString path;
        int status;
        const char *code;
    } cases[] = {
        {QStringLiteral("/api/volume/trend?days=0"), 400, "invalid_days"},
        {QStringLiteral("/api/volume/trend?days=21"), 400, "invalid_days"},
        {QStringLiteral("/api/volume/trend?date=yesterday"), 400, "invalid_date"},
        {QStringLiteral("/api/volume/scan?timeframe=1H"), 400, "invalid_timeframe"},
        {QStringLiteral("/api/volume/scan?period=4"), 400, "invalid_period"},
        {QStringLiteral("/api/volume/today?period=101"), 400, "invalid_period"},
        {QStringLiteral("/api/volume/today?threshold=1.4"), 400, "invalid_threshold"},
        {QStringLiteral("/api/volume/scan?threshold=x"), 400, "invalid_threshold"},
        {QStringLiteral("/api/volume/scan?direction=up"), 400, "invalid_direction"},
        {QStringLiteral("/api/volume/today?sector=Nowhere"), 400, "invalid_sector"},
        {QStringLiteral("/api/volume/today?minAvgVolume=-1"), 400, "invalid_minAvgVolume"},
        {QStringLiteral("/api/volume/symbol/NOSUCH"), 404, "not_found"},
        {QStringLiteral("/api/volume/symbol/NOSUCH/series"), 404, "not_found"},
        {QStringLiteral("/api/volume/symbol/%1/series?from=soon").arg(symbol), 400, "invalid_from"},
        {QStringLiteral("/api/volume/symbol/%1?threshold=25").arg(symbol), 400, "invalid_threshold"},
        {QStringLiteral("/api/smc/structure/scan?event=BREAK"), 400, "invalid_event"},
        {QStringLiteral("/api/smc/structure/scan?bias=flat"), 400, "invalid_bias"},
        {QStringLiteral("/api/smc/liquidity/scan?side=up"), 400, "invalid_side"},
        {QStringLiteral("/api/smc/order-blocks/scan?kind=demand"), 400, "invalid_kind"},
        {QStringLiteral("/api/smc/zones/scan?type=bullish"), 400, "invalid_type"},
        {QStringLiteral("/api/smc/fvg/scan?sort=width"), 400, "invalid_sort"},
        {QStringLiteral("/api/smc/sweep/scan?direction=up"), 400, "invalid_direction"},
        {QStringLiteral("/api/smc/zones/scan?limit=0"), 400, "invalid_limit"},
        {QStringLiteral("/api/smc/fvg/scan?sector=nowhere"), 400, "invalid_sector"},
        {QStringLiteral("/api/smc/fvg/scan?unfilledOnly=maybe"), 400, "invalid_unfilledOnly"},
        {QStringLiteral("/api/smc/false-breakout/scan?lookbackDays=5"), 400, "invalid_lookbackDays"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QJsonObject reply = getJson(c.path, c.status);
        // The whole object is compared, so a reply that carried anything beside the error code
        // would fail too.
        EXPECT_EQ(reply, QJsonObject({{QStringLiteral("error"), QLatin1String(c.code)}}));
    }
}

// Feeds the values the list routes offer back into the scans, so the two cannot drift apart
// unnoticed.
TEST_F(VolumeSmcRoutes, Discoveries_OfferWhatTheScansAccept)
{
    const QJsonObject volume = getJson(QStringLiteral("/api/volume/list"));
    EXPECT_EQ(volume[u"timeframes"].toArray(), QJsonArray({"1D", "1W", "1M"}));
    EXPECT_EQ(volume[u"directions"].toArray().size(), 3);
    EXPECT_EQ(volume[u"bounds"][u"period"][u"min"].toInt(), 5);
    EXPECT_EQ(volNum(volume[u"bounds"][u"threshold"][u"max"]), 20.0);
    EXPECT_EQ(volume[u"presets"][u"period"].toArray(), QJsonArray({7, 10, 20}));
    // Sector names go into the query percent-encoded, since a space or an ampersand in a name
    // would otherwise change the request.
    for (const QJsonValue sector : volume[u"sectors"].toArray()) {
        // A sector the discovery offers is one the scans take.
        const HttpReply reply
            = send("GET", QStringLiteral("/api/volume/today?sector=") + QUrl::toPercentEncoding(sector.toString()));
        EXPECT_EQ(reply.status, 200) << sector.toString().toStdString();
    }
    for (const char *segment : {"structure", "liquidity", "order-blocks", "fvg", "zones", "false-breakout", "sweep"}) {
        SCOPED_TRACE(segment);
        const QJsonObject list = getJson(QStringLiteral("/api/smc/%1/list").arg(QLatin1String(segment)));
        const QJsonObject defaults = list[u"defaults"].toObject();
        EXPECT_FALSE(defaults[u"sort"].toString().isEmpty());
        EXPECT_EQ(defaults[u"limit"].toInt(), 50);
        EXPECT_FALSE(list[u"sectors"].toArray().isEmpty());
        // Only the structure list may offer biases, and it must; the comparison checks both halves
        // at once.
        EXPECT_EQ(list.contains(u"biases"), QLatin1String(segment) == QLatin1String("structure"));
        // Uses the list's own default sort and first sector slug. In the SMC scans direction is
        // the sort order, asc or desc, whereas in the volume scans it filters by bullish or
        // bearish.
        const QJsonObject scan = getJson(
            QStringLiteral("/api/smc/%1/scan?sort=%2&direction=desc&sector=%3")
                .arg(QLatin1String(segment), defaults[u"sort"].toString(), list[u"sectors"][0][u"slug"].toString()));
        EXPECT_TRUE(scan[u"counts"].isObject());
    }
}

// Checks the scans from both sides: the numbers of each listed row are recomputed from the bars,
// then the whole universe is counted for stocks that should have been listed.
TEST_F(VolumeSmcRoutes, VolumeRows_AreTheLastBarOverTheMeanOfThePeriodBefore)
{
    const struct {
        const char *query;
        ChartPeriod period;
        // The averaging period the query asks for, repeated here for handAverage. Query and fields
        // must be changed together.
        int bars;
        double threshold;
        const char *direction;
        double minAvg;
        bool any; // a month nine days old spikes nowhere
    } cases[] = {
        {"/api/volume/today?threshold=2.0&period=20&minAvgVolume=10000", ChartPeriod::Day, 20, 2.0, "all", 10000, true},
        {"/api/volume/scan?timeframe=1D&period=7&threshold=1.5&direction=bearish", ChartPeriod::Day, 7, 1.5, "bearish",
            0, true},
        {"/api/volume/scan?timeframe=1W&period=10&threshold=1.5&direction=bullish", ChartPeriod::Week, 10, 1.5,
            "bullish", 0, true},
        {"/api/volume/scan?timeframe=1M&period=5&threshold=1.5", ChartPeriod::Month, 5, 1.5, "all", 0, false},
    };
    // Thursday 9 Jan, after the close: the week is whole.
    clock.setNow(QDateTime(kLastDay, QTime(10, 0), Qt::UTC));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QJsonObject reply = getJson(QLatin1String(c.query));
        EXPECT_EQ(reply[u"date"].toString(), kLastDay.toString(Qt::ISODate));
        const QJsonArray rows = reply[u"results"].toArray();
        std::set<QString> listed;
        // Starts above any real ratio, so the first row passes the ordering check below.
        double previous = 1e300;
        for (const QJsonValue row : rows) {
            const std::vector<ChartBar> bars = chartBars(*market, securityOf(row), c.period);
            // The last bar is the one being judged. The checks below also read the bar before it,
            // so a listed stock needs at least two.
            const std::size_t last = bars.size() - 1;
            const double average = handAverage(bars, last, c.bars);
            EXPECT_EQ(volNum(row[u"volume"]), double(bars[last].volume));
            // Both to two decimals, and the spike judged on the ratio as shown.
            EXPECT_DOUBLE_EQ(volNum(row[u"avgVolume"]), std::round(average * 100) / 100);
            EXPECT_DOUBLE_EQ(volNum(row[u"ratio"]), std::round(double(bars[last].volume) / average * 100) / 100);
            EXPECT_GE(volNum(row[u"ratio"]), c.threshold);
            EXPECT_EQ(row[u"direction"].toString(), handDirection(bars, last));
            EXPECT_DOUBLE_EQ(volNum(row[u"close"]), bars[last].close);
            EXPECT_DOUBLE_EQ(volNum(row[u"prevClose"]), bars[last - 1].close);
            EXPECT_LE(volNum(row[u"ratio"]), previous) << "biggest spike first";
            previous = volNum(row[u"ratio"]);
            listed.insert(row[u"symbol"].toString());
        }
        // Every stock that spikes is listed, and only those.
        int spiking = 0;
        // Repeats the scan's filters by hand over all securities, leaving out those for which
        // scanned() is false.
        for (int security = 0; security < int(data().universe().securities().size()); ++security) {
            const std::vector<ChartBar> bars = chartBars(*market, security, c.period);
            const double average = handAverage(bars, bars.size() - 1, c.bars);
            const QString direction = handDirection(bars, bars.size() - 1);
            // Rounds before comparing, as the route does: a volume of 14951 over an average of
            // 10000 is 1.4951, shown as 1.5, and so meets a threshold of 1.5. A stock without an
            // average gets 0 and cannot spike.
            const double ratio = average > 0 ? std::round(double(bars.back().volume) / average * 100) / 100 : 0;
            // The least average volume is held against the rounded average too, the figure the row
            // shows.
            if (scanned(security) && average > 0 && std::round(average * 100) / 100 >= c.minAvg && ratio >= c.threshold
                && (QLatin1String(c.direction) == QLatin1String("all") || direction == QLatin1String(c.direction)))
                ++spiking;
        }
        EXPECT_EQ(int(listed.size()), spiking);
        // An empty list would agree with an empty count, so each case also states whether it
        // expects spikes at all.
        EXPECT_EQ(spiking > 0, c.any);
    }
}

// Recomputes the five daily ratios of each listed stock and the number of days on which it reached
// the threshold.
TEST_F(VolumeSmcRoutes, Trend_CountsTheDaysEachStockSpiked)
{
    const QJsonObject trend = getJson(QStringLiteral("/api/volume/trend?threshold=1.5&period=10&days=5"));
    const QJsonArray days = trend[u"days"].toArray();
    ASSERT_EQ(days.size(), 5);
    // The five days end on the fixture's latest session, 5 January.
    EXPECT_EQ(days.last().toString(), QStringLiteral("2025-01-05"));
    const QJsonArray rows = trend[u"results"].toArray();
    ASSERT_FALSE(rows.isEmpty());
    std::set<QString> listed;
    for (const QJsonValue row : rows) {
        const std::vector<ChartBar> bars = chartBars(*market, securityOf(row), ChartPeriod::Day);
        const QJsonArray cells = row[u"cells"].toArray();
        ASSERT_EQ(cells.size(), 5);
        int seen = 0;
        for (qsizetype k = 0; k < 5; ++k) {
            // Lines the five cells up with the last five bars: k = 0 is the fifth from the end and
            // k = 4 the last.
            const std::size_t i = bars.size() - 5 + std::size_t(k);
            EXPECT_EQ(cells[k][u"date"], days[k]);
            const double ratio = double(bars[i].volume) / handAverage(bars, i, 10);
            // The ratio is sent with two decimals and can be off by up to 0.005, which the
            // tolerance just covers.
            EXPECT_NEAR(volNum(cells[k][u"ratio"]), ratio, 0.006);
            seen += volNum(cells[k][u"ratio"]) >= 1.5 ? 1 : 0; // on the ratio sent
        }
        EXPECT_EQ(row[u"daysSeen"].toInt(), seen);
        // One spike in the window is not enough: a listed stock must have reached the threshold on
        // at least two of the five days.
        EXPECT_GE(seen, 2);
        listed.insert(row[u"symbol"].toString());
    }
    // An earlier day reads the days up to it.
    const QJsonObject earlier
        = getJson(QStringLiteral("/api/volume/trend?threshold=1.5&period=10&days=3&date=2025-01-03"));
    // The date asked for, 3 January, is not among the session days, so the window ends on the one
    // before it, 2 January, and still holds three days.
    EXPECT_EQ(earlier[u"days"].toArray(), QJsonArray({"2024-12-31", "2025-01-01", "2025-01-02"}));
}

// Holds four readings of volume together: today's list, a symbol's snapshot, the signals document
// and the weekly series. The first three must agree exactly and the last with the bars.
TEST_F(VolumeSmcRoutes, SnapshotSeriesAndSignalDocument_ReadTheSameRatios)
{
    const QJsonArray today = getJson(QStringLiteral("/api/volume/today?threshold=1.5&period=20"))[u"results"].toArray();
    // Asks for several rows, so that the comparisons below have something to compare.
    ASSERT_GE(today.size(), 3);
    for (const QJsonValue row : today) {
        const QString symbol = row[u"symbol"].toString();
        SCOPED_TRACE(symbol.toStdString());
        const QJsonObject snapshot
            = getJson(QStringLiteral("/api/volume/symbol/%1?timeframe=1D&period=20&threshold=1.5").arg(symbol));
        // JSON values are compared without a tolerance, because both answers should carry the same
        // rounded figure.
        EXPECT_EQ(snapshot[u"evaluation"][u"ratio"], row[u"ratio"]);
        EXPECT_EQ(snapshot[u"evaluation"][u"volume"], row[u"volume"]);
        EXPECT_TRUE(snapshot[u"evaluation"][u"isSpiking"].toBool());
        EXPECT_EQ(snapshot[u"params"][u"period"].toInt(), 20);
        // This request names no period, so the document's own reading has to match the 20 days
        // asked of the list above.
        const QJsonObject document = getJson(QStringLiteral("/api/signals/") + symbol);
        EXPECT_EQ(document[u"volume"][u"evaluation"][u"ratio"], row[u"ratio"]);
        EXPECT_EQ(document[u"volume"][u"evaluation"][u"avgVolume"], row[u"avgVolume"]);
    }
    const QString symbol = today[0][u"symbol"].toString();
    const std::vector<ChartBar> weeks = chartBars(*market, securityOf(today[0]), ChartPeriod::Week);
    const QJsonObject series
        = getJson(QStringLiteral("/api/volume/symbol/%1/series?timeframe=1W&period=5&from=2024-06-01").arg(symbol));
    EXPECT_EQ(series[u"params"][u"timeframe"].toString(), QStringLiteral("1W"));
    const QJsonArray points = series[u"series"].toArray();
    ASSERT_FALSE(points.isEmpty());
    // ISO dates sort as text in the order of the calendar, so comparing the strings is enough.
    EXPECT_GE(points.first()[u"date"].toString(), QStringLiteral("2024-06-01"));
    // The series ends on the newest week and is cut only at its start, so the two are aligned from
    // the end. With 60 weeks and 32 points the offset is 28, and point 0 is checked against week
    // 28.
    const std::size_t offset = weeks.size() - std::size_t(points.size());
    for (qsizetype k = 0; k < points.size(); ++k) {
        const std::size_t i = offset + std::size_t(k);
        EXPECT_EQ(points[k][u"date"].toString(), weeks[i].day.toString(Qt::ISODate));
        EXPECT_EQ(volNum(points[k][u"volume"]), double(weeks[i].volume));
        // The average of the first points reaches back to weeks before the from date: from trims
        // what is sent, not what is averaged.
        EXPECT_NEAR(volNum(points[k][u"avgVolume"]), handAverage(weeks, i, 5), 0.006);
        EXPECT_EQ(points[k][u"direction"].toString(), handDirection(weeks, i));
    }
}

// Reads the live list at three moments of an open session and checks that it moves with the
// quotes, while the scan stays on the last finished day.
TEST_F(VolumeSmcRoutes, LiveAnswers_FollowTheSessionsQuotes)
{
    market->setMode(MarketMode::Open);
    // Taken once before the clock moves. Its rows are the reference that each later scan must
    // equal.
    const QJsonObject settled = getJson(QStringLiteral("/api/volume/scan?threshold=1.5"));
    EXPECT_EQ(settled[u"date"].toString(), QStringLiteral("2025-01-02"));
    // moved counts ratios that changed between two readings and rows counts the rows seen. Both
    // are checked at the end, so a session without spikes cannot pass.
    int moved = 0, rows = 0;
    std::map<QString, double> before;
    clock.advance(std::chrono::minutes(120));
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        std::map<QString, double> volumes;
        // The stock list is read at the same clock time as the volume list below, which is why the
        // volumes can be compared exactly.
        for (const QJsonValue stock : getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray())
            volumes[stock[u"symbol"].toString()] = volNum(stock[u"totalTradeQuantity"]);
        const QJsonObject today = getJson(QStringLiteral("/api/volume/today?threshold=1.5&period=20"));
        EXPECT_EQ(today[u"date"].toString(), QStringLiteral("2025-01-05"));
        for (const QJsonValue row : today[u"results"].toArray()) {
            const QString symbol = row[u"symbol"].toString();
            // at() throws for a symbol the stock list lacks, where operator[] would quietly insert
            // a volume of 0.
            EXPECT_EQ(volNum(row[u"volume"]), volumes.at(symbol));
            ++rows;
            // count() comes first because before[symbol] would create the entry. On the first step
            // the map is empty, so moved can only grow from the second reading on.
            if (before.count(symbol) && before[symbol] != volNum(row[u"ratio"]))
                ++moved;
            before[symbol] = volNum(row[u"ratio"]);
        }
        // The snapshot and the chart's candles read the same session.
        if (!today[u"results"].toArray().isEmpty()) {
            const QJsonValue row = today[u"results"][0];
            // No parameters are sent, which is fine here because only the volume is compared, and
            // that does not depend on period or threshold.
            const QJsonObject snapshot
                = getJson(QStringLiteral("/api/volume/symbol/%1").arg(row[u"symbol"].toString()));
            EXPECT_EQ(snapshot[u"evaluation"][u"volume"], row[u"volume"]);
            EXPECT_EQ(volNum(chartCandles(row[u"symbol"].toString()).last()[u"volume"]), volNum(row[u"volume"]));
        }
        // The scan still reads 2 January during the session, so its rows may not change from step
        // to step.
        EXPECT_EQ(getJson(QStringLiteral("/api/volume/scan?threshold=1.5"))[u"results"], settled[u"results"]);
        clock.advance(std::chrono::minutes(20));
    }
    EXPECT_GT(rows, 0);
    EXPECT_GT(moved, 0) << "the live list follows the session";
}

// Walks one rule through its life with two users: refused without a valid token, saved, read back,
// hidden from the other user, changed and deleted. The steps build on each other, so their order
// matters.
TEST_F(VolumeSmcRoutes, AlertRule_IsSavedReadBackForItsOwnUserOnlyAndDeleted)
{
    const QString path = QStringLiteral("/api/alerts/volume-spike");
    const QString ana = signUp(QStringLiteral("ana@example.com"))[u"idToken"].toString();
    const QString bo = signUp(QStringLiteral("bo@example.com"))[u"idToken"].toString();
    // Builds the headers of a signed-in request. The content type is sent with GET and DELETE too.
    const auto bearer = [](const QString &token) {
        return QList<QPair<QByteArray, QByteArray>> {
            {"Authorization", "Bearer " + token.toUtf8()}, {"Content-Type", "application/json"}};
    };
    const QString symbol = data().universe().securities()[3].symbol;
    // Without a token nothing is read or written.
    for (const QByteArray method : {"GET", "PUT", "DELETE"}) {
        EXPECT_EQ(send(method, path, "{}").status, 401) << method.toStdString();
        EXPECT_EQ(send(method, path, "{}", bearer(QStringLiteral("forged"))).status, 401) << method.toStdString();
    }
    EXPECT_EQ(send("GET", path + QStringLiteral("/options")).status, 401);
    // A signed-in user without a rule gets 404, not an empty rule.
    EXPECT_EQ(send("GET", path, {}, bearer(ana)).status, 404);

    // The symbol is sent in lower case with a space on each side, to show that it is put in order
    // before it is stored.
    const QJsonObject rule {{QStringLiteral("enabled"), true}, {QStringLiteral("multiplier"), 2.5},
        {QStringLiteral("period"), 10}, {QStringLiteral("direction"), QStringLiteral("bullish")},
        {QStringLiteral("mode"), QStringLiteral("selected")},
        {QStringLiteral("symbols"), QJsonArray {QStringLiteral(" ") + symbol.toLower() + QStringLiteral(" ")}}};
    const HttpReply saved = send("PUT", path, QJsonDocument(rule).toJson(), bearer(ana));
    ASSERT_EQ(saved.status, 200) << saved.body.toStdString();
    // What should come back is the rule as sent, except for the trimmed symbol in its universe
    // spelling. Whole objects are compared, so an added or dropped field fails as well.
    QJsonObject stored = rule;
    stored.insert(QStringLiteral("symbols"), QJsonArray {symbol});
    EXPECT_EQ(saved.json()[u"config"].toObject(), stored);
    EXPECT_EQ(send("GET", path, {}, bearer(ana)).json()[u"config"].toObject(), stored);
    EXPECT_EQ(send("GET", path, {}, bearer(bo)).status, 404) << "another user's rule stays theirs";
    EXPECT_EQ(send("DELETE", path, {}, bearer(bo)).status, 404);

    // The file is its owner's alone.
    const QStringList files
        = QDir(backend->dataDir().path(QStringLiteral("alerts/volume-spike"))).entryList(QDir::Files);
    // The single file also shows that bo's refused GET and DELETE above neither created a file nor
    // removed ana's.
    ASSERT_EQ(files.size(), 1);
    const QString file = backend->dataDir().path(QStringLiteral("alerts/volume-spike/") + files.front());
    // Qt can report the current user's rights next to the owner's, so the user bits are masked
    // out. What remains must be owner read and write alone; a bit for the group or for others
    // fails the check.
    EXPECT_EQ(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A rule for the whole market keeps no picked stocks.
    QJsonObject whole = rule;
    // The picked symbol is still in the body sent; it is the mode that makes the answer's list
    // empty.
    whole.insert(QStringLiteral("mode"), QStringLiteral("all"));
    EXPECT_EQ(
        send("PUT", path, QJsonDocument(whole).toJson(), bearer(ana)).json()[u"config"][u"symbols"], QJsonArray());

    EXPECT_EQ(send("DELETE", path, {}, bearer(ana)).status, 200);
    EXPECT_EQ(send("GET", path, {}, bearer(ana)).status, 404);
    // Deleting twice is told apart: the first DELETE answers 200, the second finds nothing and
    // answers 404.
    EXPECT_EQ(send("DELETE", path, {}, bearer(ana)).status, 404);

    // Asked as bo, who has no rule: the options need a token but no saved rule.
    const QJsonObject options = send("GET", path + QStringLiteral("/options"), {}, bearer(bo)).json();
    EXPECT_EQ(options[u"presets"][u"multiplier"].toArray(), QJsonArray({2.0, 3.0, 5.0}));
    EXPECT_EQ(options[u"bounds"][u"period"][u"default"].toInt(), 20);
    EXPECT_EQ(options[u"directions"].toArray().size(), 3);
}

// Checks that a refused PUT leaves the stored rule alone, and that a rule file which cannot be
// parsed is logged, answered like a missing rule and can be overwritten.
TEST_F(VolumeSmcRoutes, AlertRule_MalformedIsRefusedAndADamagedFileReadsAsNone)
{
    const QString path = QStringLiteral("/api/alerts/volume-spike");
    const QString token = signUp(QStringLiteral("cy@example.com"))[u"idToken"].toString();
    const QList<QPair<QByteArray, QByteArray>> headers {
        {"Authorization", "Bearer " + token.toUtf8()}, {"Content-Type", "application/json"}};
    const QByteArray good
        = R"({"enabled":true,"multiplier":3.0,"period":20,"direction":"all","mode":"all","symbols":[]})";
    // Saves a valid rule first, so there is something a refused one could spoil.
    ASSERT_EQ(send("PUT", path, good, headers).status, 200);
    // Bodies with one field draw that field's code, so the fields they leave out are not what gets
    // refused. Types are not converted: the text "2.5" is no multiplier, and 10.5 is refused and
    // not cut to 10. The mode "selected" needs at least one symbol, and one that exists.
    const struct {
        const char *body;
        const char *code;
    } cases[] = {
        {"[1, 2]", "invalid_rule"},
        {"not json", "invalid_rule"},
        {R"({"enabled":"yes"})", "invalid_enabled"},
        {R"({"multiplier":1.2})", "invalid_multiplier"},
        {R"({"multiplier":"2.5"})", "invalid_multiplier"},
        {R"({"period":10.5})", "invalid_period"},
        {R"({"period":101})", "invalid_period"},
        {R"({"direction":"up"})", "invalid_direction"},
        {R"({"mode":"some"})", "invalid_mode"},
        {R"({"mode":"selected","symbols":[]})", "invalid_symbols"},
        {R"({"mode":"selected","symbols":["NOSUCH"]})", "invalid_symbols"},
        {R"({"symbols":"NABIL"})", "invalid_symbols"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        const HttpReply reply = send("PUT", path, c.body, headers);
        EXPECT_EQ(reply.status, 400);
        EXPECT_EQ(reply.json(), QJsonObject({{QStringLiteral("error"), QLatin1String(c.code)}}));
    }
    // A refused rule loses nothing.
    EXPECT_DOUBLE_EQ(volNum(send("GET", path, {}, headers).json()[u"config"][u"multiplier"]), 3.0);

    const QStringList files
        = QDir(backend->dataDir().path(QStringLiteral("alerts/volume-spike"))).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile file(backend->dataDir().path(QStringLiteral("alerts/volume-spike/") + files.front()));
    // Truncating drops the valid rule, so only the broken-off JSON written below is left in the
    // file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"enabled\": tr");
    file.close();
    // Has to exist before the GET, so that the message written during that read is captured.
    LogCapture log;
    EXPECT_EQ(send("GET", path, {}, headers).status, 404);
    EXPECT_TRUE(log.text().contains(QStringLiteral("damaged volume-spike alert rule"))) << log.text().toStdString();
    // A new rule replaces the damaged file.
    EXPECT_EQ(send("PUT", path, good, headers).status, 200);
    EXPECT_EQ(send("GET", path, {}, headers).status, 200);
}

// The candles of a reply's rows, by day, as the chart draws them.
class SmcCandles {
public:
    // Keeps the candles in chart order and maps each date to its place, so a check can go from a
    // row's date to the candle and then on to its neighbours.
    explicit SmcCandles(const QJsonArray &points)
    {
        for (qsizetype i = 0; i < points.size(); ++i) {
            m_index[points[i][u"date"].toString()] = i;
            m_points.append(points[i]);
        }
    }
    // Returns the candle of a day. For a day the chart lacks it records a test failure and returns
    // an empty object, whose fields then read as 0, so the test goes on instead of crashing.
    QJsonObject at(const QJsonValue &day) const
    {
        const auto found = m_index.find(day.toString());
        EXPECT_NE(found, m_index.end()) << day.toString().toStdString() << " is one of the chart's candles";
        return found == m_index.end() ? QJsonObject() : m_points[found->second].toObject();
    }
    // Returns the candle's position, for counting bars or stepping to neighbours. Unlike
    // at(QJsonValue), it throws std::out_of_range for a day that is not in the chart.
    qsizetype indexOf(const QJsonValue &day) const { return m_index.at(day.toString()); }
    qsizetype size() const { return m_points.size(); }
    QJsonObject operator[](qsizetype i) const { return m_points[i].toObject(); }

private:
    std::map<QString, qsizetype> m_index;
    QJsonArray m_points;
};

// Reads a price of a candle by name; a field that is not there reads as 0.
double candle(const QJsonObject &bar, const char *field)
{
    return bar.value(QLatin1String(field)).toDouble();
}

// Takes twelve rows of each SMC scan and proves them on the chart's candles: the levels must be
// real highs or lows, and the candles around them must behave as the concept says.
TEST_F(VolumeSmcRoutes, SmcRows_AreOnTheCandlesTheChartShows)
{
    const char *const concepts[]
        = {"structure", "liquidity", "order-blocks", "fvg", "zones", "false-breakout", "sweep"};
    for (const char *segment : concepts) {
        SCOPED_TRACE(segment);
        const QJsonObject reply = getJson(QStringLiteral("/api/smc/%1/scan?limit=12").arg(QLatin1String(segment)));
        QJsonArray rows = reply[u"results"].toArray();
        // Structure groups its rows by event under lists and has no results. They are gathered
        // into one array here, so that the checks below can treat all concepts alike.
        if (QLatin1String(segment) == QLatin1String("structure")) {
            EXPECT_FALSE(reply.contains(u"results"));
            for (const QString &key : reply[u"lists"].toObject().keys()) {
                for (const QJsonValue row : reply[u"lists"][key].toArray()) {
                    EXPECT_EQ(row[u"event"].toString(), key);
                    rows.append(row);
                }
            }
        }
        // For structure this means that the limit of 12 covers all the lists together, not each
        // one.
        ASSERT_EQ(rows.size(), 12);
        // The counts add up to the total, so each row falls under just one of them.
        int counted = 0;
        for (const QString &key : reply[u"counts"].toObject().keys())
            counted += reply[u"counts"][key].toInt();
        EXPECT_EQ(counted, reply[u"total"].toInt());
        for (const QJsonValue row : rows) {
            SCOPED_TRACE(row[u"symbol"].toString().toStdString());
            const SmcCandles bars(chartCandles(row[u"symbol"].toString()));
            // The row's price is the close of the newest candle in the chart.
            EXPECT_DOUBLE_EQ(volNum(row[u"ltp"]), candle(bars[bars.size() - 1], "close"));
            const QString name = QLatin1String(segment);
            if (name == QLatin1String("structure")) {
                // A bullish break goes through an earlier swing high, a bearish one through a
                // swing low, which decides the field read from here on.
                const bool bullish = row[u"direction"].toString() == QLatin1String("bullish");
                const QJsonObject swing = bars.at(row[u"brokenLevelDate"]);
                EXPECT_DOUBLE_EQ(volNum(row[u"brokenLevel"]), candle(swing, bullish ? "high" : "low"));
                const qsizetype s = bars.indexOf(row[u"brokenLevelDate"]);
                // A swing high must be at least as high as the two candles on either side of it,
                // and ties are allowed. The window is clipped to the chart: for s = 1 it runs from
                // 0 to 3.
                for (qsizetype k = std::max<qsizetype>(0, s - 2); k <= std::min(bars.size() - 1, s + 2); ++k) {
                    if (k != s) {
                        EXPECT_TRUE(bullish ? candle(bars[k], "high") <= candle(swing, "high")
                                            : candle(bars[k], "low") >= candle(swing, "low"));
                    }
                }
                const QJsonObject broke = bars.at(row[u"breakDate"]);
                // Only a close beyond the level counts as a break; a wick through it is not
                // enough.
                EXPECT_TRUE(bullish ? candle(broke, "close") > candle(swing, "high")
                                    : candle(broke, "close") < candle(swing, "low"));
                // Counts the candles after the break, so a break on the newest candle gives 0.
                EXPECT_EQ(row[u"barsSinceBreak"].toInt(), bars.size() - 1 - bars.indexOf(row[u"breakDate"]));
            } else if (name == QLatin1String("liquidity")) {
                for (const QJsonValue pool : row[u"pools"].toArray()) {
                    // Buy pools are built on highs and sell pools on lows.
                    const bool buy = pool[u"side"].toString() == QLatin1String("buy");
                    const double level = volNum(pool[u"level"]);
                    EXPECT_EQ(pool[u"touches"].toInt(), pool[u"touchDates"].toArray().size());
                    EXPECT_GE(pool[u"touches"].toInt(), 2);
                    for (const QJsonValue day : pool[u"touchDates"].toArray()) {
                        const double touch = candle(bars.at(day), buy ? "high" : "low");
                        // Touches need not be equal, only close. The allowance is twice
                        // kSmcEqualPct in percent of the level, plus 0.01 for rounding.
                        EXPECT_LE(std::abs(touch - level) / level * 100, 2 * kSmcEqualPct + 0.01);
                        // The level lies on the outer edge of its touches: no high in a buy pool
                        // is above it, and no low in a sell pool is below it.
                        EXPECT_TRUE(buy ? touch <= level : touch >= level);
                    }
                    if (pool[u"unswept"].toBool()) {
                        // The search starts after the last touch. A later candle may reach the
                        // level exactly and leave the pool unswept; only going beyond it sweeps
                        // it.
                        for (qsizetype k = bars.indexOf(pool[u"lastDate"]) + 1; k < bars.size(); ++k) {
                            EXPECT_TRUE(buy ? candle(bars[k], "high") <= level : candle(bars[k], "low") >= level);
                        }
                    }
                }
            } else if (name == QLatin1String("order-blocks")) {
                for (const QJsonValue block : row[u"orderBlocks"].toArray()) {
                    const QJsonObject bar = bars.at(block[u"date"]);
                    // The block spans the full candle with its wicks, not just the body.
                    EXPECT_DOUBLE_EQ(volNum(block[u"low"]), candle(bar, "low"));
                    EXPECT_DOUBLE_EQ(volNum(block[u"high"]), candle(bar, "high"));
                    // The last opposite candle before the move.
                    EXPECT_TRUE(block[u"kind"].toString() == QLatin1String("bullish")
                            ? candle(bar, "close") < candle(bar, "open")
                            : candle(bar, "close") > candle(bar, "open"));
                    EXPECT_GE(volNum(block[u"impulsePct"]), kSmcImpulsePct);
                }
            } else if (name == QLatin1String("fvg")) {
                for (const QJsonValue gap : row[u"fvgs"].toArray()) {
                    // A gap is dated by the middle of its three candles, and the outer two must be
                    // its direct neighbours in the chart.
                    const qsizetype middle = bars.indexOf(gap[u"date"]);
                    EXPECT_EQ(bars.indexOf(gap[u"firstDate"]), middle - 1);
                    EXPECT_EQ(bars.indexOf(gap[u"lastDate"]), middle + 1);
                    const QJsonObject first = bars[middle - 1], third = bars[middle + 1];
                    const bool bullish = gap[u"kind"].toString() == QLatin1String("bullish");
                    const double low = volNum(gap[u"low"]), high = volNum(gap[u"high"]);
                    // A bullish gap lies between the first candle's high and the third's low: a
                    // high of 100 and a low of 110 give 100 to 110. A bearish one runs from the
                    // third candle's high up to the first's low.
                    EXPECT_DOUBLE_EQ(low, bullish ? candle(first, "high") : candle(third, "high"));
                    EXPECT_DOUBLE_EQ(high, bullish ? candle(third, "low") : candle(first, "low"));
                    EXPECT_LT(low, high);
                    if (!gap[u"filled"].toBool()) {
                        // No candle after it has come all the way back through it.
                        for (qsizetype k = middle + 2; k < bars.size(); ++k) {
                            EXPECT_TRUE(bullish ? candle(bars[k], "low") > low : candle(bars[k], "high") < high);
                        }
                    }
                }
                // A stock is listed only with an open gap on at least one side of its price.
                EXPECT_FALSE(row[u"nearestUnfilledBelow"].isNull() && row[u"nearestUnfilledAbove"].isNull());
            } else if (name == QLatin1String("zones")) {
                for (const QJsonValue zone : row[u"zones"].toArray()) {
                    const QJsonObject bar = bars.at(zone[u"date"]);
                    EXPECT_DOUBLE_EQ(volNum(zone[u"low"]), candle(bar, "low"));
                    EXPECT_DOUBLE_EQ(volNum(zone[u"high"]), candle(bar, "high"));
                    EXPECT_GE(volNum(zone[u"departurePct"]), kSmcDeparturePct);
                }
            } else if (name == QLatin1String("false-breakout")) {
                for (const QJsonValue trap : row[u"traps"].toArray()) {
                    // A bearish trap is a failed break upwards, so its level is a high; a bullish
                    // one is a failed break below a low.
                    const bool above = trap[u"kind"].toString() == QLatin1String("bearish");
                    const double level = volNum(trap[u"level"]);
                    EXPECT_DOUBLE_EQ(level, candle(bars.at(trap[u"levelDate"]), above ? "high" : "low"));
                    const double pierce = candle(bars.at(trap[u"pierceDate"]), "close"),
                                 back = candle(bars.at(trap[u"reclaimDate"]), "close");
                    // Both steps are judged on closes. With a level of 100, a close at 102
                    // followed by one at 98 is a bearish trap, provided the return takes no more
                    // than kSmcReclaimBars candles.
                    EXPECT_TRUE(above ? pierce > level && back < level : pierce < level && back > level);
                    EXPECT_EQ(bars.indexOf(trap[u"reclaimDate"]) - bars.indexOf(trap[u"pierceDate"]),
                        trap[u"reclaimBars"].toInt());
                    EXPECT_LE(trap[u"reclaimBars"].toInt(), kSmcReclaimBars);
                }
                // The traps are ordered so that the first one is the row's latest.
                EXPECT_EQ(row[u"latest"], row[u"traps"][0]);
            } else {
                for (const QJsonValue sweep : row[u"sweeps"].toArray()) {
                    const bool above = sweep[u"kind"].toString() == QLatin1String("bearish");
                    const double level = volNum(sweep[u"level"]);
                    EXPECT_DOUBLE_EQ(level, candle(bars.at(sweep[u"levelDate"]), above ? "high" : "low"));
                    const QJsonObject bar = bars.at(sweep[u"sweepDate"]);
                    // A sweep happens within one candle: its wick passes the level and its close
                    // is back on the other side. A trap, in contrast, needs a close beyond the
                    // level first.
                    EXPECT_TRUE(above ? candle(bar, "high") > level && candle(bar, "close") < level
                                      : candle(bar, "low") < level && candle(bar, "close") > level);
                    // The wick on the swept side, measured from the body. With a high of 110, a
                    // low of 98, an open of 100 and a close of 102, the upper wick is 8 of a range
                    // of 12, or 0.6667. The range cannot be 0, since the level lies strictly
                    // between the close and the wick's end.
                    const double wick = above
                        ? candle(bar, "high") - std::max(candle(bar, "open"), candle(bar, "close"))
                        : std::min(candle(bar, "open"), candle(bar, "close")) - candle(bar, "low");
                    EXPECT_NEAR(volNum(sweep[u"wickFrac"]), wick / (candle(bar, "high") - candle(bar, "low")), 0.0001);
                }
            }
        }
    }
}

// Checks the filters, switches, sort orders and paging of the SMC scans by comparing the rows with
// the counts and with each other.
TEST_F(VolumeSmcRoutes, SmcFilters_NarrowTheRowsAndTheSortOrdersThem)
{
    const struct {
        const char *query;
        const char *param;
    } cases[] = {
        {"/api/smc/liquidity/scan?side=sell&limit=200", "sell"},
        {"/api/smc/order-blocks/scan?kind=bearish&limit=200", "bearish"},
        {"/api/smc/fvg/scan?kind=bullish&limit=200", "bullish"},
        {"/api/smc/zones/scan?type=demand&limit=200", "demand"},
        {"/api/smc/sweep/scan?kind=bullish&limit=200", "bullish"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QJsonObject reply = getJson(QLatin1String(c.query));
        const QJsonArray rows = reply[u"results"].toArray();
        // The limit of 200 is meant to bring all the matches onto one page, so the number of rows,
        // the count for the filtered value and the total must be the same.
        EXPECT_EQ(rows.size(), reply[u"counts"][QLatin1String(c.param)].toInt());
        EXPECT_EQ(reply[u"total"].toInt(), rows.size());
        // Below any possible barsAgo, so the first row always passes.
        double previous = -1;
        for (const QJsonValue row : rows) {
            // The default sort: nearest first, or freshest first for events.
            const QJsonObject latest = row[u"latest"].toObject();
            // Rows without a latest object get -1 and skip the order check; for these only the
            // counts above are compared.
            const double key = latest.isEmpty() ? -1 : latest[u"barsAgo"].toDouble();
            if (key >= 0) {
                EXPECT_EQ(latest[u"kind"].toString(), QLatin1String(c.param));
                EXPECT_GE(key, previous);
                previous = key;
            }
        }
    }
    // Unfilled gaps only, and the fresh switch keeps untested zones.
    for (const QJsonValue row :
        getJson(QStringLiteral("/api/smc/fvg/scan?unfilledOnly=true&limit=200"))[u"results"].toArray()) {
        for (const QJsonValue gap : row[u"fvgs"].toArray()) {
            EXPECT_FALSE(gap[u"filled"].toBool());
        }
    }
    for (const QJsonValue row :
        getJson(QStringLiteral("/api/smc/zones/scan?freshOnly=1&limit=200"))[u"results"].toArray()) {
        for (const QJsonValue zone : row[u"zones"].toArray()) {
            EXPECT_FALSE(zone[u"tested"].toBool());
        }
    }
    // A bias keeps the structure rows of that trend; desc reverses the order.
    const QJsonObject up = getJson(QStringLiteral("/api/smc/structure/scan?bias=up&sort=ltp&direction=desc&limit=200"));
    // Used by the liquidity rows further down, and set high so that the first price passes. The
    // structure rows are checked for their trend only.
    double price = 1e300;
    for (const QString &key : up[u"lists"].toObject().keys()) {
        for (const QJsonValue row : up[u"lists"][key].toArray()) {
            EXPECT_EQ(row[u"trend"].toString(), QStringLiteral("up"));
        }
    }
    const QJsonArray byPrice
        = getJson(QStringLiteral("/api/smc/liquidity/scan?sort=ltp&direction=desc&limit=200"))[u"results"].toArray();
    for (const QJsonValue row : byPrice) {
        // Equal prices may follow each other; a rise may not.
        EXPECT_LE(volNum(row[u"ltp"]), price);
        price = volNum(row[u"ltp"]);
    }
    // The page: limit and offset over the same order.
    const QJsonArray all = getJson(QStringLiteral("/api/smc/zones/scan?limit=20"))[u"results"].toArray();
    const QJsonArray page = getJson(QStringLiteral("/api/smc/zones/scan?limit=5&offset=10"))[u"results"].toArray();
    // Stops here if the page is short, since the loop below reads five rows. They must be rows 10
    // to 14 of the longer list.
    ASSERT_EQ(page.size(), 5);
    for (qsizetype i = 0; i < 5; ++i) {
        EXPECT_EQ(page[i], all[10 + i]);
    }
}

// Checks in an open session that the scans report the live day, and that a row's price is the
// close of the chart's unfinished candle.
TEST_F(VolumeSmcRoutes, SmcLive_ReadsTheSessionsCandle)
{
    market->setMode(MarketMode::Open);
    clock.advance(std::chrono::minutes(90));
    for (const char *segment : {"sweep", "fvg"}) {
        SCOPED_TRACE(segment);
        const QJsonObject reply = getJson(QStringLiteral("/api/smc/%1/scan?limit=10").arg(QLatin1String(segment)));
        EXPECT_TRUE(reply[u"live"].toBool());
        EXPECT_EQ(reply[u"date"].toString(), QStringLiteral("2025-01-05"));
        for (const QJsonValue row : reply[u"results"].toArray()) {
            // The clock stands still between the scan and this chart request, so both see the same
            // quotes and can be compared exactly.
            const QJsonArray candles = chartCandles(row[u"symbol"].toString());
            EXPECT_TRUE(candles.last()[u"live"].toBool());
            EXPECT_DOUBLE_EQ(volNum(row[u"ltp"]), volNum(candles.last()[u"close"]));
        }
    }
}

} // namespace

// Asks again with a row's own shown ratio as the threshold, and the row must stay. If the route
// judged the unrounded ratio, a stock at 1.737 would be shown as 1.74 and then dropped at a
// threshold of 1.74.
TEST_F(VolumeSmcRoutes, VolumeThreshold_KeepsARowWhoseShownRatioIsIt)
{
    clock.setNow(QDateTime(kLastDay, QTime(10, 0), Qt::UTC));
    const QJsonArray rows
        = getJson(QStringLiteral("/api/volume/scan?timeframe=1D&period=7&threshold=1.5"))[u"results"].toArray();
    ASSERT_FALSE(rows.isEmpty());
    int checked = 0;
    for (const QJsonValue row : rows) {
        const double ratio = volNum(row[u"ratio"]);
        // A ratio over 20 cannot be used, as 20 is the highest threshold the routes accept. Eight
        // rows are enough to keep the number of requests down.
        if (ratio > 20 || checked == 8)
            continue;
        ++checked;
        SCOPED_TRACE(row[u"symbol"].toString().toStdString());
        std::set<QString> kept;
        // A ratio of at most 20 with two decimals has no more than four digits, so arg writes it
        // into the query in full.
        for (const QJsonValue hit :
            getJson(QStringLiteral("/api/volume/scan?timeframe=1D&period=7&threshold=%1").arg(ratio))[u"results"]
                .toArray())
            kept.insert(hit[u"symbol"].toString());
        EXPECT_TRUE(kept.count(row[u"symbol"].toString())) << "at " << ratio;
        // The symbol route decides on its own whether the stock is spiking, so it gets the same
        // threshold.
        const QJsonObject own = getJson(QStringLiteral("/api/volume/symbol/%1?timeframe=1D&period=7&threshold=%2")
                                            .arg(row[u"symbol"].toString())
                                            .arg(ratio));
        EXPECT_TRUE(own[u"evaluation"][u"isSpiking"].toBool());
    }
    // If all rows were above 20 the loop would have checked nothing, and that must not count as a
    // pass.
    EXPECT_GT(checked, 0);
}

// Feeds smcRead hand-made bars to pin down the edge where a gap is almost filled, judged on the
// percentage as it is shown.
TEST(SmcReads, AGapShownWhollyFilled_IsFilled)
{
    // The third candle's low leaves a gap of 100-110 above the first's high; a
    // later low of 100.0004 fills 99.996 % of it, shown as 100 %.
    std::vector<ChartBar> bars;
    const QDate day(2025, 1, 1);
    // Gives each bar the day after the one before, counted from the bars already added, and a
    // fixed volume.
    const auto add = [&](double open, double high, double low, double close) {
        bars.push_back({day.addDays(qint64(bars.size())), open, high, low, close, 1000});
    };
    add(98, 100, 97, 99);
    add(101, 109, 100.5, 108);
    add(111, 115, 110, 114);
    // Its low of 112 is above the second candle's high of 109, which makes another bullish gap.
    // The next candle's low of 105 closes that one, so it does not disturb the result.
    add(113, 114, 112, 112.5);
    add(112, 113, 105, 106);
    // Its high of 112 just meets the low two candles earlier, so no bearish gap opens on the way
    // down. The next candle's high of 105.5 likewise overlaps the low of 105.
    add(106, 112, 100.0004, 101);
    add(101, 105.5, 100.5, 103);
    add(103, 105, 102, 104);
    EXPECT_FALSE(smcRead(SmcConcept::Fvg, bars, false)) << "no gap is left open";
    // Left a paisa short of the gap's foot, it reads open and 99.99 % filled.
    bars[5].low = 100.001;
    // Of the gap's 10 points, 110 down to 100.001 covers 9.999, which is 99.99 %. That no longer
    // rounds up to 100, so the gap counts as open and there is a result to read.
    const std::optional<QJsonObject> open = smcRead(SmcConcept::Fvg, bars, true);
    ASSERT_TRUE(open);
    const QJsonObject gap = open->value(u"nearestUnfilledBelow").toObject();
    EXPECT_DOUBLE_EQ(gap[u"fillPct"].toDouble(), 99.99);
    EXPECT_FALSE(gap[u"filled"].toBool());
}

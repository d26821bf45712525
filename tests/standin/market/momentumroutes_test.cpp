/*
 * Checks the MACD, EMA board and PVA routes against figures worked out by hand from the same
 * market data the server reads. The flow is the same in most tests: request a route, rebuild the
 * averages, crossings or volume ratios from the bars, then compare rows, counts and error codes.
 * Some tests instead hold two routes against each other, so that a scan, a stock's snapshot and
 * its signal document cannot drift apart. The market mode and the clock are shared state: a test
 * that opens the session changes what each later request in it reads.
 */
#include "closedmarketroutes.h"

#include "standin/market/chartbars.h"
#include "standin/market/emaboard.h"
#include "standin/market/marketservice.h"
#include "standin/market/signalextras.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <cmath>
#include <map>
#include <set>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// Adds the two helpers the tests share: one fetches the closes that the hand calculations start
// from, the other checks refusals in bulk.
class MomentumRoutes : public ClosedMarketRoutes {
protected:
    // Gives the closes in chart order, the latest last, so back() is the current price while a
    // session is open. They come from the same chartBars the charts use, so a test checks the
    // indicator arithmetic and not how bars are grouped into weeks or months.
    std::vector<double> closesOf(int security, ChartPeriod period)
    {
        std::vector<double> closes;
        for (const ChartBar &bar : chartBars(*market, security, period))
            closes.push_back(bar.close);
        return closes;
    }
    // Each case is a path, the status and the error code. The body must equal the one-key error
    // object exactly, so an extra field fails as well. EXPECT rather than ASSERT lets the
    // remaining paths run after a failure, and the trace names the path that failed.
    void expectRefusals(const std::vector<std::tuple<const char *, int, const char *>> &cases)
    {
        for (const auto &[path, status, code] : cases) {
            SCOPED_TRACE(path);
            const HttpReply reply = send("GET", QLatin1String(path));
            EXPECT_EQ(reply.status, status);
            EXPECT_EQ(reply.json(), (QJsonObject {{QStringLiteral("error"), QLatin1String(code)}}))
                << reply.body.toStdString();
        }
    }
};

// An average seeded with the first value, by hand.
std::vector<double> handEma(const std::vector<double> &values, int period)
{
    // Sized up front because each value builds on the one before it. Empty input gives an empty
    // result, so a caller must not take back() of it.
    std::vector<double> out(values.size());
    // The weight of the newest value: period 9 gives 2 / 10 = 0.2, so 100 followed by 110 reads
    // 110 * 0.2 + 100 * 0.8 = 102.
    const double k = 2.0 / (period + 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        out[i] = i == 0 ? values[0] : values[i] * k + out[i - 1] * (1 - k);
    return out;
}

// Rounds halves away from zero, so 0.00004 becomes 0 and 0.00006 becomes 0.0001. Differences too
// small to show therefore count as no difference in the crossing and zero-line checks.
double round4(double value)
{
    return std::round(value * 10000) / 10000;
}

// The histogram is read as the rows show it, to four decimals.
struct HandMacd {
    // Both lines have one entry per close, so an index means the same bar in each of them and in
    // the closes.
    std::vector<double> macd, signal;
    double histogram(std::size_t i) const { return round4(macd[i] - signal[i]); }
};
// MACD is the 12-bar average less the 26-bar one, and its signal is the 9-bar average of that
// line. Both averages are seeded with the first close, so the MACD line starts at exactly 0 and
// the early bars say little.
HandMacd handMacd(const std::vector<double> &closes)
{
    const std::vector<double> fast = handEma(closes, 12), slow = handEma(closes, 26);
    HandMacd lines;
    for (std::size_t i = 0; i < closes.size(); ++i)
        lines.macd.push_back(fast[i] - slow[i]);
    // The signal can only be averaged once the whole MACD line is there, since it is computed from
    // that line and not from the closes.
    lines.signal = handEma(lines.macd, 9);
    return lines;
}

// The last bar of the nine before now where MACD went strictly to the other
// side of its signal (from the bar the averages settle, 33); a bar where they
// read the same keeps the side before.
std::optional<std::size_t> handCross(const HandMacd &lines)
{
    // The lines need at least 34 entries, because bar 33 is read below without a check and an
    // empty line would wrap this subtraction. The scan test asks for more than 34 closes before it
    // gets here.
    const std::size_t last = lines.macd.size() - 1;
    std::optional<std::size_t> at;
    // Bar 33 is the first with a full slow average and a full signal behind it: 25 + 8, counting
    // from 0. A reading of 0 here counts as not above, so a first move up from it is a crossing
    // and a first move down is not.
    bool above = lines.histogram(33) > 0;
    for (std::size_t i = 34; i <= last; ++i) {
        const double histogram = lines.histogram(i);
        // Readings of 0.2, 0, 0.1 give no crossing, while 0.2, 0, -0.1 give one at the third bar.
        // Without the test for 0, the middle bar would count as a change of side.
        if (histogram != 0 && (histogram > 0) != above) {
            above = histogram > 0;
            at = i;
        }
    }
    // Keeps a crossing only if it lies in the last nine bars: with last at 100, bar 92 still
    // counts and bar 91 does not. An older one gives nullopt, just like no crossing at all.
    return at && *at + 9 > last ? at : std::nullopt;
}

} // namespace

// Covers both kinds of refusal: a bad query value is a 400 with its own code, an unknown stock a
// 404. The code is part of the contract, so a changed spelling fails here.
TEST_F(MomentumRoutes, MacdBadInput_IsRefusedWithTheCodesTheToolMaps)
{
    // The last path has both an unknown stock and a bad timeframe and expects 404, which fixes the
    // order of the checks: the stock is looked up first.
    expectRefusals({
        {"/api/macd/scan?signal=moonshot", 400, "invalid_signal"},
        {"/api/macd/scan?signal=above_zero&timeframe=hourly", 400, "invalid_timeframe"},
        {"/api/macd/scan?signal=above_zero&divergence=sideways", 400, "invalid_divergence"},
        {"/api/macd/scan?signal=above_zero&sector=Nowhere", 400, "invalid_sector"},
        {"/api/macd/symbol/NOSUCH", 404, "not_found"},
        {"/api/macd/symbol/NOSUCH/series", 404, "not_found"},
        {"/api/macd/symbol/NOSUCH?timeframe=yearly", 404, "not_found"},
    });
    // A stock that exists is needed to get past the lookup, so that the timeframe alone is
    // refused.
    const QString symbol = data().universe().securities()[3].symbol;
    EXPECT_EQ(getJson(QStringLiteral("/api/macd/symbol/%1?timeframe=yearly").arg(symbol), 400),
        (QJsonObject {{QStringLiteral("error"), QStringLiteral("invalid_timeframe")}}));
}

// Compares whole sets of symbols, so a stock missing from the scan fails just as one too many
// does. The expected set is rebuilt from the closes of each stock for the case's period.
TEST_F(MomentumRoutes, MacdRows_AreTheStocksWhoseLinesOfTheClosesShowTheSignal)
{
    // Each case pairs a query with the chart period its closes must come from and the timeframe
    // the reply must name. The first query leaves the timeframe out and expects daily.
    const struct {
        const char *query;
        ChartPeriod period;
        const char *timeframe;
        // Whether the hand-computed lines show the signal.
        bool (*holds)(const HandMacd &);
    } cases[] = {
        {"signal=bullish_crossover", ChartPeriod::Day, "daily",
            [](const HandMacd &m) {
                // After its last crossing a line can only stay on that side or read 0, so the test
                // of the final bar drops just those stocks whose histogram now shows 0.
                const auto at = handCross(m);
                return at && m.histogram(*at) > 0 && m.histogram(m.macd.size() - 1) > 0;
            }},
        {"signal=bearish_crossover&timeframe=weekly", ChartPeriod::Week, "weekly",
            [](const HandMacd &m) {
                // The mirror of the daily case, on weekly bars: the nine-bar window of handCross
                // now spans nine weeks.
                const auto at = handCross(m);
                return at && m.histogram(*at) < 0 && m.histogram(m.macd.size() - 1) < 0;
            }},
        {"signal=above_zero&timeframe=monthly", ChartPeriod::Month, "monthly",
            [](const HandMacd &m) { return round4(m.macd.back()) > 0; }},
        // Strategy rules: MACD on one side of its signal line, however long ago it crossed.
        {"signal=bullish", ChartPeriod::Day, "daily",
            [](const HandMacd &m) { return m.macd.back() - m.signal.back() > 0; }},
        {"signal=bearish", ChartPeriod::Day, "daily",
            [](const HandMacd &m) { return m.macd.back() - m.signal.back() < 0; }},
        {"signal=histogram_expanding", ChartPeriod::Day, "daily",
            [](const HandMacd &m) {
                // Sizes are compared without their sign, so a histogram going from -0.3 to -0.5
                // expands just as one going from 0.3 to 0.5 does. Equal readings do not expand.
                const std::size_t last = m.macd.size() - 1;
                return std::abs(m.histogram(last)) > std::abs(m.histogram(last - 1));
            }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QJsonObject reply = getJson(QStringLiteral("/api/macd/scan?") + QLatin1String(c.query));
        EXPECT_EQ(reply[u"timeframe"].toString(), QLatin1String(c.timeframe));
        EXPECT_EQ(reply[u"date"].toString(), data().days().back().toString(Qt::ISODate));
        std::set<QString> listed, expected;
        for (const QJsonValue row : reply[u"results"].toArray())
            listed.insert(row[u"symbol"].toString());
        // Two empty sets would compare equal and prove nothing, so each signal must list at least
        // one stock. ASSERT ends the test here at once.
        ASSERT_FALSE(listed.empty());
        const auto &securities = data().universe().securities();
        for (int security = 0; security < int(securities.size()); ++security) {
            const std::vector<double> closes = closesOf(security, c.period);
            // The size test comes before holds because handCross reads bar 33 unchecked. It also
            // states the scan's own rule: a stock with 34 bars or fewer in this period is not
            // listed.
            if (scanned(security) && closes.size() > 34 && c.holds(handMacd(closes)))
                expected.insert(securities[std::size_t(security)].symbol);
        }
        EXPECT_EQ(listed, expected);
        // A row's values are the lines' last values.
        for (const QJsonValue row : reply[u"results"].toArray()) {
            const HandMacd lines = handMacd(closesOf(securityOf(row), c.period));
            // The tolerance leaves room for values sent to four decimals, where rounding moves a
            // number by up to 0.00005.
            EXPECT_NEAR(row[u"macd"].toDouble(), lines.macd.back(), 0.0001);
            EXPECT_NEAR(row[u"signal"].toDouble(), lines.signal.back(), 0.0001);
            EXPECT_NEAR(row[u"histogram"].toDouble(), lines.histogram(lines.macd.size() - 1), 0.0001);
        }
    }
    // A divergence filter keeps the rows of that divergence, "none" the rows without one.
    const QJsonArray all = getJson(QStringLiteral("/api/macd/scan?signal=below_zero"))[u"results"].toArray();
    // Counts the unfiltered rows by divergence first; a null one goes under "none", the word the
    // filter uses for it. Each filtered request must then report exactly the count found here.
    std::map<QString, int> byDivergence;
    for (const QJsonValue row : all)
        ++byDivergence[row[u"divergence"].isNull() ? QStringLiteral("none") : row[u"divergence"].toString()];
    for (const auto &[key, count] : byDivergence) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(
            getJson(QStringLiteral("/api/macd/scan?signal=below_zero&divergence=") + key)[u"total"].toInt(), count);
    }
}

// Asks four routes about the same stocks and requires one answer, first with the market closed and
// then during a session.
TEST_F(MomentumRoutes, MacdSnapshotSeriesScanAndSignalDocument_ReadTheSameLines)
{
    for (const MarketMode mode : {MarketMode::Closed, MarketMode::Open}) {
        market->setMode(mode);
        // Moves into the session, so that the last bar is a part-built day and not one that has
        // only just opened.
        if (mode == MarketMode::Open)
            clock.advance(std::chrono::minutes(50));
        // Maps each symbol to the signal keys whose scan listed it. The name hides the fixture's
        // scanned() inside this loop. Looking up a symbol that no scan listed adds an empty set,
        // which correctly counts as no signals.
        std::map<QString, std::set<QString>> scanned;
        const QStringList keys {QStringLiteral("bullish_crossover"), QStringLiteral("bearish_crossover"),
            QStringLiteral("above_zero"), QStringLiteral("below_zero"), QStringLiteral("histogram_expanding"),
            QStringLiteral("histogram_contracting")};
        for (const QString &key : keys) {
            for (const QJsonValue row : getJson(QStringLiteral("/api/macd/scan?signal=") + key)[u"results"].toArray())
                scanned[row[u"symbol"].toString()].insert(key);
        }
        // A fixed sample spread over the universe, as each stock costs several requests. The
        // universe must hold at least 271 securities for the last index to exist.
        for (const std::size_t security : {0, 41, 150, 222, 270}) {
            const QString symbol = data().universe().securities()[security].symbol;
            SCOPED_TRACE(symbol.toStdString() + (mode == MarketMode::Open ? " open" : " closed"));
            const QJsonObject snapshot = getJson(QStringLiteral("/api/macd/symbol/") + symbol);
            for (const QString &key : keys) {
                // Checks both directions: a flag that is set needs the stock in that scan, and one
                // that is not set needs it absent.
                EXPECT_EQ(snapshot[u"signals"][key].toBool(), scanned[symbol].count(key) == 1) << key.toStdString();
            }
            // The live bar is the session so far: the snapshot reads the stock's current price.
            const std::vector<double> closes = closesOf(int(security), ChartPeriod::Day);
            EXPECT_DOUBLE_EQ(snapshot[u"ltp"].toDouble(), closes.back());
            const QJsonObject series = getJson(QStringLiteral("/api/macd/symbol/%1/series").arg(symbol));
            const QJsonValue last = series[u"series"].toArray().last();
            EXPECT_EQ(last[u"date"].toString(), data().days().back().toString(Qt::ISODate));
            EXPECT_EQ(snapshot[u"date"].toString(), data().days().back().toString(Qt::ISODate));
            // Exact equality is meant here, since the snapshot and the last point of the series
            // must carry the same rounded numbers.
            EXPECT_EQ(last[u"macd"], snapshot[u"macd"]);
            EXPECT_EQ(last[u"histogram"], snapshot[u"histogram"]);
            EXPECT_EQ(last[u"divergence"], snapshot[u"divergence"]);

            const QJsonObject document = getJson(QStringLiteral("/api/signals/") + symbol)[u"macd"].toObject();
            // The document may show MACD to two decimals, which moves it by up to 0.005; the small
            // extra absorbs floating-point error.
            EXPECT_NEAR(document[u"macd"].toDouble(), snapshot[u"macd"].toDouble(), 0.0051);
            EXPECT_EQ(document[u"signals"].toObject(), snapshot[u"signals"].toObject());
            const QString crossover = document[u"crossover"].toString();
            // The document has one crossover word where the scans have two keys. Comparing each
            // word separately also covers a stock with no crossing, which must match neither.
            EXPECT_EQ(
                crossover == QLatin1String("bullish"), scanned[symbol].count(QStringLiteral("bullish_crossover")) == 1);
            EXPECT_EQ(
                crossover == QLatin1String("bearish"), scanned[symbol].count(QStringLiteral("bearish_crossover")) == 1);
            EXPECT_EQ(document[u"divergence"].toString(),
                snapshot[u"divergence"].isNull() ? QStringLiteral("none") : snapshot[u"divergence"].toString());
        }
    }
}

// Feeds the advertised options back into the scan, so an option that is listed but not accepted
// shows up here.
TEST_F(MomentumRoutes, MacdDiscovery_OffersWhatTheScanTakes)
{
    const QJsonObject list = getJson(QStringLiteral("/api/macd/list"));
    EXPECT_EQ(list[u"config"].toObject(),
        (QJsonObject {{QStringLiteral("fast"), 12}, {QStringLiteral("slow"), 26}, {QStringLiteral("signal"), 9}}));
    for (const char *array : {"signals", "divergence"}) {
        for (const QJsonValue option : list[QLatin1String(array)].toArray()) {
            const QString key = option[u"key"].toString();
            SCOPED_TRACE(key.toStdString());
            // The two arrays go to different query parameters. A divergence key is sent without a
            // signal, as the timeframes below are.
            const QString query = QLatin1String(array) == QLatin1String("signals")
                ? QStringLiteral("signal=") + key
                : QStringLiteral("divergence=") + key;
            getJson(QStringLiteral("/api/macd/scan?") + query);
        }
    }
    for (const QJsonValue timeframe : list[u"timeframes"].toArray())
        getJson(QStringLiteral("/api/macd/scan?timeframe=") + timeframe.toString());
    const QString sector = list[u"sectors"].toArray().first().toString();
    // Whatever its name suggests, this holds the rows of the first sector listed.
    const QJsonObject banks = getJson(QStringLiteral("/api/macd/scan?signal=above_zero&sector=") + sector);
    for (const QJsonValue row : banks[u"results"].toArray())
        EXPECT_EQ(row[u"sector"].toString(), sector);
}

// One path serves two scans. The exact board query, EMA 9 and 30 on 1D without a direction, gets
// the board; other queries fall to the crossover scan and its own error codes.
TEST_F(MomentumRoutes, EmaBoardBadInput_IsRefusedAndTheCrossoverScanKeepsItsOwn)
{
    // The last three paths each differ from the board query in a single value: the slow period,
    // the indicator, then the timeframe. Any one of them is enough to leave the board.
    expectRefusals({
        {"/api/ema/scan?indicator=ema&fast=9&slow=30&timeframe=1D&date=someday", 400, "invalid_date"},
        {"/api/ema/scan?indicator=ema&fast=9&slow=30&timeframe=1D&date=2001-01-01", 400, "invalid_date"},
        {"/api/ema/scan?indicator=ema&fast=9&slow=30&timeframe=1D&sector=Nowhere", 400, "invalid_sector"},
        // Other lines without a direction are still the crossover scan's incomplete request.
        {"/api/ema/scan?indicator=ema&fast=9&slow=31&timeframe=1D", 400, "missing_params"},
        {"/api/ema/scan?indicator=sma&fast=9&slow=30&timeframe=1D", 400, "missing_params"},
        {"/api/ema/scan?indicator=ema&fast=9&slow=30&timeframe=1W", 400, "missing_params"},
    });
    // With a direction the board's lines are a crossover scan.
    const QJsonObject cross = getJson(QStringLiteral("/api/ema/scan?indicator=ema&fast=9&slow=30&direction=bearish"));
    EXPECT_EQ(cross[u"direction"].toString(), QStringLiteral("bearish"));
    // Only the board's reply has counts, so their absence shows which scan answered.
    EXPECT_FALSE(cross.contains(u"counts"));
}

// Recomputes both averages for each stock from closes up to the day asked, then checks the values,
// the gap, the signal and the totals.
TEST_F(MomentumRoutes, EmaBoard_ClassesEveryStockByTheEmasOfItsClosesOnTheDayAsked)
{
    // The name goes into the query and index 0 into the expectation, so both must mean the same
    // sector.
    const QString sectorName = data().universe().sectors()[0].name;
    const struct {
        QString query;
        QDate date; // the trading day read
        QString requested;
        int sector; // -1: all
        bool open;
    } cases[] = {
        {{}, data().days().back(), data().days().back().toString(Qt::ISODate), -1, false},
        // A Friday reads the Thursday before under its own date.
        {QStringLiteral("&date=2025-01-03"), QDate(2025, 1, 2), QStringLiteral("2025-01-03"), -1, false},
        {QStringLiteral("&sector=") + sectorName, data().days().back(), data().days().back().toString(Qt::ISODate), 0,
            false},
        // A live session's last bar is the session so far.
        {{}, data().days().back(), data().days().back().toString(Qt::ISODate), -1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString() + (c.open ? " open" : ""));
        // Nothing in the loop closes the market again, so the open case has to stay last in the
        // table.
        if (c.open) {
            market->setMode(MarketMode::Open);
            clock.advance(std::chrono::minutes(40));
        }
        const QJsonObject board
            = getJson(QStringLiteral("/api/ema/scan?indicator=ema&fast=9&slow=30&timeframe=1D") + c.query);
        EXPECT_EQ(board[u"date"].toString(), c.date.toString(Qt::ISODate));
        EXPECT_EQ(board[u"requestedDate"].toString(), c.requested);
        EXPECT_EQ(board[u"live"].toBool(), c.open);
        EXPECT_EQ(board[u"params"][u"fast"].toInt(), 9);
        EXPECT_EQ(board[u"params"][u"slow"].toInt(), 30);
        std::map<QString, QJsonObject> rows;
        std::map<QString, int> counted;
        for (const QJsonValue row : board[u"results"].toArray()) {
            rows[row[u"symbol"].toString()] = row.toObject();
            ++counted[row[u"signal"].toString()];
        }
        // The rows are tallied by their own signal, so the totals must agree with the rows sent in
        // the same reply.
        EXPECT_EQ(board[u"counts"].toObject(),
            (QJsonObject {{QStringLiteral("buy"), counted[QStringLiteral("BUY")]},
                {QStringLiteral("sell"), counted[QStringLiteral("SELL")]},
                {QStringLiteral("hold"), counted[QStringLiteral("HOLD")]}}));
        // Fetched anew for each case, because opening the session changes the current prices.
        std::map<QString, double> ltp;
        for (const QJsonValue stock : getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray())
            ltp[stock[u"symbol"].toString()] = stock[u"lastTradedPrice"].toDouble();
        const auto &securities = data().universe().securities();
        std::size_t expected = 0;
        for (int security = 0; security < int(securities.size()); ++security) {
            if ((c.sector >= 0 && securities[std::size_t(security)].sector != c.sector) || !scanned(security))
                continue;
            std::vector<double> closes;
            for (const ChartBar &bar : chartBars(*market, security, ChartPeriod::Day)) {
                // Later bars are left out, or an earlier date would be judged with closes that
                // came after it.
                if (bar.day <= c.date)
                    closes.push_back(bar.close);
            }
            const QString symbol = securities[std::size_t(security)].symbol;
            SCOPED_TRACE(symbol.toStdString());
            // The slow average needs 30 closes. A stock with 29 must be absent from the board, not
            // shown with a half-settled value.
            if (closes.size() < 30) {
                EXPECT_EQ(rows.count(symbol), 0u);
                continue;
            }
            ++expected;
            // Stops before rows[symbol] below, which would otherwise add an empty row for a
            // missing stock and make the final size check wrong.
            ASSERT_EQ(rows.count(symbol), 1u);
            const QJsonObject &row = rows[symbol];
            const double fast = handEma(closes, 9).back(), slow = handEma(closes, 30).back();
            EXPECT_NEAR(row[u"fast"].toDouble(), fast, 0.006);
            EXPECT_NEAR(row[u"slow"].toDouble(), slow, 0.006);
            EXPECT_DOUBLE_EQ(row[u"close"].toDouble(), closes.back());
            // The stock list shows current prices, so they can be compared only when the board
            // reads the latest day.
            if (c.date == data().days().back()) {
                EXPECT_DOUBLE_EQ(row[u"close"].toDouble(), ltp.at(symbol));
            }
            // The signal of the gap the row shows; that gap is the lines' to two decimals.
            const double gap = row[u"gapPct"].toDouble();
            EXPECT_NEAR(gap, (fast - slow) / slow * 100, 0.0051);
            // The limit itself is not a hold: 0.09 is HOLD, 0.10 is BUY and -0.10 is SELL. The
            // shown gap is used because the exact one may lie just on the other side.
            const QString signal = std::abs(gap) < 0.1 ? QStringLiteral("HOLD")
                : gap > 0                              ? QStringLiteral("BUY")
                                                       : QStringLiteral("SELL");
            EXPECT_EQ(row[u"signal"].toString(), signal);
            // The field may be null. When set, it must not lie after the day read, which would
            // mean later bars had leaked in.
            if (!row[u"recentCrossDate"].isNull()) {
                EXPECT_LE(QDate::fromString(row[u"recentCrossDate"].toString(), Qt::ISODate), c.date);
            }
        }
        // The loop finds stocks that are missing; equal sizes then rule out rows for stocks that
        // should not be there.
        EXPECT_EQ(rows.size(), expected);
    }
}

TEST_F(MomentumRoutes, PvaBadInput_IsRefusedWithTheCodesTheToolMaps)
{
    // The numbers lie just outside what is accepted, such as periods 4 and 101. An empty bucket is
    // refused and not taken as left out. The settled scan refuses sort=-volumeRatio, which the
    // live scan accepts in a later test: only the live scan reads a leading minus.
    expectRefusals({
        {"/api/pva/live/scan?bucket=sideways", 400, "invalid_bucket"},
        {"/api/pva/live/scan?bucket=", 400, "invalid_bucket"},
        {"/api/pva/live/scan?period=4", 400, "invalid_period"},
        {"/api/pva/scan?period=101", 400, "invalid_period"},
        {"/api/pva/live/scan?volMultiplier=0.5", 400, "invalid_vol_multiplier"},
        {"/api/pva/scan?volMultiplier=x", 400, "invalid_vol_multiplier"},
        {"/api/pva/live/scan?minChangePct=-1", 400, "invalid_min_change_pct"},
        {"/api/pva/live/scan?sector=nowhere", 400, "invalid_sector"},
        {"/api/pva/live/scan?sort=-loudness", 400, "invalid_sort"},
        {"/api/pva/scan?sort=-volumeRatio", 400, "invalid_sort"},
        {"/api/pva/scan?direction=down", 400, "invalid_direction"},
        {"/api/pva/live/scan?limit=0", 400, "invalid_limit"},
        {"/api/pva/scan?limit=501", 400, "invalid_limit"},
        {"/api/pva/scan?lookbackDays=0", 400, "invalid_lookback_days"},
        {"/api/pva/scan?date=2001-01-01", 400, "invalid_date"},
    });
}

// Works out the move and volume ratio from the raw daily bars, then checks that each row sits in
// the right list and that no scanned stock is lost.
TEST_F(MomentumRoutes, PvaRows_AreTheDaysMoveAgainstItsVolumeAndAverage)
{
    // The empty query stands for the defaults, so its numbers pin them: 20 days, 1.5 times the
    // volume and a 1 % move.
    const struct {
        const char *query;
        int period;
        double multiplier, minChange;
    } cases[] = {
        {"", 20, 1.5, 1.0},
        {"?period=10&volMultiplier=2&minChangePct=2.5", 10, 2, 2.5},
    };
    const auto &securities = data().universe().securities();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        // The separator depends on whether the case already has a query. The limit is raised to
        // 500 so that the lists are not cut short; 501 would be refused.
        const QJsonObject reply = getJson(QStringLiteral("/api/pva/scan") + QLatin1String(c.query)
            + (*c.query ? "&" : "?") + QStringLiteral("limit=500"));
        EXPECT_FALSE(reply[u"live"].toBool());
        EXPECT_EQ(reply[u"asOfDate"].toString(), data().days().back().toString(Qt::ISODate));
        int rows = 0;
        for (const QString &bucket : reply[u"lists"].toObject().keys()) {
            const QJsonArray list = reply[u"lists"][bucket].toArray();
            EXPECT_EQ(reply[u"counts"][bucket].toInt(), list.size()) << bucket.toStdString();
            // Starts above any real ratio so the first row passes, and is reset for each bucket
            // because the order holds within a list, not across them.
            double previousRatio = 1e18;
            for (const QJsonValue row : list) {
                ++rows;
                const int security = securityOf(row);
                SCOPED_TRACE(securities[std::size_t(security)].symbol.toStdString());
                EXPECT_EQ(row[u"bucket"].toString(), bucket);
                const std::vector<DailyBar> &bars = data().bars(security);
                const std::size_t last = bars.size() - 1;
                double sum = 0;
                // The day itself is left out of its own average: with last at 100 and a period of
                // 20, bars 80 to 99 are summed. Including it would damp the very spike being
                // measured.
                for (std::size_t i = last - std::size_t(c.period); i < last; ++i)
                    sum += bars[i].volume;
                const double average = sum / c.period, ratio = bars[last].volume / average;
                const double change
                    = (rupees(bars[last].close) - rupees(bars[last - 1].close)) / rupees(bars[last - 1].close) * 100;
                EXPECT_NEAR(row[u"volumeRatio"].toDouble(), ratio, 0.006);
                EXPECT_DOUBLE_EQ(row[u"volume"].toDouble(), bars[last].volume);
                EXPECT_NEAR(row[u"changePct"].toDouble(), change, 0.006);
                // The bucket of the move and the ratio the row shows.
                const double shownChange = row[u"changePct"].toDouble(), shownRatio = row[u"volumeRatio"].toDouble();
                const bool confirmed = shownRatio >= c.multiplier;
                // With the second case, a shown move of 2.6 % at a ratio of 1.8 is bullishWeak,
                // since 1.8 is below 2. A move of 2.4 % is neutral whatever its volume.
                const QString expected = shownChange > 0 && shownChange >= c.minChange
                    ? (confirmed ? "bullishConfirmed" : "bullishWeak")
                    : shownChange < 0 && shownChange <= -c.minChange ? (confirmed ? "bearishConfirmed" : "bearishWeak")
                                                                     : "neutral";
                EXPECT_EQ(bucket, expected);
                EXPECT_EQ(row[u"volumeConfirmed"].toBool(), confirmed);
                // Highest ratio first.
                EXPECT_LE(row[u"volumeRatio"].toDouble(), previousRatio);
                previousRatio = row[u"volumeRatio"].toDouble();
            }
        }
        EXPECT_EQ(rows, reply[u"total"].toInt());
        // Stocks without a notable move are listed as neutral, so the buckets together must hold
        // each scanned stock.
        EXPECT_EQ(rows, scannedCount());
    }
    // The live scan takes its direction as a leading minus; one bucket's rows only.
    const QJsonObject rising = getJson(QStringLiteral("/api/pva/live/scan?bucket=bullishWeak&sort=changePct"));
    EXPECT_EQ(rising[u"bucket"].toString(), QStringLiteral("bullishWeak"));
    double previous = -1e18;
    for (const QJsonValue row : rising[u"results"].toArray()) {
        EXPECT_EQ(row[u"bucket"].toString(), QStringLiteral("bullishWeak"));
        EXPECT_GE(row[u"changePct"].toDouble(), previous);
        previous = row[u"changePct"].toDouble();
    }
    // The total is that of the chosen bucket, while counts still reports by bucket.
    EXPECT_EQ(rising[u"total"].toInt(), rising[u"counts"][u"bullishWeak"].toInt());
}

// The live scan and the signal document must give the same row, and the settled scan must leave a
// running session out.
TEST_F(MomentumRoutes, PvaLiveScanAndSignalDocument_ReadTheSessionSoFar)
{
    for (const MarketMode mode : {MarketMode::Closed, MarketMode::Open}) {
        market->setMode(mode);
        if (mode == MarketMode::Open)
            clock.advance(std::chrono::minutes(70));
        SCOPED_TRACE(mode == MarketMode::Open ? "open" : "closed");
        const QJsonObject live = getJson(QStringLiteral("/api/pva/live/scan?limit=500&sort=-volumeRatio"));
        EXPECT_EQ(live[u"live"].toBool(), mode == MarketMode::Open);
        EXPECT_EQ(live[u"asOfDate"].toString(), data().days().back().toString(Qt::ISODate));
        const double pace = live[u"sessionPace"].toDouble();
        // Partway through a session the pace is a fraction of the day, so neither end of the range
        // is allowed. The closed case makes no claim about it.
        if (mode == MarketMode::Open) {
            EXPECT_GT(pace, 0);
            EXPECT_LT(pace, 1);
        }
        std::map<QString, QJsonObject> rows;
        for (const QJsonValue row : live[u"results"].toArray())
            rows[row[u"symbol"].toString()] = row.toObject();
        for (const std::size_t security : {0, 41, 150, 222, 270}) {
            const QString symbol = data().universe().securities()[security].symbol;
            SCOPED_TRACE(symbol.toStdString());
            const QJsonObject document = getJson(QStringLiteral("/api/signals/") + symbol);
            // Whole objects are compared, so a field added to one route but not the other fails.
            // The large limit above keeps the sampled stocks from being cut off.
            EXPECT_EQ(document[u"pva"].toObject(), rows[symbol]);
            EXPECT_EQ(document[u"live"][u"pva"].toObject(), rows[symbol]);
            // The session's volume so far, projected to the full day.
            const BarsAsOf now = market->barsAsOf(int(security));
            EXPECT_DOUBLE_EQ(rows[symbol][u"ltp"].toDouble(), now.quote().ltp);
            // For example, 3,000 shares after a quarter of the session are projected to 12,000.
            // The tolerance of one share allows for rounding to a whole number.
            EXPECT_NEAR(rows[symbol][u"volume"].toDouble(), double(now.bars.back().volume) / now.sessionShare, 1);
        }
        // The settled scan reads the last finished day.
        const QJsonObject settled = getJson(QStringLiteral("/api/pva/scan"));
        // In an open market the last entry in days() is the session still running, so the finished
        // day is the one before it.
        const QDate finished = data().days()[data().days().size() - (mode == MarketMode::Open ? 2 : 1)];
        EXPECT_EQ(settled[u"asOfDate"].toString(), finished.toString(Qt::ISODate));
    }
}

// Calls emaBoardRead directly, because generated prices would hardly land this close to the
// threshold.
TEST_F(MomentumRoutes, EmaBoardSignal_IsTheGapAsSent_ATenthOfAPercentIsNoHold)
{
    // Forty closes of 100, then the last close that puts the gap at `gap`
    // (found by halving: the gap grows with the close).
    const auto boardAt = [](double gap) {
        // The flat closes leave both averages at 100, so only the last close moves them: by 0.2 of
        // its change in the fast one and about 0.065 in the slow one. A close of about 100.74 thus
        // gives a gap near 0.1 %.
        std::vector<double> closes(40, 100.0);
        double low = 90, high = 110;
        // Far more halvings than a double can resolve over a range of 20, so the search ends as
        // near the wanted gap as the type allows.
        for (int i = 0; i < 200; ++i) {
            closes.back() = (low + high) / 2;
            const std::vector<double> fast = handEma(closes, 9), slow = handEma(closes, 30);
            ((fast.back() - slow.back()) / slow.back() * 100 < gap ? low : high) = closes.back();
        }
        return emaBoardRead(closes);
    };
    const struct {
        double gap, shown;
        const char *signal;
    } cases[] = {
        {0.0997, 0.1, "BUY"}, // under a tenth, but sent as 0.10
        {0.0949, 0.09, "HOLD"},
        {-0.0997, -0.1, "SELL"},
        {-0.0949, -0.09, "HOLD"},
        {0.004, 0, "HOLD"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gap);
        const EmaBoardRead read = boardAt(c.gap);
        EXPECT_DOUBLE_EQ(read.gapPct, c.shown);
        EXPECT_EQ(read.signal, QLatin1String(c.signal));
    }
}

// Builds single rows by hand to hit the exact thresholds, where the rounded figures and the
// unrounded ones would choose different buckets.
TEST_F(MomentumRoutes, PvaBucket_IsTheMoveAndRatioAsSent_AtTheThresholdsIncluded)
{
    // Twenty equal days at 10,000 shares make the average exactly 10,000, so the ratio is simply
    // the last day's volume over that. The 21st bar is the day being judged.
    const auto rowOf = [](std::int32_t previousClose, std::int32_t close, std::int32_t volume) {
        std::vector<DailyBar> bars(
            20, DailyBar {previousClose, previousClose, previousClose, previousClose, 10000, 10});
        // The day opens at the previous close, so high and low are taken from the two prices to
        // keep the bar consistent whether it rises or falls.
        bars.push_back(
            {previousClose, std::max(previousClose, close), std::min(previousClose, close), close, volume, 10});
        std::vector<QDate> days;
        // The series needs one date per bar; consecutive calendar days will do, since the bucket
        // depends on the order of the bars.
        for (std::size_t i = 0; i < bars.size(); ++i)
            days.push_back(QDate(2024, 1, 1).addDays(qint64(i)));
        const BarsAsOf asOf {bars, false, 1};
        return pvaRow(SignalSeries(asOf.bars, days), {}, asOf);
    };
    const struct {
        std::int32_t previousClose, close, volume; // in tenths of a rupee and shares
        double changePct, volumeRatio;
        const char *bucket;
    } cases[] = {
        // 25 on 2,501 is 0.9996 %, sent as 1.00: a move; 14,996 on 10,000 is 1.4996, sent as 1.50: confirmed.
        {25010, 25260, 14996, 1.0, 1.5, "bullishConfirmed"},
        {25010, 24760, 14996, -1.0, 1.5, "bearishConfirmed"},
        {25010, 25260, 14949, 1.0, 1.49, "bullishWeak"},
        {10000, 10100, 15000, 1.0, 1.5, "bullishConfirmed"},
        // 24.8 on 2,500 is 0.992 %, sent as 0.99: no move.
        {25000, 25248, 20000, 0.99, 2.0, "neutral"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.previousClose << " to " << c.close << " on " << c.volume);
        const QJsonObject row = rowOf(c.previousClose, c.close, c.volume);
        EXPECT_DOUBLE_EQ(row[u"changePct"].toDouble(), c.changePct);
        EXPECT_DOUBLE_EQ(row[u"volumeRatio"].toDouble(), c.volumeRatio);
        EXPECT_EQ(row[u"bucket"].toString(), QLatin1String(c.bucket));
        // Volume is confirmed independently of the move: the last case has a ratio of 2.0, so the
        // flag is true although its bucket is neutral.
        EXPECT_EQ(row[u"volumeConfirmed"].toBool(), c.volumeRatio >= 1.5);
    }
}

#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/chart/emascanmodels.h"
#include "features/chart/indicatorchartrepositories.h"
#include "features/chart/rsiscan.h"
#include "features/market_scanner/marketscannermodels.h"
#include "features/market_scanner/marketscannerrepository.h"
#include "features/swing/swingmodels.h"
#include "features/swing/swingrepository.h"

#include "asynctesting.h"
#include "standintest.h"
#include "waitcatching.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using namespace tessaron;

// The scanners' rows read through the application's repositories, checked
// against the stand-in's daily bars read on their own and the sums done here.
namespace {

// Used both as the page limit that startingQuery sets and as the number of rows the RSI and EMA
// tests look at. Each row checked costs at least one more chart request, so raising it slows the
// tests.
constexpr int kRowsChecked = 4;

// Filled by position in dailyBars, so the order of the fields matters: swapping high, low or close
// here would still compile and quietly feed wrong prices to the sums.
struct DailyBar {
    QDate date;
    double high = 0;
    double low = 0;
    double close = 0;
    // Set for the bar of a session still in progress. closesOf uses it to leave that bar out.
    bool live = false;
};

// Holds what the closed and open fixtures share. The server belongs to the suite, while the
// container is a plain member and so is built anew for every test.
class ScanTestBase : public test::StandinTest {
protected:
    // The override sits in the constructor so that it is in place before a test body reads its
    // first repository from the container.
    ScanTestBase()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    // Every daily bar of the symbol, oldest first; the session so far is the live one.
    static QList<DailyBar> dailyBars(const QString &symbol)
    {
        // Goes to the server directly rather than through a repository, so the bars do not pass
        // through the code under test. Every call is a new request: while a session runs, two
        // calls may differ in their last bar.
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/stocks/%1/chart").arg(symbol));
        // An ASSERT macro returns without a value and cannot stand in a function that returns a
        // list. A failed request is therefore recorded here and the caller carries on with
        // whatever was parsed, possibly an empty list.
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        QList<DailyBar> bars;
        for (const QJsonValue &value : reply.json().value(QStringLiteral("points")).toArray()) {
            const QJsonObject point = value.toObject();
            // A missing number reads as 0, a missing flag as false and an unreadable date as an
            // invalid QDate, so a malformed point shows up later as a failed comparison, not as an
            // error here.
            bars.append({QDate::fromString(point.value(QStringLiteral("date")).toString(), Qt::ISODate),
                point.value(QStringLiteral("high")).toDouble(), point.value(QStringLiteral("low")).toDouble(),
                point.value(QStringLiteral("close")).toDouble(), point.value(QStringLiteral("live")).toBool()});
        }
        return bars;
    }

    // Keeps the order of the bars. With withLive true nothing is dropped, so an index into the
    // closes is also an index into the bars; the EMA test depends on that to turn a cross into a
    // date.
    static std::vector<double> closesOf(const QList<DailyBar> &bars, bool withLive)
    {
        std::vector<double> closes;
        for (const DailyBar &bar : bars) {
            if (withLive || !bar.live)
                closes.push_back(bar.close);
        }
        return closes;
    }

    // The starting query of the kind, as the page makes it from the kind's "/list".
    MarketScannerQuery startingQuery(MarketScannerKind kind)
    {
        const auto discovery
            = test::waitCatching(container.read(marketScannerRepositoryProvider)->fetchDiscovery(kind));
        // If discovery fails, the failure is recorded and an empty discovery takes its place, so
        // the helper can still return a query. The test goes on but is already marked as failed.
        EXPECT_TRUE(discovery.value);
        MarketScannerQuery query
            = MarketScannerQuery::fromDiscovery(kind, discovery.value.value_or(MarketScannerDiscovery {}));
        // Replaces whatever limit discovery gave, which keeps down the number of chart requests
        // that follow.
        query.limit = kRowsChecked;
        return query;
    }

    // A missing key or a value that is not a string becomes an invalid date, which callers can
    // test with isValid.
    static QDate dateOf(const ScanFields &row, const char *key)
    {
        return QDate::fromString(row.value(QLatin1String(key)).toString(), Qt::ISODate);
    }

    // Kept in the base class because two fixtures run it on different days. It must return void
    // for its ASSERT macros to compile, and a failed one leaves this method, not the test that
    // called it.
    void checkFibonacciScan(bool moreThanAPage);

    ProviderContainer container;
};

// With the market closed every bar is final, so the replies and the bars read
// afterwards cannot drift apart while a session ticks.
class ClosedMarketScanTest : public ScanTestBase {
public:
    // Runs once before the first test of the suite, so its tests share one server. The environment
    // is changed only if the server started.
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }
};

// A day the seeded market is known to show what the shape checks need: more
// stocks on a Fibonacci level than a page holds.
class PinnedClosedMarketScanTest : public ScanTestBase {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        // Noon at an offset of 5 hours 45 minutes, or 20700 seconds, which is 06:15 UTC. The date
        // is part of the test: on another day the matches might fit on one page, and the check
        // that they do not would fail.
        options.now = QDateTime(QDate(2028, 2, 29), QTime(12, 0), QTimeZone(5 * 3600 + 45 * 60));
        if (startStandin(options))
            standin().applyToEnvironment();
    }
};

// A session in progress: what the settled and live scans make of the day so far.
class OpenMarketScanTest : public ScanTestBase {
public:
    // Called by its full name because this fixture derives from ScanTestBase, not from the class
    // whose setup it borrows.
    static void SetUpTestSuite() { test::OpenMarketStandinTest::SetUpTestSuite(); }
};

// Wilder's RSI of the last close, seeded with the plain mean of the first moves.
double wilderRsi(const std::vector<double> &closes, int period)
{
    // Both averages are kept as positive sizes. With period 2 and closes 10, 12, 11, 13 the moves
    // are +2, -1, +2: the seed gives gain 1 and loss 0.5, the last move makes them 1.5 and 0.25,
    // and the result is 100 - 100 / 7, about 85.71.
    double gain = 0, loss = 0;
    // Reads closes[0] to closes[period], so the caller must pass at least period + 1 closes.
    for (int i = 1; i <= period; ++i) {
        const double move = closes[std::size_t(i)] - closes[std::size_t(i - 1)];
        gain += std::max(move, 0.0) / period;
        loss += std::max(-move, 0.0) / period;
    }
    // Starts one past the seed, whose last move ended at closes[period]; starting earlier would
    // count that move twice.
    for (std::size_t i = std::size_t(period) + 1; i < closes.size(); ++i) {
        const double move = closes[i] - closes[i - 1];
        gain = (gain * (period - 1) + std::max(move, 0.0)) / period;
        loss = (loss * (period - 1) + std::max(-move, 0.0)) / period;
    }
    // Without any loss the ratio would divide by zero, so the result is 100. A series that never
    // moves ends here as well.
    return loss == 0 ? 100.0 : 100.0 - 100.0 / (1.0 + gain / loss);
}

// The exponential average of every close, seeded with the mean of the first period.
std::vector<double> ema(const std::vector<double> &closes, int period)
{
    // Entries before index period - 1 stay at 0.0 and are no averages. Callers must not read them
    // as prices.
    std::vector<double> out(closes.size(), 0.0);
    double seed = 0;
    // Needs at least period closes; a shorter vector would be read past its end.
    for (int i = 0; i < period; ++i)
        seed += closes[std::size_t(i)] / period;
    out[std::size_t(period - 1)] = seed;
    // With period 3, k is 0.5. Closes 10, 11, 12, 15 give a seed of 11 at index 2 and then 15 *
    // 0.5 + 11 * 0.5 = 13 at index 3.
    const double k = 2.0 / (period + 1);
    for (std::size_t i = std::size_t(period); i < closes.size(); ++i)
        out[i] = closes[i] * k + out[i - 1] * (1 - k);
    return out;
}

} // namespace

TEST_F(ClosedMarketScanTest, ClassicPivot_IsTheMeanOfTheMonthBeforesHighLowAndClose)
{
    MarketScannerQuery query = startingQuery(MarketScannerKind::pivot);
    // The window and the formula below hold for a monthly timeframe and the STD method alone. If
    // discovery starts with others, the test stops here instead of comparing unrelated figures.
    ASSERT_EQ(query.timeframe, QStringLiteral("1M"));
    ASSERT_EQ(query.method, QStringLiteral("STD"));
    const auto scan
        = test::waitCatching(container.read(marketScannerRepositoryProvider)->scan(MarketScannerKind::pivot, query));
    ASSERT_TRUE(scan.value);
    ASSERT_FALSE(scan.value->results.isEmpty());
    for (const MarketScannerRow &row : scan.value->results) {
        SCOPED_TRACE(row.symbol().toStdString());
        const QDate from = dateOf(row.json, "sourceFrom"), to = dateOf(row.json, "sourceTo");
        ASSERT_TRUE(from.isValid() && to.isValid());
        const QList<DailyBar> bars = dailyBars(row.symbol());
        ASSERT_FALSE(bars.isEmpty());
        // The calendar month before the last bar's; its first and last days
        // need not be trading days, so the source spans its first and last bars.
        const QDate lastMonth = QDate(bars.last().date.year(), bars.last().date.month(), 1);
        // addMonths also crosses the year: a last bar in January looks back to December of the
        // year before.
        const QDate month = lastMonth.addMonths(-1);
        // The starting values lie outside any real price, so the first bar in the month replaces
        // them. If no bar falls in the month, high stays at -1 and the assertion after the loop
        // stops the test.
        double high = -1, low = 1e18, close = 0;
        QDate first, last;
        for (const DailyBar &bar : bars) {
            // The month is taken from its first day up to, but without, the first day of the next,
            // so a bar on that day is not counted.
            if (bar.date < month || bar.date >= lastMonth)
                continue;
            if (!first.isValid())
                first = bar.date;
            last = bar.date;
            high = std::max(high, bar.high);
            low = std::min(low, bar.low);
            // Overwritten on every pass. As the bars run oldest first, it ends as the close of the
            // month's last bar.
            close = bar.close;
        }
        ASSERT_GT(high, 0) << "the month has bars";
        EXPECT_EQ(from, first) << "the month's first trading day";
        EXPECT_EQ(to, last) << "the month's last trading day";
        const double pp = row.json.value(QStringLiteral("levels")).toObject().value(QStringLiteral("pp")).toDouble();
        // The margin allows for a level rounded to one decimal, which can be off by 0.05. High
        // 110, low 100 and close 104 average 104.667; a pp of 104.7 passes.
        EXPECT_NEAR(pp, (high + low + close) / 3, 0.051);
        EXPECT_DOUBLE_EQ(row.ltp(), bars.last().close) << "the price is the session so far";
    }
}

TEST_F(ClosedMarketScanTest, Capitalization_IsTheSharesTimesThePrice)
{
    MarketScannerQuery query = startingQuery(MarketScannerKind::capitalization);
    // Asks for all three tiers that the cutoffs further down can name, instead of the tiers the
    // discovery starts with.
    query.tiers = {QStringLiteral("high"), QStringLiteral("mid"), QStringLiteral("low")};
    const auto scan = test::waitCatching(
        container.read(marketScannerRepositoryProvider)->scan(MarketScannerKind::capitalization, query));
    ASSERT_TRUE(scan.value);
    ASSERT_FALSE(scan.value->results.isEmpty());
    for (const MarketScannerRow &row : scan.value->results) {
        SCOPED_TRACE(row.symbol().toStdString());
        EXPECT_DOUBLE_EQ(row.ltp(), dailyBars(row.symbol()).last().close);
        // Pairs each share count with the value that must follow from it, so that the listed and
        // the floated figures cannot be mixed up unnoticed.
        const struct {
            const char *shares;
            const char *value;
        } pairs[] = {{"listedShares", "marketCap"}, {"floatedShares", "floatMarketCap"}};
        for (const auto &pair : pairs) {
            SCOPED_TRACE(pair.value);
            const double shares = row.json.value(QLatin1String(pair.shares)).toDouble();
            // A missing key reads as 0, and 0 shares times a price would agree with an equally
            // missing value. This stops that empty match.
            ASSERT_GT(shares, 0);
            EXPECT_NEAR(row.json.value(QLatin1String(pair.value)).toDouble(), shares * row.ltp(), 0.1);
        }
        const double marketCap = row.json.value(QStringLiteral("marketCap")).toDouble();
        // Each cutoff belongs to the tier above it: exactly 25e9 is high, 24.9e9 is mid, exactly
        // 5e9 is still mid and 4.9e9 is low.
        const char *tier = marketCap >= 25e9 ? "high" : marketCap >= 5e9 ? "mid" : "low";
        EXPECT_EQ(row.json.value(QStringLiteral("tier")).toString(), QLatin1String(tier));
    }
}

// The starting Fibonacci scan's rows against the bars; on a day that shows
// more of them than a page holds, that the page holds a part of them.
void ScanTestBase::checkFibonacciScan(bool moreThanAPage)
{
    const MarketScannerQuery query = startingQuery(MarketScannerKind::fibonacci);
    const auto scan = test::waitCatching(
        container.read(marketScannerRepositoryProvider)->scan(MarketScannerKind::fibonacci, query));
    ASSERT_TRUE(scan.value);
    int counted = 0;
    // The counts are for the whole set of matches, not for the page. A stock counted on two
    // levels, or on none, would make the sum differ from the total.
    for (const FibonacciLevelCount &level : scan.value->levelCounts)
        counted += level.count;
    EXPECT_EQ(counted, scan.value->total()) << "every matching stock sits on one level";
    if (moreThanAPage) {
        EXPECT_GT(scan.value->total(), scan.value->results.size()) << "the page holds a part of them";
    }
    ASSERT_TRUE(scan.value->date);
    EXPECT_FALSE(scan.value->live);
    for (const MarketScannerRow &row : scan.value->results) {
        SCOPED_TRACE(row.symbol().toStdString());
        const double swingHigh = row.json.value(QStringLiteral("swingHigh")).toDouble();
        const double swingLow = row.json.value(QStringLiteral("swingLow")).toDouble();
        const QDate highDate = dateOf(row.json, "swingHighDate"), lowDate = dateOf(row.json, "swingLowDate");
        const QList<DailyBar> bars = dailyBars(row.symbol());
        ASSERT_FALSE(bars.isEmpty());
        EXPECT_EQ(scan.value->date->date(), bars.last().date);
        bool highFound = false, lowFound = false;
        for (const DailyBar &bar : bars) {
            // Date and price must match on the same bar, and the price exactly. A close value, or
            // the right price on another day, does not count.
            highFound = highFound || (bar.date == highDate && bar.high == swingHigh);
            lowFound = lowFound || (bar.date == lowDate && bar.low == swingLow);
            // Every bar from the earlier end to now lies inside the lookback.
            if (bar.date >= std::min(highDate, lowDate)) {
                // A later bar beyond either end would mean the scan picked the wrong extreme. Bars
                // older than both ends are not tested, as they may lie before the lookback and may
                // well go further.
                EXPECT_LE(bar.high, swingHigh) << bar.date.toString(Qt::ISODate).toStdString();
                EXPECT_GE(bar.low, swingLow) << bar.date.toString(Qt::ISODate).toStdString();
            }
        }
        EXPECT_TRUE(highFound) << "the high end is a real bar's high";
        EXPECT_TRUE(lowFound) << "the low end is a real bar's low";

        std::optional<double> half, nearest;
        // The default of -1 matches no level's ratio in practice, so a row without nearestLevel
        // leaves nearest empty and fails the assertion after the loop.
        const double nearestRatio = row.json.value(QStringLiteral("nearestLevel")).toDouble(-1);
        for (const QJsonValue &value : row.json.value(QStringLiteral("levels")).toArray()) {
            const QJsonObject level = value.toObject();
            const double ratio = level.value(QStringLiteral("ratio")).toDouble();
            // Comparing doubles for equality works here because 0.5 has an exact binary form. The
            // nearest ratio below is compared with a number read from the same row.
            if (ratio == 0.5)
                half = level.value(QStringLiteral("price")).toDouble();
            if (ratio == nearestRatio)
                nearest = level.value(QStringLiteral("price")).toDouble();
        }
        ASSERT_TRUE(half && nearest);
        // The half level is the midpoint whether the swing ran up or down, so this check needs no
        // knowledge of the direction.
        EXPECT_NEAR(*half, (swingHigh + swingLow) / 2, 0.006);
        // Unlike the pivot's fraction, this distance comes in percent, from the
        // level's shown price and to the two decimals the page shows.
        EXPECT_DOUBLE_EQ(row.distancePct(), std::round(std::abs(row.ltp() - *nearest) / row.ltp() * 1e4) / 100);
        // The tolerance is a fraction and the distance a percent. With a price of 500 and a
        // nearest level of 497 the distance is 0.60; a tolerance of 0.01 becomes 1 percent and
        // lets it pass. The tiny addition absorbs floating-point error in the product.
        EXPECT_LE(row.distancePct(), query.tolerance * 100 + 1e-9);
    }
}

TEST_F(ClosedMarketScanTest, FibonacciLevels_SpanTheLookbacksHighestHighAndLowestLow)
{
    // This suite does not fix its day, so nothing is claimed about how many stocks match.
    checkFibonacciScan(false);
}

TEST_F(PinnedClosedMarketScanTest, FibonacciLevels_SpanTheLookbacksHighestHighAndLowestLow)
{
    checkFibonacciScan(true);
}

TEST_F(ClosedMarketScanTest, Rsi_AgreesWithWildersRsiOfTheClosesItReads)
{
    // The last case asks for a live scan while the market is closed. It must come back as not live
    // and with the same figures as a settled one.
    const struct {
        int period;
        bool live;
    } cases[] = {{7, false}, {14, false}, {21, false}, {14, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "period " << c.period << (c.live ? " live" : " settled"));
        RsiScanQuery query;
        query.period = c.period;
        query.isLive = c.live;
        // Dropping the zone and asking for 0 to 100 covers the whole range of the RSI, so no stock
        // is filtered out by its value.
        query.zoneKey.reset();
        query.useCustomRange = true;
        query.min = 0;
        query.max = 100;
        const auto scan = test::waitCatching(container.read(rsiFilterRepositoryProvider)->scan(query));
        ASSERT_TRUE(scan.value);
        ASSERT_TRUE(scan.value->date);
        EXPECT_FALSE(scan.value->live) << "no session runs";
        ASSERT_GE(scan.value->results.size(), kRowsChecked);
        for (qsizetype i = 0; i < kRowsChecked; ++i) {
            const RsiStockResult &row = scan.value->results.at(i);
            SCOPED_TRACE(row.symbol.toStdString());
            const QList<DailyBar> bars = dailyBars(row.symbol);
            ASSERT_FALSE(bars.isEmpty());
            EXPECT_EQ(scan.value->date->date(), bars.last().date);
            const std::vector<double> closes = closesOf(bars, true);
            // A long history makes the seed irrelevant. At period 14 at least 281 closes are
            // needed, which leaves 266 smoothing steps; the seed's weight is then (13/14)^266,
            // about 3e-9, far below the two decimals compared.
            ASSERT_GT(closes.size(), std::size_t(c.period) * 20);
            EXPECT_NEAR(row.rsi, wilderRsi(closes, c.period), 0.0051);
            ASSERT_TRUE(row.previousRsi);
            // The braces build a second vector from a pair of iterators, all closes but the last,
            // so the same function gives the RSI as it stood one bar earlier.
            EXPECT_NEAR(*row.previousRsi, wilderRsi({closes.begin(), closes.end() - 1}, c.period), 0.0051);
            ASSERT_TRUE(row.ltp);
            EXPECT_DOUBLE_EQ(*row.ltp, closes.back());
        }
    }
}

TEST_F(ClosedMarketScanTest, SupportResistanceZones_LieTheirDistanceFromThePriceAndWereTouched)
{
    const MarketScannerQuery query = startingQuery(MarketScannerKind::supportResistance);
    const auto scan = test::waitCatching(
        container.read(marketScannerRepositoryProvider)->scan(MarketScannerKind::supportResistance, query));
    ASSERT_TRUE(scan.value);
    ASSERT_FALSE(scan.value->results.isEmpty());
    for (const MarketScannerRow &row : scan.value->results) {
        SCOPED_TRACE(row.symbol().toStdString());
        const QList<DailyBar> bars = dailyBars(row.symbol());
        EXPECT_DOUBLE_EQ(row.ltp(), bars.last().close);
        // The limits are widened by half of the second decimal, so a distance that was rounded for
        // the reply does not fall just outside the range asked for.
        EXPECT_GE(row.distancePct(), query.nearMinPct - 0.005);
        EXPECT_LE(row.distancePct(), query.nearMaxPct + 0.005);
        const struct {
            const char *side;
            std::optional<SrZone> zone;
            bool below;
        } sides[] = {{"support", row.supportZone(), true}, {"resistance", row.resistanceZone(), false}};
        int zones = 0;
        for (const auto &side : sides) {
            // A row may carry a zone on one side only. The counter lets the end of the loop tell
            // whether there was one at all.
            if (!side.zone)
                continue;
            SCOPED_TRACE(side.side);
            ++zones;
            const SrZone &zone = *side.zone;
            EXPECT_LE(zone.low, zone.high);
            // The percent from the price to the zone's nearer edge; none inside it.
            const double gap = side.below ? row.ltp() - zone.high : zone.low - row.ltp();
            // With a price of 200 and a support zone from 190 to 195 the gap is 5, or 2.5 percent.
            // With a price of 193, inside the zone, the gap is -2 and is raised to 0.
            EXPECT_NEAR(zone.distancePct, std::max(gap, 0.0) / row.ltp() * 100, 0.006);
            EXPECT_GE(zone.touches, query.minTouches);
            ASSERT_TRUE(zone.lastTouch);
            // A touch is a bar reaching the zone widened by the proximity.
            const double low = zone.low * (1 - query.proximity), high = zone.high * (1 + query.proximity);
            // Two ranges overlap when each starts before the other ends. A zone from 190 to 195
            // with a proximity of 0.01 widens to 188.1 to 196.95, so a bar from 196 to 199 touches
            // it although it never entered the zone itself.
            const auto touching = [&](const DailyBar &bar) { return bar.low <= high && bar.high >= low; };
            // Searching from the back finds the newest touch first, since the bars run oldest
            // first. The assertion that follows must come before the iterator is read.
            const auto last = std::find_if(bars.crbegin(), bars.crend(), touching);
            ASSERT_NE(last, bars.crend()) << "some bar touched the zone";
            EXPECT_EQ(last->date, zone.lastTouch->date()) << "the last bar that touched it";
        }
        // A row named by an anchor (a 52-week extreme, say) carries only its price.
        if (row.json.value(u"origin").toString() != QLatin1String("anchor")) {
            EXPECT_GT(zones, 0);
        }
    }
}

TEST_F(ClosedMarketScanTest, EmaCross_DayIsWhereTheAveragesOfTheClosesLastCrossed)
{
    const auto scan = test::waitCatching(container.read(emaScannerRepositoryProvider)->scan(EmaScanQuery {}));
    ASSERT_TRUE(scan.value);
    ASSERT_FALSE(scan.value->results.isEmpty());
    EXPECT_EQ(scan.value->indicator, QStringLiteral("ema"));
    const int fastPeriod = scan.value->fast, slowPeriod = scan.value->slow;
    ASSERT_LT(fastPeriod, slowPeriod);
    for (qsizetype i = 0; i < std::min<qsizetype>(kRowsChecked, scan.value->results.size()); ++i) {
        const EmaStockResult &row = scan.value->results.at(i);
        SCOPED_TRACE(row.symbol.toStdString());
        const QList<DailyBar> bars = dailyBars(row.symbol);
        const std::vector<double> closes = closesOf(bars, true);
        // As with the RSI, the history must be long enough for the seed to fade, so that a
        // different starting point would not show in the figures.
        ASSERT_GT(closes.size(), std::size_t(slowPeriod) * 20);
        const std::vector<double> fast = ema(closes, fastPeriod), slow = ema(closes, slowPeriod);
        const std::size_t last = closes.size() - 1;
        EXPECT_NEAR(row.fast, fast[last], 0.0051);
        EXPECT_NEAR(row.slow, slow[last], 0.0051);
        EXPECT_DOUBLE_EQ(row.close, closes[last]);
        // The lines as sent, to two decimals: a bar where they read the same
        // keeps the side before, so the cross bar is the first strictly across.
        const auto sideAt = [&](std::size_t day) {
            // Rounding comes before the comparison on purpose: averages of 100.004 and 100.001
            // both read 100.00 and count as level, not as fast above slow.
            const double a = std::round(fast[day] * 100) / 100, b = std::round(slow[day] * 100) / 100;
            return a > b ? 1 : a < b ? -1 : 0;
        };
        EXPECT_EQ(sideAt(last), 1) << "a bullish row stays above";
        std::size_t cross = 0;
        // Walks back from the newest day and stops at the first cross it meets, so an older one
        // cannot win. It goes no lower than slowPeriod because the slow line holds placeholder
        // zeros before its seed.
        for (std::size_t day = last; day > std::size_t(slowPeriod) && !cross; --day) {
            if (sideAt(day) != 1)
                continue;
            std::size_t before = day - 1;
            // Skips days on which the lines read the same. For sides -1, 0, 0, 1 on days 7 to 10,
            // day 10 looks back past 9 and 8 to 7, finds -1 and is the cross. For 1, 0, 1 it finds
            // 1, so touching without crossing is ignored.
            while (before > std::size_t(slowPeriod) && sideAt(before) == 0)
                --before;
            if (sideAt(before) == -1)
                cross = day;
        }
        ASSERT_GT(cross, 0U);
        EXPECT_LE(last - cross, 30U) << "a recent cross";
        ASSERT_TRUE(row.recentCrossDate);
        // The index found in the closes is used on the bars directly, which is right only because
        // closesOf was asked to keep every bar.
        EXPECT_EQ(row.recentCrossDate->date(), bars.at(qsizetype(cross)).date);
        EXPECT_EQ(row.crossKind, QStringLiteral("bullish"));
        ASSERT_TRUE(row.lastBarDate);
        EXPECT_EQ(row.lastBarDate->date(), bars.last().date);
    }
}

TEST_F(ClosedMarketScanTest, SwingAnalysis_TurnsStandOnRealBars)
{
    const test::StandinProcess::Reply list = standin().request("GET", QStringLiteral("/api/stocks"));
    ASSERT_EQ(list.status, 200);
    const QJsonArray stocks = list.json().value(QStringLiteral("stocks")).toArray();
    ASSERT_GE(stocks.size(), 3);
    int zonesSeen = 0, linesSeen = 0;
    for (qsizetype s = 0; s < 3; ++s) {
        const QString symbol = stocks.at(s).toObject().value(QStringLiteral("symbol")).toString();
        SCOPED_TRACE(symbol.toStdString());
        // The symbol is sent in lower case while the reply must carry the listed spelling. The two
        // numbers take the places where the scan test below passes maxBarsSince and thresholdPct.
        const auto analysis
            = test::waitCatching(container.read(swingRepositoryProvider)->fetchSymbol(symbol.toLower(), 10, 8.0));
        ASSERT_TRUE(analysis.value);
        EXPECT_EQ(analysis.value->symbol, symbol);
        const QList<DailyBar> bars = dailyBars(symbol);
        EXPECT_DOUBLE_EQ(analysis.value->ltp, bars.last().close);
        const QList<SwingPoint> &swings = analysis.value->swings;
        // Two turns are the least for which the check on alternating tops and dips has something
        // to compare.
        ASSERT_GE(swings.size(), 2);
        std::optional<double> lastHigh, lastLow;
        for (qsizetype i = 0; i < swings.size(); ++i) {
            const SwingPoint &turn = swings.at(i);
            SCOPED_TRACE(turn.date ? turn.date->toString(Qt::ISODate).toStdString() : "no date");
            ASSERT_TRUE(turn.date);
            const auto bar = std::find_if(
                bars.cbegin(), bars.cend(), [&](const DailyBar &candidate) { return candidate.date == *turn.date; });
            ASSERT_NE(bar, bars.cend()) << "a turn on a trading day";
            EXPECT_DOUBLE_EQ(turn.price, turn.isHigh ? bar->high : bar->low);
            if (i > 0) {
                EXPECT_NE(turn.isHigh, swings.at(i - 1).isHigh) << "tops and dips alternate";
            }
            if (turn.confirmedOn) {
                EXPECT_GE(*turn.confirmedOn, *turn.date);
            }
            // A reference, so that the assignment at the end of the pass updates the right one of
            // the two. Tops are compared with the top before and dips with the dip before, never
            // with each other.
            std::optional<double> &before = turn.isHigh ? lastHigh : lastLow;
            // The first top and the first dip have no predecessor here, so their labels are not
            // judged.
            if (turn.label && before) {
                // A top at 115 after one at 110 is HH, a dip at 95 after one at 100 is LL. An
                // equal price is not higher and so expects LH or LL.
                const bool higher = turn.price > *before;
                EXPECT_EQ(
                    *turn.label, QString::fromLatin1(turn.isHigh ? (higher ? "HH" : "LH") : (higher ? "HL" : "LL")));
            }
            before = turn.price;
        }

        // Returns null for an empty date as well as for a day without a bar, so one assertion
        // covers both. The pointer leads into bars, which stays unchanged for the rest of the
        // pass.
        const auto barOn = [&](const std::optional<QDate> &day) -> const DailyBar * {
            const auto found = std::find_if(
                bars.cbegin(), bars.cend(), [&](const DailyBar &candidate) { return day && candidate.date == *day; });
            return found == bars.cend() ? nullptr : &*found;
        };
        for (const QList<SwingZone> *zones : {&analysis.value->activeZones, &analysis.value->historicalZones}) {
            for (const SwingZone &zone : *zones) {
                ++zonesSeen;
                const DailyBar *bar = barOn(zone.formedOn);
                ASSERT_TRUE(bar) << "a zone formed on a trading day";
                EXPECT_LT(zone.bottom, zone.top);
                // A buying zone starts at its bar's low, a selling one at its high.
                EXPECT_DOUBLE_EQ(zone.isDemand ? zone.bottom : zone.top, zone.isDemand ? bar->low : bar->high);
                // One edge was just pinned to the bar's low or high; these two keep the other edge
                // inside the same bar's range.
                EXPECT_GE(zone.bottom, bar->low);
                EXPECT_LE(zone.top, bar->high);
            }
        }
        for (const SwingTrendline &line : analysis.value->trendlines) {
            SCOPED_TRACE(line.isAscending ? "ascending" : "descending");
            ++linesSeen;
            const DailyBar *a = barOn(line.anchorADate), *b = barOn(line.anchorBDate);
            ASSERT_TRUE(a && b) << "anchors on trading days";
            EXPECT_LT(a->date, b->date);
            // Rising lows make the ascending line, falling highs the descending one.
            EXPECT_DOUBLE_EQ(line.anchorAPrice, line.isAscending ? a->low : a->high);
            EXPECT_DOUBLE_EQ(line.anchorBPrice, line.isAscending ? b->low : b->high);
            // Compares two truths: the second anchor is higher exactly when the line is called
            // ascending. Level anchors would therefore pass only as descending.
            EXPECT_EQ(line.anchorBPrice > line.anchorAPrice, line.isAscending);
        }
    }
    // Counted over all three stocks because a single one may have no zone or line. Without the
    // totals, the loops above could pass without checking anything.
    EXPECT_GT(zonesSeen, 0);
    EXPECT_GT(linesSeen, 0);
}

TEST_F(ClosedMarketScanTest, SwingScan_PutsEachStockInOneTrendListAgreeingWithItsAnalysis)
{
    SwingQuery query;
    const auto scan = test::waitCatching(container.read(swingRepositoryProvider)->scan(query));
    ASSERT_TRUE(scan.value);
    const struct {
        SwingSetup setup;
        SwingTrend trend;
    } lists[] = {{SwingSetup::uptrend, SwingTrend::up}, {SwingSetup::downtrend, SwingTrend::down},
        {SwingSetup::sideways, SwingTrend::sideways}, {SwingSetup::transition, SwingTrend::transition}};
    // Shared by the four lists, so a stock that turns up again in a later list is caught, as is a
    // repeat within one list.
    QSet<QString> seen;
    qsizetype listed = 0;
    for (const auto &list : lists) {
        const QList<SwingRow> rows = scan.value->rowsFor(list.setup);
        SCOPED_TRACE(swingSetupKey(list.setup).toStdString());
        listed += rows.size();
        for (const SwingRow &row : rows) {
            EXPECT_FALSE(seen.contains(row.symbol)) << row.symbol.toStdString() << " is in two trend lists";
            seen.insert(row.symbol);
            EXPECT_EQ(row.trend, list.trend) << row.symbol.toStdString();
        }
        if (rows.isEmpty())
            continue;
        // The comparison with the full analysis takes another request, so it is made for the first
        // row of each list that has one.
        const SwingRow &row = rows.first();
        SCOPED_TRACE(row.symbol.toStdString());
        // Passes the scan's own maxBarsSince and thresholdPct. Other settings could find other
        // turns, and the two results would no longer be comparable.
        const auto analysis = test::waitCatching(
            container.read(swingRepositoryProvider)->fetchSymbol(row.symbol, query.maxBarsSince, query.thresholdPct));
        ASSERT_TRUE(analysis.value);
        EXPECT_EQ(analysis.value->trend, row.trend) << "the list and the stock's own analysis agree";
        EXPECT_DOUBLE_EQ(analysis.value->ltp, row.ltp);
        ASSERT_FALSE(row.recentSwings.isEmpty());
        // Keeps the start position for mid below from turning negative. With 9 turns in the
        // analysis and 4 in the row, mid starts at 5 and yields the last 4.
        ASSERT_GE(analysis.value->swings.size(), row.recentSwings.size());
        EXPECT_EQ(analysis.value->swings.mid(analysis.value->swings.size() - row.recentSwings.size()), row.recentSwings)
            << "the row's turns are the analysis's last ones";
    }
    EXPECT_GT(listed, 0);
    // Together with the check for repeats, this shows that the four lists make up the whole total,
    // with no stock left out of them.
    EXPECT_EQ(listed, scan.value->trendTotal());
}

TEST_F(OpenMarketScanTest, Rsi_SettledLeavesTheSessionOutAndLiveTakesItsPrice)
{
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live ? "live" : "settled");
        RsiScanQuery query;
        query.isLive = live;
        query.zoneKey.reset();
        query.useCustomRange = true;
        query.min = 0;
        query.max = 100;
        const auto scan = test::waitCatching(container.read(rsiFilterRepositoryProvider)->scan(query));
        ASSERT_TRUE(scan.value);
        ASSERT_TRUE(scan.value->date);
        EXPECT_EQ(scan.value->live, live);
        ASSERT_GE(scan.value->results.size(), kRowsChecked);
        for (qsizetype i = 0; i < kRowsChecked; ++i) {
            const RsiStockResult &row = scan.value->results.at(i);
            SCOPED_TRACE(row.symbol.toStdString());
            const QList<DailyBar> bars = dailyBars(row.symbol);
            // The settled branch reads the bar before the last, so two bars are the least it can
            // work with.
            ASSERT_GE(bars.size(), 2);
            ASSERT_TRUE(bars.last().live) << "a session runs";
            ASSERT_TRUE(row.ltp);
            // The finished days stay put; the session's price moves on, so a
            // live row is checked against the price it gave.
            std::vector<double> closes = closesOf(bars, false);
            if (live) {
                EXPECT_EQ(scan.value->date->date(), bars.last().date);
                // The session's close is taken from the row, not from the bar read afterwards,
                // because that bar may already hold a later trade.
                closes.push_back(*row.ltp);
            } else {
                // With finished days Monday and Tuesday and a session on Wednesday, the settled
                // scan is dated Tuesday and gives Tuesday's close; the live one is dated
                // Wednesday.
                EXPECT_EQ(scan.value->date->date(), bars.at(bars.size() - 2).date);
                EXPECT_DOUBLE_EQ(*row.ltp, closes.back());
            }
            EXPECT_NEAR(row.rsi, wilderRsi(closes, query.period), 0.0051);
        }
    }
}

TEST_F(ClosedMarketScanTest, SymbolDetails_RepeatTheirScanRows)
{
    const struct {
        MarketScannerKind kind;
        QStringList keys; // what the stock sheet shows from the detail in place of the row
    } cases[] = {
        {MarketScannerKind::pivot,
            {QStringLiteral("levels"), QStringLiteral("sourceFrom"), QStringLiteral("sourceTo")}},
        {MarketScannerKind::capitalization, {QStringLiteral("marketCap"), QStringLiteral("tier")}},
        {MarketScannerKind::fibonacci,
            {QStringLiteral("levels"), QStringLiteral("swingHigh"), QStringLiteral("swingLow"),
                QStringLiteral("swingHighDate"), QStringLiteral("swingLowDate")}},
        {MarketScannerKind::supportResistance, {QStringLiteral("supportZone"), QStringLiteral("resistanceZone")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(marketScannerKindName(c.kind).toStdString());
        // The same query goes to the scan and to the detail, so a difference between them cannot
        // come from different settings.
        const MarketScannerQuery query = startingQuery(c.kind);
        auto &repository = *container.read(marketScannerRepositoryProvider);
        const auto scan = test::waitCatching(repository.scan(c.kind, query));
        ASSERT_TRUE(scan.value);
        ASSERT_FALSE(scan.value->results.isEmpty());
        const MarketScannerRow &row = scan.value->results.first();
        SCOPED_TRACE(row.symbol().toStdString());
        // Spelled as a user might type it: the repository trims and upper-cases.
        const auto detail = test::waitCatching(
            repository.fetchSymbol(c.kind, QStringLiteral(" %1 ").arg(row.symbol().toLower()), query));
        ASSERT_TRUE(detail.value);
        EXPECT_EQ(detail.value->symbol(), row.symbol());
        EXPECT_DOUBLE_EQ(detail.value->ltp(), row.ltp());
        for (const QString &key : c.keys) {
            // A key the row lacks is skipped, for instance supportZone on a stock with a zone on
            // the resistance side only.
            if (row.json.contains(key)) {
                EXPECT_EQ(detail.value->json.value(key), row.json.value(key)) << key.toStdString();
            }
        }
    }

    const auto ema = test::waitCatching(container.read(emaScannerRepositoryProvider)->scan(EmaScanQuery {}));
    ASSERT_TRUE(ema.value);
    ASSERT_FALSE(ema.value->results.isEmpty());
    const EmaStockResult &row = ema.value->results.first();
    SCOPED_TRACE(row.symbol.toStdString());
    // Indicator, periods and timeframe come from the scan's reply, not from a fresh query, so the
    // snapshot describes the very lines the row was judged by.
    const auto snapshot = test::waitCatching(
        container.read(emaScannerRepositoryProvider)
            ->fetchSymbol(row.symbol, ema.value->indicator, ema.value->fast, ema.value->slow, ema.value->timeframe));
    ASSERT_TRUE(snapshot.value);
    EXPECT_EQ(snapshot.value->symbol, row.symbol);
    EXPECT_EQ(snapshot.value->recentCrossDate, row.recentCrossDate);
    EXPECT_EQ(snapshot.value->crossKind, row.crossKind);
    EXPECT_EQ(snapshot.value->direction, row.direction);
    // All three are optional and are read without a further check below, so the test has to stop
    // here if one is missing.
    ASSERT_TRUE(snapshot.value->close && snapshot.value->fastValue && snapshot.value->slowValue);
    EXPECT_DOUBLE_EQ(*snapshot.value->close, row.close);
    EXPECT_NEAR(*snapshot.value->fastValue, row.fast, 0.0051);
    EXPECT_NEAR(*snapshot.value->slowValue, row.slow, 0.0051);
}

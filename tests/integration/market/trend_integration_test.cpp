#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/consolidation/consolidationnotifier.h"
#include "features/consolidation/consolidationscan.h"
#include "features/dow_theory/dowrepository.h"
#include "features/strong_trend/strongrepository.h"
#include "features/trend_continuation/trendrepository.h"
#include "features/trend_continuation/trendscan.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

using namespace tessaron;

// The Dow, strong trend, trend continuation and box scans read through the
// application's repositories, each row checked against the stand-in's daily
// bars read on their own.
namespace {

// One daily bar of a symbol. Prices start at zero, which is also what a point with a missing price
// reads as, so such a gap shows up as a mismatch rather than as an error.
struct TrendBar {
    QDate date;
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
};

// The bars of the symbol up to and including the scanned day, oldest first.
QList<TrendBar> barsUpTo(const test::StandinProcess::Reply &reply, const QDate &day)
{
    QList<TrendBar> bars;
    // A reply without a points array yields no bars at all; the tests' own size checks then stop
    // before anything is indexed.
    for (const QJsonValue &value : reply.json().value(QStringLiteral("points")).toArray()) {
        const QJsonObject point = value.toObject();
        const TrendBar bar {QDate::fromString(point.value(QStringLiteral("date")).toString(), Qt::ISODate),
            point.value(QStringLiteral("open")).toDouble(), point.value(QStringLiteral("high")).toDouble(),
            point.value(QStringLiteral("low")).toDouble(), point.value(QStringLiteral("close")).toDouble()};
        // Cutting at the scanned day makes the last bar the one the scan priced from, so
        // bars.last() and "last - at" hold for a scan of an earlier day too. The order is the
        // reply's own; nothing is sorted here.
        if (bar.date <= day)
            bars.append(bar);
    }
    return bars;
}

// Finds a bar by its ISO day, or gives -1 when no bar has that day. An empty or malformed day
// parses to an invalid date and so matches no dated bar. Callers must check the result before
// indexing with it.
qsizetype indexOfDay(const QList<TrendBar> &bars, const QString &day)
{
    const QDate date = QDate::fromString(day, Qt::ISODate);
    for (qsizetype i = 0; i < bars.size(); ++i) {
        if (bars[i].date == date)
            return i;
    }
    return -1;
}

// A swing high (or low) of `strength` bars either side: none before it beats
// it, none after reaches it, so a flat top counts once.
bool isSwing(const QList<TrendBar> &bars, qsizetype at, bool high, qsizetype strength = 2)
{
    // Bars too close to either end cannot be judged. With ten bars and a strength of 2, only
    // indexes 2 to 7 can be swings. The first test also turns away the -1 of a failed day lookup.
    if (at < strength || at + strength >= bars.size())
        return false;
    // Negating the lows lets one comparison serve both sides: a low of 95 beside one of 97 becomes
    // -95 against -97, the greater of the two.
    const auto value = [&](qsizetype i) { return high ? bars[i].high : -bars[i].low; };
    for (qsizetype d = 1; d <= strength; ++d) {
        // The two comparisons differ on equality on purpose. For highs 9, 10, 12, 12, 10, 9 the
        // first 12 fails because the bar after it reaches it, while the second passes because the
        // bar before it only equals it.
        if (value(at - d) > value(at) || value(at + d) >= value(at))
            return false;
    }
    return true;
}

// The highest high and lowest low of bars [from, to].
std::pair<double, double> extremesOf(const QList<TrendBar> &bars, qsizetype from, qsizetype to)
{
    // Seeds both extremes from the first bar, so "from" must be a valid index. Both ends count:
    // from 80 to 99 covers twenty bars.
    double high = bars[from].high, low = bars[from].low;
    for (qsizetype i = from; i <= to; ++i) {
        high = std::max(high, bars[i].high);
        low = std::min(low, bars[i].low);
    }
    return {high, low};
}

class ClosedMarketTrendTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        // A closed market keeps the last bar still between a scan and the chart requests that
        // follow it.
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    ClosedMarketTrendTest()
    {
        // GoogleTest builds a new fixture for each test, so each test has its own container and
        // empty store. Overriding in the constructor puts it ahead of the reads made in the test
        // bodies.
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    static QList<TrendBar> barsOf(const QString &symbol, const QDate &day)
    {
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/stocks/%1/chart").arg(symbol));
        // A fatal assertion cannot be used in a function that returns a value, so a bad status is
        // recorded here and the caller carries on with whatever bars could be parsed.
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        return barsUpTo(reply, day);
    }

    // Fetches the discovery, builds the kind's query from it, lets the caller change that query,
    // then scans and waits. The order matters: "adjust" runs last before the scan, so its values
    // win over the discovered ones. Without a callback the discovered query is sent as it is.
    ScanAnswer dowScan(DowKind kind, const std::function<void(DowQuery &)> &adjust = {})
    {
        DowQuery query
            = DowQuery::fromDiscovery(kind, test::waitFor(container.read(dowRepositoryProvider)->fetchDiscovery(kind)));
        if (adjust)
            adjust(query);
        return test::waitFor(container.read(dowRepositoryProvider)->scan(kind, query));
    }

    ProviderContainer container;
};

// Walks each signal type of three Dow kinds. Range rows are checked against their box and leave
// the loop early; the other two kinds share the level checks and then part on whether the level is
// one swing or a cluster.
TEST_F(ClosedMarketTrendTest, DowLevelSwingAndRangeRows_StandOnTheStocksOwnBars)
{
    for (const DowKind kind : {DowKind::level, DowKind::swing, DowKind::range}) {
        SCOPED_TRACE(dowKindLabel(kind).toStdString());
        DowQuery query;
        const ScanAnswer answer = dowScan(kind, [&](DowQuery &q) {
            q.breakoutWithinDays = 10;
            q.proximity = 0.03;
            // Copies the adjusted query out of the callback, because the rows are held against the
            // same bounds the scan was sent.
            query = q;
        });
        ASSERT_TRUE(answer.date);
        int breaks = 0, near = 0;
        for (const QString &type : dowSignalTypes(kind)) {
            for (const DowSignal &row : answer.listFor<DowSignal>(type)) {
                SCOPED_TRACE((type + u' ' + row.symbol()).toStdString());
                const QList<TrendBar> bars = barsOf(row.symbol(), *answer.date);
                ASSERT_GT(bars.size(), 5);
                const qsizetype last = bars.size() - 1;
                const double price = bars.last().close;
                EXPECT_DOUBLE_EQ(row.ltp(), price);
                if (kind == DowKind::range) {
                    const auto zone = row.zone();
                    ASSERT_TRUE(zone) << "a range row has its box";
                    const qsizetype from = indexOfDay(bars, zone->fromDate), to = indexOfDay(bars, zone->toDate);
                    ASSERT_TRUE(from >= 0 && to > from);
                    // The window counts both end days, hence the added one: indexes 80 and 99 make
                    // a window of 20.
                    EXPECT_EQ(to - from + 1, zone->window);
                    const auto [high, low] = extremesOf(bars, from, to);
                    EXPECT_DOUBLE_EQ(zone->high, high);
                    EXPECT_DOUBLE_EQ(zone->low, low);
                    // The width is a percentage of the low: a high of 110 over a low of 100 is 10.
                    // The tolerance leaves room for a figure rounded to two decimals, which can be
                    // off by 0.005.
                    EXPECT_NEAR(zone->widthPct, (high - low) / low * 100, 0.006);
                    // The width bound is the regular box's; a big box may be wider.
                    const bool big = row.scope() == u"long";
                    EXPECT_EQ(big, type.contains(u"Long"));
                    EXPECT_EQ(zone->window, big ? query.longWindow : query.shortWindow);
                    if (!big) {
                        EXPECT_LE(zone->widthPct, query.maxWidthPct);
                    }
                    // Counts bars whose body is at most 40% of their range. Open 100, close 103,
                    // high 106 and low 98 give a body of 3 against 0.4 * 8 = 3.2, so the bar
                    // counts. A bar with no range counts as well, since 0 <= 0.
                    int quiet = 0;
                    for (qsizetype i = from; i <= to; ++i)
                        quiet += std::abs(bars[i].close - bars[i].open) <= 0.4 * (bars[i].high - bars[i].low) ? 1 : 0;
                    EXPECT_EQ(zone->indecisionBars, quiet);
                    EXPECT_GE(zone->indecisionBars, query.minIndecisionBars);
                    const qsizetype at = indexOfDay(bars, row.brokeOn());
                    // Also catches a break day that is not among the bars, as -1 can never exceed
                    // "to".
                    ASSERT_GT(at, to) << "the break comes after the box";
                    const bool up = row.breakDirection() == u"up";
                    EXPECT_EQ(up, dowIsBullish(type));
                    EXPECT_TRUE(up ? bars[at].close > high : bars[at].close < low);
                    EXPECT_DOUBLE_EQ(row.brokenEdge(), up ? high : low);
                    ++breaks;
                    // A range row is measured by its box edges, so the level, distance and swing
                    // checks below do not apply to it.
                    continue;
                }
                const double level = row.level();
                // Starting one past the last bar admits each bar for a row that is merely near its
                // level. A break event lowers the bound to the break's own bar.
                qsizetype before = last + 1; // the swings that make the row come before this bar
                if (dowIsBreakEvent(type)) {
                    ++breaks;
                    const qsizetype at = indexOfDay(bars, row.brokeOn());
                    // Index 0 is refused too, because the crossing check reads the bar before the
                    // break.
                    ASSERT_GT(at, 0) << "the break is a day of the stock";
                    EXPECT_LE(last - at, query.breakoutWithinDays);
                    EXPECT_EQ(row.brokeDaysAgo(), last - at);
                    // A crossing needs the earlier close on or short of the level and the break's
                    // close strictly past it. Over a level of 500, closes of 498 then 503 break
                    // upwards, and so do 500 then 503, but 498 then 500 do not.
                    EXPECT_TRUE(dowIsBullish(type) ? bars[at - 1].close <= level && bars[at].close > level
                                                   : bars[at - 1].close >= level && bars[at].close < level)
                        << "the close crossed " << level << " on " << row.brokeOn().toStdString();
                    before = at;
                } else {
                    ++near;
                    const bool above = type.contains(u"Resistance") || type.contains(u"High");
                    EXPECT_TRUE(above ? level >= price : level <= price) << level << " against " << price;
                    EXPECT_LE(row.distancePct(), query.proximity) << "near on the distance it is sent with";
                }
                // The distance is a fraction of the price, not of the level and not a percentage:
                // a price of 500 and a level of 510 give 0.02, which is within the proximity of
                // 0.03 asked for above.
                EXPECT_NEAR(row.distancePct(), std::abs(price - level) / price, 0.0001);
                if (kind == DowKind::swing) {
                    const QString swingDay = row.map().value(QStringLiteral("swingDate")).toString();
                    const qsizetype at = indexOfDay(bars, swingDay);
                    ASSERT_GE(at, 0) << swingDay.toStdString();
                    ASSERT_LT(at, before) << "the swing comes before the day it is read on";
                    const bool high = type.contains(u"High");
                    EXPECT_TRUE(isSwing(bars, at, high)) << swingDay.toStdString();
                    EXPECT_DOUBLE_EQ(level, high ? bars[at].high : bars[at].low);
                    // The age is measured from the scanned day, not from the break, so "last" is
                    // used here even for a break event.
                    EXPECT_EQ(row.swingAgeDays(), last - at);
                } else {
                    // A level is a cluster of swings: one of them sits within a step of it.
                    bool swingNear = false;
                    // Swing highs and lows both serve, whichever type the row has, and the search
                    // ends at the first match. The step is 1.6% of the level, so a level of 500
                    // accepts swings from 492 to 508.
                    for (qsizetype i = 0; i < before && !swingNear; ++i) {
                        swingNear = (isSwing(bars, i, true) && std::abs(bars[i].high - level) <= level * 0.016)
                            || (isSwing(bars, i, false) && std::abs(bars[i].low - level) <= level * 0.016);
                    }
                    EXPECT_TRUE(swingNear) << "no swing before the day near " << level;
                    EXPECT_GE(row.touches(), 2);
                }
            }
        }
        // Without these counts, empty lists would pass, as no row check would run. Range rows
        // never raise "near", so only the other kinds are held to it.
        EXPECT_GT(breaks, 0);
        if (kind != DowKind::range) {
            EXPECT_GT(near, 0);
        }
    }
}

// Scans a Friday and the Thursday before it separately and requires equal answers. The dates are
// searched for rather than fixed, starting from the latest day the scan itself reports.
TEST_F(ClosedMarketTrendTest, AFridaysDowScan_AnswersTheThursdaysRows)
{
    const ScanAnswer latest = dowScan(DowKind::trendline);
    ASSERT_TRUE(latest.date);
    QDate friday = *latest.date;
    // Steps back at most six days and stays put if the latest day is already a Friday.
    while (friday.dayOfWeek() != Qt::Friday)
        friday = friday.addDays(-1);
    // A Friday whose Thursday traded: a holiday Thursday falls back further.
    const auto onDay
        = [&](QDate day) { return dowScan(DowKind::trendline, [&](DowQuery &query) { query.filters.date = day; }); };
    ScanAnswer onThursday = onDay(friday.addDays(-1));
    // Up to four earlier weeks are tried after the first. If each of those Thursdays fell back as
    // well, the loop ends and the didFallBack check on onThursday below reports it.
    for (int week = 0; week < 4 && onThursday.didFallBack(); ++week) {
        friday = friday.addDays(-7);
        onThursday = onDay(friday.addDays(-1));
    }
    const QDate thursday = friday.addDays(-1);
    const ScanAnswer onFriday = onDay(friday);
    EXPECT_TRUE(onFriday.didFallBack());
    EXPECT_EQ(onFriday.requestedDate, friday);
    EXPECT_EQ(onFriday.date, thursday);
    EXPECT_FALSE(onThursday.didFallBack());
    EXPECT_EQ(onThursday.date, thursday);
    EXPECT_EQ(onFriday.counts, onThursday.counts);
    EXPECT_EQ(onFriday.lists, onThursday.lists);
    // Two empty answers would be equal, so the comparison only means something when there are
    // rows.
    EXPECT_GT(onThursday.totalCount(), 0);
}

// Checks both runs of each row, the highs and the lows, pivot by pivot: the price is the bar's own
// extreme, the bar is a swing, and each step goes the way of the row's class.
TEST_F(ClosedMarketTrendTest, StrongTrendPivots_AreTheStocksSwingsSteppingTheClasssWay)
{
    auto &repository = *container.read(strongTrendRepositoryProvider);
    const StrongQuery query = StrongQuery::fromDiscovery(test::waitFor(repository.fetchDiscovery()));
    const ScanAnswer answer = test::waitFor(repository.scan(query));
    ASSERT_TRUE(answer.date);
    int rowsSeen = 0;
    for (const QString &trend : {strongUpClass, strongDownClass}) {
        for (const StrongRow &row : answer.listFor<StrongRow>(trend)) {
            SCOPED_TRACE((trend + u' ' + row.symbol()).toStdString());
            ++rowsSeen;
            const QList<TrendBar> bars = barsOf(row.symbol(), *answer.date);
            const bool up = trend == strongUpClass;
            for (const bool ofHighs : {true, false}) {
                const QList<StrongPivot> pivots = ofHighs ? row.highRun() : row.lowRun();
                // The minimum counts steps between pivots, so a run needs one pivot more: three
                // steps take four pivots.
                ASSERT_GE(pivots.size(), query.minSwings + 1) << "a run of at least the minimum steps";
                for (qsizetype k = 0; k < pivots.size(); ++k) {
                    const qsizetype at = indexOfDay(bars, pivots[k].date);
                    ASSERT_GE(at, 0) << pivots[k].date.toStdString();
                    EXPECT_DOUBLE_EQ(pivots[k].price, ofHighs ? bars[at].high : bars[at].low)
                        << pivots[k].date.toStdString();
                    // Uses the strength of the query that was sent, not the helper's default of 2,
                    // so both sides mean the same swing.
                    EXPECT_TRUE(isSwing(bars, at, ofHighs, query.strength)) << pivots[k].date.toStdString();
                    if (k > 0) {
                        EXPECT_LT(QDate::fromString(pivots[k - 1].date, Qt::ISODate),
                            QDate::fromString(pivots[k].date, Qt::ISODate));
                        EXPECT_EQ(pivots[k].price > pivots[k - 1].price, up)
                            << "step " << k << (ofHighs ? " of the highs" : " of the lows");
                        // The comparison above cannot see a flat step in a downtrend: for 500 then
                        // 500, "greater" is false, which is just what a falling step gives. This
                        // check rules out equal prices.
                        EXPECT_NE(pivots[k].price, pivots[k - 1].price);
                    }
                }
            }
        }
    }
    EXPECT_GT(rowsSeen, 0);
}

TEST_F(ClosedMarketTrendTest, ContinuationPeaksAndValleys_AreTheirWindowsExtremes)
{
    auto &repository = *container.read(trendRepositoryProvider);
    TrendQuery query = TrendQuery::fromDiscovery(test::waitFor(repository.fetchDiscovery()));
    query.minSwingPct = 0; // every class has rows
    const ScanAnswer answer = test::waitFor(repository.scan(query));
    ASSERT_TRUE(answer.date);
    for (const QString &trend : trendClasses()) {
        const QList<TrendRow> rows = answer.listFor<TrendRow>(trend);
        SCOPED_TRACE(trend.toStdString());
        EXPECT_FALSE(rows.isEmpty());
        for (const TrendRow &row : rows) {
            SCOPED_TRACE(row.symbol().toStdString());
            const QList<TrendBar> bars = barsOf(row.symbol(), *answer.date);
            const qsizetype n = bars.size();
            // Both windows are counted from the end, so fewer than 40 bars would give a negative
            // start. With exactly 40, the older window is 0 to 19 and the newer 20 to 39.
            ASSERT_GE(n, 40);
            // The older and the newer twenty sessions each give one peak and one valley.
            const auto [oldHigh, oldLow] = extremesOf(bars, n - 40, n - 21);
            const auto [newHigh, newLow] = extremesOf(bars, n - 20, n - 1);
            ASSERT_TRUE(row.highOld() && row.highNew() && row.lowOld() && row.lowNew());
            EXPECT_DOUBLE_EQ(*row.highOld(), oldHigh);
            EXPECT_DOUBLE_EQ(*row.highNew(), newHigh);
            EXPECT_DOUBLE_EQ(*row.lowOld(), oldLow);
            EXPECT_DOUBLE_EQ(*row.lowNew(), newLow);
            // A missing date becomes an empty string, which finds no bar and gives -1; the
            // assertion below then stops before it is used as an index.
            const qsizetype highAt = indexOfDay(bars, row.highDate().value_or(QString()));
            const qsizetype lowAt = indexOfDay(bars, row.lowDate().value_or(QString()));
            ASSERT_TRUE(highAt >= n - 20 && lowAt >= n - 20) << "the latest peak and valley are of the newer window";
            // The bar's price is compared instead of its date, so when two bars share the extreme,
            // either day is accepted.
            EXPECT_DOUBLE_EQ(bars[highAt].high, newHigh);
            EXPECT_DOUBLE_EQ(bars[lowAt].low, newLow);
            // Both extremes must move the same way, strictly. Highs going from 100 to 110 with
            // lows going from 90 to 85 are sideways, and so is a pair where one side is unchanged.
            const QString expected = newHigh > oldHigh && newLow > oldLow ? QStringLiteral("uptrend")
                : newHigh < oldHigh && newLow < oldLow                    ? QStringLiteral("downtrend")
                                                                          : QStringLiteral("sideways");
            EXPECT_EQ(row.trend(), expected);
            EXPECT_EQ(row.highSeq(), newHigh > oldHigh ? u"HH" : newHigh < oldHigh ? u"LH" : u"EH");
            EXPECT_EQ(row.lowSeq(), newLow > oldLow ? u"HL" : newLow < oldLow ? u"LL" : u"EL");
        }
    }
}

TEST_F(ClosedMarketTrendTest, ConsolidationBoxes_HoldTheirWindowAndPlaceThePrice)
{
    auto &repository = *container.read(consolidationRepositoryProvider);
    ConsolidationQuery query = ConsolidationQuery::fromDiscovery(test::waitFor(repository.fetchDiscovery()));
    query.maxWidthPct = 30; // wide boxes too, so that each band has rows
    query.minIndecisionBars = 0;
    const ScanAnswer answer = test::waitFor(repository.scan(query));
    ASSERT_TRUE(answer.date);
    for (const QString &band : consolidationBands()) {
        const QList<ConsolidationRow> rows = answer.listFor<ConsolidationRow>(band);
        SCOPED_TRACE(band.toStdString());
        EXPECT_FALSE(rows.isEmpty());
        for (const ConsolidationRow &row : rows) {
            SCOPED_TRACE(row.symbol().toStdString());
            const QList<TrendBar> bars = barsOf(row.symbol(), *answer.date);
            const qsizetype from = indexOfDay(bars, row.fromDate()), to = indexOfDay(bars, row.toDate());
            // The box must reach the last bar, unlike a Dow range box, which has to end before its
            // break.
            ASSERT_TRUE(from >= 0 && to == bars.size() - 1) << "the box ends on the scanned day";
            EXPECT_EQ(to - from + 1, query.window);
            const auto [high, low] = extremesOf(bars, from, to);
            EXPECT_DOUBLE_EQ(row.upperRange(), high);
            EXPECT_DOUBLE_EQ(row.lowerRange(), low);
            EXPECT_NEAR(row.widthPct(), (high - low) / low * 100, 0.006);
            EXPECT_LE(row.widthPct(), query.maxWidthPct);
            const double price = bars.last().close;
            EXPECT_DOUBLE_EQ(row.ltp(), price);
            // Places the close inside the box, 0 at its low and 100 at its high: a close of 106
            // between 100 and 120 is at 30, in the lower band.
            const double position = (price - low) / (high - low) * 100;
            EXPECT_NEAR(row.positionPct(), position, 0.006);
            EXPECT_EQ(row.position(), band);
            const double shown = row.positionPct(); // the band of the position as sent
            // The thirds are cut on the figure as sent, since rounding can carry it over an edge:
            // 33.334 sent as 33.33 falls below 100 / 3 and belongs to the lower band.
            EXPECT_EQ(band, shown < 100.0 / 3 ? u"lowerBand" : shown > 200.0 / 3 ? u"upperBand" : u"midBand");
            // Both distances are percentages of the price, not of the box. At 106 in a box from
            // 100 to 120, the breakout is 14 / 106, about 13.21%, away and the breakdown 6 / 106,
            // about 5.66%.
            EXPECT_NEAR(row.distanceToBreakoutPct(), (high - price) / price * 100, 0.006);
            EXPECT_NEAR(row.distanceToBreakdownPct(), (price - low) / price * 100, 0.006);
            int quiet = 0;
            for (qsizetype i = from; i <= to; ++i)
                quiet += std::abs(bars[i].close - bars[i].open) <= 0.4 * (bars[i].high - bars[i].low) ? 1 : 0;
            EXPECT_EQ(row.indecisionBars(), quiet);
        }
    }
}

} // namespace

#include "core/di/providercontainer.h"
#include "core/state/latestcall.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/smc/smckit.h"
#include "features/smc/smcmodels.h"
#include "features/smc/smcrepository.h"

#include "asynctesting.h"
#include "standintest.h"
#include "waitcatching.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace tessaron;

// The seven smart-money scans through the application's repository, each
// row's evidence checked against the stand-in's daily bars read on their own:
// a level is a real candle's high or low, a swing stands above (below) the
// candles beside it, a break or reclaim is a real close.
namespace {

// Half of 0.01, the most by which a price rounded to two decimals can differ from its source.
constexpr double kSmcPriceSlack = 0.005;
constexpr int kSmcSwingSide = 2; // candles either side of a swing
// Keeps the starting scans short, since each new symbol among the rows costs a chart request.
constexpr int kSmcRowsChecked = 6;

// One daily candle. The order of the fields matters, because barsOf fills them by position.
struct SmcBar {
    QDate date;
    double open = 0, high = 0, low = 0, close = 0;
};

// The methods that fetch report a failure with EXPECT and then return an empty value, so the test
// goes on. A test that loops over rows has to assert that there are some, or its checks would pass
// without running.
class SmcIntegrationTest : public test::StandinTest {
public:
    // Closed: every bar is final, so the replies and the bars read after them agree.
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    SmcIntegrationTest()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    SmcRepository &repository() { return *container.read(smcRepositoryProvider); }

    // The query the notifier starts a concept with.
    SmcQuery startingQuery(SmcConcept kind)
    {
        // A failed discovery is reported on the next line and replaced by an empty one, so the
        // caller still gets a query.
        const auto discovery = test::waitCatching(repository().fetchDiscovery(kind));
        EXPECT_TRUE(discovery.value) << smcTitle(kind).toStdString();
        SmcQuery query = SmcQuery::fromDiscovery(kind, discovery.value.value_or(SmcDiscovery {}));
        // Set after fromDiscovery, so that it replaces whatever limit that query came with.
        query.limit = kSmcRowsChecked;
        return query;
    }

    SmcResponse scanned(SmcConcept kind, const SmcQuery &query)
    {
        const auto scan = test::waitCatching(repository().scan(kind, query));
        // The message names the concept and adds the failure's text only if there is a failure to
        // read it from.
        EXPECT_TRUE(scan.value) << smcTitle(kind).toStdString() << ": "
                                << (scan.failure ? safeErrorMessage(scan.failure).toStdString() : std::string());
        return scan.value.value_or(SmcResponse {});
    }

    // The bars the scan read: the chart's last `lookback` daily bars, oldest first.
    const QList<SmcBar> &barsOf(const QString &symbol, qint64 lookback)
    {
        // The lookback is part of the key because the same symbol cut to 90 bars and to 30 bars
        // gives two different lists.
        const QString key = symbol + QLatin1Char('|') + QString::number(lookback);
        if (const auto found = m_bars.constFind(key); found != m_bars.cend())
            return *found;
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/stocks/%1/chart").arg(symbol));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        QList<SmcBar> bars;
        for (const QJsonValue &value : reply.json().value(QStringLiteral("points")).toArray()) {
            const QJsonObject point = value.toObject();
            bars.append({QDate::fromString(point.value(QStringLiteral("date")).toString(), Qt::ISODate),
                point.value(QStringLiteral("open")).toDouble(), point.value(QStringLiteral("high")).toDouble(),
                point.value(QStringLiteral("low")).toDouble(), point.value(QStringLiteral("close")).toDouble()});
        }
        // The lookback counts bars and not calendar days. Of 240 points with a lookback of 90,
        // mid(150) keeps indices 150 to 239; a chart with fewer points than the lookback is kept
        // whole.
        if (bars.size() > lookback)
            bars = bars.mid(bars.size() - lookback);
        // The reference points into the hash, and inserting another key may invalidate it. The
        // tests finish with one row's bars before they ask for the next row's.
        return *m_bars.insert(key, bars);
    }

    // Gives the position of a day in the bars, or -1 if no bar has it. Callers must assert on the
    // result before they index with it.
    static int indexOf(const QList<SmcBar> &bars, const QJsonValue &day)
    {
        // A missing or malformed day parses to an invalid date, which equals no valid bar date, so
        // it also ends in -1.
        const QDate date = QDate::fromString(day.toString(), Qt::ISODate);
        for (int i = 0; i < bars.size(); ++i) {
            if (bars[i].date == date)
                return i;
        }
        return -1;
    }

    // A swing high (low) at bar i: above (below) the candles beside it.
    static bool isSwing(const QList<SmcBar> &bars, int i, bool high)
    {
        // Without two bars on each side there is nothing to compare with. In a list of 90 bars
        // only indices 2 to 87 can be swings.
        if (i < kSmcSwingSide || i + kSmcSwingSide >= bars.size())
            return false;
        const double price = high ? bars[i].high : bars[i].low;
        for (int j = i - kSmcSwingSide; j <= i + kSmcSwingSide; ++j) {
            // Only a strictly higher neighbour rules out a high, and a strictly lower one a low,
            // so equal candles may both be swings. Highs of 10, 11, 12, 12, 9 make the middle bar
            // a swing high; with 12.1 in the fourth place it is none.
            if (j != i && (high ? bars[j].high > price : bars[j].low < price))
                return false;
        }
        return true;
    }

    // A missing or non-numeric field reads as 0 and not as an error, so it shows only through the
    // comparison it goes into.
    static double number(const QJsonObject &object, const char *key)
    {
        return object.value(QLatin1String(key)).toDouble();
    }

    ProviderContainer container;

private:
    // Filled by barsOf, keyed by symbol and lookback. The test framework builds a new fixture for
    // each test, so nothing is carried over from one to the next.
    QHash<QString, QList<SmcBar>> m_bars;
};

TEST_F(SmcIntegrationTest, EveryConcept_AnswersItsShape_CountsItsOwnBuckets_AndReadsABucketPerRow)
{
    for (const SmcConcept kind : smcConcepts()) {
        SCOPED_TRACE(smcTitle(kind).toStdString());
        const SmcQuery query = startingQuery(kind);
        EXPECT_EQ(query.lookbackDays, 90);
        EXPECT_EQ(query.sort, smcSortOptions(kind).constFirst().key) << "the server's default is the first sort";
        const SmcResponse response = scanned(kind, query);
        QStringList keys;
        for (const SmcBucket &bucket : smcBuckets(kind))
            keys << bucket.key;
        // A bucket may be absent from the counts; what fails is a key outside the concept's own
        // list.
        for (const auto &[key, count] : response.counts)
            EXPECT_TRUE(keys.contains(key)) << key.toStdString();
        EXPECT_FALSE(response.rows.isEmpty()) << "the stand-in's market has every concept somewhere";
        for (const SmcRow &row : response.rows) {
            EXPECT_TRUE(keys.contains(row.bucket))
                << row.symbol().toStdString() << " reads " << row.bucket.toStdString();
            EXPECT_GT(row.ltp(), 0);
        }
    }
}

TEST_F(SmcIntegrationTest, ABucketFilter_KeepsOnlyThatBucket_AndItsCount)
{
    // A bucket of the whole market may hold more rows than a page (200), so
    // each sector the filters offer is checked whole on its own page.
    constexpr qint64 kPage = 200;
    // The structure concept's discovery supplies the sector list that all the concepts below are
    // run through.
    const auto discovery = test::waitCatching(repository().fetchDiscovery(SmcConcept::structure));
    ASSERT_TRUE(discovery.value);
    ASSERT_FALSE(discovery.value->sectors.isEmpty());
    for (const SmcConcept kind : smcConcepts()) {
        SCOPED_TRACE(smcTitle(kind).toStdString());
        SmcQuery query = startingQuery(kind);
        // Replaces the six rows set by startingQuery, which would cut a sector short and make its
        // row count useless.
        query.limit = kPage;
        for (const SmcSector &sector : discovery.value->sectors) {
            SCOPED_TRACE(sector.slug.toStdString());
            query.sector = sector.slug;
            // Clears the bucket left by the inner loop for the sector before; otherwise this scan
            // would be filtered by it and would not show the whole sector.
            query.bucket.reset();
            const SmcResponse all = scanned(kind, query);
            // A full page could have cut off further rows, so only a shorter one shows that the
            // sector is complete.
            ASSERT_LT(all.rows.size(), kPage) << "the sector's rows fit one page";
            for (const SmcBucket &bucket : smcBuckets(kind)) {
                // A bucket without a count is taken as 0, so its filtered scan has to come back
                // empty.
                const qint64 count = all.count(bucket.key).value_or(0);
                query.bucket = bucket.key;
                const SmcResponse only = scanned(kind, query);
                for (const SmcRow &row : only.rows)
                    EXPECT_EQ(row.bucket, bucket.key) << row.symbol().toStdString();
                EXPECT_EQ(only.rows.size(), count) << bucket.key.toStdString();
            }
        }
    }
}

TEST_F(SmcIntegrationTest, Structure_BreaksARealSwingWithARealClose)
{
    const SmcQuery query = startingQuery(SmcConcept::structure);
    const SmcResponse response = scanned(SmcConcept::structure, query);
    ASSERT_FALSE(response.rows.isEmpty());
    for (const SmcRow &row : response.rows) {
        SCOPED_TRACE(row.symbol().toStdString());
        const QList<SmcBar> &bars = barsOf(row.symbol(), *query.lookbackDays);
        // Bullish selects the swing's high and a close above it. Any other text is handled as
        // bearish, with the swing's low and a close below it.
        const bool bullish = row.raw.value(QStringLiteral("direction")).toString() == QLatin1String("bullish");
        const int swing = indexOf(bars, row.raw.value(QStringLiteral("brokenLevelDate")));
        ASSERT_GE(swing, 0);
        EXPECT_TRUE(isSwing(bars, swing, bullish));
        EXPECT_NEAR(number(row.raw, "brokenLevel"), bullish ? bars[swing].high : bars[swing].low, kSmcPriceSlack);
        const int broke = indexOf(bars, row.raw.value(QStringLiteral("breakDate")));
        // The break must come strictly after the swing. As the swing's index is at least 0, this
        // also stops on the -1 of a date that is not among the bars.
        ASSERT_GT(broke, swing);
        const double level = number(row.raw, "brokenLevel");
        EXPECT_TRUE(bullish ? bars[broke].close > level : bars[broke].close < level) << "the break is a close";
        // Counted back from the last bar: with 90 bars and a break at index 85 it is 90 - 1 - 85 =
        // 4, and a break on the last bar gives 0.
        EXPECT_EQ(row.raw.value(QStringLiteral("barsSinceBreak")).toInt(), bars.size() - 1 - broke);
        // The listed swings carry their own type, so each is checked as a high or a low
        // independently of the row's direction.
        for (const QJsonValue &value : row.raw.value(QStringLiteral("swings")).toArray()) {
            const QJsonObject point = value.toObject();
            const bool high = point.value(QStringLiteral("type")).toString() == QLatin1String("high");
            const int at = indexOf(bars, point.value(QStringLiteral("date")));
            ASSERT_GE(at, 0);
            EXPECT_NEAR(number(point, "price"), high ? bars[at].high : bars[at].low, kSmcPriceSlack);
            EXPECT_TRUE(isSwing(bars, at, high)) << point.value(QStringLiteral("date")).toString().toStdString();
        }
    }
}

TEST_F(SmcIntegrationTest, ABias_KeepsTheRowsOfItsTrend)
{
    const auto discovery = test::waitCatching(repository().fetchDiscovery(SmcConcept::structure));
    ASSERT_TRUE(discovery.value);
    // The comparison is of ordered lists, so the two values must also come in this order.
    EXPECT_EQ(discovery.value->biases(), (QStringList {"bullish", "bearish"})) << "the values the structure tab offers";
    SmcQuery query = startingQuery(SmcConcept::structure);
    query.limit = 200;
    for (const char *bias : {"bullish", "bearish"}) {
        // The filter speaks of bullish and bearish while the rows say up and down. The check reads
        // the row's trend, not the direction of its break.
        query.bias = QString::fromLatin1(bias);
        const SmcResponse response = scanned(SmcConcept::structure, query);
        EXPECT_FALSE(response.rows.isEmpty()) << bias;
        for (const SmcRow &row : response.rows)
            EXPECT_EQ(row.raw.value(QStringLiteral("trend")).toString(),
                QLatin1String(QByteArrayView(bias) == "bullish" ? "up" : "down"))
                << bias << " " << row.symbol().toStdString();
    }
}

TEST_F(SmcIntegrationTest, LiquidityPools_AreEqualSwingsThatNoLaterCandleTradedThrough)
{
    const SmcQuery query = startingQuery(SmcConcept::liquidity);
    const SmcResponse response = scanned(SmcConcept::liquidity, query);
    ASSERT_FALSE(response.rows.isEmpty());
    for (const SmcRow &row : response.rows) {
        SCOPED_TRACE(row.symbol().toStdString());
        const QList<SmcBar> &bars = barsOf(row.symbol(), *query.lookbackDays);
        for (const QJsonValue &value : row.raw.value(QStringLiteral("pools")).toArray()) {
            const QJsonObject pool = value.toObject();
            // A buy-side pool rests on swing highs; any other side is checked against swing lows.
            const bool buy = pool.value(QStringLiteral("side")).toString() == QLatin1String("buy");
            const double level = number(pool, "level");
            const QJsonArray touches = pool.value(QStringLiteral("touchDates")).toArray();
            EXPECT_EQ(touches.size(), pool.value(QStringLiteral("touches")).toInt());
            int last = -1;
            bool atLevel = false;
            for (const QJsonValue &day : touches) {
                const int at = indexOf(bars, day);
                ASSERT_GE(at, 0);
                EXPECT_TRUE(isSwing(bars, at, buy));
                const double price = buy ? bars[at].high : bars[at].low;
                // The limit works out at 1.01 percent of the level. For a level of 500, a touch at
                // 505 is 1 percent away and passes, while one at 505.1 is 1.02 percent away and
                // fails.
                EXPECT_LE(std::abs(price - level) / level * 100, 2 * 0.5 + 0.01) << "equal highs or lows";
                atLevel = atLevel || std::abs(price - level) < kSmcPriceSlack;
                // Finds the latest touch in whatever order the dates are listed, since the search
                // for a sweep begins on the bar after it.
                last = std::max(last, at);
            }
            EXPECT_TRUE(atLevel) << "the pool's level is one of its swings";
            bool traded = false;
            // Reaching the level exactly is not trading through it: for a buy-side level of 500, a
            // later high of 500 leaves the pool unswept and one of 500.1 sweeps it. If the last
            // touch is on the last bar, the loop does not run and the pool must be unswept.
            for (int j = last + 1; j < bars.size(); ++j)
                traded = traded || (buy ? bars[j].high > level : bars[j].low < level);
            EXPECT_EQ(pool.value(QStringLiteral("unswept")).toBool(), !traded);
        }
        EXPECT_FALSE(row.bucket.isEmpty()) << "a listed row has an unswept pool";
    }
}

TEST_F(SmcIntegrationTest, OrderBlocksAndZones_AreRealCandlesRanges)
{
    // Items of both concepts carry a date, a low, a high and a distance, so one loop serves both;
    // they differ in the key of their list and in the field that tells their direction.
    for (const auto &[kind, list] :
        {std::pair {SmcConcept::orderBlocks, "orderBlocks"}, std::pair {SmcConcept::zones, "zones"}}) {
        SCOPED_TRACE(smcTitle(kind).toStdString());
        const SmcQuery query = startingQuery(kind);
        const SmcResponse response = scanned(kind, query);
        ASSERT_FALSE(response.rows.isEmpty());
        for (const SmcRow &row : response.rows) {
            SCOPED_TRACE(row.symbol().toStdString());
            const QList<SmcBar> &bars = barsOf(row.symbol(), *query.lookbackDays);
            // Distances are measured from the last bar's close, which no longer moves while the
            // market is closed.
            const double price = bars.last().close;
            for (const QJsonValue &value : row.raw.value(QLatin1String(list)).toArray()) {
                const QJsonObject item = value.toObject();
                const int at = indexOf(bars, item.value(QStringLiteral("date")));
                ASSERT_GE(at, 0);
                const double low = number(item, "low"), high = number(item, "high");
                EXPECT_NEAR(low, bars[at].low, kSmcPriceSlack);
                EXPECT_NEAR(high, bars[at].high, kSmcPriceSlack);
                // Zero inside the range, otherwise the signed way to the nearer edge in percent of
                // the price. For a range of 90 to 95, a price of 100 gives (95 - 100) / 100 * 100
                // = -5, and a price of 80 gives (90 - 80) / 80 * 100 = 12.5.
                const double expected
                    = price >= low && price <= high ? 0 : ((price < low ? low : high) - price) / price * 100;
                EXPECT_NEAR(number(item, "distancePct"), expected, 0.006);
                // For a candle at index 10 the search starts at 14 for an order block and at 12
                // for a zone. A wick beyond the range does not count, only a close below the low
                // of a bullish item or above the high of a bearish one.
                bool closedThrough = false;
                // An order block gives its direction in "kind" and a zone in "type"; an item that
                // matches neither text is handled as bearish.
                const bool bullish = item.value(QStringLiteral("kind")).toString() == QLatin1String("bullish")
                    || item.value(QStringLiteral("type")).toString() == QLatin1String("demand");
                // A block's move is the three candles after it; a zone is left by the next one.
                for (int j = at + (kind == SmcConcept::orderBlocks ? 4 : 2); j < bars.size(); ++j)
                    closedThrough = closedThrough || (bullish ? bars[j].close < low : bars[j].close > high);
                EXPECT_FALSE(closedThrough) << "a block or zone a close went through is no longer listed";
            }
        }
    }
}

TEST_F(SmcIntegrationTest, FairValueGaps_SpanTheRealCandlesEitherSide)
{
    const SmcQuery query = startingQuery(SmcConcept::fvg);
    const SmcResponse response = scanned(SmcConcept::fvg, query);
    ASSERT_FALSE(response.rows.isEmpty());
    for (const SmcRow &row : response.rows) {
        SCOPED_TRACE(row.symbol().toStdString());
        const QList<SmcBar> &bars = barsOf(row.symbol(), *query.lookbackDays);
        for (const QJsonValue &value : row.raw.value(QStringLiteral("fvgs")).toArray()) {
            const QJsonObject gap = value.toObject();
            const int first = indexOf(bars, gap.value(QStringLiteral("firstDate")));
            const int third = indexOf(bars, gap.value(QStringLiteral("lastDate")));
            ASSERT_GE(first, 0);
            // Counted in positions within the bars and not in calendar days, so a weekend or
            // holiday between the candles makes no difference.
            ASSERT_EQ(third, first + 2) << "three candles";
            const bool bullish = gap.value(QStringLiteral("kind")).toString() == QLatin1String("bullish");
            // A bullish gap runs from the first candle's high up to the third's low, a bearish one
            // from the third's high up to the first's low. A first high of 100 and a third low of
            // 104 give 100 to 104, as do a third high of 100 and a first low of 104.
            EXPECT_NEAR(number(gap, "low"), bullish ? bars[first].high : bars[third].high, kSmcPriceSlack);
            EXPECT_NEAR(number(gap, "high"), bullish ? bars[third].low : bars[first].low, kSmcPriceSlack);
            EXPECT_LT(number(gap, "low"), number(gap, "high")) << "the first and third candles do not overlap";
        }
    }
}

TEST_F(SmcIntegrationTest, TrapsAndSweeps_PierceARealSwing_AndCloseBack)
{
    for (const SmcConcept kind : {SmcConcept::falseBreakout, SmcConcept::sweep}) {
        SCOPED_TRACE(smcTitle(kind).toStdString());
        // Selects the list to read and the rule to apply, as the two concepts share the swing
        // checks and differ in how price came back.
        const bool sweeps = kind == SmcConcept::sweep;
        const SmcQuery query = startingQuery(kind);
        const SmcResponse response = scanned(kind, query);
        ASSERT_FALSE(response.rows.isEmpty());
        for (const SmcRow &row : response.rows) {
            SCOPED_TRACE(row.symbol().toStdString());
            const QList<SmcBar> &bars = barsOf(row.symbol(), *query.lookbackDays);
            for (const QJsonValue &value :
                row.raw.value(sweeps ? QStringLiteral("sweeps") : QStringLiteral("traps")).toArray()) {
                const QJsonObject event = value.toObject();
                // A bullish event took a low; a bearish one a high.
                const bool high = event.value(QStringLiteral("kind")).toString() == QLatin1String("bearish");
                const double level = number(event, "level");
                const int swing = indexOf(bars, event.value(QStringLiteral("levelDate")));
                ASSERT_GE(swing, 0);
                EXPECT_TRUE(isSwing(bars, swing, high)) << "the level is a real swing";
                EXPECT_NEAR(level, high ? bars[swing].high : bars[swing].low, kSmcPriceSlack);
                // A sweep pierces and returns within one candle: over a swing high of 500, a high
                // of 504 with a close of 498. A trap takes two closes on different bars, such as
                // 503 and later 497.
                if (sweeps) {
                    const int at = indexOf(bars, event.value(QStringLiteral("sweepDate")));
                    ASSERT_GT(at, swing);
                    EXPECT_TRUE(high ? bars[at].high > level : bars[at].low < level) << "the wick ran the stops";
                    EXPECT_TRUE(high ? bars[at].close < level : bars[at].close > level) << "and closed back";
                    EXPECT_EQ(event.value(QStringLiteral("barsAgo")).toInt(), bars.size() - 1 - at);
                } else {
                    const int pierce = indexOf(bars, event.value(QStringLiteral("pierceDate")));
                    const int reclaim = indexOf(bars, event.value(QStringLiteral("reclaimDate")));
                    // The swing, the pierce and the reclaim must follow each other strictly. Each
                    // index is held above one already known to be valid, so a date that was not
                    // found stops the test before it is used.
                    ASSERT_GT(pierce, swing);
                    ASSERT_GT(reclaim, pierce);
                    EXPECT_TRUE(high ? bars[pierce].close > level : bars[pierce].close < level) << "a real close past";
                    EXPECT_TRUE(high ? bars[reclaim].close < level : bars[reclaim].close > level) << "and back inside";
                    EXPECT_EQ(event.value(QStringLiteral("reclaimBars")).toInt(), reclaim - pierce);
                    // A trap's age runs from the reclaim and not from the pierce. With 90 bars, a
                    // pierce at index 80 and a reclaim at 83, reclaimBars is 3 and barsAgo is 90 -
                    // 1 - 83 = 6.
                    EXPECT_EQ(event.value(QStringLiteral("barsAgo")).toInt(), bars.size() - 1 - reclaim);
                }
            }
        }
    }
}

} // namespace

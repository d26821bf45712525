#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/candlestick_scanner/candlestickmodels.h"
#include "features/candlestick_scanner/candlestickrepository.h"

#include "asynctesting.h"
#include "standintest.h"
#include "waitcatching.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace tessaron;

// The candlestick pattern scans read through the application's repository:
// every hit is a real bar of the stand-in's chart, read on its own, and has
// the shape its pattern is described with.
namespace {

// One daily bar with the measures that the shape tests are written in. Body, upper wick and lower
// wick add up to the range.
struct DayCandle {
    QDate date;
    double open = 0, high = 0, low = 0, close = 0;
    bool live = false;

    // Open 100, high 112, low 96 and close 110 give a body of 10, a range of 16, an upper wick of
    // 2, a lower wick of 4 and a middle of 105.
    double body() const { return std::abs(close - open); }
    double range() const { return high - low; }
    double upperWick() const { return high - std::max(open, close); }
    double lowerWick() const { return std::min(open, close) - low; }
    double middle() const { return (open + close) / 2; }
    // A day that closes where it opened is neither rising nor falling, so it fails the patterns
    // that ask for a direction.
    bool rising() const { return close > open; }
    bool falling() const { return close < open; }
    // Strict at both ends: a body of 102 to 106 is inside one of 100 to 110, but 100 to 106 is
    // not, because it shares an end.
    bool bodyInside(const DayCandle &outer) const
    {
        return std::max(open, close) < std::max(outer.open, outer.close)
            && std::min(open, close) > std::min(outer.open, outer.close);
    }
};

// The pattern's description as a test of a day's candle `c` and the days
// `before` it: "long lower wick after weakness" and so on. `prior` is the
// move into the day in percent. None for a key not in the scanner's list.
std::optional<bool> hasShape(const QString &key, const DayCandle &c, const QList<DayCandle> &before, double prior)
{
    // With a range of 10 the body may be at most 2.5. A bar without movement has body and range 0
    // and counts as small.
    const bool small = c.body() <= 0.25 * c.range(); // open and close almost equal
    // The wick has to beat both the body and the other wick, so longLower and longUpper cannot
    // both hold.
    const bool longLower = c.lowerWick() > c.body() && c.lowerWick() > c.upperWick();
    const bool longUpper = c.upperWick() > c.body() && c.upperWick() > c.lowerWick();
    if (key == u"doji")
        return small;
    if (key == u"dragonfly_doji")
        return small && c.lowerWick() >= 0.5 * c.range();
    if (key == u"gravestone_doji")
        return small && c.upperWick() >= 0.5 * c.range();
    // This and the next three keys pair two shapes with the sign of the prior move: a long lower
    // wick is a hammer after a fall and a hanging man after a rise. A prior move of exactly 0 fits
    // none of the four.
    if (key == u"hammer")
        return longLower && prior < 0;
    if (key == u"hanging_man")
        return longLower && prior > 0;
    if (key == u"inverted_hammer")
        return longUpper && prior < 0;
    if (key == u"shooting_star")
        return longUpper && prior > 0;
    // The limit itself passes: a rising body of 9 in a range of 12 is exactly 0.75.
    if (key == u"bullish_marubozu")
        return c.rising() && c.body() >= 0.75 * c.range();
    // The shapes below compare with the day before, so none can hold without one. Returning here
    // also keeps last() from being called on an empty list.
    if (before.isEmpty())
        return false;
    const DayCandle &p = before.last();
    // Equal ends count. After a day from 105 down to 100, a day from 99 up to 106 engulfs it, and
    // so does one from 100 up to 105.
    if (key == u"bullish_engulfing")
        return p.falling() && c.rising() && c.open <= p.close && c.close >= p.open;
    if (key == u"bearish_engulfing")
        return p.rising() && c.falling() && c.open >= p.close && c.close <= p.open;
    // After a fall from 110 to 100 the middle is 105: a close of 107 fits, while 105 is too low
    // and 110 has already recovered the whole body. Dark cloud is the mirror image.
    if (key == u"piercing")
        return p.falling() && c.rising() && c.close > p.middle() && c.close < p.open;
    if (key == u"dark_cloud")
        return p.rising() && c.falling() && c.close < p.middle() && c.close > p.open;
    if (key == u"bullish_harami")
        return p.falling() && c.rising() && c.bodyInside(p);
    if (key == u"bearish_harami")
        return p.rising() && c.falling() && c.bodyInside(p);
    // The tolerance is one percent of today's close, so at a close of 200 the two lows may differ
    // by 2.
    if (key == u"tweezer_bottom")
        return std::abs(c.low - p.low) <= 0.01 * c.close;
    if (key == u"rising_window")
        return c.low > p.high;
    // The size is tested first because at() needs a valid index, and the rest is skipped when it
    // fails. The three days must all rise, each closing above the one before.
    if (key == u"three_white_soldiers")
        return before.size() >= 2 && before.at(before.size() - 2).rising() && p.rising() && c.rising()
            && p.close > before.at(before.size() - 2).close && c.close > p.close;
    // Kept apart from false, so the caller can tell an unknown key from a pattern that does not
    // fit.
    return std::nullopt;
}

// Shared fixture for both market states. It starts no server itself; each derived class does that
// in its own suite set-up.
class CandlestickScanTestBase : public test::StandinTest {
protected:
    CandlestickScanTestBase()
    {
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    CandlestickPatternRepository &repository() { return *container.read(candlestickPatternRepositoryProvider); }

    // Every daily bar of the symbol, oldest first; the session so far is the live one.
    QList<DayCandle> candlesOf(const QString &symbol)
    {
        // Many hits can name the same stock, so its chart is requested once and then served from
        // the cache until forgetCandles.
        if (const auto found = m_candles.constFind(symbol); found != m_candles.cend())
            return *found;
        const test::StandinProcess::Reply reply
            = standin().request("GET", QStringLiteral("/api/stocks/%1/chart").arg(symbol));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        QList<DayCandle> candles;
        for (const QJsonValue &value : reply.json().value(QStringLiteral("points")).toArray()) {
            const QJsonObject point = value.toObject();
            // The braces fill DayCandle in the order its fields are declared, so reordering them
            // would silently swap prices. Absent numbers read as 0.
            candles.append({QDate::fromString(point.value(QStringLiteral("date")).toString(), Qt::ISODate),
                point.value(QStringLiteral("open")).toDouble(), point.value(QStringLiteral("high")).toDouble(),
                point.value(QStringLiteral("low")).toDouble(), point.value(QStringLiteral("close")).toDouble(),
                point.value(QStringLiteral("live")).toBool()});
        }
        m_candles.insert(symbol, candles);
        return candles;
    }

    // The hit against the stock's candles: its day's real candle (`own` the
    // candle the hit carries, which a live session moves on from), the change
    // from the day before, its place in the 60-day range and its shape.
    void expectHitOnItsCandle(const CandlestickPatternHit &hit, bool sessionMovesOn = false)
    {
        SCOPED_TRACE(testing::Message() << hit.symbol.toStdString() << " " << hit.patternKey.toStdString() << " on "
                                        << hit.dayKey().toStdString());
        const QList<DayCandle> candles = candlesOf(hit.symbol);
        const QDate day = QDate::fromString(hit.dayKey(), Qt::ISODate);
        const auto found
            = std::find_if(candles.cbegin(), candles.cend(), [&](const DayCandle &c) { return c.date == day; });
        // A failed ASSERT leaves only this function, so the caller's loop goes on to the next hit.
        ASSERT_NE(found, candles.cend()) << "a hit on a trading day";
        const qsizetype at = found - candles.cbegin();
        // The lookups below reach back to index at - 59, which is 1 or more once this holds.
        ASSERT_GE(at, 60) << "enough days before it";
        ASSERT_TRUE(hit.open && hit.high && hit.low && hit.close);
        const DayCandle real = candles.at(at);
        // Prices come from the hit, because the derived values were computed from them; in a live
        // session the chart may already show later ones.
        const DayCandle own {day, *hit.open, *hit.high, *hit.low, *hit.close, real.live};
        EXPECT_DOUBLE_EQ(own.open, real.open);
        // The chart was read after the hit, so its extremes can only be wider. The close can move
        // either way and is not compared.
        if (sessionMovesOn) {
            EXPECT_GE(real.high, own.high) << "a session's high only rises";
            EXPECT_LE(real.low, own.low) << "and its low only falls";
        } else {
            EXPECT_DOUBLE_EQ(own.high, real.high);
            EXPECT_DOUBLE_EQ(own.low, real.low);
            EXPECT_DOUBLE_EQ(own.close, real.close);
        }
        EXPECT_EQ(hit.bias, candlestick::biasForPatternKey(hit.patternKey));

        const double previous = candles.at(at - 1).close;
        ASSERT_TRUE(hit.changePercent);
        // From 200 to 203 the change is 1.5 percent. The tolerance admits a value rounded to two
        // decimals, which is off by at most 0.005.
        EXPECT_NEAR(*hit.changePercent, (own.close - previous) / previous * 100, 0.0051);
        // The 60-day window is the hit's own bar plus the 59 before it, so the search starts from
        // the hit's prices and the loop stops short of its day.
        double low = own.low, high = own.high;
        for (qsizetype i = at - 59; i < at; ++i) {
            low = std::min(low, candles.at(i).low);
            high = std::max(high, candles.at(i).high);
        }
        ASSERT_TRUE(hit.rangePosition);
        // With a low of 90 and a high of 110, a close of 105 sits at 0.75. The tolerance admits
        // rounding to four decimals.
        EXPECT_NEAR(*hit.rangePosition, (own.close - low) / (high - low), 0.00006) << "0 the 60-day low, 1 its high";
        // The move into the day, over the five days before it (as its factor says).
        ASSERT_TRUE(hit.priorTrendPct);
        // For a hit at index 60 this compares the closes at 59 and 54, leaving the hit's own day
        // out of the move.
        const double weekAgo = candles.at(at - 6).close;
        EXPECT_NEAR(*hit.priorTrendPct, (previous - weekAgo) / weekAgo * 100, 0.0051);

        // The slice ends just before the hit's day, so its last element is the previous day, as
        // hasShape expects.
        const std::optional<bool> shaped = hasShape(hit.patternKey, own, candles.mid(0, at), *hit.priorTrendPct);
        ASSERT_TRUE(shaped) << "a pattern of the scanner's list";
        EXPECT_TRUE(*shaped) << "open " << own.open << " high " << own.high << " low " << own.low << " close "
                             << own.close << " after " << *hit.priorTrendPct << "%";
        // Reached only when no ASSERT above has failed, so the count tells how many hits were
        // compared to the end.
        ++checked[hit.patternKey];
    }

    // The session moves on: candles read before a live list are older than it.
    void forgetCandles() { m_candles.clear(); }

    ProviderContainer container;
    QHash<QString, int> checked;

private:
    QHash<QString, QList<DayCandle>> m_candles;
};

class ClosedMarketCandlestickTest : public CandlestickScanTestBase {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }
};

class OpenMarketCandlestickTest : public CandlestickScanTestBase {
public:
    // Calls the other fixture's static set-up, since this class derives from the scan base and
    // would not inherit it.
    static void SetUpTestSuite() { test::OpenMarketStandinTest::SetUpTestSuite(); }
};

TEST_F(ClosedMarketCandlestickTest, DayList_EveryHitIsItsStocksLastCandle_WithThePatternsShape)
{
    // With no session running, asking for the live list must still yield a list that is not marked
    // live, and its hits must match finished bars.
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live ? "live list" : "settled list");
        const auto today = test::waitCatching(repository().fetchToday(live));
        ASSERT_TRUE(today.value);
        EXPECT_FALSE(today.value->live) << "no session runs";
        EXPECT_FALSE(today.value->forming);
        ASSERT_TRUE(today.value->date);
        ASSERT_FALSE(today.value->hits.isEmpty());
        for (const CandlestickPatternHit &hit : today.value->hits) {
            expectHitOnItsCandle(hit);
            EXPECT_EQ(hit.dayKey(), today.value->date->date().toString(Qt::ISODate)) << hit.symbol.toStdString();
            EXPECT_EQ(QDate::fromString(hit.dayKey(), Qt::ISODate), candlesOf(hit.symbol).last().date)
                << hit.symbol.toStdString() << ": the list is of the last day";
        }
    }
    EXPECT_GE(checked.size(), 3) << "several patterns show on a seeded market's day";
}

TEST_F(ClosedMarketCandlestickTest, PatternScanAndHistory_HitsAreThePatternOnRealCandles)
{
    const auto hammers
        = test::waitCatching(repository().scanPattern(CandlestickBias::bullish, QStringLiteral("hammer")));
    ASSERT_TRUE(hammers.value);
    ASSERT_FALSE(hammers.value->isEmpty()) << "hammers print somewhere in the scanned days";
    QSet<QString> days;
    for (const CandlestickPatternHit &hit : *hammers.value) {
        EXPECT_EQ(hit.patternKey, QStringLiteral("hammer"));
        expectHitOnItsCandle(hit);
        days.insert(hit.dayKey());
    }
    // Equal counts show that no hit dropped out of the check halfway.
    EXPECT_EQ(checked.value(QStringLiteral("hammer")), hammers.value->size());

    // One stock's history: every hit a pattern of one of its days, newest first.
    const QString symbol = hammers.value->first().symbol;
    SCOPED_TRACE(symbol.toStdString());
    // The lower-case symbol is deliberate: the hits must still carry the symbol as the scan
    // spelled it.
    const auto history = test::waitCatching(repository().fetchSymbolHistory(symbol.toLower()));
    ASSERT_TRUE(history.value);
    ASSERT_FALSE(history.value->isEmpty());
    // Starts later than any real day, so the first hit passes. ISO dates compare as text in date
    // order, and equal days are allowed because one day can show several patterns.
    QString newer = QStringLiteral("9999-12-31");
    bool hammerSeen = false;
    for (const CandlestickPatternHit &hit : *history.value) {
        EXPECT_EQ(hit.symbol, symbol);
        EXPECT_LE(hit.dayKey(), newer) << "newest first";
        newer = hit.dayKey();
        hammerSeen = hammerSeen || (hit.patternKey == u"hammer" && hit.dayKey() == hammers.value->first().dayKey());
        expectHitOnItsCandle(hit);
    }
    EXPECT_TRUE(hammerSeen) << "the scan's hammer is in the stock's history";
}

TEST_F(OpenMarketCandlestickTest, SettledListIsYesterdaysCandles_LiveListTheSessionSoFar)
{
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live ? "live list" : "settled list");
        const auto today = test::waitCatching(repository().fetchToday(live));
        ASSERT_TRUE(today.value);
        EXPECT_EQ(today.value->live, live);
        ASSERT_TRUE(today.value->date);
        ASSERT_FALSE(today.value->hits.isEmpty());
        // Must come after the list is fetched. Bars cached before it could have a lower high than
        // the hit, and the check that highs only rise would fail.
        forgetCandles();
        for (const CandlestickPatternHit &hit : today.value->hits) {
            const QList<DayCandle> candles = candlesOf(hit.symbol);
            ASSERT_TRUE(candles.last().live) << "a session runs";
            // The chart's last bar is the running session, so the settled list belongs to the bar
            // before it.
            const QDate expected = live ? candles.last().date : candles.at(candles.size() - 2).date;
            EXPECT_EQ(QDate::fromString(hit.dayKey(), Qt::ISODate), expected) << hit.symbol.toStdString();
            expectHitOnItsCandle(hit, live);
        }
    }
}

} // namespace

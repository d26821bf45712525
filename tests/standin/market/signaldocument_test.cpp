/*
 * Builds the signal document of securities in a generated market and checks its sections against
 * the bars it was made from. Some checks only look at the shape of the JSON, others rebuild
 * levels, lines, ranges, monthly moves and swing runs by their own count and compare. Hand-made
 * price series with a known shape go straight to the trend sections. Because bars and days share
 * one index, a date in a document is turned into a position with dayIndex() and used on the bars.
 * The last two tests check the Nepali calendar and the trading days that this counting rests on.
 */
#include "markettesting.h"

#include "standin/market/bscalendar.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/market/signaldocument.h"
#include "standin/market/signalseries.h"
#include "standin/market/strongtrendsection.h"
#include "standin/market/trendread.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <set>

using namespace tessaron::standin;

namespace {

using harness::kLastDay;
// Fixed, so that two documents of the same market can be compared as a whole.
const QString kFetchedAt = QStringLiteral("2025-01-09T09:30:00.000Z");

// The document of a closed session: every bar whole.
QJsonObject documentOf(MarketData &data, int security)
{
    return signalDocument(data, security, BarsAsOf {data.bars(security)}, kFetchedAt);
}

// Gives the close in rupees. The day is a position in the history and must exist: callers that
// look at the day before pass day - 1, so they need a break on day 1 or later.
double closeAt(MarketData &data, int security, int day)
{
    return rupees(data.bars(security)[std::size_t(day)].close);
}

int securityCount(const MarketData &data)
{
    return int(data.universe().securities().size());
}

// A daily history of count bars swinging around a line: close = 100 + slope * i
// + amplitude(i) * sin(2 pi i / 12), each bar half a rupee either side of its close.
SignalSeries swingingSeries(int count, double slope, double amplitude, double amplitudeGrowth = 0)
{
    std::vector<DailyBar> bars;
    std::vector<QDate> days;
    for (int i = 0; i < count; ++i) {
        // One cycle takes 12 bars. With slope 0.3 and amplitude 5, bar 3 is at the top of the
        // sine: 100 + 0.9 + 5 = 105.9, stored as 1059 because bars count in tenths of a rupee.
        const double close
            = 100 + slope * i + (amplitude + amplitudeGrowth * i) * std::sin(2 * std::numbers::pi * i / 12);
        DailyBar bar;
        bar.close = std::int32_t(std::lround(close * 10));
        bar.open = bars.empty() ? bar.close : bars.back().close;
        // Measured from the higher of open and close, so the high and low enclose both.
        bar.high = std::max(bar.open, bar.close) + 5;
        bar.low = std::min(bar.open, bar.close) - 5;
        bar.volume = 1000;
        bars.push_back(bar);
        // Plain consecutive dates; no trading calendar is involved, as the series is built
        // directly.
        days.push_back(QDate(2024, 1, 1).addDays(i));
    }
    return SignalSeries(bars, days);
}

// Keeps the order of the section's points. A missing key gives an empty vector, on which a
// caller's front() or back() would be undefined.
std::vector<double> runPrices(const QJsonObject &section, const char *key)
{
    std::vector<double> prices;
    for (const QJsonValue &point : section.value(QLatin1String(key)).toArray())
        prices.push_back(point.toObject().value(QStringLiteral("price")).toDouble());
    return prices;
}

// Whether bar at is a swing of values seen three bars either side.
bool isSwing(const std::vector<double> &values, int at, bool high)
{
    const int n = int(values.size());
    // Bars without three neighbours on both sides cannot be judged: of 150 bars only 3 to 146 can
    // be swings.
    if (at < 3 || at + 3 >= n)
        return false;
    for (int d = 1; d <= 3; ++d) {
        const double before = values[std::size_t(at - d)], after = values[std::size_t(at + d)];
        const double here = values[std::size_t(at)];
        // Equal neighbours count differently on the two sides: an equal earlier bar is allowed, an
        // equal later one is not. Of two neighbouring highs of 105 only the second can be the
        // swing, so a flat top is counted once.
        if (high ? (before > here || after >= here) : (before < here || after <= here))
            return false;
    }
    return true;
}

} // namespace

TEST(SignalDocument, EveryDocument_CarriesTheFourSectionsWithTheTypesTheAppReads)
{
    // The first argument is the seed of the generated market, so the counts this test ends with
    // are the same on each run.
    MarketData data(20190101, kLastDay);
    const std::set<QString> buckets {QStringLiteral("bullishConfirmed"), QStringLiteral("bullishWeak"),
        QStringLiteral("bearishConfirmed"), QStringLiteral("bearishWeak"), QStringLiteral("neutral")};
    // Filled across the whole market and checked after the loop, since one stock need not show
    // each kind of row.
    std::map<QString, int> rowsPerKind;
    std::set<QString> tiers;
    for (int security = 0; security < securityCount(data); ++security) {
        const QJsonObject document = documentOf(data, security);
        const QString symbol = document.value(QStringLiteral("symbol")).toString();
        SCOPED_TRACE(symbol.toStdString());

        const QJsonObject dow = document.value(QStringLiteral("dow")).toObject();
        for (const char *kind : {"level", "swing", "trendline", "range"}) {
            // An empty array is fine, a missing key is not.
            ASSERT_TRUE(dow.value(QLatin1String(kind)).isArray()) << kind;
            for (const QJsonValue &item : dow.value(QLatin1String(kind)).toArray()) {
                const QJsonObject row = item.toObject();
                ASSERT_TRUE(row.value(QStringLiteral("kind")).isString()) << kind;
                EXPECT_EQ(row.value(QStringLiteral("symbol")).toString(), symbol);
                EXPECT_TRUE(row.value(QStringLiteral("changePct")).isDouble());
                EXPECT_TRUE(row.value(QStringLiteral("distancePct")).isDouble());
                // Only rows of a break carry brokeOn; rows that are merely near a level come
                // without it, and then the fields of a break are not asked for.
                if (row.contains(QStringLiteral("brokeOn"))) {
                    // A result of 0 or more means that the date is a trading day of this market.
                    EXPECT_GE(
                        data.dayIndex(QDate::fromString(row.value(QStringLiteral("brokeOn")).toString(), Qt::ISODate)),
                        0);
                    EXPECT_TRUE(row.value(QStringLiteral("breakoutMovePct")).isDouble());
                    EXPECT_TRUE(row.value(QStringLiteral("volumeConfirmed")).isBool());
                }
                const QString key = QLatin1String(kind);
                if (key == QLatin1String("level") || key == QLatin1String("swing")) {
                    EXPECT_GT(row.value(QStringLiteral("level")).toDouble(), 0);
                }
                if (key == QLatin1String("swing")) {
                    EXPECT_TRUE(row.value(QStringLiteral("swingDate")).isString());
                }
                if (key == QLatin1String("trendline")) {
                    for (const char *anchor : {"anchorA", "anchorB"}) {
                        const QJsonObject point = row.value(QLatin1String(anchor)).toObject();
                        EXPECT_TRUE(point.value(QStringLiteral("date")).isString());
                        EXPECT_GT(point.value(QStringLiteral("price")).toDouble(), 0);
                    }
                    EXPECT_TRUE(row.value(QStringLiteral("slopePerBar")).isDouble());
                    EXPECT_GT(row.value(QStringLiteral("projected")).toDouble(), 0);
                }
                if (key == QLatin1String("range")) {
                    const QJsonObject zone = row.value(QStringLiteral("zone")).toObject();
                    EXPECT_LT(
                        zone.value(QStringLiteral("low")).toDouble(), zone.value(QStringLiteral("high")).toDouble());
                    EXPECT_TRUE(zone.value(QStringLiteral("widthPct")).isDouble());
                    EXPECT_GT(row.value(QStringLiteral("brokenEdge")).toDouble(), 0);
                }
                // Counted under the row's own kind, not under the name of the array that holds it.
                ++rowsPerKind[row.value(QStringLiteral("kind")).toString()];
            }
        }

        // The section occurs twice, at the top and under live, and both must have the same shape.
        for (const QJsonObject &pva : {document.value(QStringLiteral("pva")).toObject(),
                 document.value(QStringLiteral("live")).toObject().value(QStringLiteral("pva")).toObject()}) {
            EXPECT_TRUE(buckets.count(pva.value(QStringLiteral("bucket")).toString()));
            for (const char *key :
                {"volumeRatio", "changePct", "ltp", "close", "volume", "avgVolume", "volumeChangePct", "turnover"})
                EXPECT_TRUE(pva.value(QLatin1String(key)).isDouble()) << key;
            EXPECT_TRUE(pva.value(QStringLiteral("volumeConfirmed")).isBool());
        }

        const QJsonObject seasonality = document.value(QStringLiteral("seasonality")).toObject();
        EXPECT_EQ(seasonality.value(QStringLiteral("sector")).toString(),
            document.value(QStringLiteral("sector")).toString());
        EXPECT_TRUE(seasonality.value(QStringLiteral("why")).isString());
        // A plain toBool() would read a missing field as false; the comparison with a JSON false
        // fails on it.
        EXPECT_EQ(seasonality.value(QStringLiteral("substituted")), QJsonValue(false));
        for (const char *key : {"currentMonth", "bestMonth"}) {
            const QJsonObject month = seasonality.value(QLatin1String(key)).toObject();
            EXPECT_GE(month.value(QStringLiteral("bsMonth")).toInt(), 1) << key;
            EXPECT_LE(month.value(QStringLiteral("bsMonth")).toInt(), 12) << key;
            EXPECT_FALSE(month.value(QStringLiteral("monthName")).toString().isEmpty()) << key;
            EXPECT_GE(month.value(QStringLiteral("years")).toInt(), 5) << key;
            for (const char *number :
                {"avgPct", "medianPct", "hitRatePct", "bestPct", "worstPct", "stdevPct", "pValue"})
                EXPECT_TRUE(month.value(QLatin1String(number)).isDouble()) << key << " " << number;
            EXPECT_TRUE(month.value(QStringLiteral("significant")).isBool());
            EXPECT_TRUE(month.value(QStringLiteral("medianDivergence")).isBool());
            EXPECT_FALSE(month.value(QStringLiteral("reliability")).toString().isEmpty());
        }
        const QJsonObject today = seasonality.value(QStringLiteral("today")).toObject();
        EXPECT_EQ(today.value(QStringLiteral("bsYear")).toInt(), 2081); // Poush 2081
        EXPECT_EQ(today.value(QStringLiteral("bsMonth")).toInt(), 9);
        EXPECT_EQ(today.value(QStringLiteral("monthName")).toString(), QStringLiteral("Poush"));
        // Poush is month 9, the month of the last day, so currentMonth has to name it too.
        EXPECT_EQ(
            seasonality.value(QStringLiteral("currentMonth")).toObject().value(QStringLiteral("bsMonth")).toInt(), 9);

        const QJsonObject capitalization = document.value(QStringLiteral("capitalization")).toObject();
        const double listed = capitalization.value(QStringLiteral("listedShares")).toDouble();
        const double floated = capitalization.value(QStringLiteral("floatedShares")).toDouble();
        EXPECT_EQ(listed, double(data.universe().securities()[std::size_t(security)].listedShares));
        // Market value counts all listed shares, not only the floated ones.
        EXPECT_NEAR(capitalization.value(QStringLiteral("marketCap")).toDouble(),
            listed * document.value(QStringLiteral("ltp")).toDouble(), 0.01);
        EXPECT_GE(floated, 0);
        EXPECT_LE(floated, listed);
        tiers.insert(capitalization.value(QStringLiteral("tier")).toString());
    }
    // The scans find something across the market, and every size class occurs.
    for (const char *kind :
        {"breakout", "breakdown", "nearResistance", "nearSupport", "brokeSwingHigh", "brokeSwingLow", "nearSwingHigh",
            "nearSwingLow", "breaksResistance", "breaksSupport", "breakoutZone", "breakdownZone"})
        EXPECT_GT(rowsPerKind[QLatin1String(kind)], 0) << kind;
    // Equality of sets asks for two things: each class occurs at least once, and no other name
    // does.
    EXPECT_EQ(tiers, (std::set<QString> {QStringLiteral("high"), QStringLiteral("mid"), QStringLiteral("low")}));
}

TEST(SignalDocument, DowBreaks_CrossTheirLevelOnTheDayTheyName)
{
    MarketData data(20190101, kLastDay);
    int levelBreaks = 0, swingBreaks = 0, lineBreaks = 0, rangeBreaks = 0;
    for (int security = 0; security < securityCount(data); ++security) {
        const QJsonObject dow = documentOf(data, security).value(QStringLiteral("dow")).toObject();
        const std::vector<DailyBar> &bars = data.bars(security);
        // A break is a close strictly beyond the level after a close at or short of it. With a
        // level of 250, closes of 250.0 and then 250.4 are a break upwards; 250.2 and then 250.4
        // are not, since the price was above already. Kinds that are not listed as upward are read
        // as breaks downwards.
        const auto crossed = [&](const QJsonObject &row, double level) {
            const QString kind = row.value(QStringLiteral("kind")).toString();
            const int day
                = data.dayIndex(QDate::fromString(row.value(QStringLiteral("brokeOn")).toString(), Qt::ISODate));
            const bool up = kind.startsWith(QLatin1String("breakout")) || kind == QLatin1String("brokeSwingHigh")
                || kind == QLatin1String("breaksResistance");
            const double before = closeAt(data, security, day - 1), after = closeAt(data, security, day);
            return up ? before <= level && after > level : before >= level && after < level;
        };
        for (const QJsonValue &item : dow.value(QStringLiteral("level")).toArray()) {
            const QJsonObject row = item.toObject();
            const double level = row.value(QStringLiteral("level")).toDouble();
            if (!row.contains(QStringLiteral("brokeOn"))) {
                // Near on the distance as sent, within 2 %.
                const double close = closeAt(data, security, data.lastDayIndex());
                // The distance is a fraction of the close, rounded to four decimals: a close of
                // 500 and a level of 491 give 9 / 500 = 0.018.
                EXPECT_LE(row.value(QStringLiteral("distancePct")).toDouble(), 0.02);
                EXPECT_EQ(row.value(QStringLiteral("distancePct")).toDouble(),
                    std::round(std::abs(close - level) / close * 10000) / 10000);
                continue;
            }
            ++levelBreaks;
            EXPECT_TRUE(crossed(row, level)) << row.value(QStringLiteral("brokeOn")).toString().toStdString();
            // The level stands on earlier swing highs or lows.
            const int day
                = data.dayIndex(QDate::fromString(row.value(QStringLiteral("brokeOn")).toString(), Qt::ISODate));
            int touches = 0;
            // Stops three bars before the break: for day 100 the last bar looked at is 97.
            for (int d = 0; d + 2 < day; ++d) {
                const double high = rupees(bars[std::size_t(d)].high), low = rupees(bars[std::size_t(d)].low);
                // A bar counts once even if both its high and its low are close enough. With a
                // level of 500 the band of 1.6 percent runs from 492 to 508.
                touches += std::abs(high - level) <= 0.016 * level || std::abs(low - level) <= 0.016 * level;
            }
            EXPECT_GE(touches, 2);
        }
        for (const QJsonValue &item : dow.value(QStringLiteral("swing")).toArray()) {
            const QJsonObject row = item.toObject();
            const double level = row.value(QStringLiteral("level")).toDouble();
            const int swingDay
                = data.dayIndex(QDate::fromString(row.value(QStringLiteral("swingDate")).toString(), Qt::ISODate));
            const DailyBar &swing = bars[std::size_t(swingDay)];
            // No tolerance: the level is the swing day's own high or low.
            EXPECT_TRUE(level == rupees(swing.high) || level == rupees(swing.low));
            if (row.contains(QStringLiteral("brokeOn"))) {
                ++swingBreaks;
                EXPECT_TRUE(crossed(row, level));
            }
        }
        for (const QJsonValue &item : dow.value(QStringLiteral("trendline")).toArray()) {
            const QJsonObject row = item.toObject();
            if (!row.contains(QStringLiteral("brokeOn")))
                continue;
            // The line through the two anchors in paisa, as it is sent, on the break day and the day before.
            const QJsonObject a = row.value(QStringLiteral("anchorA")).toObject();
            const QJsonObject b = row.value(QStringLiteral("anchorB")).toObject();
            const int dayA = data.dayIndex(QDate::fromString(a.value(QStringLiteral("date")).toString(), Qt::ISODate));
            const int dayB = data.dayIndex(QDate::fromString(b.value(QStringLiteral("date")).toString(), Qt::ISODate));
            const double priceA = a.value(QStringLiteral("price")).toDouble();
            // The slope is per trading day, as both anchors are turned into positions in the
            // history; weekends and holidays between them do not count. The anchors must lie on
            // different days, or the division has no meaning.
            const double slope = (b.value(QStringLiteral("price")).toDouble() - priceA) / (dayB - dayA);
            const int day
                = data.dayIndex(QDate::fromString(row.value(QStringLiteral("brokeOn")).toString(), Qt::ISODate));
            // Rounded to two decimals before the comparison, which can decide a close call: 200 at
            // the anchor and 0.125 a bar give 200.625 after five bars, taken as 200.63, so a close
            // of 200.63 lies on the line and not above it.
            const auto line = [&](int d) { return std::round((priceA + slope * (d - dayA)) * 100) / 100; };
            const double before = closeAt(data, security, day - 1) - line(day - 1);
            const double after = closeAt(data, security, day) - line(day);
            const bool resistance = row.value(QStringLiteral("kind")).toString() == QLatin1String("breaksResistance");
            // The same rule as in crossed(), with a level that moves from one day to the next.
            EXPECT_TRUE(resistance ? before <= 0 && after > 0 : before >= 0 && after < 0);
            ++lineBreaks;
        }
        for (const QJsonValue &item : dow.value(QStringLiteral("range")).toArray()) {
            const QJsonObject row = item.toObject();
            const QJsonObject zone = row.value(QStringLiteral("zone")).toObject();
            const int from
                = data.dayIndex(QDate::fromString(zone.value(QStringLiteral("fromDate")).toString(), Qt::ISODate));
            const int to
                = data.dayIndex(QDate::fromString(zone.value(QStringLiteral("toDate")).toString(), Qt::ISODate));
            double high = 0, low = 1e18;
            for (int d = from; d <= to; ++d) {
                high = std::max(high, rupees(bars[std::size_t(d)].high));
                low = std::min(low, rupees(bars[std::size_t(d)].low));
            }
            EXPECT_EQ(zone.value(QStringLiteral("high")).toDouble(), high);
            EXPECT_EQ(zone.value(QStringLiteral("low")).toDouble(), low);
            // Both ends belong to the zone: positions 50 to 69 make a window of 20.
            EXPECT_EQ(to - from + 1, zone.value(QStringLiteral("window")).toInt());
            ++rangeBreaks;
            EXPECT_TRUE(crossed(row, row.value(QStringLiteral("brokenEdge")).toDouble()));
        }
    }
    // Without these counts the loops above would also pass on a market that has no breaks at all.
    EXPECT_GT(levelBreaks, 0);
    EXPECT_GT(swingBreaks, 0);
    EXPECT_GT(lineBreaks, 0);
    EXPECT_GT(rangeBreaks, 0);
}

TEST(SignalDocument, Seasonality_BestMonthHasTheHighestAverageMove)
{
    MarketData data(20190101, kLastDay);
    for (const int security : {0, 41, 150, 260}) {
        // The move of each complete Nepali month, from the close before it to its last close.
        std::map<int, std::vector<double>> moves;
        const std::vector<QDate> &days = data.days();
        // -1 marks that no month end has been seen, so the history's first month gives no move and
        // only sets the base.
        int previousEnd = -1;
        for (int d = 0; d < int(days.size()); ++d) {
            const BsDate date = bscalendar::fromGregorian(days[std::size_t(d)]);
            const bool lastOfMonth
                = d + 1 == int(days.size()) || bscalendar::fromGregorian(days[std::size_t(d + 1)]).month != date.month;
            if (!lastOfMonth)
                continue;
            const QDate monthEnd
                = bscalendar::toGregorian({date.year, date.month, bscalendar::monthLength(date.year, date.month)});
            // A month whose calendar end lies after the last day is still running and is left out.
            if (previousEnd >= 0 && monthEnd <= kLastDay)
                moves[date.month].push_back(
                    (closeAt(data, security, d) / closeAt(data, security, previousEnd) - 1) * 100);
            previousEnd = d;
        }
        int best = 0;
        double bestMean = -1e18;
        for (const auto &[month, list] : moves) {
            const double mean = std::accumulate(list.begin(), list.end(), 0.0) / double(list.size());
            // Strictly greater while the map runs from month 1 to 12, so the earliest month wins a
            // tie. The start value lies below any real mean, so a stock whose months all fall on
            // average still has a best one.
            if (mean > bestMean) {
                bestMean = mean;
                best = month;
            }
        }
        const QJsonObject seasonality = documentOf(data, security).value(QStringLiteral("seasonality")).toObject();
        const QJsonObject bestMonth = seasonality.value(QStringLiteral("bestMonth")).toObject();
        EXPECT_EQ(bestMonth.value(QStringLiteral("bsMonth")).toInt(), best) << security;
        EXPECT_NEAR(bestMonth.value(QStringLiteral("avgPct")).toDouble(), bestMean, 0.006) << security;
        EXPECT_EQ(bestMonth.value(QStringLiteral("years")).toInt(), int(moves[best].size()));
        const QJsonObject current = seasonality.value(QStringLiteral("currentMonth")).toObject();
        EXPECT_EQ(current.value(QStringLiteral("years")).toInt(), int(moves[9].size())); // Poush
        // A move of exactly 0 is no hit.
        const double hits = double(std::count_if(moves[9].begin(), moves[9].end(), [](double m) { return m > 0; }));
        EXPECT_NEAR(
            current.value(QStringLiteral("hitRatePct")).toDouble(), 100 * hits / double(moves[9].size()), 0.006);
    }
}

TEST(SignalDocument, StrongTrend_RunsAreTheLastSwingsOfThePricesAndDecideTheTrend)
{
    MarketData data(20190101, kLastDay);
    std::map<QString, int> trends;
    for (int security = 0; security < securityCount(data); ++security) {
        const QJsonObject document = documentOf(data, security);
        SCOPED_TRACE(document.value(QStringLiteral("symbol")).toString().toStdString());
        // Made from the same bars and days as the document, so a point's price can be compared
        // without tolerance.
        const SignalSeries series(data.bars(security), data.days());
        const QJsonObject strong = document.value(QStringLiteral("strongTrend")).toObject();
        const QString trend = strong.value(QStringLiteral("trend")).toString();
        ++trends[trend];

        std::map<QString, int> counts;
        for (const char *key : {"risingHighs", "risingLows", "fallingHighs", "fallingLows"}) {
            const QJsonValue value = strong.value(QLatin1String(key));
            ASSERT_TRUE(value.isDouble()) << key;
            EXPECT_EQ(value.toDouble(), std::floor(value.toDouble())) << key;
            counts[QLatin1String(key)] = value.toInt();
        }
        const int n = int(series.size());
        for (const bool high : {true, false}) {
            const char *runKey = high ? "highRun" : "lowRun";
            const int rising = counts[high ? QStringLiteral("risingHighs") : QStringLiteral("risingLows")];
            const int falling = counts[high ? QStringLiteral("fallingHighs") : QStringLiteral("fallingLows")];
            const std::vector<double> &values = high ? series.high : series.low;
            ASSERT_TRUE(strong.value(QLatin1String(runKey)).isArray()) << runKey;
            const QJsonArray run = strong.value(QLatin1String(runKey)).toArray();
            ASSERT_FALSE(run.isEmpty()) << runKey;
            // A run goes one way only, so at least one of the two counts is 0.
            EXPECT_TRUE(rising == 0 || falling == 0) << runKey;
            // The counts are steps between swings and the run lists the swings themselves: three
            // rising highs need four points.
            EXPECT_EQ(run.size(), rising + falling + 1) << runKey;
            int previousDay = -1;
            std::vector<int> runDays;
            for (const QJsonValue &item : run) {
                const QJsonObject point = item.toObject();
                ASSERT_TRUE(point.value(QStringLiteral("date")).isString());
                ASSERT_TRUE(point.value(QStringLiteral("price")).isDouble());
                const int day
                    = data.dayIndex(QDate::fromString(point.value(QStringLiteral("date")).toString(), Qt::ISODate));
                EXPECT_GT(day, previousDay);
                // The scan looks back 120 bars; a swing before that is not part of a run.
                EXPECT_GE(day, n - 120);
                EXPECT_EQ(point.value(QStringLiteral("price")).toDouble(), values[std::size_t(day)]);
                EXPECT_TRUE(isSwing(values, day, high)) << runKey << " " << day;
                previousDay = day;
                runDays.push_back(day);
            }
            // Consecutive swings, each a step the run's way, and the swing before the run breaks it.
            for (std::size_t j = 1; j < runDays.size(); ++j) {
                // No swing may be left out between two points of the run.
                for (int d = runDays[j - 1] + 1; d < runDays[j]; ++d)
                    EXPECT_FALSE(isSwing(values, d, high)) << runKey << " " << d;
                const double step = values[std::size_t(runDays[j])] - values[std::size_t(runDays[j - 1])];
                // With both counts at 0 the run has one point and this loop has no pass, so not
                // rising means falling here.
                EXPECT_TRUE(rising > 0 ? step > 0 : step < 0) << runKey;
            }
            for (int d = runDays.back() + 1; d < n; ++d)
                EXPECT_FALSE(isSwing(values, d, high)) << runKey << " " << d;
            // Goes back to the nearest swing before the run and stops there. It must not continue
            // the run: before rising highs that start at 110 it has to be 110 or higher, as 108
            // would have belonged to the run. An equal price ends a run either way, and a run of
            // one point sets no condition.
            for (int d = runDays.front() - 1; d >= std::max(0, n - 120); --d) {
                if (!isSwing(values, d, high))
                    continue;
                const double step = values[std::size_t(runDays.front())] - values[std::size_t(d)];
                EXPECT_TRUE(rising > 0 ? step <= 0 : falling > 0 ? step >= 0 : true) << runKey << " " << d;
                break;
            }
        }

        const double close = series.close.back();
        const std::vector<double> highs = runPrices(strong, "highRun"), lows = runPrices(strong, "lowRun");
        // Two rising steps on each side are needed, and the close must not lie below the last
        // swing low. Two rising highs with one rising low give none.
        const bool up = counts["risingHighs"] >= 2 && counts["risingLows"] >= 2 && close >= lows.back();
        const bool down = counts["fallingHighs"] >= 2 && counts["fallingLows"] >= 2 && close <= highs.back();
        EXPECT_EQ(trend,
            up         ? QStringLiteral("strongUp")
                : down ? QStringLiteral("strongDown")
                       : QStringLiteral("none"));
    }
    // The market holds runs both ways as well as stocks without one.
    EXPECT_GT(trends[QStringLiteral("strongUp")], 0);
    EXPECT_GT(trends[QStringLiteral("strongDown")], 0);
    EXPECT_GT(trends[QStringLiteral("none")], 0);
    // The lookups above would add a missing key, but with a count of 0, which they fail on; a size
    // of 3 then shows that no other name was given.
    EXPECT_EQ(trends.size(), 3u);
}

TEST(SignalDocument, StrongTrend_ReadsTheShapeOfTheHistory)
{
    // A slope of 0.3 lifts a cycle of 12 bars by 3.6, so peaks and valleys move together. Without
    // slope they stay level, and with growing amplitude they move apart: the swing is 2 at the
    // start and 9.45 at bar 149, which makes higher highs and lower lows.
    const struct {
        const char *name;
        SignalSeries series;
        const char *trend;
    } cases[] = {
        {"steady climb", swingingSeries(150, 0.3, 5), "strongUp"},
        {"steady slide", swingingSeries(150, -0.3, 5), "strongDown"},
        {"widening swings", swingingSeries(150, 0, 2, 0.05), "none"},
        {"flat swings", swingingSeries(150, 0, 5), "none"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject strong = strongTrendSection(c.series);
        EXPECT_EQ(strong.value(QStringLiteral("trend")).toString(), QLatin1String(c.trend));
        const std::vector<double> highs = runPrices(strong, "highRun"), lows = runPrices(strong, "lowRun");
        if (QLatin1String(c.trend) == QLatin1String("strongUp")) {
            // About ten cycles in the window, every one a step up.
            EXPECT_GE(strong.value(QStringLiteral("risingHighs")).toInt(), 8);
            EXPECT_GE(strong.value(QStringLiteral("risingLows")).toInt(), 8);
            EXPECT_EQ(strong.value(QStringLiteral("fallingHighs")).toInt(), 0);
            EXPECT_TRUE(std::is_sorted(highs.begin(), highs.end()));
            EXPECT_TRUE(std::is_sorted(lows.begin(), lows.end()));
            // Eight steps of about 3.6 come to 28.8, well over 20.
            EXPECT_GT(highs.back(), highs.front() + 20);
        }
        if (QLatin1String(c.trend) == QLatin1String("strongDown")) {
            EXPECT_GE(strong.value(QStringLiteral("fallingHighs")).toInt(), 8);
            EXPECT_GE(strong.value(QStringLiteral("fallingLows")).toInt(), 8);
            EXPECT_TRUE(std::is_sorted(lows.rbegin(), lows.rend()));
        }
    }
    const QJsonObject widening = strongTrendSection(swingingSeries(150, 0, 2, 0.05));
    EXPECT_GE(widening.value(QStringLiteral("risingHighs")).toInt(), 2);
    EXPECT_GE(widening.value(QStringLiteral("fallingLows")).toInt(), 2);

    // A climb whose last close falls through its last higher low no longer reads as strong.
    const SignalSeries climb = swingingSeries(150, 0.3, 5);
    // The series holds rupees, the bars tenths, so prices are multiplied by 10 on the way back.
    std::vector<DailyBar> bars;
    for (std::size_t i = 0; i < climb.size(); ++i)
        bars.push_back({std::int32_t(std::lround(climb.open[i] * 10)), std::int32_t(std::lround(climb.high[i] * 10)),
            std::int32_t(std::lround(climb.low[i] * 10)), std::int32_t(std::lround(climb.close[i] * 10)), 1000, 10});
    const double lastLow = runPrices(strongTrendSection(climb), "lowRun").back();
    DailyBar &last = bars.back();
    last.close = std::int32_t(std::lround((lastLow - 1) * 10));
    // Lowered along with the close, so the bar's low is not above its close. With no three bars
    // after it, this bar cannot itself become a swing.
    last.low = std::min(last.low, last.close);
    const QJsonObject broken = strongTrendSection(SignalSeries(bars, climb.days));
    EXPECT_EQ(broken.value(QStringLiteral("trend")).toString(), QStringLiteral("none"));
    // The highs still rise, so it is the last close that takes the trend away.
    EXPECT_GE(broken.value(QStringLiteral("risingHighs")).toInt(), 2);
}

TEST(SignalDocument, Trend_ComparesTheLastPeakAndValleyWithTheOnesBefore)
{
    // 40 quiet bars (high 101, low 99) with one peak and one valley in each half, in tenths.
    const struct {
        std::int32_t highOld, lowOld, highNew, lowNew;
        const char *trend, *highSeq, *lowSeq;
    } cases[] = {
        {1050, 950, 1080, 960, "uptrend", "HH", "HL"},
        {1080, 960, 1050, 950, "downtrend", "LH", "LL"},
        {1050, 950, 1080, 940, "sideways", "HH", "LL"},
        {1050, 950, 1050, 960, "sideways", "EH", "HL"},
        {1050, 950, 1050, 950, "sideways", "EH", "EL"}, // neither side stepped down
        {1050, 950, 1040, 950, "sideways", "LH", "EL"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.trend) + " " + c.highSeq + " " + c.lowSeq);
        std::vector<DailyBar> bars(40, DailyBar {1000, 1010, 990, 1000, 1000, 10});
        bars[10].high = c.highOld;
        bars[5].low = c.lowOld;
        bars[30].high = c.highNew;
        bars[25].low = c.lowNew;
        std::vector<QDate> days;
        for (int i = 0; i < 40; ++i)
            days.push_back(QDate(2024, 1, 1).addDays(i));
        const QJsonObject trend = trendSection(SignalSeries(bars, days));
        // Both sides must point the same way: HH with HL is up, LH with LL is down, and the other
        // pairs here are sideways, E standing for a price that did not change.
        EXPECT_EQ(trend[u"trend"].toString(), QLatin1String(c.trend));
        EXPECT_EQ(trend[u"highSeq"].toString(), QLatin1String(c.highSeq));
        EXPECT_EQ(trend[u"lowSeq"].toString(), QLatin1String(c.lowSeq));
        // The dates are those of the newer peak and valley, bars 30 and 25.
        EXPECT_EQ(trend[u"highDate"].toString(), days[30].toString(Qt::ISODate));
        EXPECT_EQ(trend[u"lowDate"].toString(), days[25].toString(Qt::ISODate));
        EXPECT_DOUBLE_EQ(trend[u"highOld"].toDouble(), c.highOld / 10.0);
        EXPECT_DOUBLE_EQ(trend[u"lowNew"].toDouble(), c.lowNew / 10.0);
    }
}

TEST(SignalDocument, SameSeed_GivesTheSameDocuments)
{
    // Two markets of one seed and one of another, all ending on the same day.
    MarketData first(7, kLastDay), second(7, kLastDay), other(8, kLastDay);
    for (const int security : {3, 57, 200}) {
        const QJsonObject a = documentOf(first, security);
        EXPECT_EQ(a, documentOf(second, security)) << security;
        for (const char *section : {"dow", "pva", "seasonality", "capitalization", "strongTrend"})
            EXPECT_EQ(a.value(QLatin1String(section)), documentOf(second, security).value(QLatin1String(section)));
        // A different seed must show in the figures, or the equality above would prove nothing
        // about it.
        EXPECT_NE(
            a.value(QStringLiteral("seasonality")), documentOf(other, security).value(QStringLiteral("seasonality")));
    }
}

TEST(BsCalendar, KnownDates_ConvertBothWays)
{
    // The Nepali new year falls on 13 or 14 April in these rows, so a fixed offset in days would
    // not pass.
    const struct {
        QDate gregorian;
        BsDate bs;
    } cases[] = {
        {QDate(2018, 4, 14), {2075, 1, 1}},
        {QDate(2019, 4, 14), {2076, 1, 1}},
        {QDate(2020, 4, 13), {2077, 1, 1}},
        {QDate(2024, 4, 13), {2081, 1, 1}},
        {QDate(2025, 1, 14), {2081, 10, 1}}, // Maghe Sankranti
        {QDate(2025, 4, 14), {2082, 1, 1}},
        {QDate(2026, 4, 14), {2083, 1, 1}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(bscalendar::fromGregorian(c.gregorian), c.bs) << c.gregorian.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(bscalendar::toGregorian(c.bs), c.gregorian);
    }
    // Every day of the history maps to a real Nepali day and back.
    for (QDate day(2017, 1, 1); day <= QDate(2031, 12, 31); day = day.addDays(1)) {
        const BsDate bs = bscalendar::fromGregorian(day);
        // ASSERT ends the test at the first bad day; the loop covers fifteen years, and one wrong
        // month length could otherwise report thousands of days.
        ASSERT_GE(bs.day, 1);
        ASSERT_LE(bs.day, bscalendar::monthLength(bs.year, bs.month));
        ASSERT_EQ(bscalendar::toGregorian(bs), day) << day.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(bscalendar::monthName(1), QStringLiteral("Baisakh"));
    EXPECT_EQ(bscalendar::monthName(12), QStringLiteral("Chaitra"));
    // Month 13 gives an empty name, not a failure.
    EXPECT_TRUE(bscalendar::monthName(13).isEmpty());
}

TEST(MarketHolidays, PublicHolidays_HaveNoBar)
{
    // Labour Day 2019, Nepali New Year 2082 and Vijaya Dashami 2025 fall on weekdays of the exchange.
    MarketData data(20190101, QDate(2025, 10, 2));
    for (const QDate holiday : {QDate(2019, 5, 1), QDate(2025, 4, 14), QDate(2025, 10, 2)}) {
        EXPECT_FALSE(MarketData::isTradingDay(holiday));
        // Not a position: -1 is how dayIndex() reports a day without bars.
        EXPECT_EQ(data.dayIndex(holiday), -1) << holiday.toString(Qt::ISODate).toStdString();
    }
    // The end date given above is itself a holiday, so the history stops the day before.
    EXPECT_EQ(data.days().back(), QDate(2025, 10, 1));
    EXPECT_TRUE(MarketData::isTradingDay(QDate(2025, 4, 15)));
    // One bar for each trading day: this is what lets a position from dayIndex() be used on the
    // bars.
    EXPECT_EQ(data.bars(5).size(), data.days().size());
}

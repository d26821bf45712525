/*
 * Checks the pivot, capitalization, Fibonacci and support/resistance scans by working out their
 * answers a second time. The route tests fetch JSON, find the row's security, rebuild its daily
 * bars from the market data and compare the served figures with levels computed here. The tests
 * without a fixture call the level functions directly with small hand-picked prices. Other tests
 * hold the routes to each other: the filter lists to the scans, the live scan to the stock list,
 * and the signal document to the per-symbol routes. Tests that need a running session switch the
 * market mode themselves and move the shared clock.
 */
#include "closedmarketroutes.h"

#include "standin/market/levelscans.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketuniverse.h"
#include "standin/market/signalextras.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class LevelScanRoutes : public ClosedMarketRoutes {
protected:
    // A reply without "results" comes back as an empty array, and a loop over that proves nothing,
    // which is why many callers assert that there are rows before they walk them.
    QJsonArray results(const QString &path) { return getJson(path).value(QStringLiteral("results")).toArray(); }

    // The whole days of the history up to and including `day` (the market day by default).
    SignalSeries seriesOf(int security, int day = -1)
    {
        const std::vector<DailyBar> &bars = data().bars(security);
        // A negative day stands for the market day. The end of a copied range is exclusive, hence
        // the + 1 below: with last = 2 the copy holds bars 0, 1 and 2.
        const int last = day < 0 ? data().lastDayIndex() : day;
        return SignalSeries(std::vector<DailyBar>(bars.begin(), bars.begin() + last + 1), data().days());
    }
};

double num(const QJsonValue &value)
{
    return value.toDouble();
}

// Expected values go through this just before they are compared, since the replies show two
// decimals: 138.196 becomes 138.2. Halves go away from zero, as std::round does.
double rounded2(double value)
{
    return std::round(value * 100.0) / 100.0;
}

// The bars of the period before the one holding the last day, found by walking the days.
struct PeriodBars {
    // A low of -1 means that no bar has been read yet. Starting it at 0 would let std::min keep 0
    // for good, while 0 is a fair start for the high.
    double open = 0, high = 0, low = -1, close = 0;
    QDate from, to;
};

// Each day is mapped to the first date of its period, and two days belong together when those
// dates are equal. Qt numbers Monday 1 to Sunday 7, so the remainder by 7 makes Sunday the start
// of the week: Thursday 2025-01-02 goes back 4 days to 2024-12-29, and Sunday 2025-01-05 stays
// where it is.
PeriodBars periodBefore(const SignalSeries &series, bool month)
{
    const auto key
        = [&](QDate day) { return month ? QDate(day.year(), day.month(), 1) : day.addDays(-(day.dayOfWeek() % 7)); };
    int i = int(series.size()) - 1;
    const QDate current = key(series.days[std::size_t(i)]);
    // Steps back over the period still in progress. The series must reach into an earlier period,
    // because a change of key is the only thing that ends this walk.
    while (key(series.days[std::size_t(i)]) == current)
        --i;
    PeriodBars period;
    period.to = series.days[std::size_t(i)];
    period.close = series.close[std::size_t(i)];
    const QDate previous = key(period.to);
    // The walk runs backwards, so the last write to the open and the start date comes from the
    // period's first trading day. The close and the end date were taken from its last trading day
    // before the loop.
    for (; i >= 0 && key(series.days[std::size_t(i)]) == previous; --i) {
        period.from = series.days[std::size_t(i)];
        period.open = series.open[std::size_t(i)];
        period.high = std::max(period.high, series.high[std::size_t(i)]);
        period.low = period.low < 0 ? series.low[std::size_t(i)] : std::min(period.low, series.low[std::size_t(i)]);
    }
    return period;
}

} // namespace

TEST_F(LevelScanRoutes, Discovery_OffersTheOptionsAndDefaultsTheFiltersRead)
{
    // Each row names a route, the arrays that must hold at least one entry and the default keys
    // that must be present. The defaults are tested for presence only; the values that matter are
    // compared one by one further down.
    const struct {
        const char *path;
        std::vector<const char *> lists;
        std::vector<const char *> defaults;
    } cases[] = {
        {"/api/pivot/list", {"methods", "timeframes", "levelKeys", "sectors"},
            {"method", "timeframe", "proximity", "limit"}},
        {"/api/capitalization/list", {"tiers", "tierSummary", "sortKeys", "sectors"}, {"sort", "direction", "limit"}},
        {"/api/fibonacci/list", {"modes", "tolerances", "lookbacks", "swingSizes", "sortKeys", "sectors"},
            {"mode", "tolerance", "swingSize", "lookback", "sort", "direction", "limit"}},
        {"/api/sr/list", {"sortKeys", "sectors"},
            {"proximity", "minTouches", "strength", "clusterWidth", "nearMinPct", "nearMaxPct", "lookbackDays", "sort",
                "direction", "limit"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const QJsonObject discovery = getJson(QLatin1String(c.path));
        for (const char *list : c.lists)
            EXPECT_FALSE(discovery.value(QLatin1String(list)).toArray().isEmpty()) << list;
        const QJsonObject defaults = discovery.value(QStringLiteral("defaults")).toObject();
        for (const char *key : c.defaults)
            EXPECT_TRUE(defaults.contains(QLatin1String(key))) << key;
        // An offered slug has to resolve to a sector index of 0 or more in the same universe, or
        // picking it from the list could not select anything.
        for (const QJsonValue sector : discovery.value(QStringLiteral("sectors")).toArray()) {
            EXPECT_GE(data().universe().sectorBySlug(sector[u"slug"].toString()), 0);
            EXPECT_FALSE(sector[u"displayName"].toString().isEmpty());
        }
    }

    // The defaults the app derives from each document are the ones the signal document reads.
    const QJsonObject pivot = getJson(QStringLiteral("/api/pivot/list"));
    EXPECT_TRUE(pivot[u"timeframes"].toArray().contains(QStringLiteral("1M")));
    EXPECT_EQ(pivot[u"defaults"][u"timeframe"].toString(), QStringLiteral("1M"));
    const QJsonObject fibonacci = getJson(QStringLiteral("/api/fibonacci/list"));
    for (const char *mode : {"retracement", "extension"})
        EXPECT_FALSE(fibonacci[u"levels"][QLatin1String(mode)].toArray().isEmpty()) << mode;
    std::set<QString> swingSizes;
    for (const QJsonValue size : fibonacci[u"swingSizes"].toArray())
        swingSizes.insert(size[u"key"].toString());
    // The default swing size is expected to be "min20", so that key must be among the offered ones
    // as well.
    EXPECT_TRUE(swingSizes.count(QStringLiteral("all")) && swingSizes.count(QStringLiteral("min20")));
    EXPECT_EQ(fibonacci[u"defaults"][u"swingSize"].toString(), QStringLiteral("min20"));
    for (const QJsonValue lookback : fibonacci[u"lookbacks"].toArray())
        EXPECT_FALSE(lookback[u"key"].toString().isEmpty());

    // The tier counts are those the scan finds.
    for (const QJsonValue tier : getJson(QStringLiteral("/api/capitalization/list"))[u"tierSummary"].toArray()) {
        // One row is enough here because meta.total counts the matches before the limit is
        // applied. A tier with 40 companies must report 40 in the list and 40 as the total, though
        // a single row is sent.
        const QJsonObject scan
            = getJson(QStringLiteral("/api/capitalization/scan?limit=1&tiers=") + tier[u"tier"].toString());
        EXPECT_EQ(tier[u"count"].toInt(), scan[u"meta"][u"total"].toInt()) << tier[u"tier"].toString().toStdString();
        EXPECT_GT(tier[u"count"].toInt(), 0);
    }
}

TEST_F(LevelScanRoutes, Scans_AnswerTheRowsWithTheFieldsTheAppReads)
{
    // The numbers must arrive as JSON numbers and the texts as non-empty strings. A price sent as
    // text fails isDouble(), and a number sent for a text fails too, since toString() gives an
    // empty string for other types.
    const struct {
        const char *path;
        std::vector<const char *> numbers;
        std::vector<const char *> texts;
    } cases[] = {
        {"/api/pivot/scan", {"ltp", "prevClose", "changePct", "distancePct"},
            {"symbol", "companyName", "sector", "nearestLevel", "zone", "sourceFrom", "sourceTo"}},
        {"/api/pivot/live/scan", {"ltp", "prevClose", "changePct", "distancePct"},
            {"symbol", "companyName", "sector", "nearestLevel", "zone"}},
        {"/api/capitalization/scan",
            {"ltp", "prevClose", "changePct", "marketCap", "floatMarketCap", "listedShares", "floatedShares"},
            {"symbol", "companyName", "sector", "tier"}},
        {"/api/fibonacci/scan?tolerance=0.02&swingSize=all",
            {"ltp", "prevClose", "changePct", "distancePct", "nearestLevel", "nearestLevelPrice", "swingHigh",
                "swingLow", "swingSizePct", "swingBars"},
            {"symbol", "companyName", "sector", "trend", "nearestLevelLabel", "swingHighDate", "swingLowDate"}},
        {"/api/sr/scan?nearMinPct=0&nearMaxPct=8", {"ltp", "prevClose", "changePct", "distancePct", "level", "touches"},
            {"symbol", "companyName", "sector", "kind", "origin"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const QJsonObject reply = getJson(QLatin1String(c.path));
        const QJsonArray rows = reply[u"results"].toArray();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_LE(rows.size(), 50) << "the default limit";
        // The total counts matches and the array is cut at the limit, so the total may be larger
        // than the number of rows but not smaller.
        EXPECT_GE(reply[u"meta"][u"total"].toInt(), rows.size());
        EXPECT_EQ(reply[u"date"].toString(), QStringLiteral("2025-01-05"));
        EXPECT_TRUE(reply[u"live"].isBool());
        for (const QJsonValue row : rows) {
            for (const char *key : c.numbers)
                EXPECT_TRUE(row[QLatin1String(key)].isDouble()) << key;
            for (const char *key : c.texts)
                EXPECT_FALSE(row[QLatin1String(key)].toString().isEmpty()) << key;
        }
    }

    const QJsonObject pivot = results(QStringLiteral("/api/pivot/scan")).first().toObject();
    for (const char *flag : {"breakout", "breakdown", "near"})
        EXPECT_TRUE(pivot[QLatin1String(flag)].isBool()) << flag;
    EXPECT_TRUE(pivot[u"levels"][u"pp"].isDouble());
    const QJsonObject fibonacci = getJson(QStringLiteral("/api/fibonacci/scan?tolerance=0.02"));
    EXPECT_FALSE(fibonacci[u"levelCounts"].toArray().isEmpty());
    // Asks for a wide band and 500 rows, the largest limit the route takes, to meet both origins.
    // Anchor rows are checked for their anchor type and then left, as the zone fields below are
    // expected of the other rows only.
    for (const QJsonValue row : results(QStringLiteral("/api/sr/scan?nearMinPct=0&nearMaxPct=8&limit=500"))) {
        if (row[u"origin"].toString() == QLatin1String("anchor")) {
            EXPECT_FALSE(row[u"anchorType"].toString().isEmpty());
            continue;
        }
        // A kind other than "resistance" reads the support zone. That includes "both", so such a
        // row must carry a support zone too.
        const QJsonObject zone
            = row[row[u"kind"].toString() == QLatin1String("resistance") ? u"resistanceZone" : u"supportZone"]
                  .toObject();
        for (const char *key : {"low", "high", "touches", "distancePct"})
            EXPECT_TRUE(zone.value(QLatin1String(key)).isDouble()) << key;
        EXPECT_TRUE(QDate::fromString(zone[u"lastTouch"].toString(), Qt::ISODate).isValid());
    }

    // Paging: "offset" skips rows of the same order.
    const QJsonArray all = results(QStringLiteral("/api/capitalization/scan?limit=20"));
    const QJsonArray page = results(QStringLiteral("/api/capitalization/scan?limit=5&offset=10"));
    ASSERT_EQ(page.size(), 5);
    // Row 0 of the page must be row 10 of the longer list and row 4 must be row 14, which lies
    // within the 20 asked for. This works only if both requests sort in the same order, ties
    // included.
    for (qsizetype i = 0; i < page.size(); ++i)
        EXPECT_EQ(page[i][u"symbol"], all[i + 10][u"symbol"]);
}

TEST_F(LevelScanRoutes, BadInput_IsRefusedWithTheMachineCodeTheAppMaps)
{
    // The code is "invalid_" followed by the name of the parameter at fault. Some rows fix a finer
    // rule: limits run from 1 to 500, a crossed distance range is blamed on its maximum, and the
    // ratio 0.618 is refused for extensions although retracements take it. An unknown symbol is
    // answered with 404 even when its date is bad too, so the symbol is looked up first.
    const struct {
        const char *path;
        int status;
        const char *code;
    } cases[] = {
        {"/api/pivot/scan?method=XYZ", 400, "invalid_method"},
        {"/api/pivot/scan?timeframe=3M", 400, "invalid_timeframe"},
        {"/api/pivot/scan?signal=up", 400, "invalid_signal"},
        {"/api/pivot/live/scan?level=r9", 400, "invalid_level"},
        {"/api/pivot/scan?proximity=abc", 400, "invalid_proximity"},
        {"/api/pivot/scan?sector=nowhere", 400, "invalid_sector"},
        {"/api/pivot/scan?limit=0", 400, "invalid_limit"},
        {"/api/capitalization/scan?sort=colour", 400, "invalid_sort"},
        {"/api/capitalization/scan?direction=up", 400, "invalid_direction"},
        {"/api/capitalization/scan?limit=501", 400, "invalid_limit"},
        {"/api/capitalization/scan?tiers=high,huge", 400, "invalid_tiers"},
        {"/api/fibonacci/scan?mode=sideways", 400, "invalid_mode"},
        {"/api/fibonacci/scan?levels=0.3", 400, "invalid_levels"},
        {"/api/fibonacci/scan?mode=extension&levels=0.618", 400, "invalid_levels"},
        {"/api/fibonacci/scan?tolerance=0", 400, "invalid_tolerance"},
        {"/api/fibonacci/scan?swingSize=max20", 400, "invalid_swingSize"},
        {"/api/fibonacci/scan?lookback=5Y", 400, "invalid_lookback"},
        {"/api/fibonacci/scan?date=2025-13-01", 400, "invalid_date"},
        {"/api/fibonacci/scan?date=2010-01-01", 400, "invalid_date"},
        {"/api/fibonacci/scan?sort=touches", 400, "invalid_sort"},
        {"/api/sr/scan?type=both", 400, "invalid_type"},
        {"/api/sr/scan?minTouches=x", 400, "invalid_minTouches"},
        {"/api/sr/scan?strength=11", 400, "invalid_strength"},
        {"/api/sr/scan?nearMinPct=3&nearMaxPct=2", 400, "invalid_nearMaxPct"},
        {"/api/sr/scan?offset=-1", 400, "invalid_offset"},
        {"/api/sr/symbol/NABILX?date=yesterday", 404, "not_found"},
        {"/api/pivot/symbol/NOSUCH", 404, "not_found"},
        {"/api/capitalization/symbol/NOSUCH", 404, "not_found"},
        {"/api/fibonacci/symbol/NOSUCH", 404, "not_found"},
        {"/api/sr/symbol/NOSUCH", 404, "not_found"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const HttpReply reply = send("GET", QLatin1String(c.path));
        EXPECT_EQ(reply.status, c.status);
        // The whole object is compared, so an additional field in the error body fails as well as
        // a wrong code.
        EXPECT_EQ(reply.json(), (QJsonObject {{QStringLiteral("error"), QLatin1String(c.code)}}))
            << reply.body.toStdString();
    }
    // A known symbol with a bad query is refused the same way.
    const QString symbol = data().universe().securities().front().symbol;
    // The first symbol of the universe gets past the symbol lookup, which leaves the method as the
    // one thing to refuse.
    const HttpReply reply = send("GET", QStringLiteral("/api/pivot/symbol/%1?method=ZZ").arg(symbol));
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.json(), (QJsonObject {{QStringLiteral("error"), QStringLiteral("invalid_method")}}));
}

TEST_F(LevelScanRoutes, DayWithoutTrading_AnswersTheTradingDayBefore)
{
    const QString symbol = data().universe().securities()[17].symbol;
    const struct {
        const char *asked;
        const char *answered;
    } days[] = {
        {"2025-01-03", "2025-01-02"}, // a Friday
        {"2025-01-04", "2025-01-02"}, // a Saturday
        {"2019-05-01", "2019-04-30"}, // Labour Day
        {"2025-03-01", "2025-01-05"}, // after the market day: the latest session
    };
    // Each path already carries a query, because the date is appended with "&". A path added here
    // without a "?" would turn the date into part of the path.
    for (const QString &path : {QStringLiteral("/api/fibonacci/scan?tolerance=0.02&swingSize=all&limit=500"),
             QStringLiteral("/api/sr/scan?nearMinPct=0&nearMaxPct=8&limit=500"),
             QStringLiteral("/api/fibonacci/symbol/%1?lookback=1M").arg(symbol),
             QStringLiteral("/api/sr/symbol/%1?lookbackDays=60").arg(symbol)}) {
        for (const auto &day : days) {
            SCOPED_TRACE((path + QStringLiteral(" ") + QLatin1String(day.asked)).toStdString());
            QJsonObject asked = getJson(path + QStringLiteral("&date=") + QLatin1String(day.asked));
            QJsonObject answered = getJson(path + QStringLiteral("&date=") + QLatin1String(day.answered));
            EXPECT_EQ(asked[u"date"].toString(), QLatin1String(day.answered));
            // The fetch time belongs to the request and not to the day, so it is dropped from both
            // sides before the replies are compared as whole objects.
            asked.remove(QStringLiteral("fetchedAt"));
            answered.remove(QStringLiteral("fetchedAt"));
            EXPECT_EQ(asked, answered);
        }
        // An earlier day reads that day's bars, not the latest ones.
        QJsonObject earlier = getJson(path + QStringLiteral("&date=2024-12-01"));
        QJsonObject latest = getJson(path);
        EXPECT_EQ(earlier[u"date"].toString(), QStringLiteral("2024-12-01"));
        EXPECT_EQ(latest[u"date"].toString(), QStringLiteral("2025-01-05"));
        // The dates would differ by themselves and make the inequality below hold even if the bars
        // were the same. With them gone, only the figures can tell the two replies apart.
        for (QJsonObject *reply : {&earlier, &latest}) {
            reply->remove(QStringLiteral("fetchedAt"));
            reply->remove(QStringLiteral("date"));
            reply->remove(QStringLiteral("asOfDate"));
        }
        EXPECT_NE(earlier, latest);
    }
}

TEST(LevelScans, PivotMethods_GiveTheirLevelsOfThePeriod)
{
    const PivotSource source {100, 120, 90, 110, {}, {}}; // open, high, low, close
    // For this bar pp is 106.67 and the range, high less low, is 30. Standard R1 is then 2 *
    // 106.67 - 90 = 123.33 and S1 is 93.33. The Woodie pivot counts the close twice: 430 / 4 =
    // 107.5. For DeMark x is 440, which gives a pivot of 110, R1 at 130 and S1 at 100.
    const double pp = (120 + 90 + 110) / 3.0, range = 30;
    const double woodie = (120 + 90 + 2 * 110) / 4.0;
    const double x = 2 * 120 + 90 + 110; // a period that closed above its open
    const struct {
        PivotMethod method;
        std::map<QString, double> levels;
    } cases[] = {
        {PivotMethod::Standard,
            {{"r3", 120 + 2 * (pp - 90)}, {"r2", pp + range}, {"r1", 2 * pp - 90}, {"pp", pp}, {"s1", 2 * pp - 120},
                {"s2", pp - range}, {"s3", 90 - 2 * (120 - pp)}}},
        {PivotMethod::Fibonacci,
            {{"r3", pp + range}, {"r2", pp + 0.618 * range}, {"r1", pp + 0.382 * range}, {"pp", pp},
                {"s1", pp - 0.382 * range}, {"s2", pp - 0.618 * range}, {"s3", pp - range}}},
        {PivotMethod::Camarilla,
            {{"r4", 110 + range * 1.1 / 2}, {"r3", 110 + range * 1.1 / 4}, {"r2", 110 + range * 1.1 / 6},
                {"r1", 110 + range * 1.1 / 12}, {"pp", pp}, {"s1", 110 - range * 1.1 / 12},
                {"s2", 110 - range * 1.1 / 6}, {"s3", 110 - range * 1.1 / 4}, {"s4", 110 - range * 1.1 / 2}}},
        {PivotMethod::Woodie,
            {{"r3", 120 + 2 * (woodie - 90)}, {"r2", woodie + range}, {"r1", 2 * woodie - 90}, {"pp", woodie},
                {"s1", 2 * woodie - 120}, {"s2", woodie - range}, {"s3", 90 - 2 * (120 - woodie)}}},
        {PivotMethod::DeMark, {{"r1", x / 2 - 90}, {"pp", x / 4}, {"s1", x / 2 - 120}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(pivotMethodKeys()[int(c.method)].toStdString());
        const PivotLevelList levels = pivotLevels(c.method, source);
        // Equal sizes rule out a missing level, and at() throws for a key the table doesn't have,
        // so a method can't swap one level for another unnoticed.
        ASSERT_EQ(levels.size(), c.levels.size());
        for (const auto &[key, price] : levels)
            EXPECT_DOUBLE_EQ(price, rounded2(c.levels.at(key))) << key.toStdString();
        // Listed from the highest resistance down to the lowest support.
        QStringList keys;
        for (const auto &level : levels)
            keys.append(level.first);
        // The full key list sets the order and is cut down to the keys this method gave. DeMark
        // has three levels, so its order is compared as r1, pp, s1.
        QStringList expected = pivotLevelKeys();
        expected.removeIf([&](const QString &key) { return !keys.contains(key); });
        EXPECT_EQ(keys, expected);
    }

    // Where a price sits: the nearest level, the band it is in and the breaks of R1 and S1.
    const PivotLevelList levels = pivotLevels(PivotMethod::Standard, source);
    // The standard levels here run from 153.33 at R3 to 63.33 at S3. The first price, 107.17, is
    // 0.5 from the pivot, about 0.47 % and so near at 1 %. The last one, 92.33, is 1 below S1:
    // that is 1.08 %, so S1 is the nearest level and is broken, but the price is not near it.
    // Beyond the outermost levels the zone has an open end.
    const struct {
        double price;
        const char *nearest;
        const char *zone;
        bool breakout, breakdown, near;
    } prices[] = {
        {pp + 0.5, "pp", "between_pp_r1", false, false, true},
        {200, "r3", "above_r3", true, false, false},
        {50, "s3", "below_s3", false, true, false},
        {2 * pp - 120 - 1, "s1", "between_s2_s1", false, true, false},
    };
    for (const auto &p : prices) {
        SCOPED_TRACE(p.price);
        const PivotPosition position = pivotPosition(levels, p.price, 0.01);
        EXPECT_EQ(position.nearest, QLatin1String(p.nearest));
        EXPECT_EQ(position.zone, QLatin1String(p.zone));
        EXPECT_EQ(position.breakout, p.breakout);
        EXPECT_EQ(position.breakdown, p.breakdown);
        EXPECT_EQ(position.near, p.near);
    }
}

TEST(LevelScans, FibonacciRatios_MeasureTheMoveFromItsEnds)
{
    FibSwing up;
    up.high = 200;
    up.low = 100;
    up.lowAt = 3;
    up.highAt = 9;
    up.up = true;
    // The copy keeps both positions and flips only the flag, so the different prices expected
    // below show that the direction is read from the flag and not from lowAt and highAt.
    FibSwing down = up;
    down.up = false;
    // Up to 1 a ratio runs back from the end of the move: in the up swing 0.382 is 200 - 38.2 =
    // 161.8. Above 1 it runs from the start and past the end: 1.618 is 100 + 161.8 = 261.8. The
    // down swing mirrors this, so 0.618 is 100 + 61.8 and 1.272 is 200 - 127.2 = 72.8.
    const struct {
        const FibSwing *swing;
        double ratio, price;
    } cases[] = {
        {&up, 0, 200},
        {&up, 0.382, 161.8},
        {&up, 1, 100},
        {&up, 1.618, 261.8},
        {&down, 0, 100},
        {&down, 0.618, 161.8},
        {&down, 1, 200},
        {&down, 1.272, 72.8},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(fibPrice(*c.swing, c.ratio), c.price, 1e-9) << c.swing->up << " " << c.ratio;
    EXPECT_EQ(fibLabel(0.618), QStringLiteral("61.8%"));
    EXPECT_EQ(fibLabel(0.5), QStringLiteral("50%"));
    EXPECT_EQ(fibLabel(2.618), QStringLiteral("261.8%"));
    // At 140 the 50 % level, 150, is 10 away and the 61.8 % level, 138.2, only 1.8. The distance
    // is taken relative to the price: 1.8 / 140 is 1.2857 %, shown as 1.29.
    const FibNearest nearest = nearestFib(up, fibRatios(FibMode::Retracement), 140);
    EXPECT_DOUBLE_EQ(nearest.ratio, 0.618);
    // From the level's price in paisa, in percent to two decimals, as the page shows it.
    EXPECT_DOUBLE_EQ(nearest.distancePct, rounded2(std::abs(138.2 - 140) / 140 * 100));
    EXPECT_DOUBLE_EQ(nearest.price, 138.2);
    // A level between paisa is priced to the nearer one.
    FibSwing odd = up;
    // The move is only 0.05, so the levels fall between hundredths: 100.05 - 0.0309 = 100.0191 is
    // priced at 100.02, and 100.05 - 0.0393 = 100.0107 at 100.01.
    odd.high = 100.05;
    odd.low = 100;
    EXPECT_DOUBLE_EQ(fibPrice(odd, 0.618), 100.02);
    EXPECT_DOUBLE_EQ(fibPrice(odd, 0.786), 100.01);
}

TEST_F(LevelScanRoutes, PivotRows_AreTheLevelsOfTheWeekOrMonthBefore)
{
    for (const bool month : {false, true}) {
        SCOPED_TRACE(month ? "1M" : "1W");
        const QJsonArray rows = results(QStringLiteral("/api/pivot/scan?limit=500&proximity=0.2&timeframe=")
            + (month ? QStringLiteral("1M") : QStringLiteral("1W")));
        ASSERT_GE(rows.size(), 200) << "every stock is within 20 % of some level";
        double previous = 0;
        for (const QJsonValue row : rows) {
            const int security = securityOf(row.toObject());
            SCOPED_TRACE(row[u"symbol"].toString().toStdString());
            // The expected period is found from the raw bars, so the served source dates and
            // levels are checked against the calendar and not against the scan's own choice of
            // days.
            const PeriodBars period = periodBefore(seriesOf(security), month);
            EXPECT_EQ(row[u"sourceFrom"].toString(), period.from.toString(Qt::ISODate));
            EXPECT_EQ(row[u"sourceTo"].toString(), period.to.toString(Qt::ISODate));
            const double pp = (period.high + period.low + period.close) / 3;
            const QJsonObject levels = row[u"levels"].toObject();
            // Rounding comes last, from the unrounded pivot. With the bar 120/90/110 R3 is 120 + 2
            // * 16.6667 = 153.33, but starting from a pivot already rounded to 106.67 would give
            // 153.34 and fail.
            EXPECT_DOUBLE_EQ(num(levels[u"pp"]), rounded2(pp));
            EXPECT_DOUBLE_EQ(num(levels[u"r1"]), rounded2(2 * pp - period.low));
            EXPECT_DOUBLE_EQ(num(levels[u"s1"]), rounded2(2 * pp - period.high));
            EXPECT_DOUBLE_EQ(num(levels[u"r3"]), rounded2(period.high + 2 * (pp - period.low)));

            const double ltp = num(row[u"ltp"]);
            EXPECT_DOUBLE_EQ(ltp, market->quote(security).ltp);
            double nearestGap = 1e18;
            QString nearest;
            double nearestPrice = 0;
            // A QJsonObject walks its keys in alphabetical order, not in order of price, so the
            // rule for equal gaps has to compare the prices themselves. The large starting gap
            // lets the first level win.
            for (auto level = levels.begin(); level != levels.end(); ++level) {
                const double gap = std::abs(num(level.value()) - ltp);
                // On a tie the higher level, as the ladders read it.
                if (gap < nearestGap || (gap == nearestGap && num(level.value()) > nearestPrice)) {
                    nearestPrice = num(level.value());
                    nearestGap = gap;
                    nearest = level.key();
                }
            }
            EXPECT_EQ(row[u"nearestLevel"].toString(), nearest);
            // A fraction to a hundredth of a percent, as the pages show it.
            EXPECT_DOUBLE_EQ(num(row[u"distancePct"]), std::round(nearestGap / ltp * 1e4) / 1e4);
            // Both breaks are strict: a price standing exactly on R1 or S1 has not broken it.
            EXPECT_EQ(row[u"breakout"].toBool(), ltp > num(levels[u"r1"]));
            EXPECT_EQ(row[u"breakdown"].toBool(), ltp < num(levels[u"s1"]));
            EXPECT_GE(num(row[u"distancePct"]), previous) << "nearest first";
            previous = num(row[u"distancePct"]);
        }
    }

    // The filters keep exactly the rows they name.
    const QJsonArray all = results(QStringLiteral("/api/pivot/scan?limit=500&proximity=0.005&method=CAM"));
    // Each query is paired with a test on the row's own fields that should select the same rows.
    // The sector is asked by its slug, "hydro_power", but shown in the row by its display name.
    const struct {
        const char *query;
        std::function<bool(const QJsonValue &)> keeps;
    } filters[] = {
        {"signal=near", [](const QJsonValue &row) { return row[u"near"].toBool(); }},
        {"signal=breakout", [](const QJsonValue &row) { return row[u"breakout"].toBool(); }},
        {"signal=breakdown", [](const QJsonValue &row) { return row[u"breakdown"].toBool(); }},
        {"level=pp", [](const QJsonValue &row) { return row[u"nearestLevel"].toString() == QLatin1String("pp"); }},
        {"signal=near&level=r1",
            [](const QJsonValue &row) {
                return row[u"near"].toBool() && row[u"nearestLevel"].toString() == QLatin1String("r1");
            }},
        {"sector=hydro_power",
            [](const QJsonValue &row) { return row[u"sector"].toString() == QLatin1String("Hydro Power"); }},
    };
    // The unfiltered rows are filtered here and compared with what the route keeps. Sets are used
    // since only membership matters. The check that something is expected stops a filter from
    // passing because no row happened to match it.
    for (const auto &filter : filters) {
        SCOPED_TRACE(filter.query);
        std::set<QString> expected, found;
        for (const QJsonValue row : all) {
            if (filter.keeps(row))
                expected.insert(row[u"symbol"].toString());
        }
        for (const QJsonValue row : results(
                 QStringLiteral("/api/pivot/scan?limit=500&proximity=0.005&method=CAM&") + QLatin1String(filter.query)))
            found.insert(row[u"symbol"].toString());
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(found, expected);
    }
    // The bound itself counts as near. The tiny allowance covers floating-point error when a
    // distance of 0.005 is compared with 0.005.
    for (const QJsonValue row : all)
        EXPECT_EQ(row[u"near"].toBool(), num(row[u"distancePct"]) <= 0.005 + 1e-12);
}

TEST_F(LevelScanRoutes, CapitalizationRows_AreTheListedSharesAtThePrice)
{
    const QJsonArray rows = results(QStringLiteral("/api/capitalization/scan?limit=500&tiers=high,mid,low"));
    // Counts securities that are not promoter shares and whose sector trades as equity. Each one
    // adds 1 because the condition is a bool. Since the request names the three tiers, its row
    // count must equal this number.
    int ordinary = 0;
    for (const Security &security : data().universe().securities())
        ordinary
            += !security.promoter && data().universe().sectorOf(security).instrumentType == QLatin1String("Equity");
    EXPECT_EQ(rows.size(), ordinary) << "ordinary shares only";
    // Starts above any possible value so that the first row passes, then holds each row to the one
    // before it.
    double previous = 1e300;
    for (const QJsonValue row : rows) {
        const int security = securityOf(row.toObject());
        const Security &info = data().universe().securities()[std::size_t(security)];
        const double ltp = market->quote(security).ltp;
        EXPECT_DOUBLE_EQ(num(row[u"ltp"]), ltp);
        EXPECT_EQ(num(row[u"listedShares"]), double(info.listedShares));
        const double cap = num(row[u"marketCap"]);
        EXPECT_NEAR(cap, double(info.listedShares) * ltp, 0.01);
        // Both bounds belong to the higher tier: exactly 25 billion is "high" and exactly 5
        // billion is "mid".
        EXPECT_EQ(row[u"tier"].toString(),
            cap >= 25e9      ? QStringLiteral("high")
                : cap >= 5e9 ? QStringLiteral("mid")
                             : QStringLiteral("low"));
        EXPECT_LE(num(row[u"floatedShares"]), num(row[u"listedShares"]));
        EXPECT_LE(cap, previous) << "biggest first";
        previous = cap;
    }
    // The reversed order is checked with the top tier left out, so the filter and the direction
    // are seen to work together.
    const QJsonArray small = results(QStringLiteral("/api/capitalization/scan?limit=500&tiers=low,mid&direction=asc"));
    ASSERT_FALSE(small.isEmpty());
    for (qsizetype i = 0; i < small.size(); ++i) {
        EXPECT_NE(small[i][u"tier"].toString(), QStringLiteral("high"));
        if (i > 0) {
            EXPECT_GE(num(small[i][u"marketCap"]), num(small[i - 1][u"marketCap"]));
        }
    }
}

TEST_F(LevelScanRoutes, FibonacciRows_MeasureTheSwingOfTheLookback)
{
    // The lookback is counted in trading days, 21 for one month and 63 for three. The skipped bars
    // are left off the recent end, and the tolerance is a fraction while the smallest swing is in
    // percent.
    const struct {
        const char *query;
        std::size_t bars, skipped;
        double tolerance;
        double minSwing;
    } cases[] = {
        {"lookback=1M&tolerance=0.01&swingSize=all", 21, 0, 0.01, 0},
        {"lookback=3M&tolerance=0.02&swingSize=min20", 63, 0, 0.02, 20},
        // An extension measures the move before the last two weeks.
        {"lookback=1M&tolerance=0.02&swingSize=all&mode=extension", 21, 10, 0.02, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QJsonObject reply = getJson(QStringLiteral("/api/fibonacci/scan?limit=500&") + QLatin1String(c.query));
        const QJsonArray rows = reply[u"results"].toArray();
        ASSERT_FALSE(rows.isEmpty());
        for (const QJsonValue row : rows) {
            const SignalSeries series = seriesOf(securityOf(row.toObject()));
            SCOPED_TRACE(row[u"symbol"].toString().toStdString());
            // With 1000 bars the extension case ends at 990 and starts at 969, so it reads bars
            // 969 to 989. The series must hold at least the skipped and the counted bars together,
            // as these are unsigned numbers.
            const std::size_t end = series.size() - c.skipped, from = end - c.bars;
            // When several days share the extreme, max_element and min_element return the first of
            // them, so the swing date must be the earliest such day.
            const auto high = std::max_element(series.high.begin() + long(from), series.high.begin() + long(end));
            const auto low = std::min_element(series.low.begin() + long(from), series.low.begin() + long(end));
            EXPECT_EQ(num(row[u"swingHigh"]), *high);
            EXPECT_EQ(num(row[u"swingLow"]), *low);
            EXPECT_EQ(row[u"swingHighDate"].toString(), series.day(std::size_t(high - series.high.begin())));
            EXPECT_EQ(row[u"swingLowDate"].toString(), series.day(std::size_t(low - series.low.begin())));
            // The swing is up when its low came before its high. If a single bar holds both, the
            // positions are equal and the trend is "down".
            EXPECT_EQ(row[u"trend"].toString(),
                low - series.low.begin() < high - series.high.begin() ? QStringLiteral("up") : QStringLiteral("down"));
            EXPECT_GE(num(row[u"swingSizePct"]), c.minSwing);
            // The price is the latest close even for an extension, whose swing ended ten bars
            // earlier.
            const double ltp = series.close.back();
            // The distance is the shown level price's, to two decimals as the page shows it.
            EXPECT_DOUBLE_EQ(
                num(row[u"distancePct"]), rounded2(std::abs(num(row[u"nearestLevelPrice"]) - ltp) / ltp * 100));
            EXPECT_LE(num(row[u"distancePct"]), c.tolerance * 100 + 1e-9);
            // The level named as nearest must also stand in the row's own list of levels, or a
            // page could not mark it there.
            bool onLadder = false;
            for (const QJsonValue level : row[u"levels"].toArray())
                onLadder = onLadder || level[u"label"] == row[u"nearestLevelLabel"];
            EXPECT_TRUE(onLadder);
        }
        // Each match is counted under one level, its nearest, so the counts add up to the total. A
        // row counted twice or left out would break the sum.
        int counted = 0;
        for (const QJsonValue count : reply[u"levelCounts"].toArray())
            counted += count[u"count"].toInt();
        EXPECT_EQ(counted, reply[u"meta"][u"total"].toInt());
    }
    for (const QJsonValue row :
        results(QStringLiteral("/api/fibonacci/scan?limit=500&tolerance=0.02&levels=0.618,0.5")))
        EXPECT_TRUE(row[u"nearestLevel"].toDouble() == 0.618 || row[u"nearestLevel"].toDouble() == 0.5);
}

TEST_F(LevelScanRoutes, SupportResistanceRows_AreZonesOfClusteredTurnsWithTheirRealTouches)
{
    // The first case sends no filter, so its numbers are the defaults the scan must fall back on:
    // strength 3, two touches, 1 % proximity and a distance of 1 to 2 %. The others repeat in
    // numbers what their query changes and keep the defaults for the rest. An empty type accepts
    // either kind.
    const struct {
        const char *query;
        int strength, minTouches;
        double proximity, nearMin, nearMax;
        const char *type;
    } cases[] = {
        {"", 3, 2, 0.01, 1, 2, ""},
        {"type=support&nearMinPct=0&nearMaxPct=4&minTouches=3", 3, 3, 0.01, 0, 4, "support"},
        {"type=resistance&nearMinPct=0&nearMaxPct=8&strength=5&proximity=0.005", 5, 2, 0.005, 0, 8, "resistance"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        const QJsonArray rows = results(QStringLiteral("/api/sr/scan?limit=500&") + QLatin1String(c.query));
        ASSERT_FALSE(rows.isEmpty());
        for (const QJsonValue row : rows) {
            const SignalSeries series = seriesOf(securityOf(row.toObject()));
            SCOPED_TRACE(row[u"symbol"].toString().toStdString());
            const double ltp = series.close.back();
            const QString kind = row[u"kind"].toString();
            if (*c.type) {
                EXPECT_EQ(kind, QLatin1String(c.type));
            }
            EXPECT_GE(num(row[u"distancePct"]), c.nearMin - 1e-9);
            EXPECT_LE(num(row[u"distancePct"]), c.nearMax + 0.005);
            // An anchor level has no cluster of turns to rebuild, so its row is held only to the
            // kind and distance checks above.
            if (row[u"origin"].toString() == QLatin1String("anchor"))
                continue;
            // The row's level is its nearest zone on its side ("both": on either side).
            const bool resistance = num(row[u"resistanceZone"][u"level"]) == num(row[u"level"]);
            const QJsonObject zone = row[resistance ? u"resistanceZone" : u"supportZone"].toObject();
            ASSERT_EQ(num(zone[u"level"]), num(row[u"level"]));
            if (kind != QLatin1String("both")) {
                EXPECT_EQ(kind == QLatin1String("resistance"), resistance);
            }
            // A level exactly at the price counts as resistance.
            EXPECT_EQ(resistance, num(zone[u"level"]) >= ltp);
            const double low = num(zone[u"low"]), high = num(zone[u"high"]);
            // Both edges are turns of the lookback: a high or low that beats `strength` bars either side.
            const std::size_t from
                = std::size_t(std::lower_bound(series.days.begin(), series.days.end(), series.days.back().addDays(-365))
                    - series.days.begin());
            for (const double edge : {low, high}) {
                bool turn = false;
                // A turn needs `strength` bars after it, so the newest bars cannot be one yet. The
                // bars compared before it may be older than the lookback; only the turn itself has
                // to lie inside.
                for (std::size_t i = from; i + std::size_t(c.strength) < series.size(); ++i) {
                    bool isHigh = series.high[i] == edge, isLow = series.low[i] == edge;
                    for (int j = 1; j <= c.strength; ++j) {
                        // Earlier bars may equal the edge but later ones may not, so a flat top
                        // counts once, at its last bar. For highs 105, 108, 108, 104 and strength
                        // 1, the first 108 fails on its equal neighbour to the right and the
                        // second one is the turn.
                        isHigh = isHigh && series.high[i - j] <= edge && series.high[i + j] < edge;
                        isLow = isLow && series.low[i - j] >= edge && series.low[i + j] > edge;
                    }
                    turn = turn || isHigh || isLow;
                }
                EXPECT_TRUE(turn) << edge;
            }
            EXPECT_LE(high, low * 1.025 + 1e-9) << "within the cluster width";
            // Touches: separate runs of bars reaching into the zone widened by the proximity.
            int touches = 0;
            bool inside = false;
            QString last;
            for (std::size_t i = from; i < series.size(); ++i) {
                // A bar touches when its range overlaps the widened zone. A zone from 100 to 102
                // at 1 % reaches from 99 to 103.02, so a bar with a low of 103 still touches it
                // and one with a low of 103.1 does not.
                const bool touching
                    = series.low[i] <= high * (1 + c.proximity) && series.high[i] >= low * (1 - c.proximity);
                // Adds 1 only on the bar that enters the zone. Bars that are in, in, out, in make
                // two touches, not three.
                touches += touching && !inside;
                inside = touching;
                if (touching)
                    last = series.day(i);
            }
            EXPECT_EQ(zone[u"touches"].toInt(), touches);
            EXPECT_GE(touches, c.minTouches);
            EXPECT_EQ(zone[u"lastTouch"].toString(), last);
            // The distance runs from the price to the zone's nearer edge: resistance from 102 to
            // 104 is 2 % away at 100. When the price is already inside the zone the gap is
            // negative and is raised to 0. The allowance is half of the last decimal shown.
            const double edgeGap = resistance ? low - ltp : ltp - high;
            EXPECT_NEAR(num(zone[u"distancePct"]), std::max(0.0, edgeGap) / ltp * 100, 0.005);
        }
    }
}

TEST_F(LevelScanRoutes, LivePivotScan_FollowsTheSessionsQuotes)
{
    // The mode is switched before the first request, so the scan and the stock list both answer
    // for a running session.
    market->setMode(MarketMode::Open);
    std::map<QString, double> before;
    int moved = 0;
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        const QJsonObject reply = getJson(QStringLiteral("/api/pivot/live/scan?limit=500&proximity=0.2"));
        // The stock list is read in the same step, with no change of the clock in between, so both
        // replies must show the same price for a symbol.
        std::map<QString, double> quotes;
        for (const QJsonValue stock : getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray())
            quotes[stock[u"symbol"].toString()] = num(stock[u"lastTradedPrice"]);
        EXPECT_TRUE(reply[u"live"].toBool());
        EXPECT_EQ(reply[u"basedOn"].toString(), QStringLiteral("2025-01-02")) << "the trading day before Sunday";
        const QJsonArray rows = reply[u"results"].toArray();
        ASSERT_GE(rows.size(), 200);
        for (const QJsonValue row : rows) {
            const QString symbol = row[u"symbol"].toString();
            SCOPED_TRACE(symbol.toStdString());
            const double ltp = num(row[u"ltp"]);
            EXPECT_DOUBLE_EQ(ltp, quotes[symbol]);
            // The day before's bar gives the levels; the session so far is only the price.
            const DailyBar &day = data().bars(securityOf(row.toObject()))[std::size_t(data().lastDayIndex() - 1)];
            const double pp = (rupees(day.high) + rupees(day.low) + rupees(day.close)) / 3;
            EXPECT_DOUBLE_EQ(num(row[u"levels"][u"pp"]), rounded2(pp));
            EXPECT_EQ(row[u"sourceFrom"].toString(), QStringLiteral("2025-01-02"));
            EXPECT_EQ(row[u"breakout"].toBool(), ltp > num(row[u"levels"][u"r1"]));
            EXPECT_EQ(row[u"breakdown"].toBool(), ltp < num(row[u"levels"][u"s1"]));
            // Compares with the step before, so the first step counts nothing and a symbol can
            // count at most twice in the three steps.
            if (before.count(symbol) && before[symbol] != ltp)
                ++moved;
            before[symbol] = ltp;
        }
        // The clock moves only after both replies have been compared. Moving it between the two
        // requests could give them different prices.
        clock.advance(std::chrono::minutes(7));
    }
    EXPECT_GT(moved, 100) << "the scan follows the session as it moves";
}

TEST_F(LevelScanRoutes, SignalDocument_ReadsTheLevelsTheScansRead)
{
    for (const MarketMode mode : {MarketMode::Closed, MarketMode::Open}) {
        market->setMode(mode);
        // The indexes pick securities from different parts of the list, and the last one needs a
        // universe of at least 271.
        for (const std::size_t security : {0, 41, 150, 222, 270}) {
            const QString symbol = data().universe().securities()[security].symbol;
            SCOPED_TRACE(symbol.toStdString() + (mode == MarketMode::Open ? " open" : " closed"));
            const QJsonObject document = getJson(QStringLiteral("/api/signals/") + symbol);

            // Pivots: the default query's levels (standard, the month before).
            const QJsonObject pivotRow = getJson(QStringLiteral("/api/pivot/symbol/") + symbol);
            const QJsonObject pivot = document[u"pivot"].toObject();
            EXPECT_EQ(pivot[u"levels"], pivotRow[u"levels"]);
            // The two routes say the same thing in different forms: the row has a flag, while the
            // document names the broken level, "r1" or "s1", and reads as empty text when there is
            // no break.
            EXPECT_EQ(pivot[u"breakout"].toString(), pivotRow[u"breakout"].toBool() ? QStringLiteral("r1") : QString());
            EXPECT_EQ(
                pivot[u"breakdown"].toString(), pivotRow[u"breakdown"].toBool() ? QStringLiteral("s1") : QString());
            EXPECT_EQ(pivot[u"sourceFrom"], pivotRow[u"sourceFrom"]);

            // Fibonacci: the default lookback's swing and retracement ladder.
            const QJsonObject fibRow = getJson(QStringLiteral("/api/fibonacci/symbol/") + symbol);
            const QJsonObject fibonacci = document[u"fibonacci"].toObject();
            // The fields are compared as JSON values, so a number on one side and the same digits
            // as text on the other would not be equal.
            for (const char *key :
                {"trend", "swingHigh", "swingLow", "swingHighDate", "swingLowDate", "nearestLevelLabel"})
                EXPECT_EQ(fibonacci[QLatin1String(key)], fibRow[QLatin1String(key)]) << key;
            const QJsonArray ladder = fibonacci[u"levels"].toArray(), rowLadder = fibRow[u"levels"].toArray();
            ASSERT_EQ(ladder.size(), rowLadder.size());
            for (qsizetype i = 0; i < ladder.size(); ++i) {
                EXPECT_EQ(ladder[i][u"label"], rowLadder[i][u"label"]);
                EXPECT_EQ(ladder[i][u"price"], rowLadder[i][u"price"]);
            }

            // Support and resistance: the detail's nearest levels with their counted touches.
            const QJsonObject srRow = getJson(QStringLiteral("/api/sr/symbol/") + symbol);
            const QJsonArray levels = document[u"sr"][u"ladder"].toArray(), rowLevels = srRow[u"ladder"].toArray();
            ASSERT_FALSE(levels.isEmpty());
            // The document carries at most the first 8 levels of the detail, in the same order,
            // which is what lets the loop compare them by index.
            ASSERT_EQ(levels.size(), std::min<qsizetype>(8, rowLevels.size()));
            const double ltp = num(document[u"ltp"]);
            for (qsizetype i = 0; i < levels.size(); ++i) {
                for (const char *key : {"price", "kind", "touches", "origin", "anchorType", "lastTouch"})
                    EXPECT_EQ(levels[i][QLatin1String(key)], rowLevels[i][QLatin1String(key)]) << key;
                const double price = num(levels[i][u"price"]);
                // The detail gives the distance as a fraction without a sign, the document as a
                // percentage with one. A level below the price at 0.0125 must therefore appear as
                // about -1.25. A level exactly at the price takes the positive sign.
                EXPECT_NEAR(num(levels[i][u"distancePct"]),
                    (price >= ltp ? 100 : -100) * num(rowLevels[i][u"distancePct"]), 0.006);
                if (levels[i][u"origin"].toString() == QLatin1String("cluster")) {
                    EXPECT_GE(levels[i][u"touches"].toInt(), 2);
                }
            }

            // Capitalisation: the scan's row.
            const QJsonObject capRow = getJson(QStringLiteral("/api/capitalization/symbol/") + symbol);
            const QJsonObject capitalization = document[u"capitalization"].toObject();
            // Walks the document's fields, so the row may hold more than the document but not a
            // different value for a field they share.
            for (auto field = capitalization.begin(); field != capitalization.end(); ++field)
                EXPECT_EQ(field.value(), capRow.value(field.key())) << field.key().toStdString();
            EXPECT_EQ(num(capRow[u"ltp"]), ltp);
        }
    }
}

TEST(LevelScans, BoundsKeepAFigureShownAtThem)
{
    // 1.012 from a level of 100 at 101.012 is 1.0019 %: shown as 1.00 %, so near at 1 %.
    const PivotLevelList levels {{QStringLiteral("r1"), 110}, {QStringLiteral("pp"), 100}, {QStringLiteral("s1"), 90}};
    const PivotPosition atBound = pivotPosition(levels, 101.012, 0.01);
    EXPECT_DOUBLE_EQ(atBound.distance, 0.01);
    EXPECT_TRUE(atBound.near);
    // One step past the bound: 1.02 / 101.02 is 1.0097 %, shown as 1.01 %, and so no longer near
    // at 1 %.
    const PivotPosition past = pivotPosition(levels, 101.02, 0.01);
    EXPECT_DOUBLE_EQ(past.distance, 0.0101);
    EXPECT_FALSE(past.near);

    // The Fibonacci distance runs from the level's price in paisa: 100.01, not 100.0107.
    FibSwing odd;
    odd.high = 100.05;
    odd.low = 100;
    odd.lowAt = 0;
    odd.highAt = 5;
    odd.up = true;
    // The price stands on the swing low, where a ratio of 1 would be at distance 0. The answer
    // 0.786 shows that the retracement ratios stop short of 1. Its level is 0.01 above a price of
    // 100, which is 0.01 %.
    const FibNearest nearest = nearestFib(odd, fibRatios(FibMode::Retracement), 100);
    EXPECT_DOUBLE_EQ(nearest.ratio, 0.786);
    EXPECT_DOUBLE_EQ(nearest.price, 100.01);
    EXPECT_DOUBLE_EQ(nearest.distancePct, 0.01);

    // A company worth exactly a tier's bound is in that tier.
    Security company;
    // With 100 million shares a price of 250 is worth exactly 25 billion and 50 exactly 5 billion.
    // One paisa less on either price drops the company into the tier below.
    company.listedShares = 100'000'000;
    MarketSector sector;
    sector.instrumentType = QStringLiteral("Equity");
    const struct {
        double price;
        const char *tier;
    } caps[] = {{250, "high"}, {249.99, "mid"}, {50, "mid"}, {49.99, "low"}};
    for (const auto &c : caps) {
        const QJsonObject cap = capitalizationSection(company, sector, c.price, 1);
        EXPECT_EQ(cap[u"tier"].toString(), QLatin1String(c.tier)) << c.price;
        // The factor 1e10 is the number of shares times 100 paisa, so the value is rounded to a
        // whole paisa and then turned back into rupees.
        EXPECT_DOUBLE_EQ(cap[u"marketCap"].toDouble(), std::round(c.price * 1e10) / 100);
    }
}

TEST_F(LevelScanRoutes, Filters_KeepARowWhoseShownFigureIsTheirBound)
{
    // Each bound set to a row's own shown figure keeps that row.
    const QJsonArray pivots = results(QStringLiteral("/api/pivot/scan?limit=12&proximity=0.2"));
    ASSERT_FALSE(pivots.isEmpty());
    for (const QJsonValue row : pivots) {
        const double distance = num(row[u"distancePct"]);
        // Rows shown at no distance are passed over, since their bound would be 0. The smallest
        // other figure is 0.0001, a hundredth of a percent.
        if (distance < 0.0001)
            continue;
        SCOPED_TRACE(row[u"symbol"].toString().toStdString());
        std::set<QString> near;
        // The row's own distance becomes the proximity. If the filter compared the unrounded
        // distance, a row shown at 0.0123 but really at 0.01234 would be lost here.
        for (const QJsonValue hit :
            results(QStringLiteral("/api/pivot/scan?limit=500&signal=near&proximity=%1").arg(distance)))
            near.insert(hit[u"symbol"].toString());
        EXPECT_TRUE(near.count(row[u"symbol"].toString())) << "near at " << distance;
    }

    const QJsonArray fibs = results(QStringLiteral("/api/fibonacci/scan?limit=12&tolerance=0.1&swingSize=all"));
    ASSERT_FALSE(fibs.isEmpty());
    for (const QJsonValue row : fibs) {
        const double distance = num(row[u"distancePct"]);
        // A figure of 0 would be sent as a tolerance of 0, which the route refuses.
        if (distance < 0.01)
            continue;
        SCOPED_TRACE(row[u"symbol"].toString().toStdString());
        std::set<QString> kept;
        // The row shows a percentage but the tolerance is a fraction, hence the division: 1.23 is
        // sent as 0.0123.
        for (const QJsonValue hit :
            results(QStringLiteral("/api/fibonacci/scan?limit=500&swingSize=all&tolerance=%1").arg(distance / 100)))
            kept.insert(hit[u"symbol"].toString());
        EXPECT_TRUE(kept.count(row[u"symbol"].toString())) << "within " << distance << " %";
    }

    const QJsonArray zones = results(QStringLiteral("/api/sr/scan?limit=12&nearMinPct=0.5&nearMaxPct=20"));
    ASSERT_FALSE(zones.isEmpty());
    for (const QJsonValue row : zones) {
        const double distance = num(row[u"distancePct"]);
        SCOPED_TRACE(row[u"symbol"].toString().toStdString());
        std::set<QString> kept;
        // The same figure fills both bounds, which leaves a range of no width. The row survives
        // only if the minimum and the maximum are both inclusive and both compared with the
        // rounded distance.
        for (const QJsonValue hit :
            results(QStringLiteral("/api/sr/scan?limit=500&nearMinPct=%1&nearMaxPct=%1").arg(distance)))
            kept.insert(hit[u"symbol"].toString());
        EXPECT_TRUE(kept.count(row[u"symbol"].toString())) << "at " << distance << " %";
    }
}

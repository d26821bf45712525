/*
 * Checks the four Dow scans (levels, swings, trendlines and ranges) by working their rows out
 * again from the stocks' own daily bars. One table names the routes and row kinds, and most tests
 * loop over it. The fixture's helpers fetch a scan, cut a security's bars to the reply's day and
 * turn a date in a row into a bar index, on which the swing and crossing rules are then applied.
 * Boundary cases run on hand-made bars without a server. The live tests switch the market open and
 * compare scans with the signal document and the stock list.
 */
#include "closedmarketroutes.h"

#include "standin/market/dowsignals.h"
#include "standin/market/marketservice.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <map>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// One scan family: the route prefix, the name of its section in the signal document, and the row
// kinds that key the reply's "lists" and "counts".
struct DowKindCase {
    const char *base, *section;
    QStringList types;
};
// The order matters: the filter test picks entries by number and the live session test takes the
// first as its example. Kinds are not unique across entries, since levels and trendlines both have
// "nearResistance", so rows are told apart by section as well.
const DowKindCase kDowKinds[] = {
    {"/api/dow", "level",
        {QStringLiteral("breakout"), QStringLiteral("breakdown"), QStringLiteral("nearResistance"),
            QStringLiteral("nearSupport")}},
    {"/api/dow/swing", "swing",
        {QStringLiteral("brokeSwingHigh"), QStringLiteral("brokeSwingLow"), QStringLiteral("nearSwingHigh"),
            QStringLiteral("nearSwingLow")}},
    {"/api/dow/trendline", "trendline",
        {QStringLiteral("breaksResistance"), QStringLiteral("breaksSupport"), QStringLiteral("nearResistance"),
            QStringLiteral("nearSupport")}},
    {"/api/dow/range", "range",
        {QStringLiteral("breakoutZone"), QStringLiteral("breakdownZone"), QStringLiteral("breakoutLongZone"),
            QStringLiteral("breakdownLongZone")}},
};

// Helpers that put a reply's rows side by side with the bars they were read from.
class DowScanRoutes : public ClosedMarketRoutes {
protected:
    // The query is appended to one that already has a limit, so it must begin with "&". The high
    // limit keeps lists whole, which the tests comparing counts with list sizes rely on.
    QJsonObject scan(const DowKindCase &kind, const QString &query = {})
    {
        return getJson(QLatin1String(kind.base) + QStringLiteral("/scan?limit=500") + query);
    }
    // The security's bars up to the reply's day.
    SignalSeries seriesOn(int security, const QString &date)
    {
        // Bars are indexed like the market's days, so the number of days up to the date is also
        // the number of bars to keep.
        std::vector<DailyBar> bars = market->barsAsOf(security).bars;
        // The upper bound is the first day after the date, so the date's own bar stays in. A lower
        // bound would drop it, and the last close would be that of the day before.
        const auto end
            = std::upper_bound(data().days().begin(), data().days().end(), QDate::fromString(date, Qt::ISODate));
        bars.resize(std::size_t(end - data().days().begin()));
        return SignalSeries(bars, data().days());
    }
    // Index of the bar of a date sent in a row. A date that is no trading day of the series fails
    // the test here, as otherwise the next trading day would quietly be read in its place.
    static std::size_t barOf(const SignalSeries &series, const QJsonValue &date)
    {
        const auto at
            = std::lower_bound(series.days.begin(), series.days.end(), QDate::fromString(date.toString(), Qt::ISODate));
        EXPECT_TRUE(at != series.days.end() && *at == QDate::fromString(date.toString(), Qt::ISODate))
            << date.toString().toStdString();
        return std::size_t(at - series.days.begin());
    }
};

// A value that is absent or not a number reads as 0.
double dowNum(const QJsonValue &value)
{
    return value.toDouble();
}

// A swing high (low) as the Dow lists find them: two bars either side.
bool dowIsSwing(const SignalSeries &s, std::size_t i, bool high)
{
    // The first two and last two bars lack a neighbour on one side, so they cannot be swings yet.
    if (i < 2 || i + 2 >= s.size())
        return false;
    const auto &v = high ? s.high : s.low;
    const auto beats = [high](double a, double b) { return high ? a > b : a < b; };
    // Earlier bars may tie, later ones may not, so a flat top yields its last bar only. With highs
    // of 8, 9, 10, 10, 9, 8 the first 10 fails against its equal successor and the second one is
    // the swing.
    return !beats(v[i - 1], v[i]) && !beats(v[i - 2], v[i]) && beats(v[i], v[i + 1]) && beats(v[i], v[i + 2]);
}

// Whether the close went through the level on exactly that day. Standing on the level still counts
// as not through: at level 100, closes of 100 then 100.5 cross upwards, while 100.5 then 101 do
// not, having crossed before. The bar needs one before it, so the index must be at least 1.
bool dowCrossed(const SignalSeries &s, std::size_t at, double level, bool up)
{
    return up ? s.close[at - 1] <= level && s.close[at] > level : s.close[at - 1] >= level && s.close[at] < level;
}

} // namespace

// Bars of count days at one price, each a rupee either side of its close (prices in tenths).
struct FlatBars {
    // Kept in step with the days by index. Tests change single bars in place and then ask for the
    // series.
    std::vector<DailyBar> bars;
    std::vector<QDate> days;
    // Equal bars have no swings, since none beats the bar after it. A level therefore comes only
    // from the bars a test raises.
    FlatBars(int count, std::int32_t close)
    {
        for (int i = 0; i < count; ++i) {
            // A close of 10000 stands for 1000.0, with a high of 1001.0 and a low of 999.0.
            bars.push_back(DailyBar {close, close + 10, close - 10, close, 1000, 10});
            days.push_back(QDate(2024, 1, 1).addDays(i));
        }
    }
    // Built afresh from the current bars at each call, so a change made between two calls shows in
    // the second.
    SignalSeries series() const { return SignalSeries(bars, days); }
};

const QJsonObject kBase {{QStringLiteral("symbol"), QStringLiteral("TEST")}};

QJsonArray rowsOfKind(const QJsonArray &rows, const QString &kind)
{
    QJsonArray out;
    for (const QJsonValue row : rows) {
        if (row[u"kind"].toString() == kind)
            out.append(row);
    }
    return out;
}

TEST(DowSignals, NearAndBoxWidth_AreDecidedOnTheFiguresSent)
{
    // Two swing highs at 1019.9 and a last close of 999.9: 20 / 999.9 is a hair over 2 %, sent as 0.0200.
    FlatBars level(40, 10000);
    // Raised among flat neighbours, both bars pass the swing rule, and at 10 and 20 of 40 they
    // have long been followed by their two later bars.
    for (const int at : {10, 20})
        level.bars[std::size_t(at)].high = 10199;
    level.bars.back().close = 9999;
    const QJsonObject dow = dowSection(level.series(), kBase);
    const QJsonArray near = rowsOfKind(dow[u"level"].toArray(), QStringLiteral("nearResistance"));
    ASSERT_EQ(near.size(), 1) << "a level sent at the proximity itself is near";
    EXPECT_EQ(near[0][u"level"].toDouble(), 1019.9);
    EXPECT_EQ(near[0][u"distancePct"].toDouble(), 0.02);
    // One tenth further it is sent as 0.0201, and is not.
    level.bars.back().close = 9998;
    // From a close of 999.8 the gap is 20.1, and 20.1 / 999.8 is 0.0201.
    EXPECT_TRUE(
        rowsOfKind(dowSection(level.series(), kBase)[u"level"].toArray(), QStringLiteral("nearResistance")).isEmpty());

    // A box from 999.9 to 1059.9 is 6.0006 % wide, sent as 6: at the widest allowed, its break counts.
    FlatBars box(40, 10300);
    // The bars share one high and one low, so the box has these edges whichever stretch of them is
    // taken, and 600 / 9999 gives its width.
    for (DailyBar &bar : box.bars)
        bar.high = 10599, bar.low = 9999;
    // The last close, 1061.0, lies above the box's top of 1059.9, which makes it the break. The
    // high is raised too so that the bar still contains its close.
    box.bars.back().close = 10610;
    box.bars.back().high = 10620;
    const QJsonArray zones
        = rowsOfKind(dowSection(box.series(), kBase)[u"range"].toArray(), QStringLiteral("breakoutZone"));
    // A width compared before rounding, 6.0006 against 6, would leave this list empty.
    ASSERT_EQ(zones.size(), 1);
    EXPECT_EQ(zones[0][u"zone"][u"widthPct"].toDouble(), 6);
}

TEST_F(DowScanRoutes, BadInput_IsRefusedWithTheCodeTheAppMaps)
{
    // Path and expected code. The dates cover three different refusals: a day the calendar lacks,
    // text that is no date, and a real day long before the history. The history's own first days
    // are accepted, as a later test shows.
    const struct {
        const char *path;
        const char *code;
    } cases[] = {
        {"/api/dow/scan?sector=nowhere", "invalid_sector"},
        {"/api/dow/scan?sort=slope", "invalid_sort"}, // a trendline's sort
        {"/api/dow/range/scan?sort=touches", "invalid_sort"},
        {"/api/dow/swing/scan?direction=up", "invalid_direction"},
        {"/api/dow/trendline/scan?limit=0", "invalid_limit"},
        {"/api/dow/trendline/scan?limit=5000", "invalid_limit"},
        {"/api/dow/trendline/scan?date=2025-02-30", "invalid_date"},
        {"/api/dow/trendline/scan?date=yesterday", "invalid_date"},
        {"/api/dow/trendline/scan?date=1990-01-01", "invalid_date"},
        {"/api/dow/scan?breakoutWithinDays=0", "invalid_breakoutWithinDays"},
        {"/api/dow/swing/scan?breakoutWithinDays=11", "invalid_breakoutWithinDays"},
        {"/api/dow/scan?proximity=2", "invalid_proximity"}, // a percent, not a fraction
        {"/api/dow/scan?minTouches=1", "invalid_minTouches"},
        {"/api/dow/swing/scan?targetCount=3", "invalid_targetCount"},
        {"/api/dow/scan?strength=strong", "invalid_strength"},
        {"/api/dow/range/scan?shortWindow=20&longWindow=20", "invalid_longWindow"},
        {"/api/dow/range/scan?maxWidthPct=0", "invalid_maxWidthPct"},
        {"/api/dow/range/scan?minIndecisionBars=-1", "invalid_minIndecisionBars"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const HttpReply reply = send("GET", QLatin1String(c.path));
        EXPECT_EQ(reply.status, 400);
        // The whole body is compared, so the code must be the only thing in it.
        EXPECT_EQ(reply.json(), (QJsonObject {{QStringLiteral("error"), QLatin1String(c.code)}}))
            << reply.body.toStdString();
    }
}

TEST_F(DowScanRoutes, Discoveries_GiveTheSectorsAndDefaultsAScanAccepts)
{
    for (const DowKindCase &kind : kDowKinds) {
        SCOPED_TRACE(kind.base);
        const QJsonObject discovery = getJson(QLatin1String(kind.base) + QStringLiteral("/list"));
        ASSERT_FALSE(discovery[u"sectors"].toArray().isEmpty());
        // The lookup answers a negative index for a slug it does not know, so a sector offered
        // here is one a scan can resolve.
        for (const QJsonValue sector : discovery[u"sectors"].toArray())
            EXPECT_GE(data().universe().sectorBySlug(sector[u"slug"].toString()), 0);
        // Every default and every offered sort goes back as a scan's query.
        QString query;
        // Built from whatever the discovery publishes, so a new default is covered without a
        // change here.
        const QJsonObject defaults = discovery[u"defaults"].toObject();
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            query += u'&' + it.key() + u'=' + it.value().toVariant().toString();
        // The query starts with "&", and the first character is cut because the path already ends
        // in "?". The request goes out without the scan helper, whose own limit would come on top
        // of the published defaults.
        const QJsonObject params
            = getJson(QLatin1String(kind.base) + QStringLiteral("/scan?") + query.mid(1))[u"params"].toObject();
        // Compared as JSON values, so a number must come back as a number and not as its text.
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            EXPECT_EQ(params[it.key()], it.value()) << it.key().toStdString();
        // No assertion is visible here because the fetch itself fails the test when the status is
        // not 200.
        for (const QJsonValue sort : discovery[u"sortKeys"].toArray())
            scan(kind, QStringLiteral("&sort=") + sort.toString());
    }
}

// "All sectors" is the sectors the discovery offers: a debenture, in none of
// them, never heads a list of shares breaking out.
TEST_F(DowScanRoutes, Rows_AreOfTheSectorsTheDiscoveryLists)
{
    for (const DowKindCase &kind : kDowKinds) {
        SCOPED_TRACE(kind.base);
        QStringList slugs;
        for (const QJsonValue sector :
            getJson(QLatin1String(kind.base) + QStringLiteral("/list"))[u"sectors"].toArray())
            slugs.append(sector[u"slug"].toString());
        int rows = 0;
        for (const QString &type : kind.types) {
            for (const QJsonValue row : scan(kind)[u"lists"][type].toArray()) {
                // The row names its stock by symbol only; the index leads to the sector the
                // universe holds for it, independent of what the reply says.
                const Security &info = data().universe().securities()[std::size_t(securityOf(row))];
                EXPECT_TRUE(slugs.contains(data().universe().sectorOf(info).slug))
                    << row[u"symbol"].toString().toStdString() << " " << info.companyName.toStdString();
                ++rows;
            }
        }
        // Empty lists would satisfy the loop above without a single check.
        EXPECT_GT(rows, 0);
    }
}

TEST_F(DowScanRoutes, Rows_AreBreaksAndNearMissesOfTheStocksOwnBars)
{
    // The pinned market day and an earlier one. The second shows that a scan reads the bars as
    // they stood then, with nothing from later days.
    for (const QString &date : QStringList {QStringLiteral("2025-01-05"), QStringLiteral("2024-11-20")}) {
        for (const DowKindCase &kind : kDowKinds) {
            SCOPED_TRACE(std::string(kind.base) + " " + date.toStdString());
            const QJsonObject reply = scan(kind, QStringLiteral("&date=") + date);
            EXPECT_EQ(reply[u"date"].toString(), date);
            int rows = 0;
            for (const QString &type : kind.types) {
                const QJsonArray list = reply[u"lists"][type].toArray();
                EXPECT_EQ(reply[u"counts"][type].toInt(), list.size());
                for (const QJsonValue row : list) {
                    ++rows;
                    SCOPED_TRACE(row[u"symbol"].toString().toStdString() + " " + type.toStdString());
                    EXPECT_EQ(row[u"kind"].toString(), type);
                    // Ends on the reply's day, so the last index, n - 1, is that day in the checks
                    // below.
                    const SignalSeries s = seriesOn(securityOf(row), date);
                    const std::size_t n = s.size();
                    EXPECT_DOUBLE_EQ(dowNum(row[u"ltp"]), s.close.back());
                    // Near rows carry no break date, and an absent value reads as an empty string.
                    const bool isBreak = !row[u"brokeOn"].toString().isEmpty();
                    // Direction is read from the kind's name: "out" is found in "breakout",
                    // "breakoutZone" and "breakoutLongZone" but not in the "breakdown" kinds. The
                    // near kinds may match too, but the direction is used for breaks only.
                    const bool up = type.contains(QLatin1String("out")) || type.contains(QLatin1String("High"))
                        || type == QLatin1String("breaksResistance");
                    // One past the last bar stands for no break.
                    std::size_t broke = n;
                    if (isBreak) {
                        broke = barOf(s, row[u"brokeOn"]);
                        // Counted in bars, not calendar days: with 200 bars, a break on bar 197
                        // was 2 days ago.
                        EXPECT_EQ(row[u"brokeDaysAgo"].toInt(), int(n - 1 - broke));
                        // The default window is the last five bars, today included, so the age
                        // runs from 0 to 4.
                        EXPECT_LT(n - 1 - broke, 5u);
                        // "Closed above (below)": the price still stands past what it broke.
                        const char *edge = kind.section == std::string("trendline") ? "projected"
                            : kind.section == std::string("range")                  ? "brokenEdge"
                                                                                    : "level";
                        // The edge's key differs by section, and for a trendline it is the line's
                        // value on the last day, not on the day of the break.
                        const double broken = dowNum(row[QLatin1String(edge)]);
                        EXPECT_TRUE(up ? s.close.back() > broken : s.close.back() < broken) << edge << " " << broken;
                    }
                    const QString section = QLatin1String(kind.section);
                    if (section == QLatin1String("level")) {
                        // The level is the mean of at least `touches` swings confirmed before the break window.
                        const double level = dowNum(row[u"level"]);
                        int swings = 0;
                        // Reads at most the last 120 bars and stops early enough for a swing's two
                        // later bars to lie before the last five. With 200 bars, i runs from 80 to
                        // 192: bar 192 is confirmed by 194, and the window begins at 195.
                        for (std::size_t i = n > 120 ? n - 120 : 0; i + 2 < n - 5; ++i) {
                            // Highs and lows both count towards one level, as a price can act as
                            // resistance and later as support. The margin is 1.6 %, so a level of
                            // 1000 takes in swings from 984 to 1016.
                            for (const bool high : {true, false})
                                swings += dowIsSwing(s, i, high)
                                    && std::abs((high ? s.high : s.low)[i] - level) <= 0.016 * level;
                        }
                        // A lower bound only: this count takes in whatever swing lies near the
                        // level, which may be more than the row was built from.
                        EXPECT_GE(swings, row[u"touches"].toInt());
                        EXPECT_GE(row[u"touches"].toInt(), 2);
                        if (isBreak)
                            EXPECT_TRUE(dowCrossed(s, broke, level, type == QLatin1String("breakout")));
                        else
                            EXPECT_LE(dowNum(row[u"distancePct"]), 0.02) << "near on the distance as sent";
                        // The distance is a share of the last close, not of the level. The margin
                        // is half of the fourth decimal, the most that rounding to four can shift
                        // it, plus a trace for floating point.
                        EXPECT_NEAR(dowNum(row[u"distancePct"]), std::abs(s.close.back() - level) / s.close.back(),
                            0.00005 + 1e-12);
                    } else if (section == QLatin1String("swing")) {
                        const std::size_t at = barOf(s, row[u"swingDate"]);
                        const bool high = type.contains(QLatin1String("High"));
                        EXPECT_TRUE(dowIsSwing(s, at, high));
                        // A swing's level is the bar's own extreme and not a mean, so it is
                        // compared without the wide margin used for levels.
                        EXPECT_DOUBLE_EQ(dowNum(row[u"level"]), (high ? s.high : s.low)[at]);
                        if (isBreak) {
                            // The second later bar must itself come before the break: a swing on
                            // bar 190 is confirmed by 192 and can be broken from 193 on. Otherwise
                            // the break would be of a swing nobody could have known that day.
                            EXPECT_LT(at + 2, broke) << "the swing formed before the break";
                            EXPECT_TRUE(dowCrossed(s, broke, dowNum(row[u"level"]), high));
                        }
                    } else if (section == QLatin1String("trendline")) {
                        const std::size_t a = barOf(s, row[u"anchorA"][u"date"]),
                                          b = barOf(s, row[u"anchorB"][u"date"]);
                        const bool resistance
                            = type == QLatin1String("breaksResistance") || type == QLatin1String("nearResistance");
                        // A resistance line rests on two swing highs and a support line on two
                        // swing lows.
                        EXPECT_TRUE(dowIsSwing(s, a, resistance) && dowIsSwing(s, b, resistance));
                        EXPECT_DOUBLE_EQ(dowNum(row[u"anchorA"][u"price"]), (resistance ? s.high : s.low)[a]);
                        // Rise per bar between the anchors. Weekends and holidays have no bar, so
                        // they do not stretch the line.
                        const double slope
                            = (dowNum(row[u"anchorB"][u"price"]) - dowNum(row[u"anchorA"][u"price"])) / double(b - a);
                        EXPECT_NEAR(dowNum(row[u"slopePerBar"]), slope, 1e-4);
                        // The line carried on to the last bar: from 100 at bar 150, rising 0.5 a
                        // bar, it stands at 100 + 0.5 * 49 = 124.5 on bar 199. The margin leaves
                        // room for figures rounded when sent.
                        EXPECT_NEAR(dowNum(row[u"projected"]),
                            dowNum(row[u"anchorA"][u"price"]) + slope * double(n - 1 - a), 0.006);
                        // Age is counted in bars from the first anchor, 49 in that example, not
                        // from the second.
                        EXPECT_EQ(row[u"trendlineAgeDays"].toInt(), int(n - 1 - a));
                        // A break of today closes beyond the line as sent; a near row is near it as sent.
                        const double projected = dowNum(row[u"projected"]), price = s.close.back();
                        if (isBreak && broke == n - 1) {
                            EXPECT_TRUE(resistance ? price > projected : price < projected) << projected;
                        }
                        if (!isBreak) {
                            EXPECT_LE(dowNum(row[u"distancePct"]), 0.02);
                        }
                        EXPECT_NEAR(dowNum(row[u"distancePct"]), std::abs(price - projected) / price, 0.00005 + 1e-12);
                    } else {
                        // The box holds the highs and lows of its window, and the break closed outside it.
                        const std::size_t from = barOf(s, row[u"zone"][u"fromDate"]),
                                          to = barOf(s, row[u"zone"][u"toDate"]);
                        // Both ends belong to the window, so a box from bar 180 to bar 199 is 20
                        // bars long.
                        EXPECT_EQ(int(to - from + 1), row[u"zone"][u"window"].toInt());
                        // The box ends on the bar before the break. With the break's own bar
                        // inside, its high or low would widen the box and the close could not lie
                        // outside.
                        EXPECT_EQ(to + 1, broke);
                        // The end of an iterator range is exclusive, hence the 1 added to reach
                        // the box's last bar.
                        EXPECT_DOUBLE_EQ(dowNum(row[u"zone"][u"high"]),
                            *std::max_element(s.high.begin() + long(from), s.high.begin() + long(to) + 1));
                        EXPECT_DOUBLE_EQ(dowNum(row[u"zone"][u"low"]),
                            *std::min_element(s.low.begin() + long(from), s.low.begin() + long(to) + 1));
                        EXPECT_EQ(row[u"direction"].toString(), up ? QStringLiteral("up") : QStringLiteral("down"));
                        EXPECT_TRUE(up ? s.close[broke] > dowNum(row[u"zone"][u"high"])
                                       : s.close[broke] < dowNum(row[u"zone"][u"low"]));
                        // The long box may be up to 10 % wide, the other up to 6 %.
                        EXPECT_LE(
                            dowNum(row[u"zone"][u"widthPct"]), row[u"scope"] == QStringLiteral("long") ? 10.0 : 6.0);
                    }
                }
            }
            // Holds because no list is cut by the limit; the total is then the rows of the
            // family's four lists together.
            EXPECT_EQ(reply[u"total"].toInt(), rows);
            EXPECT_GT(rows, 0) << "the market shows the kind somewhere";
        }
    }
}

TEST_F(DowScanRoutes, Filters_NarrowTheListsAndSortOrdersThem)
{
    // The first security's sector serves as the filter. The sector is looked up through the
    // security's index, since the query needs the slug.
    const QString sector = data().universe().sectors()[std::size_t(data().universe().securities()[0].sector)].slug;
    // The kind is an index into the table of scan families. Two cases name no direction and expect
    // the default to put the highest value first.
    const struct {
        int kind;
        const char *query;
        const char *sortKey; // the row value the order follows
        bool descending;
    } cases[] = {
        {0, "&sort=change&direction=asc", "changePct", false},
        {0, "&sort=touches", "touches", true},
        {1, "&sort=distance&direction=asc", "distancePct", false},
        {2, "&sort=slope", "slopePerBar", true},
        {3, "&sort=ltp&direction=desc", "ltp", true},
    };
    for (const auto &c : cases) {
        const DowKindCase &kind = kDowKinds[c.kind];
        SCOPED_TRACE(std::string(kind.base) + c.query);
        const QJsonObject all = scan(kind, QLatin1String(c.query));
        const QJsonObject ofSector = scan(kind, QLatin1String(c.query) + QStringLiteral("&sector=") + sector);
        // Asked without the scan helper, since this request needs a limit of 2 in place of the
        // helper's 500.
        const QJsonObject recent = getJson(
            QLatin1String(kind.base) + QStringLiteral("/scan?breakoutWithinDays=1&limit=2") + QLatin1String(c.query));
        for (const QString &type : kind.types) {
            const QJsonArray rows = all[u"lists"][type].toArray();
            for (qsizetype i = 1; i < rows.size(); ++i) {
                const double before = dowNum(rows[i - 1][QLatin1String(c.sortKey)]),
                             now = dowNum(rows[i][QLatin1String(c.sortKey)]);
                // Equal neighbours are fine in either direction.
                EXPECT_TRUE(c.descending ? before >= now : before <= now) << i;
            }
            // The sector's rows picked out of the full list in their order. The filtered scan must
            // match it exactly, so filtering may change neither the rows nor their sequence, ties
            // included.
            QJsonArray mine;
            for (const QJsonValue row : rows) {
                if (data().universe().securities()[std::size_t(securityOf(row))].sector
                    == data().universe().securities()[0].sector)
                    mine.append(row);
            }
            EXPECT_EQ(ofSector[u"lists"][type].toArray(), mine);
            // A break of today only; the limit cuts the list, not its count.
            EXPECT_EQ(recent[u"lists"][type].toArray().size(), std::min(recent[u"counts"][type].toInt(), 2));
            // Near rows have no break date and are passed over. For the others a window of one day
            // leaves only the last bar, so their age is 0.
            for (const QJsonValue row : recent[u"lists"][type].toArray()) {
                if (row[u"brokeOn"].isString()) {
                    EXPECT_EQ(row[u"brokeDaysAgo"].toInt(), 0);
                }
            }
        }
    }
}

TEST_F(DowScanRoutes, ADayWithoutTradingAnswersTheTradingDayBefore)
{
    const QDate thursday(2025, 1, 2);
    // If that Thursday had no trading, the weekend dates would answer some earlier day and the
    // comparisons below would say nothing.
    ASSERT_TRUE(std::binary_search(data().days().begin(), data().days().end(), thursday));
    for (const DowKindCase &kind : kDowKinds) {
        SCOPED_TRACE(kind.base);
        const QJsonObject onThursday = scan(kind, QStringLiteral("&date=2025-01-02"));
        EXPECT_EQ(onThursday[u"requestedDate"].toString(), QStringLiteral("2025-01-02"));
        for (const char *weekend : {"2025-01-03", "2025-01-04"}) {
            // The reply keeps two dates apart: the trading day it read and the day that was asked
            // for.
            QJsonObject reply = scan(kind, QStringLiteral("&date=") + QLatin1String(weekend));
            EXPECT_EQ(reply[u"date"].toString(), QStringLiteral("2025-01-02"));
            EXPECT_EQ(reply[u"requestedDate"].toString(), QLatin1String(weekend));
            EXPECT_EQ(reply[u"lists"], onThursday[u"lists"]);
            EXPECT_EQ(reply[u"counts"], onThursday[u"counts"]);
        }
        // No date is the market day; a day after it reads it too.
        const QJsonObject latest = scan(kind);
        EXPECT_EQ(latest[u"date"].toString(), QStringLiteral("2025-01-05"));
        EXPECT_EQ(latest[u"requestedDate"].toString(), QStringLiteral("2025-01-05"));
        EXPECT_EQ(scan(kind, QStringLiteral("&date=2025-03-01"))[u"lists"], latest[u"lists"]);
        // Shows that the date matters at all: a scan that ignored it would pass the equalities
        // above.
        EXPECT_NE(latest[u"lists"], onThursday[u"lists"]);
        // The history's first days are too few to read: empty lists, not a failure.
        for (const std::size_t day : {std::size_t(0), std::size_t(25)}) {
            const QJsonObject early = scan(kind, QStringLiteral("&date=") + data().days()[day].toString(Qt::ISODate));
            EXPECT_EQ(early[u"total"].toInt(), 0) << day;
        }
    }
}

TEST_F(DowScanRoutes, ScansAndTheSignalDocumentListTheSameRows)
{
    // Settled and live bars take turns, as the scans and the document must agree in both states.
    for (const MarketMode mode : {MarketMode::Closed, MarketMode::Open}) {
        market->setMode(mode);
        // Declared inside the loop, so rows of the closed market are not compared with the
        // document of the open one.
        std::map<QString, std::map<QString, QJsonArray>> scanned; // symbol -> section -> rows
        for (const DowKindCase &kind : kDowKinds) {
            const QJsonObject discovery = getJson(QLatin1String(kind.base) + QStringLiteral("/list"));
            // The scan is sent the published defaults, while the document further down is fetched
            // without parameters. The two can only agree while the document reads its rows by the
            // same defaults.
            QString query;
            const QJsonObject defaults = discovery[u"defaults"].toObject();
            for (auto it = defaults.begin(); it != defaults.end(); ++it)
                query += u'&' + it.key() + u'=' + it.value().toVariant().toString();
            const QJsonObject reply = scan(kind, query);
            EXPECT_EQ(reply[u"live"].toBool(), mode == MarketMode::Open);
            for (const QString &type : kind.types) {
                for (const QJsonValue value : reply[u"lists"][type].toArray()) {
                    QJsonObject row = value.toObject();
                    // Rows are compared whole, so this field of the scan's rows is taken out
                    // first.
                    row.remove(QStringLiteral("prevClose"));
                    scanned[row[u"symbol"].toString()][QLatin1String(kind.section)].append(row);
                }
            }
        }
        // A sample spread over the universe, which must hold at least 271 securities. For a stock
        // without rows, two empty lists are compared, so a row that only one side has is still
        // caught.
        for (const std::size_t security : {0, 17, 41, 99, 150, 222, 270}) {
            const QString symbol = data().universe().securities()[security].symbol;
            SCOPED_TRACE(symbol.toStdString() + (mode == MarketMode::Open ? " open" : " closed"));
            const QJsonObject dow = getJson(QStringLiteral("/api/signals/") + symbol)[u"dow"].toObject();
            for (const DowKindCase &kind : kDowKinds) {
                // Looking up a symbol or section that had no rows adds an empty list, which is
                // what the comparison needs.
                QJsonArray fromScan = scanned[symbol][QLatin1String(kind.section)];
                QJsonArray fromDocument = dow[QLatin1String(kind.section)].toArray();
                // The scan gives rows in its sort order and the document in its own, so both are
                // put in one order first. A field a row lacks adds an empty text, so one key
                // serves rows with a level as well as those with a broken edge.
                const auto key = [](const QJsonValue &row) {
                    return row[u"kind"].toString() + row[u"level"].toVariant().toString()
                        + row[u"brokenEdge"].toVariant().toString();
                };
                // Copies to sort, leaving the JSON arrays as they were read.
                std::vector<QJsonValue> a(fromScan.begin(), fromScan.end()),
                    b(fromDocument.begin(), fromDocument.end());
                const auto byKey = [&](const QJsonValue &x, const QJsonValue &y) { return key(x) < key(y); };
                std::sort(a.begin(), a.end(), byKey);
                std::sort(b.begin(), b.end(), byKey);
                EXPECT_EQ(QJsonArray::fromVariantList(QVariantList(a.begin(), a.end())),
                    QJsonArray::fromVariantList(QVariantList(b.begin(), b.end())))
                    << kind.section;
            }
        }
    }
}

TEST_F(DowScanRoutes, ALiveSessionsLastBarIsTheSessionSoFar)
{
    market->setMode(MarketMode::Open);
    // Taken before the clock moves, to be compared with the same day's lists at each step.
    const QJsonObject settled = scan(kDowKinds[0], QStringLiteral("&date=2025-01-02"));
    int moved = 0;
    std::map<QString, double> before;
    // The session is read at 12:00, 12:11 and 12:22 Nepal time.
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        // Read in the same step as the scans, with the clock standing still between the requests,
        // so both replies speak of the same moment and the prices can be compared exactly.
        std::map<QString, double> ltp;
        for (const QJsonValue stock : getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray())
            ltp[stock[u"symbol"].toString()] = dowNum(stock[u"lastTradedPrice"]);
        for (const DowKindCase &kind : kDowKinds) {
            const QJsonObject reply = scan(kind);
            EXPECT_TRUE(reply[u"live"].toBool());
            EXPECT_EQ(reply[u"date"].toString(), QStringLiteral("2025-01-05"));
            for (const QString &type : kind.types) {
                for (const QJsonValue row : reply[u"lists"][type].toArray()) {
                    const QString symbol = row[u"symbol"].toString();
                    // A row whose symbol the stock list lacks makes the lookup throw, which fails
                    // the test.
                    EXPECT_DOUBLE_EQ(dowNum(row[u"ltp"]), ltp.at(symbol)) << symbol.toStdString();
                    const QString key = symbol + type;
                    if (before.count(key) && before[key] != dowNum(row[u"distancePct"]))
                        ++moved;
                    before[key] = dowNum(row[u"distancePct"]);
                }
            }
        }
        // An earlier day stays as it closed.
        EXPECT_EQ(scan(kDowKinds[0], QStringLiteral("&date=2025-01-02"))[u"lists"], settled[u"lists"]);
        clock.advance(std::chrono::minutes(11));
    }
    EXPECT_GT(moved, 0) << "the rows follow the session";
}

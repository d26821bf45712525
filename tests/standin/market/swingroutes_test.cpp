/*
 * Tests the swing scan and the single-stock analysis by recomputing their claims from the daily
 * bars. The fixture builds a SignalSeries from the market's own bars and turns a served date into
 * a bar index, after which turns, breaks, zones and trendlines can be checked against highs, lows
 * and closes. The scan is then compared with the analysis of the same stocks, and the settings are
 * varied to see that they narrow or widen the results. Counters at the end of the broader tests
 * make sure that enough items were really examined, since empty lists would pass every loop.
 */
#include "closedmarketroutes.h"

#include "standin/market/marketservice.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// The keys of both "lists" and "counts" in a scan. The scan test picks its checks from the text of
// these names, such as a "breakout" or "at" prefix or a "Line" ending, so a new or renamed setup
// may land in the wrong branch.
const QStringList kSetups {QStringLiteral("breakoutBullish"), QStringLiteral("breakoutBearish"),
    QStringLiteral("falseBreakout"), QStringLiteral("atDemand"), QStringLiteral("atSupply"),
    QStringLiteral("brokeSupply"), QStringLiteral("brokeDemand"), QStringLiteral("uptrend"),
    QStringLiteral("downtrend"), QStringLiteral("sideways"), QStringLiteral("transition"), QStringLiteral("bos"),
    QStringLiteral("choch"), QStringLiteral("mss"), QStringLiteral("ascendingLine"), QStringLiteral("descendingLine")};
// These four are also setups. Their rows are judged by the trend alone, while rows of the other
// setups must bring signals as evidence.
const QStringList kTrends {
    QStringLiteral("uptrend"), QStringLiteral("downtrend"), QStringLiteral("sideways"), QStringLiteral("transition")};

class SwingScanRoutes : public ClosedMarketRoutes {
protected:
    // Uses the bars the market holds at this moment, so a series built after a change of mode may
    // differ from one built before.
    SignalSeries seriesOf(const QString &symbol)
    {
        return SignalSeries(market->barsAsOf(data().universe().indexOfSymbol(symbol)).bars, data().days());
    }
    std::size_t barOf(const SignalSeries &series, const QJsonValue &date)
    {
        const QDate day = QDate::fromString(date.toString(), Qt::ISODate);
        // A binary search, so it relies on the days being in ascending order. It finds the first
        // day not before the one asked for, hence the equality check that follows.
        const auto at = std::lower_bound(series.days.begin(), series.days.end(), day);
        EXPECT_TRUE(at != series.days.end() && *at == day) << date.toString().toStdString();
        return std::size_t(at - series.days.begin());
    }
};

double swingNumber(const QJsonValue &value)
{
    // A missing or non-numeric value reads as 0.
    return value.toDouble();
}

// The moves of a row or an analysis list that are breaks of a level.
bool crossedOn(const SignalSeries &series, std::size_t at, double level, bool bullish)
{
    // The close must be past the level while the previous close was not: with a bullish level of
    // 500, closes of 500 and 503 are a cross, 501 and 503 are not. The index must be at least 1,
    // as the bar before it is read.
    return bullish ? series.close[at] > level && series.close[at - 1] <= level
                   : series.close[at] < level && series.close[at - 1] >= level;
}

} // namespace

TEST_F(SwingScanRoutes, Discovery_GivesTheSectorsAndTheSettingsBounds)
{
    const QJsonObject discovery = getJson(QStringLiteral("/api/swing/list"));
    EXPECT_FALSE(discovery[u"sectors"].toArray().isEmpty());
    // The lookup gives an index, and a negative one would mean a slug the universe does not know.
    for (const QJsonValue sector : discovery[u"sectors"].toArray())
        EXPECT_GE(data().universe().sectorBySlug(sector[u"slug"].toString()), 0);
    const struct {
        const char *name;
        double fallback;
    } settings[] = {{"thresholdPct", 8}, {"maxBarsSince", 10}, {"nearZonePct", 2}, {"nearLinePct", 3}};
    for (const auto &setting : settings) {
        const QJsonObject bound = discovery[u"bounds"][QLatin1String(setting.name)].toObject();
        // Strict on both sides, so a default sitting on its own bound fails.
        EXPECT_LT(swingNumber(bound[u"min"]), setting.fallback) << setting.name;
        EXPECT_GT(swingNumber(bound[u"max"]), setting.fallback) << setting.name;
    }
    // The app calls a zone strong from twice this departure: 10 %.
    EXPECT_EQ(swingNumber(discovery[u"tuning"][u"zones"][u"minDeparturePct"]), 5);
}

TEST_F(SwingScanRoutes, BadSettings_AreRefusedWithTheirCode)
{
    // The cases cover values out of range, text that is no number, a fraction where whole bars are
    // wanted, and an unknown sector. The last one has two errors at once and expects 404, so the
    // symbol must be judged before the settings.
    const struct {
        const char *path;
        int status;
        const char *code;
    } cases[] = {
        {"/api/swing/scan?thresholdPct=1", 400, "invalid_thresholdPct"},
        {"/api/swing/scan?thresholdPct=eight", 400, "invalid_thresholdPct"},
        {"/api/swing/scan?maxBarsSince=10.5", 400, "invalid_maxBarsSince"},
        {"/api/swing/scan?nearZonePct=20", 400, "invalid_nearZonePct"},
        {"/api/swing/scan?nearLinePct=-1", 400, "invalid_nearLinePct"},
        {"/api/swing/scan?limit=0", 400, "invalid_limit"},
        {"/api/swing/scan?sector=nowhere", 400, "invalid_sector"},
        {"/api/swing/symbol/NOSUCH", 404, "not_found"},
        {"/api/swing/symbol/NOSUCH?thresholdPct=1", 404, "not_found"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const HttpReply reply = send("GET", QLatin1String(c.path));
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.json(), (QJsonObject {{QStringLiteral("error"), QLatin1String(c.code)}}))
            << reply.body.toStdString();
    }
}

TEST_F(SwingScanRoutes, Scan_PutsEveryStockUnderOneTrendAndItsMovesZonesAndLinesUnderTheirSetups)
{
    // The limit is set high so that no list is cut; otherwise the comparison of each count with
    // its number of rows would fail. The other values are the ones the checks below are written
    // for.
    const QJsonObject reply = getJson(
        QStringLiteral("/api/swing/scan?thresholdPct=8.0&maxBarsSince=10&nearZonePct=2.0&nearLinePct=3.0&limit=500"));
    EXPECT_EQ(reply[u"asOf"].toString(), QStringLiteral("2025-01-05"));
    const QJsonObject lists = reply[u"lists"].toObject(), counts = reply[u"counts"].toObject();
    const int securities = scannedCount();
    EXPECT_EQ(reply[u"analyzed"].toInt(), securities);
    // How many trend lists each symbol was found in.
    std::map<QString, int> trendOf;
    for (const QString &setup : kSetups) {
        SCOPED_TRACE(setup.toStdString());
        const QJsonArray rows = lists[setup].toArray();
        EXPECT_EQ(counts[setup].toInt(), rows.size());
        EXPECT_FALSE(rows.isEmpty()) << "the market shows every setup somewhere";
        for (const QJsonValue row : rows) {
            const QString symbol = row[u"symbol"].toString();
            SCOPED_TRACE(symbol.toStdString());
            // The type is checked because a missing number would read as a plausible 0.
            for (const char *key : {"ltp", "changePct", "confirmations", "atrPct"})
                EXPECT_TRUE(row[QLatin1String(key)].isDouble()) << key;
            EXPECT_TRUE(kTrends.contains(row[u"trend"].toString()));
            if (kTrends.contains(setup)) {
                EXPECT_EQ(row[u"trend"].toString(), setup);
                ++trendOf[symbol];
                // Trend rows are done here, since the signals below are demanded only of the other
                // setups.
                continue;
            }
            const QJsonArray evidence = row[u"signals"].toArray();
            ASSERT_FALSE(evidence.isEmpty());
            for (const QJsonValue item : evidence) {
                const QString type = item[u"type"].toString();
                // Trendlines may be far older than the 10 bars asked for, so they get a bound wide
                // enough not to matter.
                EXPECT_LE(item[u"barsSince"].toInt(), setup.contains(QLatin1String("Line")) ? 1000 : 10);
                if (setup.startsWith(QLatin1String("breakout")) || setup == QLatin1String("falseBreakout")) {
                    EXPECT_EQ(type, QStringLiteral("breakout"));
                    // A false breakout has a list of its own, so the flag must be set there and
                    // nowhere in the two directional lists.
                    EXPECT_EQ(item[u"falseBreakout"].toBool(), setup == QLatin1String("falseBreakout"));
                    if (setup != QLatin1String("falseBreakout")) {
                        EXPECT_EQ(item[u"direction"].toString(),
                            setup.endsWith(QLatin1String("Bullish")) ? QStringLiteral("bullish")
                                                                     : QStringLiteral("bearish"));
                    }
                } else if (setup == QLatin1String("bos") || setup == QLatin1String("choch")
                    || setup == QLatin1String("mss")) {
                    EXPECT_EQ(type, QStringLiteral("smc"));
                    // The event is the setup's name in capitals: "bos" lists items whose event is
                    // "BOS".
                    EXPECT_EQ(item[u"event"].toString(), setup.toUpper());
                } else if (setup.endsWith(QLatin1String("Line"))) {
                    EXPECT_EQ(type, QStringLiteral("trendline"));
                    EXPECT_TRUE(item[u"valid"].toBool());
                    EXPECT_EQ(item[u"kind"].toString(),
                        setup == QLatin1String("ascendingLine") ? QStringLiteral("ascending")
                                                                : QStringLiteral("descending"));
                    // The setting of 3 plus half of the last shown decimal, so a distance rounded
                    // to two places is not refused. The zone bound of 2.005 below works the same
                    // way.
                    EXPECT_LE(std::abs(swingNumber(item[u"distancePct"])), 3.005);
                } else {
                    EXPECT_EQ(type, QStringLiteral("zone"));
                    const bool demand = setup == QLatin1String("atDemand") || setup == QLatin1String("brokeDemand");
                    EXPECT_EQ(item[u"side"].toString(), demand ? QStringLiteral("demand") : QStringLiteral("supply"));
                    const double distance = swingNumber(item[u"distancePct"]);
                    if (setup.startsWith(QLatin1String("at"))) {
                        EXPECT_NE(item[u"status"].toString(), QStringLiteral("broken"));
                        EXPECT_LE(std::abs(distance), 2.005);
                        // The sign tells the side: a demand zone is approached from above and a
                        // supply zone from below, with 0 allowed for both.
                        EXPECT_TRUE(demand ? distance >= 0 : distance <= 0) << distance;
                    } else {
                        EXPECT_EQ(item[u"status"].toString(), QStringLiteral("broken"));
                        EXPECT_LE(item[u"barsSinceBroken"].toInt(), 10);
                        // A broken zone counts here only while the price is still beyond its far
                        // edge, below the bottom of demand or above the top of supply.
                        EXPECT_TRUE(demand ? swingNumber(row[u"ltp"]) < swingNumber(item[u"bottom"])
                                           : swingNumber(row[u"ltp"]) > swingNumber(item[u"top"]));
                    }
                }
            }
        }
    }
    // Together with the count of 1 per symbol below, this shows that the four trend lists divide
    // the scanned stocks without omission or repetition.
    EXPECT_EQ(int(trendOf.size()), securities) << "every stock has a trend";
    for (const auto &[symbol, count] : trendOf)
        EXPECT_EQ(count, 1) << symbol.toStdString();

    // The sector narrows every list; a smaller limit cuts the lists but not the counts.
    const QJsonObject banks = getJson(QStringLiteral("/api/swing/scan?sector=banking"));
    // The query uses the sector's slug while the rows carry its full name. An empty list passes
    // here, as a single sector need not show every setup.
    for (const QString &setup : kSetups) {
        for (const QJsonValue row : banks[u"lists"][setup].toArray())
            EXPECT_EQ(row[u"sector"].toString(), QStringLiteral("Commercial Banks"));
    }
    const QJsonObject few = getJson(QStringLiteral("/api/swing/scan?limit=3"));
    // The other settings are left out of this request, so equal counts also need the defaults to
    // give the same result as the values spelled out in the first scan.
    for (const QString &setup : kSetups) {
        EXPECT_LE(few[u"lists"][setup].toArray().size(), 3);
        EXPECT_EQ(few[u"counts"][setup], counts[setup]);
    }
}

TEST_F(SwingScanRoutes, Analysis_TurnsAreAZigzagOfTheThresholdOnTheChartsDays)
{
    for (const double threshold : {5.0, 8.0, 12.0}) {
        for (const std::size_t security : {2, 60, 130, 201}) {
            const QString symbol = data().universe().securities()[security].symbol;
            SCOPED_TRACE(symbol.toStdString() + " " + std::to_string(threshold));
            // The symbol is sent in lower case, and the reply must give it back as listed.
            const QJsonObject analysis = getJson(QStringLiteral("/api/swing/symbol/%1?thresholdPct=%2&maxBarsSince=10")
                                                     .arg(symbol.toLower())
                                                     .arg(threshold));
            EXPECT_EQ(analysis[u"symbol"].toString(), symbol);
            const SignalSeries series = seriesOf(symbol);
            EXPECT_EQ(swingNumber(analysis[u"ltp"]), series.close.back());

            // The chart's daily bars, stamped at UTC midnight of their day.
            const QJsonObject udf
                = getJson(QStringLiteral("/udf/history?symbol=%1&resolution=D&countback=260").arg(symbol));
            // High and low of each day as the chart route serves them, so the turns are checked
            // against what a user sees and not only against the internal series.
            std::map<QDate, std::pair<double, double>> chart;
            const QJsonArray t = udf[u"t"].toArray();
            for (qsizetype i = 0; i < t.size(); ++i) {
                chart[QDateTime::fromSecsSinceEpoch(t[i].toInteger(), Qt::UTC).date()]
                    = {swingNumber(udf[u"h"][i]), swingNumber(udf[u"l"][i])};
            }

            const QJsonArray swings = analysis[u"swings"].toArray();
            // With fewer than two turns there would be no leg to measure.
            ASSERT_GE(swings.size(), 2);
            // The price of the latest top under true and of the latest dip under false, because a
            // turn is labelled against the last one of its own kind.
            std::map<bool, double> previous;
            for (qsizetype i = 0; i < swings.size(); ++i) {
                const QJsonObject turn = swings[i].toObject();
                const bool high = turn[u"type"].toString() == QLatin1String("high");
                const double price = swingNumber(turn[u"price"]);
                const QDate day = QDate::fromString(turn[u"date"].toString(), Qt::ISODate);
                ASSERT_TRUE(chart.count(day)) << "a day of the chart";
                EXPECT_EQ(price, high ? chart[day].first : chart[day].second);
                if (i > 0) {
                    const QJsonObject before = swings[i - 1].toObject();
                    EXPECT_NE(before[u"type"], turn[u"type"]) << "tops and dips alternate";
                    // Measured against the lower of the two prices, which makes a fall look larger
                    // than it does from its top: 100 down to 92 is 8 % of the top but about 8.7 %
                    // here. Either direction therefore reaches at least the threshold.
                    const double move = std::abs(price - swingNumber(before[u"price"]))
                        / std::min(price, swingNumber(before[u"price"]));
                    EXPECT_GE(move * 100, threshold - 1e-9) << "each leg turns at least the threshold";
                    // A turn is the extreme of the bars after the turn before, up to its confirmation.
                    const std::size_t from = barOf(series, before[u"date"]) + 1;
                    // The confirming bar is included, so it may not go beyond the turn it
                    // confirms.
                    const std::size_t to = barOf(series, turn[u"confirmedOn"]);
                    for (std::size_t b = from; b <= to; ++b)
                        EXPECT_TRUE(high ? series.high[b] <= price : series.low[b] >= price)
                            << series.day(b).toStdString();
                }
                const std::size_t confirmed = barOf(series, turn[u"confirmedOn"]);
                // At 8 %, a top of 500 is confirmed by a low of 460 or less and a dip of 500 by a
                // high of 540 or more. The 1e-9 covers floating-point error.
                EXPECT_TRUE(high ? series.low[confirmed] <= price * (1 - threshold / 100) + 1e-9
                                 : series.high[confirmed] >= price * (1 + threshold / 100) - 1e-9);
                if (previous.count(high)) {
                    // An equal price is not higher, so a repeated top becomes LH and a repeated
                    // dip LL.
                    const bool higher = price > previous[high];
                    EXPECT_EQ(turn[u"label"].toString(),
                        high ? (higher ? QStringLiteral("HH") : QStringLiteral("LH"))
                             : (higher ? QStringLiteral("HL") : QStringLiteral("LL")));
                } else {
                    // The first top and the first dip have nothing to be compared with and must
                    // come without a label.
                    EXPECT_FALSE(turn.contains(QStringLiteral("label")));
                }
                // Stored only after the label was checked, or each turn would be compared with
                // itself.
                previous[high] = price;
            }
        }
    }
}

TEST_F(SwingScanRoutes, Moves_CrossTheirLevelOnTheDayTheyName)
{
    int checked = 0;
    for (const QString &query :
        {QStringLiteral("thresholdPct=8&maxBarsSince=10"), QStringLiteral("thresholdPct=5&maxBarsSince=20")}) {
        SCOPED_TRACE(query.toStdString());
        // Taken from the end of the query text, so each query must keep maxBarsSince as its last
        // parameter.
        const int recent = query.endsWith(QLatin1String("20")) ? 20 : 10;
        const QJsonObject lists = getJson(QStringLiteral("/api/swing/scan?") + query)[u"lists"].toObject();
        for (const QString &setup :
            {QStringLiteral("breakoutBullish"), QStringLiteral("breakoutBearish"), QStringLiteral("falseBreakout"),
                QStringLiteral("bos"), QStringLiteral("choch"), QStringLiteral("mss")}) {
            for (const QJsonValue row : lists[setup].toArray()) {
                const SignalSeries series = seriesOf(row[u"symbol"].toString());
                SCOPED_TRACE((setup + QLatin1Char(' ') + row[u"symbol"].toString()).toStdString());
                for (const QJsonValue move : row[u"signals"].toArray()) {
                    const std::size_t at = barOf(series, move[u"brokenOn"]);
                    const bool bullish = move[u"direction"].toString() == QLatin1String("bullish");
                    const double level = swingNumber(move[u"level"]);
                    // The last bar counts as 0 bars ago: in a series of 250, a break on index 245
                    // gives 4.
                    EXPECT_EQ(move[u"barsSince"].toInt(), int(series.size() - 1 - at));
                    EXPECT_LE(move[u"barsSince"].toInt(), recent);
                    // A level has to exist before it can be broken. This also means the break is
                    // not on bar 0, which the cross check needs for its previous close.
                    EXPECT_LT(barOf(series, move[u"levelDate"]), at);
                    const QString kind = move[u"kind"].toString();
                    if (kind == QLatin1String("swing") || move[u"type"].toString() == QLatin1String("smc")) {
                        // The level is a turn's high or low.
                        const std::size_t turn = barOf(series, move[u"levelDate"]);
                        // Compared exactly, since the level is expected to be the bar's own price
                        // and not a calculated one.
                        EXPECT_EQ(level, bullish ? series.high[turn] : series.low[turn]);
                    }
                    if (setup == QLatin1String("falseBreakout")) {
                        // A poke past the level that closed back, or a close past it undone within three bars.
                        const bool poked = bullish ? series.high[at] > level && series.close[at] <= level
                                                   : series.low[at] < level && series.close[at] >= level;
                        bool undone = false;
                        // A recent break may have fewer than three bars after it, so the end of
                        // the series limits the search too. For a bullish level of 500, a close of
                        // 503 followed by 499 two bars later counts as undone.
                        for (std::size_t b = at + 1; b < series.size() && b <= at + 3; ++b)
                            undone = undone || (bullish ? series.close[b] <= level : series.close[b] >= level);
                        EXPECT_TRUE(poked || (std::abs(series.close[at] - level) > 0 && undone));
                    } else if (kind == QLatin1String("swing") || kind == QLatin1String("range")
                        || move[u"type"].toString() == QLatin1String("smc")) {
                        EXPECT_TRUE(crossedOn(series, at, level, bullish));
                    } else {
                        // For the other kinds only the closing side of the day is checked, with
                        // 0.006 of slack: a level shown with two decimals can be off by 0.005.
                        EXPECT_TRUE(bullish ? series.close[at] > level - 0.006 : series.close[at] < level + 0.006);
                    }
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 50);
}

TEST_F(SwingScanRoutes, ZonesAndLines_StandOnTheTurnsBars)
{
    int zones = 0, lines = 0;
    for (const Security &info : data().universe().securities()) {
        // A sample of the universe, chosen by id, which keeps the number of analysis requests
        // down.
        if (info.id % 9 != 0)
            continue;
        const QJsonObject analysis = getJson(QStringLiteral("/api/swing/symbol/") + info.symbol);
        const SignalSeries series = seriesOf(info.symbol);
        SCOPED_TRACE(info.symbol.toStdString());
        // The dates of the tops and dips, kept apart because demand zones and ascending lines rest
        // on dips, supply zones and descending lines on tops.
        std::set<QString> highDays, lowDays;
        for (const QJsonValue turn : analysis[u"swings"].toArray())
            (turn[u"type"].toString() == QLatin1String("high") ? highDays : lowDays).insert(turn[u"date"].toString());
        for (const char *list : {"active", "historical"}) {
            for (const QJsonValue zone : analysis[u"zones"][QLatin1String(list)].toArray()) {
                const std::size_t at = barOf(series, zone[u"formedOn"]);
                const bool demand = zone[u"side"].toString() == QLatin1String("demand");
                EXPECT_TRUE((demand ? lowDays : highDays).count(zone[u"formedOn"].toString())) << "a turn's bar";
                const double top = swingNumber(zone[u"top"]), bottom = swingNumber(zone[u"bottom"]);
                // The far edge is the turn's own extreme: the low for demand, the high for supply.
                // The near edge only has to lie on the other side of it.
                EXPECT_EQ(demand ? bottom : top, demand ? series.low[at] : series.high[at]);
                EXPECT_LT(bottom, top);
                // 5 is the smallest departure the discovery route reports, less half of the last
                // shown decimal.
                EXPECT_GE(swingNumber(zone[u"departurePct"]), 5 - 0.005);
                // Broken when a later close went through its far edge; the broken ones are the historical ones.
                bool broken = false;
                // Starts on the bar after the zone formed and looks at closes only, so a wick
                // through the edge or a close exactly on it does not break the zone.
                for (std::size_t b = at + 1; b < series.size(); ++b)
                    broken = broken || (demand ? series.close[b] < bottom : series.close[b] > top);
                // The served status and the recount from the closes are each compared with the
                // list, so neither can be wrong unnoticed when the other is right.
                EXPECT_EQ(zone[u"status"].toString() == QLatin1String("broken"),
                    QLatin1String(list) == QLatin1String("historical"));
                EXPECT_EQ(broken, QLatin1String(list) == QLatin1String("historical"));
                ++zones;
            }
        }
        for (const QJsonValue line : analysis[u"trendlines"].toArray()) {
            const bool ascending = line[u"kind"].toString() == QLatin1String("ascending");
            const std::size_t a = barOf(series, line[u"anchorA"][u"date"]),
                              b = barOf(series, line[u"anchorB"][u"date"]);
            // Stops the test otherwise, because b - a is unsigned and is the divisor of the slope
            // below.
            ASSERT_LT(a, b);
            const double pa = swingNumber(line[u"anchorA"][u"price"]), pb = swingNumber(line[u"anchorB"][u"price"]);
            EXPECT_TRUE((ascending ? lowDays : highDays).count(line[u"anchorB"][u"date"].toString()));
            // The kind must match the slope; two anchors at one price would be neither.
            EXPECT_TRUE(ascending ? pb > pa : pb < pa);
            // Extends the line to the last bar: with anchors of 100 at index 10 and 110 at index
            // 20, a series of 31 bars ends 20 bars after the first anchor, at 120.
            const double projected = pa + (pb - pa) / double(b - a) * double(series.size() - 1 - a);
            EXPECT_NEAR(swingNumber(line[u"projected"]), projected, 0.006);
            // The distance is relative to the line, not to the price, and is positive when the
            // close lies above it. Its tolerance is wider since the served figure may be rounded.
            EXPECT_NEAR(swingNumber(line[u"distancePct"]), (series.close.back() - projected) / projected * 100, 0.02);
            // Valid while no close after the second turn went through it.
            EXPECT_EQ(line[u"valid"].toBool(), !line.toObject().contains(QStringLiteral("brokenOn")));
            // The bar on which the second anchor's turn was confirmed. If no turn has that date,
            // the anchor's own bar is used.
            std::size_t confirmed = b;
            for (const QJsonValue turn : analysis[u"swings"].toArray()) {
                if (turn[u"date"] == line[u"anchorB"][u"date"])
                    confirmed = barOf(series, turn[u"confirmedOn"]);
            }
            bool crossed = false;
            // Only closes after the confirmation can break the line, so one between the anchor and
            // its confirmation is ignored. The line's value is worked out anew for each bar
            // because it slopes.
            for (std::size_t i = confirmed + 1; i < series.size(); ++i) {
                const double value = pa + (pb - pa) / double(b - a) * double(i - a);
                crossed = crossed || (ascending ? series.close[i] < value : series.close[i] > value);
            }
            EXPECT_EQ(line[u"valid"].toBool(), !crossed);
            ++lines;
        }
    }
    EXPECT_GT(zones, 20);
    EXPECT_GT(lines, 5);
}

TEST_F(SwingScanRoutes, ScanRows_AgreeWithTheStocksAnalysis)
{
    // Both requests use the same settings, and neither value is a default. A route that ignored
    // its settings would therefore disagree with the other.
    const QJsonObject lists
        = getJson(QStringLiteral("/api/swing/scan?thresholdPct=12&maxBarsSince=20"))[u"lists"].toObject();
    std::map<QString, QJsonObject> analyses;
    int compared = 0;
    for (const QString &setup : kSetups) {
        for (const QJsonValue row : lists[setup].toArray()) {
            const QString symbol = row[u"symbol"].toString();
            if (data().universe().indexOfSymbol(symbol) % 5 != 0)
                continue;
            SCOPED_TRACE((setup + QLatin1Char(' ') + symbol).toStdString());
            // A stock can stand under several setups, so its analysis is fetched once and reused.
            if (!analyses.count(symbol))
                analyses[symbol]
                    = getJson(QStringLiteral("/api/swing/symbol/%1?thresholdPct=12&maxBarsSince=20").arg(symbol));
            const QJsonObject &analysis = analyses[symbol];
            EXPECT_EQ(row[u"trend"], analysis[u"trend"]);
            EXPECT_EQ(row[u"confirmations"], analysis[u"confirmations"]);
            // Compared as JSON values, so a range that is absent from both sides also counts as
            // agreement.
            EXPECT_EQ(row[u"range"], analysis[u"range"]);
            const QJsonArray swings = analysis[u"swings"].toArray(), recent = row[u"recentSwings"].toArray();
            ASSERT_LE(recent.size(), swings.size());
            // The recent swings must be the tail of the full list in the same order: 4 recent out
            // of 12 are matched with indexes 8 to 11.
            for (qsizetype i = 0; i < recent.size(); ++i)
                EXPECT_EQ(recent[i], swings[swings.size() - recent.size() + i]);
            // Every move, zone and line behind the row is one of the analysis'.
            QJsonArray known;
            for (const char *list : {"smc", "breakouts", "falseBreakouts", "trendlines"})
                for (const QJsonValue item : analysis[QLatin1String(list)].toArray())
                    known.append(item);
            for (const char *list : {"active", "historical"})
                for (const QJsonValue item : analysis[u"zones"][QLatin1String(list)].toArray())
                    known.append(item);
            // Whole objects are compared, so an item that differs from the analysis in a single
            // field is not found.
            for (const QJsonValue item : row[u"signals"].toArray())
                EXPECT_TRUE(known.contains(item)) << QJsonDocument(item.toObject()).toJson().toStdString();
            ++compared;
        }
    }
    EXPECT_GT(compared, 60);
}

TEST_F(SwingScanRoutes, Settings_DecideWhatCountsAsATurnAndAsRecent)
{
    const QString symbol = data().universe().securities()[33].symbol;
    // Larger than any number of turns, so that the first threshold passes and serves as the
    // measure for the next.
    qsizetype previous = 1 << 30;
    for (const char *threshold : {"3", "8", "20"}) {
        const qsizetype turns = getJson(
            QStringLiteral("/api/swing/symbol/%1?thresholdPct=%2").arg(symbol, QLatin1String(threshold)))[u"swings"]
                                    .toArray()
                                    .size();
        EXPECT_LT(turns, previous) << threshold << ": a bigger threshold finds fewer turns";
        previous = turns;
    }
    const QJsonObject recent = getJson(QStringLiteral("/api/swing/scan?maxBarsSince=3"))[u"counts"].toObject();
    const QJsonObject older = getJson(QStringLiteral("/api/swing/scan?maxBarsSince=30"))[u"counts"].toObject();
    int more = 0;
    for (const char *setup : {"breakoutBullish", "breakoutBearish", "falseBreakout", "bos", "choch", "mss"}) {
        // A longer window contains the shorter one, so no count may shrink. Equality is allowed
        // for a single setup, and the total below asks that at least four of the six really grow.
        EXPECT_LE(recent[QLatin1String(setup)].toInt(), older[QLatin1String(setup)].toInt()) << setup;
        more += older[QLatin1String(setup)].toInt() > recent[QLatin1String(setup)].toInt();
    }
    EXPECT_GE(more, 4);
    const QJsonObject near
        = getJson(QStringLiteral("/api/swing/scan?nearZonePct=0.5&nearLinePct=0.5"))[u"counts"].toObject();
    const QJsonObject far
        = getJson(QStringLiteral("/api/swing/scan?nearZonePct=10&nearLinePct=10"))[u"counts"].toObject();
    // Strict, unlike the counts above: widening the distance from 0.5 to 10 must bring more stocks
    // into each of these four lists.
    for (const char *setup : {"atDemand", "atSupply", "ascendingLine", "descendingLine"})
        EXPECT_LT(near[QLatin1String(setup)].toInt(), far[QLatin1String(setup)].toInt()) << setup;
}

TEST_F(SwingScanRoutes, OpenSession_ReadsTheSessionSoFar)
{
    // Switched before the first request, so the scan, the stock list and the analysis all read the
    // open market.
    market->setMode(MarketMode::Open);
    const QJsonObject lists = getJson(QStringLiteral("/api/swing/scan"))[u"lists"].toObject();
    std::map<QString, double> quotes;
    for (const QJsonValue stock : getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray()) {
        // The stock list can hold symbols the scan leaves out, and those would spoil the final
        // count of rows.
        if (scannedSymbol(stock[u"symbol"].toString()))
            quotes[stock[u"symbol"].toString()] = swingNumber(stock[u"lastTradedPrice"]);
    }
    int rows = 0;
    for (const QString &setup : kTrends) {
        for (const QJsonValue row : lists[setup].toArray()) {
            // Looking up a symbol that is not in the map adds it with 0, so a row that should not
            // be there fails unless its price is 0.
            EXPECT_DOUBLE_EQ(swingNumber(row[u"ltp"]), quotes[row[u"symbol"].toString()]);
            ++rows;
        }
    }
    // Since every stock has one trend, the rows of the four trend lists must add up to the scanned
    // stocks.
    EXPECT_EQ(rows, int(quotes.size()));
    const QString symbol = data().universe().securities()[8].symbol;
    const QJsonObject analysis = getJson(QStringLiteral("/api/swing/symbol/") + symbol);
    // The ninth security has to be a scanned one, or the map would answer 0 here.
    EXPECT_EQ(swingNumber(analysis[u"ltp"]), quotes[symbol]);
    EXPECT_EQ(analysis[u"asOf"].toString(), QStringLiteral("2025-01-05"));
}

TEST_F(SwingScanRoutes, NearZoneAndLine_KeepARowWhoseShownDistanceIsTheBound)
{
    const QJsonArray stocks = getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray();
    int checked = 0;
    // The limit of 6 is tested between stocks, so all cases of the last stock are finished and the
    // total may end higher.
    for (qsizetype s = 0; s < stocks.size() && checked < 6; ++s) {
        const QString symbol = stocks[s][u"symbol"].toString();
        const QJsonObject analysis = getJson(QStringLiteral("/api/swing/symbol/") + symbol);
        // One request to make: the setup expected to list the stock, the setting to vary and the
        // distance to give it.
        struct Near {
            const char *setup, *setting;
            double distance;
        };
        std::vector<Near> nears;
        for (const QJsonValue zone : analysis[u"zones"][u"active"].toArray()) {
            const double distance = swingNumber(zone[u"distancePct"]);
            // Limited to distances from 0.5 to 10, values the scan accepts for this setting in the
            // test above.
            if (std::abs(distance) >= 0.5 && std::abs(distance) <= 10)
                nears.push_back({zone[u"side"] == QLatin1String("demand") ? "atDemand" : "atSupply", "nearZonePct",
                    std::abs(distance)});
        }
        for (const QJsonValue line : analysis[u"trendlines"].toArray()) {
            const double distance = std::abs(swingNumber(line[u"distancePct"]));
            // Broken lines are left out, because the line setups list valid ones only.
            if (line[u"valid"].toBool() && distance >= 0.5 && distance <= 10)
                nears.push_back({line[u"kind"] == QLatin1String("ascending") ? "ascendingLine" : "descendingLine",
                    "nearLinePct", distance});
        }
        for (const Near &near : nears) {
            SCOPED_TRACE(symbol.toStdString() + " " + near.setup);
            ++checked;
            // The bound is set to exactly the distance shown. A true distance of 2.004 is shown as
            // 2, and comparing the unrounded value with 2 would drop a stock that appears to lie
            // within the bound.
            const QJsonObject scan
                = getJson(QStringLiteral("/api/swing/scan?%1=%2").arg(QLatin1String(near.setting)).arg(near.distance));
            bool listed = false;
            for (const QJsonValue row : scan[u"lists"][QLatin1String(near.setup)].toArray())
                listed = listed || row[u"symbol"].toString() == symbol;
            EXPECT_TRUE(listed) << "at " << near.distance << " %";
        }
    }
    EXPECT_GT(checked, 0);
}

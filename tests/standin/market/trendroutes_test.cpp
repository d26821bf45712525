/*
 * Checks the trend, channel, strong-trend and consolidation scans by rebuilding their readings
 * from a stock's daily bars instead of trusting the figures sent. Two plain tests call the channel
 * and box helpers directly with values on either side of a rounding edge. The fixture tests go
 * through the HTTP routes, mostly looping over one table that pairs a scan with its signal
 * document section and its classes. There, a reply's rows are compared with bars cut off at the
 * scan's date, with the stock's signal document or with the stock list. Market mode and clock are
 * shared fixture state, so a live test sets the mode before its first request.
 */
#include "closedmarketroutes.h"

#include "standin/market/channelfit.h"
#include "standin/market/consolidationbox.h"
#include "standin/market/marketservice.h"
#include "standin/market/signalseries.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <map>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

// The class names serve three uses: keys of the reply's "lists", keys of its "counts", and the
// value a row must carry for its own class. A class missing here would leave its rows uncounted,
// and the check against "total" would fail.
struct TrendScanCase {
    const char *base, *section; // the scan and the signal document's section it reads
    QStringList classes;
};
const TrendScanCase kTrendScans[] = {
    {"/api/strong-trend", "strongTrend", {QStringLiteral("strongUptrend"), QStringLiteral("strongDowntrend")}},
    {"/api/channel", "channel",
        {QStringLiteral("lowerChannel"), QStringLiteral("middleChannel"), QStringLiteral("upperChannel")}},
    {"/api/trend", "trend", {QStringLiteral("uptrend"), QStringLiteral("downtrend"), QStringLiteral("sideways")}},
    {"/api/consolidation", "consolidation",
        {QStringLiteral("lowerBand"), QStringLiteral("midBand"), QStringLiteral("upperBand")}},
};

double trendNum(const QJsonValue &value)
{
    return value.toDouble();
}

class TrendScanRoutes : public ClosedMarketRoutes {
protected:
    // A scan with its discovery's defaults, every row on one page.
    QJsonObject scan(const TrendScanCase &scan, const QString &query = {})
    {
        const QJsonObject defaults
            = getJson(QLatin1String(scan.base) + QStringLiteral("/list"))[u"defaults"].toObject();
        // The limit of 500 is the largest the strong-trend scan takes, as 501 is refused with
        // invalid_limit. Row counts can only be compared with "total" when nothing is left for a
        // second page.
        QString path = QLatin1String(scan.base) + QStringLiteral("/scan?limit=500") + query;
        // Going through QVariant turns numbers, booleans and strings alike into query text, so a
        // new default needs no change here.
        for (auto it = defaults.begin(); it != defaults.end(); ++it)
            path += u'&' + it.key() + u'=' + it.value().toVariant().toString();
        return getJson(path);
    }
    // Rebuilds what a scan of that date may see: the stock's bars up to and including the day, and
    // none after it.
    SignalSeries seriesOn(int security, const QString &date)
    {
        std::vector<DailyBar> bars = market->barsAsOf(security).bars;
        // upper_bound finds the first trading day after the date, so its offset is the number of
        // bars to keep. With days d0, d1, d2 and the date d1 the offset is 2, which keeps d0 and
        // d1. This relies on bar i belonging to trading day i.
        const auto end
            = std::upper_bound(data().days().begin(), data().days().end(), QDate::fromString(date, Qt::ISODate));
        bars.resize(std::size_t(end - data().days().begin()));
        return SignalSeries(bars, data().days());
    }
    // Turns a date from a reply into a bar index. lower_bound alone would settle on the next later
    // day, so the equality check is what proves the date is a bar of this series. It is an EXPECT
    // because ASSERT can't be used in a function that returns a value.
    static std::size_t barOf(const SignalSeries &series, const QJsonValue &date)
    {
        const QDate day = QDate::fromString(date.toString(), Qt::ISODate);
        const auto at = std::lower_bound(series.days.begin(), series.days.end(), day);
        EXPECT_TRUE(at != series.days.end() && *at == day) << date.toString().toStdString();
        return std::size_t(at - series.days.begin());
    }
};

} // namespace

TEST(ChannelFit, TypeAndBand_AreThoseOfTheRoundedFiguresSent)
{
    // Two decimals decide the type: -0.0049 is sent as 0 and so counts as ascending, while -0.0051
    // is sent as -0.01 and is descending. Judging the raw slope would show a user "descending"
    // beside a slope of 0.
    const struct {
        double slope;
        const char *type;
        double sent;
    } slopes[] = {{-0.0049, "ascending", 0}, {-0.0051, "descending", -0.01}, {0, "ascending", 0},
        {0.0049, "ascending", 0}, {0.0051, "ascending", 0.01}};
    for (const auto &c : slopes) {
        SCOPED_TRACE(c.slope);
        EXPECT_EQ(channelType(c.slope), QLatin1String(c.type));
        EXPECT_EQ(channelSlopeShown(c.slope), c.sent);
        // -0.0 compares equal to 0, so the check above can't tell them apart; only the sign bit
        // can.
        EXPECT_FALSE(std::signbit(channelSlopeShown(c.slope)) && c.sent == 0) << "a flat slope is sent as 0, not -0";
    }
    // Both edges belong to the middle band, after rounding: 32.996 becomes 33.00 and is middle,
    // 66.004 becomes 66.00 and is still middle, 66.006 becomes 66.01 and is upper.
    const struct {
        double position;
        const char *band;
    } positions[] = {{32.994, "lowerChannel"}, {32.996, "middleChannel"}, {33, "middleChannel"}, {66, "middleChannel"},
        {66.004, "middleChannel"}, {66.006, "upperChannel"}};
    for (const auto &c : positions)
        EXPECT_EQ(channelBand(c.position), QLatin1String(c.band)) << c.position;

    // Flat closes but a last one a tenth lower: the fitted slope is just under 0 and is sent, and read, as flat.
    std::vector<DailyBar> bars(60, DailyBar {1000, 1005, 995, 1000, 1000, 10});
    // The last bar lies 29.5 bars from the mean position and the squared distances sum to 17995,
    // so a drop of 0.1 gives a slope of about -0.00016, far too small to survive rounding to two
    // decimals.
    bars.back().close = 999;
    std::vector<QDate> days;
    for (int i = 0; i < 60; ++i)
        days.push_back(QDate(2024, 1, 1).addDays(i));
    const SignalSeries series(bars, days);
    const ChannelFit fit = channelFit(series, 60);
    // Without a slope truly below 0 the checks that follow would pass without testing the sign at
    // all, so the test stops here.
    ASSERT_LT(fit.slope, 0);
    const QJsonObject section = channelSection(series, fit);
    EXPECT_EQ(section[u"slopePerBar"].toDouble(), 0);
    // The number check above accepts -0 as well. The text does not: "-0" after the colon would not
    // match.
    EXPECT_TRUE(QJsonDocument(section).toJson(QJsonDocument::Compact).contains("\"slopePerBar\":0"));
    EXPECT_EQ(channelType(fit.slope), QStringLiteral("ascending"));
    // The one low close is the point farthest below the fitted line, which puts the price at the
    // bottom of the channel although the type is ascending.
    EXPECT_EQ(section[u"band"].toString(), QStringLiteral("lowerChannel")) << section[u"positionPct"].toDouble();
}

TEST(ConsolidationBox, BandAndConsolidating_AreThoseOfTheRoundedFiguresSent)
{
    // The edges are thirds, 33.33... and 66.66..., compared with the rounded position. 66.666 is
    // below two thirds as it stands, but is sent as 66.67 and so belongs to the upper band; 66.664
    // is sent as 66.66 and stays in the middle.
    const struct {
        double position;
        const char *band;
    } positions[] = {{33.333, "lowerBand"}, {33.336, "midBand"}, {66.664, "midBand"}, {66.666, "upperBand"}};
    for (const auto &c : positions)
        EXPECT_EQ(consolidationBand(c.position), QLatin1String(c.band)) << c.position;
    // The limit of 8 is exclusive and applies to the rounded width: 7.996 is sent as 8 and is no
    // consolidation, though the raw value is under the limit.
    const struct {
        double widthPct;
        double sent;
        bool consolidating;
    } widths[] = {{7.994, 7.99, true}, {7.996, 8, false}, {8, 8, false}};
    for (const auto &c : widths) {
        ConsolidationBox box;
        box.widthPct = c.widthPct;
        const QJsonObject section = consolidationSection(box);
        EXPECT_EQ(section[u"widthPct"].toDouble(), c.sent) << c.widthPct;
        EXPECT_EQ(section[u"consolidating"].toBool(), c.consolidating) << c.widthPct;
    }
}

TEST_F(TrendScanRoutes, BadInput_IsRefusedWithTheCodeTheAppMaps)
{
    // Some cases test more than a bad word. 2025-1-5x is malformed while 1990-01-01 is a real
    // date, yet both give invalid_date. A sort key is checked per scan, and minIndecisionBars=11
    // is refused because it exceeds the window of 10 in the same query.
    const struct {
        const char *path;
        const char *code;
    } cases[] = {
        {"/api/channel/scan?band=topChannel", "invalid_band"},
        {"/api/channel/scan?minFit=1.5", "invalid_minFit"},
        {"/api/channel/scan?sort=width", "invalid_sort"},
        {"/api/channel/scan?date=2025-1-5x", "invalid_date"},
        {"/api/channel/scan?sector=nowhere", "invalid_sector"},
        {"/api/strong-trend/scan?trend=up", "invalid_trend"},
        {"/api/strong-trend/scan?proximity=nearTop", "invalid_proximity"},
        {"/api/strong-trend/scan?minSwings=1", "invalid_minSwings"},
        {"/api/strong-trend/scan?direction=down", "invalid_direction"},
        {"/api/strong-trend/scan?limit=501", "invalid_limit"},
        {"/api/trend/scan?trend=flat", "invalid_trend"},
        {"/api/trend/scan?sort=swings", "invalid_sort"},
        {"/api/trend/scan?date=1990-01-01", "invalid_date"},
        {"/api/consolidation/scan?window=2", "invalid_window"},
        {"/api/consolidation/scan?window=10&minIndecisionBars=11", "invalid_minIndecisionBars"},
        {"/api/consolidation/scan?maxWidthPct=wide", "invalid_maxWidthPct"},
        {"/api/consolidation/scan?sort=fit", "invalid_sort"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const HttpReply reply = send("GET", QLatin1String(c.path));
        EXPECT_EQ(reply.status, 400);
        // Comparing the whole object means an extra key in the error reply fails too.
        EXPECT_EQ(reply.json(), (QJsonObject {{QStringLiteral("error"), QLatin1String(c.code)}}))
            << reply.body.toStdString();
    }
}

TEST_F(TrendScanRoutes, Rows_AreReadingsOfTheStocksOwnBars)
{
    // Both must be trading days, since the reply has to name the very date asked for. The earlier
    // one shows that later bars don't leak into a past reading.
    for (const QString &date : QStringList {QStringLiteral("2025-01-05"), QStringLiteral("2024-10-15")}) {
        for (const TrendScanCase &c : kTrendScans) {
            SCOPED_TRACE(std::string(c.base) + " " + date.toStdString());
            const QJsonObject reply = scan(c, QStringLiteral("&date=") + date);
            EXPECT_EQ(reply[u"date"].toString(), date);
            int rows = 0;
            for (const QString &name : c.classes) {
                const QJsonArray list = reply[u"lists"][name].toArray();
                EXPECT_EQ(reply[u"counts"][name].toInt(), list.size());
                for (const QJsonValue row : list) {
                    ++rows;
                    SCOPED_TRACE(row[u"symbol"].toString().toStdString());
                    const SignalSeries s = seriesOn(securityOf(row), date);
                    const std::size_t n = s.size();
                    EXPECT_DOUBLE_EQ(trendNum(row[u"ltp"]), s.close.back());
                    const QString section = QLatin1String(c.section);
                    if (section == QLatin1String("channel")) {
                        // The middle line is the least-squares line of the closes; the lines hold every close.
                        EXPECT_EQ(row[u"band"].toString(), name);
                        const std::size_t from = barOf(s, row[u"fromDate"]);
                        EXPECT_EQ(barOf(s, row[u"toDate"]), n - 1);
                        // Sums for a least-squares line with x counted from the channel's first
                        // bar. For closes 10, 12, 14 they are sx 3, sy 36, sxx 5, sxy 40, so the
                        // slope is (120 - 108) / (15 - 9) = 2 and the line ends at 10 + 2 * 2 =
                        // 14.
                        double sx = 0, sy = 0, sxx = 0, sxy = 0;
                        const double span = double(n - from);
                        for (std::size_t i = from; i < n; ++i) {
                            const double x = double(i - from);
                            sx += x, sy += s.close[i], sxx += x * x, sxy += x * s.close[i];
                        }
                        const double slope = (span * sxy - sx * sy) / (span * sxx - sx * sx);
                        // Rounding to two decimals moves a figure by at most 0.005, so 0.006
                        // accepts the rounding and little else.
                        EXPECT_NEAR(trendNum(row[u"slopePerBar"]), slope, 0.006);
                        EXPECT_NEAR(trendNum(row[u"middle"]), (sy - slope * sx) / span + slope * (span - 1), 0.006);
                        const double half = trendNum(row[u"upper"]) - trendNum(row[u"middle"]);
                        // Both halves are differences of two-decimal figures, so they can differ
                        // by a hundredth; 0.011 allows that one step but not two.
                        EXPECT_NEAR(trendNum(row[u"middle"]) - trendNum(row[u"lower"]), half, 0.011);
                        for (std::size_t i = from; i < n; ++i) {
                            // "middle" is the line's value at the last bar, so earlier bars are
                            // reached by stepping back along the slope. The 0.02 below covers the
                            // rounding of both "middle" and the half width.
                            const double mid = trendNum(row[u"middle"]) - slope * double(n - 1 - i);
                            EXPECT_LE(std::abs(s.close[i] - mid), half + 0.02) << i;
                        }
                        EXPECT_GE(trendNum(row[u"fit"]), 0.5);
                        // The type and the band are those of the figures sent.
                        EXPECT_EQ(row[u"channelType"].toString(),
                            trendNum(row[u"slopePerBar"]) >= 0 ? QStringLiteral("ascending")
                                                               : QStringLiteral("descending"));
                        const double position = trendNum(row[u"positionPct"]);
                        EXPECT_EQ(name,
                            position > 66       ? QStringLiteral("upperChannel")
                                : position < 33 ? QStringLiteral("lowerChannel")
                                                : QStringLiteral("middleChannel"))
                            << position;
                    } else if (section == QLatin1String("consolidation")) {
                        // The box holds the window's highs and lows and the price sits in its band of it.
                        EXPECT_EQ(row[u"position"].toString(), name);
                        const std::size_t from = barOf(s, row[u"fromDate"]);
                        // The window counts both end bars: with 100 bars and a start at index 90
                        // it is 10.
                        EXPECT_EQ(int(n - from), row[u"window"].toInt());
                        EXPECT_DOUBLE_EQ(
                            trendNum(row[u"upperRange"]), *std::max_element(s.high.begin() + long(from), s.high.end()));
                        EXPECT_DOUBLE_EQ(
                            trendNum(row[u"lowerRange"]), *std::min_element(s.low.begin() + long(from), s.low.end()));
                        EXPECT_LE(trendNum(row[u"widthPct"]), 8);
                        // The box is split at exact thirds, unlike the channel with its 33 and 66:
                        // a position of 66.3 is upperChannel there but midBand here.
                        const double pct = trendNum(row[u"positionPct"]);
                        EXPECT_EQ(name,
                            pct < 100.0 / 3       ? QStringLiteral("lowerBand")
                                : pct > 200.0 / 3 ? QStringLiteral("upperBand")
                                                  : QStringLiteral("midBand"))
                            << pct;
                        EXPECT_GE(row[u"score"].toInt(), 0);
                        EXPECT_LE(row[u"score"].toInt(), 100);
                    } else if (section == QLatin1String("trend")) {
                        EXPECT_EQ(row[u"trend"].toString(), name);
                        // "New" is the last 20 bars and "old" the 20 before them, so a listed
                        // stock needs at least 40 bars for these iterators to be valid.
                        EXPECT_DOUBLE_EQ(trendNum(row[u"highNew"]), *std::max_element(s.high.end() - 20, s.high.end()));
                        EXPECT_DOUBLE_EQ(
                            trendNum(row[u"lowOld"]), *std::min_element(s.low.end() - 40, s.low.end() - 20));
                        // Both stepped up, both stepped down, or anything else.
                        const double highStep = trendNum(row[u"highNew"]) - trendNum(row[u"highOld"]);
                        // A mixed or level step is sideways: highs going from 105 to 108 while
                        // lows go from 95 to 94 widen the range without a direction.
                        const double lowStep = trendNum(row[u"lowNew"]) - trendNum(row[u"lowOld"]);
                        EXPECT_EQ(name,
                            highStep > 0 && lowStep > 0       ? QStringLiteral("uptrend")
                                : highStep < 0 && lowStep < 0 ? QStringLiteral("downtrend")
                                                              : QStringLiteral("sideways"));
                    } else {
                        // Each run's swings step the class's way on the bars they name.
                        const bool up = name == QLatin1String("strongUptrend");
                        EXPECT_EQ(row[u"trend"].toString(), name);
                        for (const char *run : {"highRun", "lowRun"}) {
                            const QJsonArray pivots = row[QLatin1String(run)].toArray();
                            // An ASSERT, because last() further down needs a non-empty array.
                            ASSERT_GE(pivots.size(), 3);
                            const bool high = run[0] == 'h';
                            for (qsizetype i = 0; i < pivots.size(); ++i) {
                                EXPECT_DOUBLE_EQ(trendNum(pivots[i][u"price"]),
                                    (high ? s.high : s.low)[barOf(s, pivots[i][u"date"])]);
                                if (i > 0) {
                                    // Comparing the outcome with "up" lets one line serve both
                                    // classes; the first pivot has no predecessor and is skipped.
                                    EXPECT_EQ(trendNum(pivots[i][u"price"]) > trendNum(pivots[i - 1][u"price"]), up);
                                }
                            }
                            const double last = trendNum(pivots.last()[u"price"]);
                            // The distance is signed and relative to the pivot: a close of 98
                            // against a last high of 100 gives -2.
                            EXPECT_NEAR(trendNum(row[high ? u"distanceToLastHighPct" : u"distanceToLastLowPct"]),
                                (s.close.back() - last) / last * 100, 0.006);
                        }
                    }
                }
            }
            EXPECT_EQ(reply[u"total"].toInt(), rows);
            EXPECT_GT(rows, 0) << "the market shows the reading somewhere";
        }
    }
}

TEST_F(TrendScanRoutes, ScansAndTheSignalDocumentAgreeOnAStock)
{
    for (const MarketMode mode : {MarketMode::Closed, MarketMode::Open}) {
        market->setMode(mode);
        for (const TrendScanCase &c : kTrendScans) {
            const QJsonObject reply = scan(c);
            EXPECT_EQ(reply[u"live"].toBool(), mode == MarketMode::Open);
            int checked = 0;
            for (const QString &name : c.classes) {
                const QJsonArray rows = reply[u"lists"][name].toArray();
                // At most four rows per class are compared, as each one costs a request for its
                // signal document.
                for (qsizetype i = 0; i < std::min<qsizetype>(rows.size(), 4); ++i, ++checked) {
                    const QJsonObject row = rows[i].toObject();
                    SCOPED_TRACE(std::string(c.base) + " " + row[u"symbol"].toString().toStdString());
                    const QJsonObject section
                        = getJson(QStringLiteral("/api/signals/") + row[u"symbol"].toString())[QLatin1String(c.section)]
                              .toObject();
                    // Walks the section's keys, not the row's: a row may carry more fields, but
                    // what the document says about the stock must appear in it unchanged.
                    for (auto it = section.begin(); it != section.end(); ++it) {
                        if (it.key() == QLatin1String("consolidating"))
                            EXPECT_TRUE(it.value().toBool()) << "a listed box is a consolidation";
                        else if (it.key() == QLatin1String("trend") && c.section == std::string("strongTrend"))
                            EXPECT_EQ(it.value().toString() + QStringLiteral("trend"), row[u"trend"].toString());
                        else
                            EXPECT_EQ(row[it.key()], it.value()) << it.key().toStdString();
                    }
                }
            }
            // Guards against a pass in which empty lists meant nothing was compared.
            EXPECT_GT(checked, 0) << c.base;
        }
    }
}

TEST_F(TrendScanRoutes, ADayWithoutTradingAnswersTheTradingDayBefore)
{
    for (const TrendScanCase &c : kTrendScans) {
        SCOPED_TRACE(c.base);
        // 2025-01-03 has no trading, so its reply must equal Thursday's in lists and counts and
        // differ only in the requestedDate it echoes.
        const QJsonObject thursday = scan(c, QStringLiteral("&date=2025-01-02"));
        const QJsonObject friday = scan(c, QStringLiteral("&date=2025-01-03"));
        EXPECT_EQ(friday[u"date"].toString(), QStringLiteral("2025-01-02"));
        EXPECT_EQ(friday[u"requestedDate"].toString(), QStringLiteral("2025-01-03"));
        EXPECT_EQ(thursday[u"requestedDate"].toString(), QStringLiteral("2025-01-02"));
        EXPECT_EQ(friday[u"lists"], thursday[u"lists"]);
        EXPECT_EQ(friday[u"counts"], thursday[u"counts"]);
        // The history's first days are too few to read: empty lists, not a failure.
        for (const std::size_t day : {std::size_t(0), std::size_t(5)}) {
            const QJsonObject early = scan(c, QStringLiteral("&date=") + data().days()[day].toString(Qt::ISODate));
            EXPECT_EQ(early[u"total"].toInt(), 0) << day;
        }
    }
}

TEST_F(TrendScanRoutes, ALiveSessionsLastBarIsTheSessionSoFar)
{
    market->setMode(MarketMode::Open);
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step);
        // Rebuilt on each pass, because the prices are expected to be those of the current moment
        // of the session.
        std::map<QString, double> ltp;
        for (const QJsonValue stock : getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray())
            ltp[stock[u"symbol"].toString()] = trendNum(stock[u"lastTradedPrice"]);
        for (const TrendScanCase &c : kTrendScans) {
            const QJsonObject reply = scan(c);
            EXPECT_TRUE(reply[u"live"].toBool());
            EXPECT_EQ(reply[u"date"].toString(), QStringLiteral("2025-01-05"));
            for (const QString &name : c.classes) {
                // at() throws for an unknown symbol, so a scan row for a stock absent from the
                // stock list fails the test instead of being compared with 0.
                for (const QJsonValue row : reply[u"lists"][name].toArray())
                    EXPECT_DOUBLE_EQ(trendNum(row[u"ltp"]), ltp.at(row[u"symbol"].toString())) << c.base;
            }
        }
        // The clock moves only after a pass is done, so the stock list and the four scans are read
        // at the same moment. The second pass then shows that the scans follow the session rather
        // than keep their first answer.
        clock.advance(std::chrono::minutes(13));
    }
}

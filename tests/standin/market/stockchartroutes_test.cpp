/*
 * Reads a stock's chart over HTTP and checks the points against the quote, against the timeframe
 * bars and against fixed counts for each range. The fixture picks the first listed security and
 * turns a point's timestamp into Nepal time, so the tests can speak of the hours of a trading day.
 * The last test leaves the JSON routes for the HTML chart page: it looks for the script text the
 * page must carry, then plays the page's part by posting a call, listing it and clearing the list.
 * That last sequence depends on its order, because the list is compared as a whole.
 */
#include "closedmarketroutes.h"

#include "standin/market/marketservice.h"
#include "standin/market/marketuniverse.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

namespace {

class StockChartRoutes : public ClosedMarketRoutes {
protected:
    QString firstSymbol() { return data().universe().securities().front().symbol; }
    QJsonArray points(const QString &symbol, const QString &range)
    {
        return getJson(QStringLiteral("/api/stocks/%1/chart?range=%2").arg(symbol, range))[u"points"].toArray();
    }
    static QDateTime nepal(const QJsonValue &point)
    {
        // The offset is in seconds: 20700 is 5 hours 45 minutes ahead of UTC, so a ts of 05:15 UTC
        // reads as 11:00. The ts is in milliseconds and a double holds such values exactly.
        return QDateTime::fromMSecsSinceEpoch(qint64(point[u"ts"].toDouble()), QTimeZone(20700));
    }
};

} // namespace

TEST_F(StockChartRoutes, Ranges_EndAtTheQuote_InTimeOrder)
{
    const QString symbol = firstSymbol();
    const double ltp = getJson(QStringLiteral("/api/stocks/") + symbol)[u"stock"][u"lastTradedPrice"].toDouble();
    const struct {
        const char *range;
        int count;
    } cases[] = {{"1D", 240}, {"1W", 5}, {"1M", 21}, {"6M", 125}, {"1Y", 250}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.range);
        const QJsonArray line = points(symbol, QLatin1String(c.range));
        // Stops here on a wrong count, since last() and first() below need a line that is not
        // empty.
        ASSERT_EQ(line.size(), c.count);
        EXPECT_DOUBLE_EQ(line.last()[u"close"].toDouble(), ltp) << "the last point is the quote";
        // Strictly less, so two points with the same time fail as well as a pair out of order.
        for (qsizetype i = 1; i < line.size(); ++i)
            ASSERT_LT(line[i - 1][u"ts"].toDouble(), line[i][u"ts"].toDouble()) << i;
        if (QLatin1String(c.range) == QLatin1String("1D")) {
            // 240 points a minute apart from 11:00 end 239 minutes later, at 14:59.
            EXPECT_EQ(nepal(line.first()).time(), QTime(11, 0));
            EXPECT_EQ(nepal(line.last()).time(), QTime(14, 59));
        } else {
            EXPECT_EQ(nepal(line.last()).time(), QTime(15, 0));
        }
    }
}

TEST_F(StockChartRoutes, DailyCloses_AgreeWithTheTimeframeBars)
{
    const QString symbol = firstSymbol();
    const QJsonArray line = points(symbol, QStringLiteral("1M"));
    // The limit of 21 equals the number of points in the 1M range, so both replies should cover
    // the same days and can be compared index by index.
    const QJsonArray bars
        = getJson(QStringLiteral("/api/stocks/%1/chart?timeframe=1D&limit=21").arg(symbol))[u"points"].toArray();
    ASSERT_EQ(line.size(), bars.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        EXPECT_EQ(nepal(line[i]).date().toString(Qt::ISODate), bars[i][u"date"].toString()) << i;
        EXPECT_DOUBLE_EQ(line[i][u"close"].toDouble(), bars[i][u"close"].toDouble()) << i;
    }
}

TEST_F(StockChartRoutes, Refusals_UnknownSymbolAndRange)
{
    EXPECT_EQ(getJson(QStringLiteral("/api/stocks/NOSUCH/chart?range=1D"), 404),
        (QJsonObject {{QStringLiteral("error"), QStringLiteral("not_found")}}));
    // A known symbol is used, so the range alone can be the reason for the refusal.
    EXPECT_EQ(getJson(QStringLiteral("/api/stocks/%1/chart?range=5Y").arg(firstSymbol()), 400),
        (QJsonObject {{QStringLiteral("error"), QStringLiteral("invalid_range")}}));
}

TEST_F(StockChartRoutes, WebChartPage_DefinesBothFunctions_AndRecordsCalls)
{
    const QString symbol = firstSymbol();
    const struct {
        const char *theme;
        int status;
        // Not compared for the refused theme, because the loop moves on before the body is read.
        const char *bodyClass;
    } cases[] = {{"dark", 200, "<body class=\"dark\">"}, {"light", 200, "<body class=\"light\">"}, {"pink", 400, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.theme);
        const HttpReply page = send("GET", QStringLiteral("/chart/%1?theme=%2").arg(symbol, QLatin1String(c.theme)));
        ASSERT_EQ(page.status, c.status);
        if (c.status != 200)
            continue;
        EXPECT_TRUE(page.headers.value("content-type").startsWith("text/html"));
        EXPECT_TRUE(page.body.contains(c.bodyClass));
        EXPECT_TRUE(page.body.contains("window.setTessaronChartTheme = function"));
        EXPECT_TRUE(page.body.contains("window.saveTessaronChart = function"));
        EXPECT_TRUE(page.body.contains("fetch(\"/chart/\" + encodeURIComponent(symbol) + \"/calls\""))
            << "the page posts its calls where a web page may";
    }
    EXPECT_EQ(send("GET", QStringLiteral("/chart/NOSUCH?theme=dark")).status, 404);

    // What the page posts back is listed until emptied.
    const QJsonObject call {{QStringLiteral("symbol"), symbol},
        {QStringLiteral("call"), QStringLiteral("saveTessaronChart")}, {QStringLiteral("argument"), QJsonValue::Null}};
    // The null argument has to survive the round trip, as the listed call is compared with every
    // key it was posted with.
    EXPECT_EQ(postJson(QStringLiteral("/chart/%1/calls").arg(symbol), call).status, 204);
    // A refused call must leave no trace: the list read next holds exactly the one valid call.
    EXPECT_EQ(postJson(QStringLiteral("/chart/%1/calls").arg(symbol), QJsonObject {}).status, 400);
    const HttpReply listed = send("GET", QStringLiteral("/__standin/web-chart/calls"));
    EXPECT_EQ(QJsonDocument::fromJson(listed.body).array(), QJsonArray {call});
    EXPECT_EQ(postJson(QStringLiteral("/__standin/web-chart/calls/clear"), {}).status, 204);
    EXPECT_EQ(
        QJsonDocument::fromJson(send("GET", QStringLiteral("/__standin/web-chart/calls")).body).array(), QJsonArray());
}

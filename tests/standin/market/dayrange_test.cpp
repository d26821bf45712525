#include "backendfixture.h"

#include "standin/market/marketservice.h"

#include <QJsonArray>
#include <QUrl>

#include <algorithm>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

// A day's open, high and low are those of the session path its 1D charts draw,
// for an index as for a stock, with the market open and closed. Tuesday
// 29 Dec 2026 before the open shows Monday's whole day: there the NEPSE row
// read the sum of its members' daily highs (1,460.87) above a line that never
// passed 1,445.48.
namespace {

struct Moment {
    const char *name;
    MarketMode mode;
    QDateTime at;
};

const Moment kMoments[] = {
    {"closed", MarketMode::Closed, QDateTime(QDate(2026, 12, 29), QTime(4, 15), Qt::UTC)},
    {"session so far", MarketMode::Auto, QDateTime(QDate(2026, 12, 28), QTime(7, 0), Qt::UTC)},
};

// The extremes of a 1D line and of the 1-minute bars of the same session.
struct Drawn {
    double lineLow = 0, lineHigh = 0, barLow = 0, barHigh = 0, open = 0;
    int moves = 0; // of the line, point to point
};

class DayRange : public BackendFixture, public ::testing::WithParamInterface<Moment> {
protected:
    void SetUp() override
    {
        BackendFixture::SetUp();
        clock.setNow(GetParam().at);
        MarketOptions options;
        options.mode = GetParam().mode;
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock, options);
    }
    void TearDown() override
    {
        market.reset();
        BackendFixture::TearDown();
    }
    QJsonObject getJson(const QString &path)
    {
        const HttpReply reply = send("GET", path);
        EXPECT_EQ(reply.status, 200) << path.toStdString() << " " << reply.body.left(300).toStdString();
        return reply.json();
    }
    static QString encoded(const QString &key) { return QString::fromLatin1(QUrl::toPercentEncoding(key)); }
    // `linePath` answers the 1D line's points, each with a "close".
    Drawn drawn(const QString &linePath, const QString &key)
    {
        Drawn d;
        const QJsonArray line = getJson(linePath)[u"points"].toArray();
        EXPECT_FALSE(line.isEmpty()) << linePath.toStdString();
        d.lineLow = d.lineHigh = line.first()[u"close"].toDouble();
        for (qsizetype i = 1; i < line.size(); ++i)
            d.moves += line[i][u"close"].toDouble() != line[i - 1][u"close"].toDouble() ? 1 : 0;
        for (const QJsonValue &point : line) {
            d.lineLow = std::min(d.lineLow, point[u"close"].toDouble());
            d.lineHigh = std::max(d.lineHigh, point[u"close"].toDouble());
        }
        const QJsonObject bars
            = getJson(QStringLiteral("/udf/history?symbol=%1&resolution=1&countback=240").arg(encoded(key)));
        const QJsonArray highs = bars[u"h"].toArray(), lows = bars[u"l"].toArray();
        EXPECT_EQ(highs.size(), market->sessionMinute() + 1) << key.toStdString();
        d.barLow = lows.first().toDouble();
        d.barHigh = highs.first().toDouble();
        for (qsizetype i = 0; i < highs.size(); ++i) {
            d.barLow = std::min(d.barLow, lows[i].toDouble());
            d.barHigh = std::max(d.barHigh, highs[i].toDouble());
        }
        d.open = bars[u"o"].toArray().first().toDouble();
        return d;
    }
    // The daily bar of the market day as the daily history answers it.
    QJsonObject lastDailyBar(const QString &key)
    {
        const QJsonObject bars
            = getJson(QStringLiteral("/udf/history?symbol=%1&resolution=D&countback=1").arg(encoded(key)));
        return {{QStringLiteral("open"), bars[u"o"][0]}, {QStringLiteral("high"), bars[u"h"][0]},
            {QStringLiteral("low"), bars[u"l"][0]}};
    }
    // `touches`: the line draws every minute of a whole day, so it reaches both ends.
    void expectRange(const QString &what, double open, double high, double low, const Drawn &d, bool touches)
    {
        SCOPED_TRACE(what.toStdString());
        EXPECT_DOUBLE_EQ(d.open, open);
        EXPECT_DOUBLE_EQ(d.barHigh, high);
        EXPECT_DOUBLE_EQ(d.barLow, low);
        EXPECT_LE(d.lineHigh, high);
        EXPECT_GE(d.lineLow, low);
        if (touches) {
            EXPECT_DOUBLE_EQ(d.lineHigh, high);
            EXPECT_DOUBLE_EQ(d.lineLow, low);
        }
    }

    std::unique_ptr<MarketService> market;
};

} // namespace

TEST_P(DayRange, EveryIndexRow_IsTheRangeOfItsSessionLine)
{
    const QJsonObject indices = getJson(QStringLiteral("/api/indices"));
    QJsonArray rows = indices[u"top"].toArray();
    for (const QJsonValue &row : indices[u"sectors"].toArray())
        rows.append(row);
    ASSERT_EQ(rows.size(), 17);
    for (const QJsonValue &row : rows) {
        const QString name = row[u"index"].toString();
        const Drawn d = drawn(QStringLiteral("/api/indices/%1/chart?range=1D").arg(encoded(name)), name);
        const QJsonObject daily = lastDailyBar(name);
        const double high = row[u"high"].toDouble(), low = row[u"low"].toDouble();
        // The index's 1D line is drawn every five minutes: inside the range, not on its ends.
        expectRange(name, daily[u"open"].toDouble(), high, low, d, false);
        EXPECT_DOUBLE_EQ(daily[u"high"].toDouble(), high) << name.toStdString();
        EXPECT_DOUBLE_EQ(daily[u"low"].toDouble(), low) << name.toStdString();
        if (row[u"open"].isDouble()) {
            EXPECT_DOUBLE_EQ(row[u"open"].toDouble(), d.open) << name.toStdString();
        }
        if (row[u"fiftyTwoWeekHigh"].isDouble()) {
            EXPECT_GE(row[u"fiftyTwoWeekHigh"].toDouble(), high) << name.toStdString();
            EXPECT_LE(row[u"fiftyTwoWeekLow"].toDouble(), low) << name.toStdString();
        }
    }
}

TEST_P(DayRange, EveryStockRow_IsTheRangeOfItsSessionLine)
{
    const bool closed = GetParam().mode == MarketMode::Closed;
    const QJsonArray rows = getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray();
    ASSERT_FALSE(rows.isEmpty());
    for (const QJsonValue &row : rows) {
        const QString symbol = row[u"symbol"].toString();
        const Drawn d = drawn(QStringLiteral("/api/stocks/%1/chart?range=1D").arg(symbol), symbol);
        // The line moves only with a trade, its last point (the quote now) too.
        EXPECT_LE(d.moves, row[u"totalTrades"].toInt()) << symbol.toStdString();
        expectRange(
            symbol, row[u"openPrice"].toDouble(), row[u"highPrice"].toDouble(), row[u"lowPrice"].toDouble(), d, closed);
        if (::testing::Test::HasFailure())
            return; // one stock's report says enough
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, DayRange, ::testing::ValuesIn(kMoments), [](const ::testing::TestParamInfo<Moment> &info) {
        return QString::fromLatin1(info.param.name).replace(QLatin1Char(' '), QLatin1Char('_')).toStdString();
    });

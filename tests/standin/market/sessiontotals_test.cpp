/*
 * Holds the market's answers for one trading day against each other while the test clock moves
 * through the session. The fixture puts a market service on the backend and reads its HTTP routes;
 * moving the clock and asking again is how a test sees a later moment of the day. Sums over the
 * stock rows serve as the reference for the other answers. Once the session is over, such sums are
 * checked against the day's stored bars. The last test holds bulk deals against the floor sheet
 * and, over a long run of days, against trades taken straight from the trade book.
 */
#include "backendfixture.h"

#include "standin/market/marketservice.h"
#include "standin/market/tradebook.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

using namespace tessaron;
using namespace tessaron::standin;
using namespace tessaron::standin::harness;

// The market's figures of the session so far agree wherever they are
// answered: the stock rows, the market summary, the indices, the floor sheet
// and the intraday bars. Sunday 5 Jan 2025 is a trading day.
namespace {

const QDate kDay(2025, 1, 5);

// 20700 seconds is the offset of Nepal time, 5 h 45 min: 12:00 there becomes 06:15 UTC.
QDateTime nepal(QTime time)
{
    return QDateTime(kDay, time, Qt::OffsetFromUTC, 20700).toUTC();
}

class SessionTotals : public BackendFixture {
protected:
    // The base comes first because the service is built from the backend, which has to be there by
    // then. The clock is set before the service exists, so the service starts in the middle of the
    // session.
    void SetUp() override
    {
        BackendFixture::SetUp();
        clock.setNow(nepal(QTime(12, 0)));
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock, MarketOptions {});
    }
    // Releases in reverse order: the service was given the backend's server and market, so it goes
    // before the base takes those down.
    void TearDown() override
    {
        market.reset();
        BackendFixture::TearDown();
    }
    QJsonObject getJson(const QString &path)
    {
        const HttpReply reply = send("GET", path);
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void. A
        // failed request is recorded and its body is still returned, so checks after it may fail
        // too.
        EXPECT_EQ(reply.status, 200) << path.toStdString() << " " << reply.body.left(300).toStdString();
        return reply.json();
    }
    // The stock rows by symbol.
    std::map<QString, QJsonObject> stocks()
    {
        // Ordered by symbol, which lets tests pick the same stocks by position, such as the first
        // row or the one 40 further on.
        std::map<QString, QJsonObject> rows;
        for (const QJsonValue &row : getJson(QStringLiteral("/api/stocks"))[u"stocks"].toArray())
            rows.emplace(row[u"symbol"].toString(), row.toObject());
        return rows;
    }
    // Every row of the floor sheet of `query` (all its pages).
    QJsonArray floorSheet(const QString &query = {})
    {
        QJsonArray rows;
        // Pages are asked for until one comes back with fewer than 500 rows. A total of exactly
        // 1000 takes a third, empty page to end the loop. The query is appended as it stands, so
        // it has to begin with an ampersand.
        for (int page = 1;; ++page) {
            const QJsonObject reply
                = getJson(QStringLiteral("/api/floor-sheet?size=500&page=%1%2").arg(page).arg(query));
            const QJsonArray content = reply[u"content"].toArray();
            for (const QJsonValue &row : content)
                rows.append(row);
            if (content.size() < 500)
                return rows;
        }
    }

    std::unique_ptr<MarketService> market;
};

struct Sums {
    qint64 volume = 0, trades = 0;
    double turnover = 0;
};

Sums sumOf(const std::map<QString, QJsonObject> &rows)
{
    Sums sums;
    for (const auto &[symbol, row] : rows) {
        sums.volume += row[u"totalTradeQuantity"].toInteger();
        sums.trades += row[u"totalTrades"].toInteger();
        sums.turnover += row[u"totalTradeValue"].toDouble();
    }
    return sums;
}

} // namespace

TEST_F(SessionTotals, TheSummaryAndTheIndices_AreTheListedSecuritiesTradingSoFar_AndTheWholeDayOnceClosed)
{
    // Starting from 0 with a strict comparison at the end of the loop means that some volume must
    // already be there at 11:00, the first moment asked for.
    qint64 volumeBefore = 0;
    for (const QTime time : {QTime(11, 0), QTime(12, 0), QTime(14, 30), QTime(15, 30)}) {
        SCOPED_TRACE(time.toString().toStdString());
        clock.setNow(nepal(time));
        const std::map<QString, QJsonObject> rows = stocks();
        const Sums sums = sumOf(rows);
        const QJsonObject summary = getJson(QStringLiteral("/api/market/snapshot"))[u"summary"][u"summary"].toObject();
        EXPECT_EQ(summary[u"totalTradedShares"].toInteger(), sums.volume);
        EXPECT_EQ(summary[u"totalTransactions"].toInteger(), sums.trades);
        // Each row's value may be rounded by up to 0.005, and the errors can add up: 300 rows
        // allow a gap of 1.50.
        EXPECT_NEAR(summary[u"totalTurnover"].toDouble(), sums.turnover, 0.005 * double(rows.size()));
        const QJsonObject indices = getJson(QStringLiteral("/api/indices"));
        for (const QJsonValue &index : indices[u"top"].toArray()) {
            SCOPED_TRACE(index[u"index"].toString().toStdString());
            // No tolerance here: the indices must give the very figure of the summary, not a sum
            // of their own.
            EXPECT_EQ(index[u"turnover"].toDouble(), summary[u"totalTurnover"].toDouble());
            EXPECT_EQ(index[u"volume"].toInteger(), sums.volume);
            EXPECT_EQ(index[u"transactions"].toInteger(), sums.trades);
        }
        // A sector's sub-index: its members' trading.
        const IndexSeries &sector = market->data().indices().back();
        qint64 memberVolume = 0, memberTrades = 0;
        // A member is a position in the universe's securities, and its weight plays no part in the
        // volume. rows.at() throws if a member has no stock row.
        for (const auto &[member, weight] : sector.members) {
            const QJsonObject &row = rows.at(market->data().universe().securities()[std::size_t(member)].symbol);
            memberVolume += row[u"totalTradeQuantity"].toInteger();
            memberTrades += row[u"totalTrades"].toInteger();
        }
        const QJsonArray sectors = indices[u"sectors"].toArray();
        const auto sub = std::find_if(sectors.begin(), sectors.end(),
            [&](const QJsonValue &row) { return row[u"index"].toString() == sector.name; });
        ASSERT_NE(sub, sectors.end());
        EXPECT_EQ((*sub)[u"volume"].toInteger(), memberVolume);
        EXPECT_EQ((*sub)[u"transactions"].toInteger(), memberTrades);

        EXPECT_GT(sums.volume, volumeBefore) << "the session's volume climbs";
        volumeBefore = sums.volume;
    }
    // Closed, the day is whole: every bar's own volume and trades.
    MarketData &data = market->data();
    // The clock still stands at 15:30, after the close, so the bars of the last day are the
    // reference for the sums.
    qint64 whole = 0, trades = 0;
    for (int s = 0; s < int(data.universe().securities().size()); ++s) {
        whole += data.bars(s)[std::size_t(data.lastDayIndex())].volume;
        trades += data.bars(s)[std::size_t(data.lastDayIndex())].trades;
    }
    EXPECT_EQ(volumeBefore, whole);
    EXPECT_EQ(sumOf(stocks()).trades, trades);
}

TEST_F(SessionTotals, TheFloorSheet_IsTheDaysTradesSoFar_RowsCountAndSumsAgreeWithTheQuotes)
{
    for (const QTime time : {QTime(11, 20), QTime(13, 45), QTime(16, 0)}) {
        SCOPED_TRACE(time.toString().toStdString());
        clock.setNow(nepal(time));
        const std::map<QString, QJsonObject> rows = stocks();
        const Sums sums = sumOf(rows);
        // A page of one row is enough, since the totals must cover the whole sheet and not the
        // page.
        const QJsonObject sheet = getJson(QStringLiteral("/api/floor-sheet?size=1"));
        const QJsonObject totals = sheet[u"summary"].toObject();
        EXPECT_EQ(totals[u"totalTrades"].toInteger(), sums.trades);
        EXPECT_EQ(sheet[u"pagination"][u"totalItems"].toInteger(), sums.trades);
        EXPECT_EQ(totals[u"totalQuantity"].toInteger(), sums.volume);
        const QJsonObject summary = getJson(QStringLiteral("/api/market/snapshot"))[u"summary"][u"summary"].toObject();
        EXPECT_DOUBLE_EQ(totals[u"totalAmount"].toDouble(), summary[u"totalTurnover"].toDouble());

        // One stock's rows: none after the minute the quotes stand at, and they add up to its quote.
        const QDateTime end = std::min(nepal(QTime(15, 0)), nepal(time).addSecs(60 - nepal(time).time().second()));
        for (const QString &symbol : {rows.begin()->first, std::next(rows.begin(), 40)->first}) {
            SCOPED_TRACE(symbol.toStdString());
            const QJsonArray trades = floorSheet(QStringLiteral("&symbol=") + symbol);
            qint64 quantity = 0;
            double amount = 0;
            for (const QJsonValue &trade : trades) {
                quantity += trade[u"quantity"].toInteger();
                amount += trade[u"amount"].toDouble();
                // The limit is exclusive and takes in the running minute: at 11:20 it is 11:21,
                // while at 16:00 it is capped at 15:00, the end of the session.
                EXPECT_LT(QDateTime::fromString(trade[u"timestamp"].toString(), Qt::ISODate), end);
            }
            const QJsonObject &quote = rows.at(symbol);
            EXPECT_EQ(trades.size(), quote[u"totalTrades"].toInteger());
            EXPECT_EQ(quantity, quote[u"totalTradeQuantity"].toInteger());
            EXPECT_NEAR(amount, quote[u"totalTradeValue"].toDouble(), 0.01);
        }
    }
}

TEST_F(SessionTotals, IntradayVolume_IsTheMinutesTrading_HeavierAtTheOpenAndTheClose)
{
    const QString symbol = stocks().begin()->first;
    // Asks anew on each call, so the answer follows the clock. The countback of 240 takes in the
    // whole session of one-minute bars.
    const auto minuteVolumes = [&] {
        std::vector<qint64> volumes;
        const QJsonObject bars
            = getJson(QStringLiteral("/udf/history?symbol=%1&resolution=1&countback=240").arg(symbol));
        for (const QJsonValue &v : bars[u"v"].toArray())
            volumes.push_back(v.toInteger());
        return volumes;
    };
    std::vector<qint64> earlier;
    for (const QTime time : {QTime(11, 0), QTime(11, 59), QTime(13, 30), QTime(14, 59), QTime(15, 0)}) {
        SCOPED_TRACE(time.toString().toStdString());
        clock.setNow(nepal(time));
        const std::vector<qint64> volumes = minuteVolumes();
        const qint64 quoted
            = getJson(QStringLiteral("/api/stocks/") + symbol)[u"stock"][u"totalTradeQuantity"].toInteger();
        EXPECT_EQ(std::accumulate(volumes.begin(), volumes.end(), qint64(0)), quoted);
        // Minutes already shown keep their volume as the session goes on.
        ASSERT_GE(volumes.size(), earlier.size());
        // This form of std::equal reads as many elements from volumes as earlier holds, so the
        // size check has to come first.
        EXPECT_TRUE(std::equal(earlier.begin(), earlier.end(), volumes.begin()));
        earlier = volumes;
    }
    // The last pass is at 15:00, when no minute is missing any more.
    ASSERT_EQ(earlier.size(), std::size_t(MarketData::SessionMinutes));
    EXPECT_EQ(std::accumulate(earlier.begin(), earlier.end(), qint64(0)),
        market->data().bars(market->data().universe().indexOfSymbol(symbol)).back().volume)
        << "the day's whole volume is the bar's";

    // The session's profile, over every security's trades: the first and the
    // last half hour each trade more than twice the midday's.
    const auto tradesIn = [](int from, int to) {
        // Walks 100000 evenly spaced points between 0 and 1, taking the middle of each step, and
        // counts those whose minute lies in the half-open span that was asked for. Comparing two
        // spans of 30 minutes thus compares their share of the trading.
        int count = 0;
        for (int k = 0; k < 100000; ++k) {
            const int minute = tradebook::sessionMinuteAt((k + 0.5) / 100000);
            count += minute >= from && minute < to ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(tradesIn(0, 30), 2 * tradesIn(105, 135));
    EXPECT_GT(tradesIn(210, 240), 2 * tradesIn(105, 135));
    // The two ends of the range: 1 must give the last minute, not one past it.
    EXPECT_EQ(tradebook::sessionMinuteAt(0), 0);
    EXPECT_EQ(tradebook::sessionMinuteAt(1), MarketData::SessionMinutes - 1);
    qint64 open = 0, midday = 0, close = 0;
    for (const Trade &trade : market->floorSheet(market->data().lastDayIndex())) {
        // Seconds count from the open, so second 6300 is minute 105, which is 12:45.
        const int minute = trade.second / 60;
        open += minute < 30 ? 1 : 0;
        midday += minute >= 105 && minute < 135 ? 1 : 0;
        close += minute >= 210 ? 1 : 0;
    }
    EXPECT_GT(open, 2 * midday);
    EXPECT_GT(close, 2 * midday);
}

TEST_F(SessionTotals, Advancers_DeclinersAndUnchanged_AreCountedOnTheChangeTheRowsShow)
{
    // Two securities held at their previous close and one a tick above it.
    const std::map<QString, QJsonObject> before = stocks();
    auto row = before.begin();
    // The declarators run from left to right, so the iterator moves on one row at a time and the
    // three symbols differ.
    const QString flatOne = row->first, flatTwo = (++row)->first, upOne = (++row)->first;
    for (const auto &[symbol, ltp] : {std::pair {flatOne, before.at(flatOne)[u"previousClose"].toDouble()},
             std::pair {flatTwo, before.at(flatTwo)[u"previousClose"].toDouble()},
             std::pair {upOne, before.at(upOne)[u"previousClose"].toDouble() + 0.1}})
        ASSERT_EQ(postJson(QStringLiteral("/__standin/market/price"),
                      {{QStringLiteral("symbol"), symbol}, {QStringLiteral("ltp"), ltp}})
                      .status,
            200);
    for (const QTime time : {QTime(12, 0), QTime(15, 30)}) {
        SCOPED_TRACE(time.toString().toStdString());
        clock.setNow(nepal(time));
        const std::map<QString, QJsonObject> rows = stocks();
        qint64 up = 0, down = 0, flat = 0;
        for (const auto &[symbol, stock] : rows) {
            const double change = stock[u"change"].toDouble();
            (change > 0 ? up : change < 0 ? down : flat) += 1;
        }
        EXPECT_EQ(rows.at(flatOne)[u"change"].toDouble(), 0.0);
        // Exact although previousClose + 0.1 - previousClose need not be 0.1 in floating point:
        // the change has to be sent rounded.
        EXPECT_EQ(rows.at(upOne)[u"change"].toDouble(), 0.1);
        const QJsonObject summary = getJson(QStringLiteral("/api/market/snapshot"))[u"summary"][u"summary"].toObject();
        EXPECT_EQ(summary[u"advance"].toInteger(), up);
        EXPECT_EQ(summary[u"decline"].toInteger(), down);
        EXPECT_EQ(summary[u"unchanged"].toInteger(), flat);
        EXPECT_GE(flat, 2);
    }
}

namespace {

// A deal's day and its stock, as the rows name them.
QString dealKey(const QJsonValue &deal)
{
    // The date is taken after the change to Nepal time, since the trading day is a local date. A
    // key looks like DEUBL|yyyy-MM-dd.
    const QDate day = QDateTime::fromString(deal[u"tradedTime"].toString(), Qt::ISODate).toOffsetFromUtc(20700).date();
    return deal[u"symbol"].toString() + QLatin1Char('|') + day.toString(Qt::ISODate);
}

} // namespace

TEST_F(SessionTotals, BulkDeals_AreContractsOfTheFloorSheet_WithinTheirStocksDay)
{
    for (const QTime time : {QTime(11, 20), QTime(13, 45), QTime(16, 0)}) {
        SCOPED_TRACE(time.toString().toStdString());
        clock.setNow(nepal(time));
        const std::map<QString, QJsonObject> rows = stocks();
        const QJsonArray deals = getJson(QStringLiteral("/api/bulk-transactions?size=500"))[u"content"].toArray();
        std::map<QString, Sums> dealt;
        for (const QJsonValue &deal : deals) {
            Sums &sums = dealt[deal[u"symbol"].toString()];
            sums.volume += deal[u"quantity"].toInteger();
            sums.turnover += deal[u"amount"].toDouble();
            ++sums.trades;
        }
        for (const auto &[symbol, sums] : dealt) {
            SCOPED_TRACE(symbol.toStdString());
            const QJsonObject &quote = rows.at(symbol);
            // At most, not equal: deals are only a part of the stock's trades.
            EXPECT_LE(sums.trades, quote[u"totalTrades"].toInteger());
            EXPECT_LE(sums.volume, quote[u"totalTradeQuantity"].toInteger());
            EXPECT_LE(sums.turnover, quote[u"totalTradeValue"].toDouble() + 0.01);
            // Each deal is one of the stock's contracts on the floor sheet so far.
            const QJsonArray sheet = floorSheet(QStringLiteral("&symbol=") + symbol);
            for (const QJsonValue &deal : deals) {
                if (deal[u"symbol"].toString() != symbol)
                    continue;
                // A deal and a contract match when time, quantity, rate and both members agree;
                // the contract number only labels a failure.
                const bool listed = std::any_of(sheet.begin(), sheet.end(), [&](const QJsonValue &trade) {
                    return trade[u"timestamp"] == deal[u"tradedTime"] && trade[u"quantity"] == deal[u"quantity"]
                        && trade[u"rate"] == deal[u"rate"] && trade[u"buyerMemberId"] == deal[u"buyerMemberId"]
                        && trade[u"sellerMemberId"] == deal[u"sellerMemberId"];
                });
                EXPECT_TRUE(listed) << deal[u"contractId"].toInteger();
            }
        }
    }
    // A year of the sample stock's deals: each day's within that day's trading.
    MarketData &data = market->data();
    const int sample = data.universe().indexOfSymbol(QStringLiteral("DEUBL"));
    ASSERT_GE(sample, 0);
    std::map<QString, Sums> byDay;
    const QJsonArray year
        = getJson(QStringLiteral("/api/bulk-transactions?symbol=DEUBL&size=500"))[u"content"].toArray();
    ASSERT_GT(year.size(), 50);
    for (const QJsonValue &deal : year) {
        Sums &sums = byDay[dealKey(deal)];
        sums.volume += deal[u"quantity"].toInteger();
        sums.turnover += deal[u"amount"].toDouble();
    }
    for (const auto &[key, sums] : byDay) {
        SCOPED_TRACE(key.toStdString());
        // Takes the part after the bar; dayIndex() gives -1 for a day without trading, which would
        // be no valid position.
        const int day = data.dayIndex(QDate::fromString(key.section(QLatin1Char('|'), 1), Qt::ISODate));
        ASSERT_GE(day, 0);
        // Built from the trade book directly and for the whole day, so the deals are held against
        // something other than a route's answer.
        const std::vector<Trade> trades = tradebook::securityTrades(data, sample, day);
        const qint64 volume = std::accumulate(
            trades.begin(), trades.end(), qint64(0), [](qint64 sum, const Trade &t) { return sum + t.quantity; });
        const double amount = std::accumulate(
            trades.begin(), trades.end(), 0.0, [](double sum, const Trade &t) { return sum + t.amount(); });
        EXPECT_LE(sums.volume, volume);
        EXPECT_LE(sums.turnover, amount + 0.01);
    }
}

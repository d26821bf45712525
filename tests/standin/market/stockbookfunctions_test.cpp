/*
 * Tests two registry functions, get_market_depth and get_company_news, by calling them by name and
 * checking the JSON replies against the same MarketService that supplies the expected quotes. Time
 * comes from a fake clock: a test first picks the hour with startAt, which builds the service and
 * registers the functions, and then uses call and someSymbol. The depth tests cover an open
 * session, prices pinned close to the previous close, and the hours after the close; the news test
 * reads the filings of twenty companies.
 */
#include "backendfixture.h"

#include "standin/core/functionregistry.h"
#include "standin/market/marketservice.h"
#include "standin/market/stockbookfunctions.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <cmath>
#include <string>

using namespace tessaron;
using namespace tessaron::standin;

namespace {

// Sunday 5 Jan 2025 on the fake clock: 12:00 Nepal time is inside the
// session, 16:00 after it.
class StockBookFunctions : public BackendFixture {
protected:
    void SetUp() override { BackendFixture::SetUp(); }
    void TearDown() override
    {
        // The service was built on the backend's server and market, so it is destroyed before the
        // base fixture tears down.
        market.reset();
        BackendFixture::TearDown();
    }
    // Takes UTC, while the session runs on Nepal time, 5:45 ahead: 06:15 becomes 12:00 and 10:15
    // becomes 16:00. The clock is set first, so the service already sees the chosen hour while it
    // is constructed.
    void startAt(QTime utc)
    {
        clock.setNow(QDateTime(QDate(2025, 1, 5), utc, Qt::UTC));
        market = std::make_unique<MarketService>(backend->server(), backend->market(), clock);
        addStockBookFunctions(backend->functions(), *market);
    }
    // A reply that isn't a JSON object turns into an empty one, whose "success" then reads as
    // false.
    QJsonObject call(const QString &name, const QString &symbol)
    {
        return backend->functions()
            .call(name, QJsonObject {{QStringLiteral("symbol"), symbol}}, std::nullopt)
            .toObject();
    }
    // The index is the security's position in the universe, the same number that quote() and
    // pinPrice() take.
    QString someSymbol(int index) { return market->data().universe().securities()[std::size_t(index)].symbol; }

    // Null until startAt runs, so a test must call that before anything that reads the market.
    std::unique_ptr<MarketService> market;
};

qint64 quantities(const QJsonArray &levels)
{
    qint64 sum = 0;
    for (const QJsonValue &level : levels)
        sum += level[u"quantity"].toInteger();
    return sum;
}

} // namespace

TEST_F(StockBookFunctions, Depth_WhileOpen_EightLevelsASideAroundTheQuote_TotalsFollowTheDay)
{
    startAt(QTime(6, 15));
    ASSERT_TRUE(market->isOpen());
    int rising = 0, falling = 0;
    const int count = int(market->data().universe().securities().size());
    for (int i = 0; i < count; ++i) {
        const Quote quote = market->quote(i);
        // The symbol is sent in lower case, so the lookup has to ignore case for this to succeed.
        const QJsonObject reply = call(QStringLiteral("get_market_depth"), someSymbol(i).toLower());
        ASSERT_TRUE(reply[u"success"].toBool()) << someSymbol(i).toStdString();
        const QJsonObject data = reply[u"data"].toObject();
        const QJsonArray buys = data[u"buyMarketDepthList"].toArray();
        const QJsonArray sells = data[u"sellMarketDepthList"].toArray();
        // These sizes must hold before the code below takes first() and indexes up to level 7.
        ASSERT_EQ(buys.size(), 8);
        ASSERT_EQ(sells.size(), 8);
        const qint64 totalBuy = data[u"totalBuyQty"].toInteger();
        const qint64 totalSell = data[u"totalSellQty"].toInteger();
        EXPECT_GE(totalBuy, quantities(buys)) << "the total counts the whole book, beyond the levels shown";
        EXPECT_GE(totalSell, quantities(sells));
        // The best buy may equal the last price; 0.05 is half of a 0.10 price step, enough for
        // rounding but not for a whole step. The best sell must be strictly above.
        EXPECT_LE(buys.first()[u"orderBookOrderPrice"].toDouble(), quote.ltp + 0.05);
        EXPECT_GT(sells.first()[u"orderBookOrderPrice"].toDouble(), quote.ltp);
        for (int k = 1; k < 8; ++k) {
            EXPECT_LT(buys[k][u"orderBookOrderPrice"].toDouble(), buys[k - 1][u"orderBookOrderPrice"].toDouble());
            EXPECT_GT(sells[k][u"orderBookOrderPrice"].toDouble(), sells[k - 1][u"orderBookOrderPrice"].toDouble());
            EXPECT_TRUE(buys[k][u"buy"].toBool());
            EXPECT_TRUE(sells[k][u"sell"].toBool());
            EXPECT_GE(buys[k][u"orderCount"].toInteger(), 1);
        }
        // Moves within 1 % either way are not judged.
        if (quote.percentChange() > 1) {
            ++rising;
            EXPECT_GT(totalBuy, totalSell) << someSymbol(i).toStdString() << " rises " << quote.percentChange();
        } else if (quote.percentChange() < -1) {
            ++falling;
            EXPECT_LT(totalBuy, totalSell) << someSymbol(i).toStdString() << " falls " << quote.percentChange();
        }
    }
    // Without these two counts, a day on which no share moved over 1 % would pass with the lean
    // never checked.
    EXPECT_GT(rising, 0);
    EXPECT_GT(falling, 0);
}

TEST_F(StockBookFunctions, Depth_LeansOnTheMoveTheQuoteShows_ATickOnADearShareThatShows000IsEven)
{
    startAt(QTime(9, 0)); // 14:45, late in the session: the books are deep
    // The most traded share dearer than Rs 2,500: a tick on it moves it by less than 0.005 %.
    int dear = -1;
    const int count = int(market->data().universe().securities().size());
    for (int i = 0; i < count; ++i) {
        const Quote quote = market->quote(i);
        // While dear is -1 the test short-circuits, so quote() is never asked for index -1. Above
        // Rs 2,500, a step of 0.10 is under 0.004 %.
        if (quote.previousClose > 2500 && (dear < 0 || quote.volume > market->quote(dear).volume))
            dear = i;
    }
    ASSERT_GE(dear, 0);
    ASSERT_GT(market->quote(dear).volume / 3, 2500) << "a book deep enough that a 0.004 % lean would move shares";
    // Prices are pinned in tenths of a rupee. Rounding matters because a product such as 2600.10 *
    // 10 may land just below 26001, and a plain cast would drop a step.
    const auto previous = std::int32_t(std::lround(market->quote(dear).previousClose * 10));
    const struct {
        std::int32_t tenths;
        int lean; // 1 buying, -1 selling, 0 even
    } cases[] = {{previous, 0}, {previous + 1, 0}, {previous - 1, 0}, {previous + 50, 1}, {previous - 50, -1}};
    for (const auto &c : cases) {
        market->pinPrice(dear, c.tenths);
        // Rounds to the two decimals shown: 0.10 on 2,600 is 0.0038 %, which gives 0. A small fall
        // gives negative zero, which is neither above nor below 0 and so counts as even.
        const double shown = std::round(market->quote(dear).percentChange() * 100) / 100;
        SCOPED_TRACE(std::to_string(c.tenths) + " shows " + std::to_string(shown));
        const QJsonObject data = call(QStringLiteral("get_market_depth"), someSymbol(dear))[u"data"].toObject();
        const qint64 buy = data[u"totalBuyQty"].toInteger(), sell = data[u"totalSellQty"].toInteger();
        EXPECT_EQ(shown > 0 ? 1 : shown < 0 ? -1 : 0, c.lean);
        // An odd total can't be halved: 7,501 shares split at best into 3,751 and 3,750.
        if (c.lean == 0)
            EXPECT_LE(std::abs(buy - sell), 1) << "even, but for an odd share";
        else
            EXPECT_EQ(buy > sell ? 1 : -1, c.lean);
    }
}

TEST_F(StockBookFunctions, Depth_AfterTheClose_AnEmptyBook_AndAnUnknownSymbolIsRefused)
{
    startAt(QTime(10, 15));
    ASSERT_FALSE(market->isOpen());
    const QJsonObject closed = call(QStringLiteral("get_market_depth"), someSymbol(0));
    // A closed market is a normal answer with nothing in the book, not an error.
    EXPECT_TRUE(closed[u"success"].toBool());
    EXPECT_TRUE(closed[u"data"][u"buyMarketDepthList"].toArray().isEmpty());
    EXPECT_TRUE(closed[u"data"][u"sellMarketDepthList"].toArray().isEmpty());
    EXPECT_EQ(closed[u"data"][u"totalBuyQty"].toInteger(), 0);

    for (const QString &name : {QStringLiteral("get_market_depth"), QStringLiteral("get_company_news")}) {
        const QJsonObject unknown = call(name, QStringLiteral("NOSUCH"));
        // The default of true makes a reply with no "success" key fail here instead of passing as
        // a refusal.
        EXPECT_FALSE(unknown[u"success"].toBool(true)) << name.toStdString();
        EXPECT_FALSE(unknown[u"error"].toString().isEmpty());
    }
}

TEST_F(StockBookFunctions, News_DatedHtmlItems_NewestFirst_NoneAfterTheMarketDay)
{
    startAt(QTime(6, 15));
    const QString today = market->marketDay().toString(Qt::ISODate);
    // Gathered over all twenty companies, since a single one need not have both kinds of item.
    bool sawDividend = false, sawReport = false;
    for (int i = 0; i < 20; ++i) {
        const QJsonObject reply = call(QStringLiteral("get_company_news"), someSymbol(i));
        ASSERT_TRUE(reply[u"success"].toBool());
        const QJsonArray news = reply[u"data"][u"news"].toArray();
        ASSERT_GE(news.size(), 4) << "every company files quarterly reports";
        // Starting from the market day makes the first comparison reject future items; after that
        // each date is held against the one before it, and equal dates are allowed.
        QString previous = today;
        for (const QJsonValue &item : news) {
            const QString date = item[u"submittedDate"].toString();
            EXPECT_TRUE(QDate::fromString(date, Qt::ISODate).isValid()) << date.toStdString();
            // ISO dates are year first and zero-padded, so comparing them as text gives calendar
            // order.
            EXPECT_LE(date, previous);
            previous = date;
            EXPECT_FALSE(item[u"headline"].toString().isEmpty());
            // Needs an opening tag in lower case, such as <p> or <br/>; a bare "a < b" does not
            // match.
            EXPECT_TRUE(item[u"body"].toString().contains(QRegularExpression(QStringLiteral("<[a-z]+[ />]"))));
            const QString type = item[u"newsType"].toString();
            sawDividend = sawDividend || type == u"Dividend";
            sawReport = sawReport || type == u"Financial Report";
        }
    }
    EXPECT_TRUE(sawDividend);
    EXPECT_TRUE(sawReport);
}

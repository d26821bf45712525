#include "core/base/clock.h"
#include "core/di/providercontainer.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/httpfirebasefunctions.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/storageproviders.h"
#include "features/stock_detail/companynews.h"
#include "features/stock_detail/marketdepth.h"
#include "market/repositories/floorsheetrepository.h"
#include "market/repositories/marketrecordsproviders.h"

#include "asynctesting.h"
#include "signedintokens.h"
#include "standintest.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>

#include <gtest/gtest.h>

using namespace tessaron;

// The stock page's tabs read through the application's services against the
// stand-in with the session open: the book agrees with the quote, and a
// broker's floor sheet holds only that broker's trades.
namespace {

class OpenMarketStockTabsTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("open")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    OpenMarketStockTabsTest()
    {
        const FirebaseOptions options = FirebaseOptions::fromBuild();
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, standin().clientEnvironment());
        functions = std::make_shared<HttpFirebaseFunctions>(options.projectId, tokens, clock, endpoints.functions);
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
    }

    // The quote's price and move (its time stamp is the time of asking).
    static QJsonObject quote(const QString &symbol)
    {
        const auto reply = standin().request("GET", QStringLiteral("/api/stocks/") + symbol);
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        const QJsonObject stock = reply.json()[u"stock"].toObject();
        // Keeping just these two fields lets two quotes be compared whole with ==.
        return {{QStringLiteral("lastTradedPrice"), stock[u"lastTradedPrice"]},
            {QStringLiteral("percentageChange"), stock[u"percentageChange"]}};
    }
    // The symbol of the first trade on page one, or an empty string when there are no trades.
    QString tradedSymbol()
    {
        const FloorSheetResult page
            = test::waitFor(container.read(floorSheetRepositoryProvider)->fetchFloorSheet(1, {}));
        return page.items.isEmpty() ? QString() : page.items.first().symbol;
    }

    // The clock and the tokens are initialised before the constructor body runs, which passes them
    // to the functions client.
    SystemClock clock;
    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    std::shared_ptr<HttpFirebaseFunctions> functions;
    ProviderContainer container;
};

TEST_F(OpenMarketStockTabsTest, TheBookBracketsTheQuote_AndItsTotalsLeanWithTheDaysMove)
{
    MarketDepthService depth(functions);
    FloorSheetRequest any;
    const FloorSheetResult page = test::waitFor(container.read(floorSheetRepositoryProvider)->fetchFloorSheet(1, any));
    // Distinct symbols in the order of their trades. The size check below also covers the indexing
    // of the first two.
    QStringList symbols;
    for (const FloorSheetItem &trade : page.items) {
        if (!symbols.contains(trade.symbol))
            symbols.append(trade.symbol);
    }
    ASSERT_GE(symbols.size(), 5);
    // Two of them moved 3 % either way, whatever the day's market shows so far.
    const auto pinMove = [](const QString &symbol, double factor) {
        const double previous = standin()
                                    .request("GET", QStringLiteral("/api/stocks/") + symbol)
                                    .json()[u"stock"][u"previousClose"]
                                    .toDouble();
        // Rounds to one decimal: a previous close of 512.3 becomes 527.669 and then 527.7 with
        // factor 1.03, or 496.931 and then 496.9 with 0.97.
        const double ltp = std::round(previous * factor * 10) / 10;
        // A failed assertion here returns from the lambda alone; the test body carries on.
        ASSERT_EQ(standin()
                      .postJson(QStringLiteral("/__standin/market/price"),
                          {{QStringLiteral("symbol"), symbol}, {QStringLiteral("ltp"), ltp}})
                      .status,
            200);
    };
    pinMove(symbols[0], 1.03);
    pinMove(symbols[1], 0.97);
    // Prove that both the rising and the falling branch ran. The two pinned symbols lead the list,
    // so the slice below includes them.
    int rising = 0, falling = 0;
    for (const QString &symbol : symbols.mid(0, 12)) {
        SCOPED_TRACE(symbol.toStdString());
        // The quote may tick between the two reads: take a book read between two equal quotes.
        QJsonObject before, after;
        MarketDepthResponse book;
        for (int attempt = 0; attempt < 3; ++attempt) {
            before = quote(symbol);
            book = test::waitFor(depth.getMarketDepth(symbol.toLower()));
            after = quote(symbol);
            if (before == after)
                break;
        }
        // Reached with unequal quotes when all three attempts saw a tick; the book then has no
        // single price to be judged by.
        ASSERT_EQ(before, after);
        // Eight levels on either side; the first() calls below rely on the lists not being empty.
        ASSERT_EQ(book.marketDepth.buyMarketDepthList.size(), 8);
        ASSERT_EQ(book.marketDepth.sellMarketDepthList.size(), 8);
        const double ltp = after[u"lastTradedPrice"].toDouble();
        // The best order comes first on each side. With a last price of 527.7, the top buy may be
        // at most 527.75 and the top sell must be above 527.7.
        EXPECT_LE(book.marketDepth.buyMarketDepthList.first().orderBookOrderPrice, ltp + 0.05);
        EXPECT_GT(book.marketDepth.sellMarketDepthList.first().orderBookOrderPrice, ltp);
        qint64 shownBuy = 0;
        for (const DepthOrder &level : book.marketDepth.buyMarketDepthList)
            shownBuy += level.quantity;
        // The total covers the whole book, so it can exceed the sum of the listed levels but not
        // fall below it.
        EXPECT_GE(book.totalBuyQty, shownBuy);
        // Every shown move leans the book its way; an unchanged stock's is even.
        const double percent = after[u"percentageChange"].toDouble();
        if (percent > 0) {
            ++rising;
            EXPECT_GT(book.totalBuyQty, book.totalSellQty) << percent;
        } else if (percent < 0) {
            ++falling;
            EXPECT_LT(book.totalBuyQty, book.totalSellQty) << percent;
        } else {
            // An odd total cannot be halved: 101 shares split into 51 and 50.
            EXPECT_LE(std::abs(book.totalBuyQty - book.totalSellQty), 1) << "even, but for an odd share";
        }
    }
    EXPECT_GT(rising, 0);
    EXPECT_GT(falling, 0);
    standin().postJson(QStringLiteral("/__standin/market/price"), {{QStringLiteral("clear"), true}});

    EXPECT_THROW(test::waitFor(depth.getMarketDepth(QStringLiteral("NOSUCH"))), AppException);
}

TEST_F(OpenMarketStockTabsTest, ABrokersFloorSheet_HoldsOnlyThatBroker)
{
    FloorSheetRepository &sheet = *container.read(floorSheetRepositoryProvider);
    const FloorSheetResult page = test::waitFor(sheet.fetchFloorSheet(1, {}));
    ASSERT_FALSE(page.items.isEmpty());
    // Either broker may be absent from a trade, and both ids are read below.
    ASSERT_TRUE(page.items.first().buyerBroker && page.items.first().sellerBroker);
    const QString symbol = page.items.first().symbol;
    const QString buyer = page.items.first().buyerBroker->id;
    const QString seller = page.items.first().sellerBroker->id;

    // Symbol and buyer are taken from a trade already seen, so the narrowed sheet has at least
    // that one to return.
    FloorSheetRequest byBuyer;
    byBuyer.symbol = symbol;
    byBuyer.buyerMemberId = buyer;
    const FloorSheetResult bought = test::waitFor(sheet.fetchFloorSheet(1, byBuyer));
    ASSERT_FALSE(bought.items.isEmpty());
    for (const FloorSheetItem &trade : bought.items) {
        EXPECT_EQ(trade.symbol, symbol);
        ASSERT_TRUE(trade.buyerBroker);
        EXPECT_EQ(trade.buyerBroker->id, buyer);
    }
    EXPECT_LE(bought.summary.totalTrades, page.summary.totalTrades);

    FloorSheetRequest bySeller;
    // No symbol is set this time, so the seller filter is tried alone, across stocks.
    bySeller.sellerMemberId = seller;
    const FloorSheetResult sold = test::waitFor(sheet.fetchFloorSheet(1, bySeller));
    ASSERT_FALSE(sold.items.isEmpty());
    for (const FloorSheetItem &trade : sold.items) {
        ASSERT_TRUE(trade.sellerBroker);
        EXPECT_EQ(trade.sellerBroker->id, seller);
    }
}

TEST_F(OpenMarketStockTabsTest, CompanyNews_ReadsAsPlainTextCards)
{
    CompanyNewsService news(functions);
    const QString symbol = tradedSymbol();
    ASSERT_FALSE(symbol.isEmpty());
    const QList<CompanyNewsItem> items = test::waitFor(news.getCompanyNews(symbol));
    ASSERT_GE(items.size(), 4);
    // The stand-in's announcements carry tags and entities such as &nbsp;.
    const QRegularExpression entity(QStringLiteral("&#?\\w+;"));
    // The pattern matches named and numeric entities, such as &amp; and &#39;, but not a bare
    // ampersand as in R&D. The last check in the loop makes sure that stripping the markup still
    // leaves some text.
    for (const CompanyNewsItem &item : items) {
        EXPECT_FALSE(item.headline.isEmpty());
        EXPECT_FALSE(item.displayDate().isEmpty());
        EXPECT_FALSE(item.plainBody().contains(u'<')) << item.plainBody().toStdString();
        EXPECT_FALSE(item.plainBody().contains(entity)) << item.plainBody().toStdString();
        EXPECT_FALSE(item.plainBody().isEmpty());
    }
    try {
        test::waitFor(news.getCompanyNews(QStringLiteral("NOSUCH")));
        ADD_FAILURE() << "an unknown symbol was read";
    } catch (const AppException &error) {
        // The message is compared in full, prefix included.
        EXPECT_EQ(error.message(), QStringLiteral("Exception: Unknown symbol"));
    }
}

} // namespace

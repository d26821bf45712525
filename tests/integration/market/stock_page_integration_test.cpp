/*
 * Drives the stock page's state object and its information sections with live providers, then
 * compares what they show with the raw quote. The fixture prepares storage, starts the cache and
 * subscribes to the market summary and the stock list; a test then opens a page per symbol and
 * waits for it to leave its loading view. The pages of one test share the list subscription, and
 * each gets a detail subscription of its own.
 */
#include "core/di/providercontainer.h"
#include "core/storage/inmemorysecurestore.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"
#include "features/stock_detail/stockinfo.h"
#include "features/stock_detail/stockpage.h"
#include "kits/desk/deskformat.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/marketrecordsproviders.h"
#include "market/repositories/marketrepositoryproviders.h"
#include "market/repositories/stockdetailservice.h"

#include "asynctesting.h"
#include "standintest.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace tessaron;

// The stock page's state and its information tab through the application's
// providers against a closed stand-in market: the record and the live list
// agree, and an unknown or path-like symbol is not found.
namespace {

class StockPageIntegrationTest : public test::StandinTest {
public:
    static void SetUpTestSuite()
    {
        test::StandinProcess::Options options;
        options.extraArguments = {QStringLiteral("--market"), QStringLiteral("closed")};
        if (startStandin(options))
            standin().applyToEnvironment();
    }

protected:
    StockPageIntegrationTest()
    {
        // Both store overrides come before the first read from the container, and the cache has
        // finished its init before the subscriptions start. The box store writes to a temporary
        // directory, so nothing stored carries over between tests.
        container.overrideWithValue(boxStoreProvider, std::shared_ptr<BoxStore>(new SqliteBoxStore(boxes.path())));
        container.overrideWithValue(secureStoreProvider, std::shared_ptr<SecureStore>(new InMemorySecureStore));
        test::waitFor(container.read(boxCacheServiceProvider)->init());
        summary = container.subscribe(marketSummaryStreamProvider);
        list = container.subscribe(stockProvider);
    }

    // The page's state for a symbol once it has settled past loading.
    std::unique_ptr<StockPageState> open(const QString &symbol)
    {
        // The subscription is kept in the fixture because the state receives just the pointer from
        // it. A local one would end on return, while the caller still uses the state.
        details.push_back(container.subscribe(stockDetailProvider(symbol)));
        auto state = std::make_unique<StockPageState>();
        state->setSymbol(symbol);
        state->setDetail(details.back().get());
        state->setList(list.get());
        // A non-fatal check, since this function returns a value. After a timeout the state is
        // still handed back, and the caller's own check of the view fails too.
        EXPECT_TRUE(
            test::waitUntil([&] { return state->view() != QLatin1String("loading"); }, std::chrono::seconds(10)))
            << symbol.toStdString();
        return state;
    }

    static QJsonObject quoteOf(const QString &symbol)
    {
        const auto reply = standin().request(
            "GET", QStringLiteral("/api/stocks/") + QString::fromLatin1(QUrl::toPercentEncoding(symbol)));
        EXPECT_EQ(reply.status, 200) << symbol.toStdString();
        return reply.json().value(QStringLiteral("stock")).toObject();
    }

    static QString firstSymbol()
    {
        const auto reply = standin().request("GET", QStringLiteral("/api/stocks"));
        // An empty list ends in an empty string rather than an error, because Qt's JSON access
        // yields undefined values past the end. Callers assert on that.
        return reply.json().value(QStringLiteral("stocks")).toArray().at(0).toObject().value("symbol").toString();
    }

    // Members are destroyed in reverse order: the subscriptions go first, then the container, and
    // the directory that holds the box store last.
    QTemporaryDir boxes;
    ProviderContainer container;
    ProviderSubscription<MarketSummaryStream> summary;
    ProviderSubscription<StockNotifier> list;
    std::vector<ProviderSubscription<StockDetailNotifier>> details;
};

} // namespace

TEST_F(StockPageIntegrationTest, ARecordAndTheListAgree_AndTheInformationTabReadsTheDocument)
{
    const QString symbol = firstSymbol();
    ASSERT_FALSE(symbol.isEmpty());
    const QJsonObject quote = quoteOf(symbol);

    // Both spellings must lead to the same record, under the symbol as the list writes it.
    for (const QString &asTyped : {symbol, symbol.toLower()}) {
        auto state = open(asTyped);
        ASSERT_EQ(state->view(), "content") << asTyped.toStdString();
        EXPECT_EQ(state->stockOrEmpty().symbol, symbol);
        EXPECT_DOUBLE_EQ(state->stockOrEmpty().ltp, quote.value("lastTradedPrice").toDouble());
    }

    // The document has its own provider and loads apart from the page's state, so it needs a wait
    // of its own before its rows are read.
    auto document = container.subscribe(stockDetailDocumentProvider(symbol));
    auto state = open(symbol);
    StockInfoSections sections;
    sections.setStock(state->stockOrEmpty());
    sections.setDocument(document.get());
    ASSERT_TRUE(test::waitUntil([&] { return sections.ownershipView() != QLatin1String("loading"); }))
        << "the document did not arrive";
    ASSERT_EQ(sections.ownershipView(), "rows");
    // Read after the rows view is confirmed, since detail() is dereferenced here.
    const std::optional<double> listed = document->detail()->ownership.totalListedShares;
    // The expected texts are built with the application's own formatters, so these lines check
    // which value lands in the first row, not how it is written.
    EXPECT_EQ(sections.ownershipRows().at(0).toMap().value("value").toString(), stockinfo::shares(listed));
    EXPECT_EQ(sections.todayRows().at(0).toMap().value("value").toString(),
        DeskFormat::amount(quote.value("lastTradedPrice").toDouble()));
}

TEST_F(StockPageIntegrationTest, UnknownAndPathLikeSymbolsAreNotFound)
{
    const QString symbol = firstSymbol();
    ASSERT_FALSE(symbol.isEmpty());
    // Unencoded, the second would read the first's detail document instead.
    for (const QString &unknown : {QStringLiteral("NOSUCHSTOCK"), symbol + QStringLiteral("/detail"),
             symbol + QStringLiteral("?x=1"), QStringLiteral("../") + symbol}) {
        // The suffixes and prefix hold characters with a meaning in a URL: a slash adds a segment,
        // a question mark starts a query, and dots climb a level. Kept as part of the name, they
        // match no stock.
        auto state = open(unknown);
        EXPECT_EQ(state->view(), "notFound") << unknown.toStdString();
        EXPECT_FALSE(state->hasStock()) << unknown.toStdString();
    }
}

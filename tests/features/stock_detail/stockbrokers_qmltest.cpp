/*
 * Swaps the data sources behind the stock detail QML tests for canned ones whose answers depend on
 * the symbol asked for, so a test picks a loaded, empty or failing page by its symbol. Override
 * objects at namespace scope are built during static initialization, each with a lambda that
 * installs a fake in a ProviderContainer. The fakes answer from coroutines without calling their
 * base class. The accumulation fake also reports each fetch to a process-wide counter that QML can
 * read and reset.
 */
#include "core/di/clockprovider.h"
#include "core/firebase/firebaseproviders.h"
#include "features/broker_dominance/brokerdominancerepository.h"
#include "market/notifiers/brokeranalysisproviders.h"
#include "market/notifiers/bulktransactionsproviders.h"
#include "market/repositories/bulktransactionsrepository.h"
#include "market/repositories/fetchstatuserror.h"
#include "market/repositories/marketrecordsproviders.h"
#include "qmltestoverrides.h"

#include <QDate>
#include <QTime>
#include <QTimeZone>
#include <QtQml/qqml.h>

namespace {

using namespace tessaron;

// Bulk deals by symbol: "NABIL" three deals of 57 (a broker's name holds
// markup), "EMPTY" none, anything else a failed load.
class CannedSymbolBulkDeals final : public BulkTransactionsRepository {
public:
    CannedSymbolBulkDeals() : BulkTransactionsRepository(nullptr) { }
    QCoro::Task<BulkTransactionsResult> fetchBulkTransactions(int page, int, QString, QString symbol) override
    {
        BulkTransactionsResult result;
        // No deals is a successful load here: the default result goes back and nothing is thrown.
        if (symbol == QLatin1String("EMPTY"))
            co_return result;
        if (symbol == QLatin1String("MANY")) {
            // 45 deals, 20 a page.
            result.currentPage = page;
            // 45 deals at 20 a page need three pages, the last one holding five.
            result.totalPages = 3;
            result.totalItems = 45;
            // True on pages 1 and 2 and false on page 3, which stops a list that loads more as it
            // scrolls.
            result.hasMore = page < 3;
            // Pages count from 1. Page 1 covers i = 0 to 19 and page 3 covers 40 to 44, where the
            // minimum cuts the range short. A page past the end starts above 45 and adds nothing.
            for (int i = (page - 1) * 20; i < std::min(45, page * 20); ++i) {
                BulkTransactionModel d;
                // i runs over the whole list rather than the page, so ids stay unique once several
                // pages are joined.
                d.contractId = 1000 + i;
                d.symbol = QStringLiteral("MANY");
                d.quantity = 100;
                // Rates rise with i, so amounts do too: 10,000 for the first deal and 14,400 for
                // the last. Sorting by amount therefore brings deals from later pages to the
                // front.
                d.rate = 100 + i;
                d.amount = 100.0 * d.rate;
                d.buyerBrokerId = QString::number(i % 7);
                d.sellerBrokerId = QString::number(i % 5);
                result.items.append(d);
            }
            co_return result;
        }
        // A throw inside the coroutine reaches the caller when it awaits the task, as a real
        // failed request would.
        if (symbol != QLatin1String("NABIL"))
            throw FetchStatusError(QStringLiteral("Bulk transactions fetch failed: status=500"));
        result.currentPage = page;
        result.totalPages = 1;
        // The total is larger than the three deals returned, so a label taken from the server's
        // total differs from one that counts rows.
        result.totalItems = 57;
        // Amounts come to 6,120,000, 24,000,000 and 1,180,000, so the biggest deal is second and
        // sorting by amount changes the order. The buyers cover a number with a name, a number
        // alone, and neither.
        const QList<std::tuple<qint64, double, const char *, const char *>> deals {
            {10000, 612, "58", "<b>Bold</b> Securities"},
            {40000, 600, "58", ""},
            {2000, 590, "", ""},
        };
        int i = 0;
        for (const auto &[qty, rate, buyer, name] : deals) {
            BulkTransactionModel d;
            d.contractId = 500 + i;
            d.symbol = QStringLiteral("NABIL");
            d.quantity = qty;
            d.rate = rate;
            d.amount = double(qty) * rate;
            d.buyerBrokerId = QString::fromLatin1(buyer);
            d.buyerBrokerName = QString::fromLatin1(name);
            // The third deal lacks its seller as well as its buyer, as when broker numbers are not
            // yet known.
            d.sellerBrokerId = i == 2 ? QString() : QStringLiteral("34");
            // 07:20 UTC is 1:05 PM in Nepal.
            d.tradedTime = QDateTime(QDate(2025, 1, 5), QTime(7, 20 + i), Qt::UTC);
            result.items.append(d);
            ++i;
        }
        co_return result;
    }
};

const test::QmlTestOverride cannedSymbolBulkDeals("features/stock_detail", [](ProviderContainer &container) {
    container.overrideWithValue<BulkTransactionsRepository>(
        bulkTransactionsRepositoryProvider, std::make_shared<CannedSymbolBulkDeals>());
});

// The broker's name travels in the entry's symbol field and its number in sector. The other
// argument fills both the bought and the sold quantity, priced at 490, while qty is priced at 500:
// 5,000 shares give an amount of 2,500,000.
BrokerStockEntry stockBroker(const QString &name, const QString &number, qint64 qty, qint64 other)
{
    BrokerStockEntry entry;
    entry.symbol = name;
    entry.sector = number;
    entry.qty = qty;
    entry.amount = double(qty) * 500;
    entry.avgRate = 500;
    entry.totalPercent = 12.34;
    entry.buyQty = other;
    entry.sellQty = other;
    entry.buyAmt = double(other) * 490;
    entry.sellAmt = double(other) * 490;
    return entry;
}

// Twenty buyers (the first one's name holds markup, the second sold
// nothing), two holders and one seller; "FAIL" fails.
class CannedStockTopBrokers final : public BrokerAnalysisRepository {
public:
    CannedStockTopBrokers(Lazy<BrokerHousesByIdNotifier> houses, Clock &clock)
        : BrokerAnalysisRepository(nullptr, std::move(houses), clock)
    {
    }
    QCoro::Task<BrokerAnalysisResponse> fetchStockBrokerAnalysis(QString symbol, AccDistTimeframe timeframe) override
    {
        // This failure comes back as a response value, not an exception. The markup in its message
        // would change the look of a page that rendered it as rich text.
        if (symbol == QLatin1String("FAIL"))
            co_return BrokerAnalysisResponse::failure(
                QString(), QString(), accdisttimeframe::key(timeframe), QStringLiteral("<b>Server</b> is down"));
        BrokerAnalysisResponse response;
        response.success = true;
        response.timeframe = accdisttimeframe::key(timeframe);
        // Past one day the first buyer bought twice as much.
        const qint64 first = timeframe == accdisttimeframe::apiSupported().first() ? 1'234'567 : 2'469'134;
        response.topBuyStocks = {stockBroker(QStringLiteral("<b>Bold</b> Securities"), QStringLiteral("58"), first, 0)};
        // Nineteen more buyers follow in falling order, from 19,500 down to 10,500 shares. Only
        // the first of them has 0 for bought and sold; the others have 700 of each.
        for (int i = 1; i < 20; ++i)
            response.topBuyStocks.append(stockBroker(QStringLiteral("Broker ") + QString::number(i), QString::number(i),
                20'000 - i * 500, i == 1 ? 0 : 700));
        response.topHoldingStocks = {stockBroker(QStringLiteral("Holder"), QStringLiteral("21"), 5'000, 10)};
        response.topSellStocks = {stockBroker(QStringLiteral("Seller"), QStringLiteral("34"), 999, 0)};
        // 20:00 UTC is the next day in Nepal.
        response.updatedAt = QDateTime(QDate(2025, 12, 4), QTime(20, 0), Qt::UTC);
        co_return response;
    }
};

const test::QmlTestOverride cannedStockTopBrokers("features/stock_detail", [](ProviderContainer &container) {
    // The provider is a family, so the notifier is built for the symbol it is asked for, with a
    // repository of its own.
    container.overrideFamily(stockBrokerAnalysisProvider, [](Ref &ref, const QString &symbol) {
        auto clock = ref.watch(clockProvider);
        auto repository = std::make_shared<CannedStockTopBrokers>(ref.lazy(brokerHousesByIdProvider), *clock);
        // The deleter captures clock without using it. That keeps the handle for as long as the
        // notifier is shared, since the repository was given the clock by reference.
        return std::shared_ptr<StockBrokerAnalysisNotifier>(
            new StockBrokerAnalysisNotifier(symbol, repository), [clock](StockBrokerAnalysisNotifier *n) { delete n; });
    });
});

// A stock's broker flow: "NABIL" buyers and sellers, "QUIET" nobody
// traded, "FLAKY" NABIL's flow once and then failed reads, anything else a
// failed read.
class CannedStockFlow final : public BrokerDominanceRepository {
public:
    QCoro::Task<StockBrokerFlow> fetchStockFlow(QHash<qint64, QString>, QString symbol, AccDistTimeframe) override
    {
        StockBrokerFlow flow;
        if (symbol == QLatin1String("QUIET"))
            co_return flow;
        // The counter moves only when the symbol is FLAKY, because && stops early otherwise. The
        // first read is renamed to NABIL and succeeds; the next keeps its name and throws below.
        // The count lives in the repository, so a new container starts over.
        if (symbol == QLatin1String("FLAKY") && m_flakyReads++ == 0)
            symbol = QStringLiteral("NABIL");
        if (symbol != QLatin1String("NABIL"))
            throw FetchStatusError(QStringLiteral("Broker flow fetch failed: status=500"));
        flow.dateRange = QStringLiteral("2025-12-04 to 2025-12-05");
        // Buyers 40 to 45 fall from 9,000 to 4,000 in the third value, and sellers 10 to 15 from
        // 5,000 to 2,500 in the fourth. The opposite value stays at 100, so both lists arrive
        // sorted by their larger side.
        for (int i = 0; i < 6; ++i) {
            flow.accumulation.append(
                {QString::number(40 + i), QStringLiteral("Buyer ") + QString::number(i), 9000 - i * 1000, 100});
            flow.distribution.append(
                {QString::number(10 + i), QStringLiteral("Seller ") + QString::number(i), 100, 5000 - i * 500});
        }
        co_return flow;
    }

private:
    int m_flakyReads = 0;
};

const test::QmlTestOverride cannedStockFlow("features/stock_detail", [](ProviderContainer &container) {
    container.overrideWithValue<BrokerDominanceRepository>(
        brokerDominanceRepositoryProvider, std::make_shared<CannedStockFlow>());
});

// How often the stock's accumulation and distribution rows were asked for:
//   import Tessaron.StockDetailTesting
//   StockDetailCalls.bySymbol()
class StockDetailCalls : public QObject {
    Q_OBJECT
public:
    // QML and the repository must reach the same object, or the counts QML reads would stay at
    // zero.
    static StockDetailCalls &instance()
    {
        static StockDetailCalls calls;
        return calls;
    }
    Q_INVOKABLE int bySymbol() const { return m_bySymbol; }
    Q_INVOKABLE QString lastTimeframe() const { return m_lastTimeframe; }
    // Clears the count alone; lastTimeframe keeps its value until the next fetch.
    Q_INVOKABLE void reset() { m_bySymbol = 0; }
    void count(AccDistTimeframe timeframe)
    {
        ++m_bySymbol;
        m_lastTimeframe = accdisttimeframe::key(timeframe);
    }

private:
    int m_bySymbol = 0;
    QString m_lastTimeframe;
};

// Records each request by symbol, then answers with a successful response that has no rows, so
// tests can check when the page fetches without depending on its data.
class CannedStockAccDist final : public AccumulationDistributionRepository {
public:
    explicit CannedStockAccDist(Lazy<Firestore> store) : AccumulationDistributionRepository(nullptr, std::move(store))
    {
    }
    QCoro::Task<AccDistResponse> fetchBySymbol(AccDistTimeframe timeframe, QString, AccDistFilter) override
    {
        StockDetailCalls::instance().count(timeframe);
        AccDistResponse response = AccDistResponse::empty(accdisttimeframe::key(timeframe));
        response.success = true;
        co_return response;
    }
};

const test::QmlTestOverride cannedStockAccDist("features/stock_detail", [](ProviderContainer &container) {
    // Built through a factory because the base class needs a lazy Firestore handle, which has to
    // come from the container's Ref.
    container.overrideProvider<AccumulationDistributionRepository>(accumulationDistributionRepositoryProvider,
        [](Ref &ref) { return std::make_shared<CannedStockAccDist>(ref.lazy(firestoreProvider)); });
    // The static local makes the registration run once per process, however many containers the
    // lambda is called for.
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.StockDetailTesting", 1, 0, "StockDetailCalls", &StockDetailCalls::instance());
    Q_UNUSED(registered);
});

} // namespace

#include "stockbrokers_qmltest.moc"

// The new portfolio screens' QML tests run over a store in memory, canned
// dividends, calculation settings in memory and preferences in a file of
// their own:
//   import Tessaron.PortfolioV3Testing
//   Pv3Fixture.seed("holdings")     // "none", "empty" or "holdings"
//   Pv3Fixture.failDeletesAfter = 1  // the second delete fails
//   Pv3Fixture.failCommits = 1       // the next batched write fails whole
//   Pv3Fixture.holdCommits = true    // a batched write ends at releaseCommits()
//   Pv3Fixture.failSettings = true   // the settings write throws
//   Pv3Fixture.setPrices({ SAGBL: 450 }) // the live list quotes them (none: it fails)
//   Pv3Fixture.failCloses = true     // every stock's price history is refused
#include "../portfolio_switch/memoryboxes.h"
#include "core/di/clockprovider.h"
#include "core/errors/appexception.h"
#include "core/firebase/listenerregistration.h"
#include "core/network/rest/restclient.h"
#include "core/storage/preferences.h"
#include "demoportfolio.h"
#include "features/portfolio_v3/deskpv3book.h"
#include "features/portfolio_v3/pv3portfolio.h"
#include "features/portfolio_v3/pv3providers.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/dividendservice.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/portfolioexception.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"
#include "scriptedhttpserver.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>
#include <QtQml/qqml.h>

#include <algorithm>
#include <coroutine>
#include <map>
#include <utility>

namespace tessaron {

namespace {

// Amounts go in as text, so a decimal fraction is never rounded through a double on its way to
// Decimal.
Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// A store whose writes edit the two lists and then call deliverLater(), so a watcher hears of a
// change from the event loop and not from inside the write. Watchers get the whole list again, not
// a difference. The failure switches are plain public fields that the fixture sets.
class MemoryPortfolios final : public PortfolioV3Repository {
public:
    ListenerRegistration watchPortfolios(PortfoliosCallback onList, WatchErrorCallback onError) override
    {
        // One counter numbers watchers, new transactions and new portfolios alike, and seeding
        // does not reset it. Tests should not expect a particular id such as "t1".
        const int key = ++m_next;
        m_portfolioWatchers[key] = {std::move(onList), std::move(onError)};
        // The first list arrives later, when the caller already holds its registration. The
        // delivery goes to the other watchers too, who simply get their list again.
        deliverLater();
        // The lambda keeps a bare pointer to the store, so the store has to outlive the
        // registration.
        return ListenerRegistration([this, key] { m_portfolioWatchers.erase(key); });
    }
    ListenerRegistration watchTransactions(
        QString portfolioId, TransactionsCallback onList, WatchErrorCallback onError) override
    {
        const int key = ++m_next;
        m_transactionWatchers[key] = {portfolioId, std::move(onList), std::move(onError)};
        deliverLater();
        return ListenerRegistration([this, key] { m_transactionWatchers.erase(key); });
    }
    QCoro::Task<QList<StockTransaction>> fetchTransactionsOnce(QString portfolioId) override
    {
        // Does not look at failTransactions: a one-time read succeeds even while the listeners are
        // refused.
        co_return of(portfolioId);
    }
    QCoro::Task<> addTransaction(StockTransaction t) override
    {
        // Replaces whatever id the caller passed in.
        t.id = QStringLiteral("t%1").arg(++m_next);
        transactions.append(t);
        deliverLater();
        co_return;
    }
    QCoro::Task<> updateTransaction(StockTransaction t) override
    {
        // An unknown id changes nothing and raises no error, but the watchers are still sent their
        // lists.
        for (StockTransaction &stored : transactions)
            if (stored.id == t.id)
                stored = t;
        deliverLater();
        co_return;
    }
    QCoro::Task<> deleteTransaction(QString id) override
    {
        // Negative means no failure. With 1, the first delete finds 0 >= 1 false and raises the
        // count to 1; the second finds 1 >= 1 and throws. A refused delete is not counted, so
        // later ones keep failing until the limit is changed.
        if (failDeletesAfter >= 0 && deletes >= failDeletesAfter)
            throw PortfolioException(QStringLiteral("Failed to delete transaction: unavailable"));
        ++deletes;
        transactions.removeIf([&](const StockTransaction &t) { return t.id == id; });
        deliverLater();
        co_return;
    }
    QCoro::Task<> deleteTransactions(QStringList ids) override
    {
        // The wait comes before the failure check, so a test can start a held write and still
        // choose failCommits before releasing it. The ids are a by-value parameter and therefore
        // live in the coroutine's frame during the wait.
        if (holdCommits) {
            Release release {this};
            co_await release;
        }
        // Throws before the list is touched, so a failed batch deletes nothing. The counter runs
        // down by itself: with 1 this batch fails and a retry succeeds.
        if (failCommits > 0) {
            --failCommits;
            throw PortfolioException(QStringLiteral("Failed to delete transactions: unavailable"));
        }
        // Counts batches that went through; refused ones have already thrown.
        ++commits;
        transactions.removeIf([&](const StockTransaction &t) { return ids.contains(t.id); });
        deliverLater();
        co_return;
    }
    QCoro::Task<Portfolio> createPortfolio(QString name, quint32 color) override
    {
        if (portfolios.size() >= MaxRealPortfolios)
            throw PortfolioException(QStringLiteral("You can have up to 10 portfolios."));
        Portfolio p;
        p.id = QStringLiteral("p%1").arg(++m_next);
        p.name = name;
        p.colorValue = color;
        // Has to be read before the prepend below, while an empty list still means that this is
        // the first portfolio.
        p.isDefault = portfolios.isEmpty();
        portfolios.prepend(p);
        deliverLater();
        co_return p;
    }
    QCoro::Task<> renamePortfolio(QString id, QString name) override
    {
        for (Portfolio &p : portfolios)
            if (p.id == id)
                p.name = name;
        deliverLater();
        co_return;
    }
    QCoro::Task<> setPortfolioColor(QString id, quint32 color) override
    {
        for (Portfolio &p : portfolios)
            if (p.id == id)
                p.colorValue = color;
        deliverLater();
        co_return;
    }
    QCoro::Task<> setDefaultPortfolio(QString id) override
    {
        // Sets and clears the flag in one pass, so at most the matching portfolio is default. An
        // unknown id leaves none marked.
        for (Portfolio &p : portfolios)
            p.isDefault = p.id == id;
        deliverLater();
        co_return;
    }
    QCoro::Task<> deletePortfolio(QString id) override
    {
        // A portfolio takes its transactions with it. Deleting the default one does not promote
        // another.
        transactions.removeIf([&](const StockTransaction &t) { return t.portfolioId == id; });
        portfolios.removeIf([&](const Portfolio &p) { return p.id == id; });
        deliverLater();
        co_return;
    }

    QList<StockTransaction> of(const QString &portfolioId) const
    {
        // Keeps the stored order, which is the order of adding and not of date.
        QList<StockTransaction> list;
        for (const StockTransaction &t : transactions)
            if (t.portfolioId == portfolioId)
                list.append(t);
        return list;
    }
    // Queues one round for the watchers. The lists and failure switches are read when the round
    // runs, so several writes in a row lead to several rounds that all show the final state.
    void deliverLater()
    {
        // The timer has no context object to cancel it. The QPointer turns null when m_guard is
        // destroyed along with the store, and it is tested before anything is read through this.
        QTimer::singleShot(0, [self = QPointer<QObject>(&m_guard), this] {
            if (!self)
                return;
            const QString refused = QStringLiteral("The store could not be reached.");
            // Walks a copy because a callback may add or remove watchers, which could invalidate
            // an iterator into the live map. The lookup below skips a watcher that an earlier
            // callback of the same round has removed.
            for (auto &[key, watcher] : std::map(m_portfolioWatchers)) {
                if (!m_portfolioWatchers.count(key))
                    continue;
                // The error callback may be empty; such a watcher hears nothing while the failure
                // is on.
                if (failPortfolios && watcher.second)
                    watcher.second(refused);
                else if (!failPortfolios)
                    watcher.first(portfolios);
            }
            // Same copy and lookup as above, but the list is cut down to the portfolio each
            // watcher asked for.
            for (auto &[key, watcher] : std::map(m_transactionWatchers)) {
                if (!m_transactionWatchers.count(key))
                    continue;
                if (failTransactions && watcher.onError)
                    watcher.onError(refused);
                else if (!failTransactions)
                    watcher.onList(of(watcher.portfolioId));
            }
        });
    }

    // Lets a held batch go on. The rest of deleteTransactions() runs inside this call, up to its
    // end or its failure. With nothing waiting, only the flag is cleared.
    void releaseCommits()
    {
        holdCommits = false;
        // The handle is taken out before resuming, so code that runs on from here and starts
        // another held write can store its own handle without finding the old one.
        if (auto waiting = std::exchange(m_waiting, {}))
            waiting.resume();
    }

    QList<Portfolio> portfolios;
    QList<StockTransaction> transactions;
    // The listeners answer with a failure instead of a list.
    bool failPortfolios = false;
    bool failTransactions = false;
    // -1 switches the failure off; 0 would refuse the very first delete.
    int failDeletesAfter = -1;
    // How many of the coming batches fail, counted down by each failure.
    int failCommits = 0;
    bool holdCommits = false;
    int commits = 0;
    // Single deletes that went through. It is compared with failDeletesAfter, so the two have to
    // be reset together.
    int deletes = 0;

private:
    // Awaiter that parks the coroutine's handle in the store until releaseCommits(). If holding
    // has been switched off, await_ready() returns true and the coroutine does not suspend.
    struct Release {
        MemoryPortfolios *store;
        bool await_ready() const { return !store->holdCommits; }
        void await_suspend(std::coroutine_handle<> handle) { store->m_waiting = handle; }
        void await_resume() const { }
    };
    // Has room for one handle, so a test keeps no more than one batch waiting at a time.
    std::coroutine_handle<> m_waiting;
    // Lends the store a QObject lifetime for QPointer to follow, as the store itself is not a
    // QObject.
    QObject m_guard;
    int m_next = 0;
    struct TransactionWatcher {
        QString portfolioId;
        TransactionsCallback onList;
        WatchErrorCallback onError;
    };
    std::map<int, std::pair<PortfoliosCallback, WatchErrorCallback>> m_portfolioWatchers;
    std::map<int, TransactionWatcher> m_transactionWatchers;
};

// A declared cash dividend of SAGBL (10 %, book closure past) and a bonus of
// PHEBL; nothing for other symbols. For the demo portfolio, its bank's two
// cash dividends as the stand-in declares them: 10 % whose book closure has
// passed and an interim 5 % whose book closure is ahead.
class CannedDividends final : public DividendService {
public:
    // The requested count is ignored. Book closures are counted from today, so "past" and "ahead"
    // stay true on whatever day the tests run.
    QCoro::Task<QList<DividendEntry>> getRecentDividends(QString symbol, int) override
    {
        if (demo) {
            if (symbol != QLatin1String("DEUBL"))
                co_return QList<DividendEntry> {};
            DividendEntry declared;
            declared.fiscalYearBs = QStringLiteral("2082/83");
            declared.cashPct = 10;
            declared.bookClosureDateAd = QDate::currentDate().addDays(-20).toString(Qt::ISODate);
            DividendEntry interim;
            interim.fiscalYearBs = QStringLiteral("2083/84");
            interim.cashPct = 5;
            interim.bookClosureDateAd = QDate::currentDate().addDays(12).toString(Qt::ISODate);
            // The closure still ahead comes first, the one already past second.
            co_return QList<DividendEntry> {interim, declared};
        }
        DividendEntry entry;
        entry.fiscalYearBs = QStringLiteral("2080/81");
        entry.fiscalYearAd = QStringLiteral("2023/24");
        // Past, and after the first buys of the seeded holdings.
        entry.bookClosureDateAd = QDate::currentDate().addDays(-10).toString(Qt::ISODate);
        // On that closure day the seeded holdings have 100 + 20 = 120 units of SAGBL.
        if (symbol == QLatin1String("SAGBL")) {
            entry.cashPct = 10;
            co_return QList<DividendEntry> {entry};
        }
        if (symbol == QLatin1String("PHEBL")) {
            // With the 50 seeded units of PHEBL, 12 % makes 6 bonus shares.
            entry.bonusPct = 12;
            co_return QList<DividendEntry> {entry};
        }
        // An unknown symbol is an empty answer, not a failure.
        co_return QList<DividendEntry> {};
    }

    // Switched by Pv3Fixture::seed(); it decides which of the two sets is answered.
    bool demo = false;
    QCoro::Task<DividendLeaderboardResult> getLeaderboard(QString, std::optional<QString>) override
    {
        co_return DividendLeaderboardResult {};
    }
};

// The stock list quotes the prices a test sets; with none it fails, as the
// test server does.
class QuotedMarket final : public StockRepository {
public:
    QCoro::Task<QList<StockModel>> fetchAllStocks() override
    {
        if (prices.isEmpty())
            throw AppException(AppExceptionKind::server, QStringLiteral("Service unavailable"), 503);
        QList<StockModel> stocks;
        // Fills in the symbol and last price and leaves the other fields at their defaults.
        // QVariantMap is sorted by key, so the stocks come in order of symbol.
        for (auto it = prices.cbegin(); it != prices.cend(); ++it) {
            StockModel s;
            s.symbol = it.key();
            s.ltp = it.value().toDouble();
            stocks.append(s);
        }
        co_return stocks;
    }
    // Finds nothing even for a symbol that has a price here; the prices are available through
    // fetchAllStocks() alone.
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { co_return std::nullopt; }
    // The streams are members handed out as bare pointers, so the market must outlive whoever
    // listens. Nothing in this class puts values into them.
    StockListStream *getAllStocksStream() override { return &m_stocks; }
    MarketIndexListStream *getMarketIndicesStream() override { return &m_indices; }
    MarketIndexListStream *getSectorsStream() override { return &m_sectors; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int>) override
    {
        co_return PriceHistoryResult {};
    }
    QVariantMap prices;

private:
    StockListStream m_stocks;
    MarketIndexListStream m_indices;
    MarketIndexListStream m_sectors;
};

// A row of the "main" portfolio, by default a buy. The date is counted back from now, so the age
// of a holding does not depend on the day of the run.
StockTransaction bought(const char *id, const char *symbol, const char *units, const char *price, int daysAgo,
    TransactionType type = TransactionType::Buy)
{
    StockTransaction t;
    t.id = QLatin1String(id);
    t.symbol = QLatin1String(symbol);
    // Must equal the id that seed() gives the default portfolio, or MemoryPortfolios::of() would
    // leave the row out.
    t.portfolioId = QStringLiteral("main");
    t.type = type;
    t.units = dec(units);
    t.price = dec(price);
    t.date = QDateTime::currentDateTimeUtc().addDays(-daysAgo);
    return t;
}

// Owns the fakes that the overrides below put into the container, and exposes their switches to
// QML. It lives across tests, so a switch set by one test stays set until seed() resets it.
// attach() has to come before seed() and setPrices(), which both use the container.
class Pv3Fixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int failDeletesAfter READ failDeletesAfter WRITE setFailDeletesAfter)
    Q_PROPERTY(int failCommits READ failCommits WRITE setFailCommits)
    Q_PROPERTY(bool holdCommits READ holdCommits WRITE setHoldCommits)
    Q_PROPERTY(int commits READ commits)
    Q_PROPERTY(bool failSettings READ failSettings WRITE setFailSettings)
    Q_PROPERTY(int transactionCount READ transactionCount)
    Q_PROPERTY(QVariantMap lastTransaction READ lastTransaction)
    Q_PROPERTY(bool acknowledged READ acknowledged)
    Q_PROPERTY(bool failCloses READ failCloses WRITE setFailCloses)
public:
    static Pv3Fixture &instance()
    {
        // The overrides and QML have to reach the same object, or a switch set in a test would act
        // on a store that no screen reads.
        static Pv3Fixture fixture;
        return fixture;
    }

    int failDeletesAfter() const { return store->failDeletesAfter; }
    void setFailDeletesAfter(int after) { store->failDeletesAfter = after; }
    int failCommits() const { return store->failCommits; }
    void setFailCommits(int count) { store->failCommits = count; }
    bool holdCommits() const { return store->holdCommits; }
    void setHoldCommits(bool held) { store->holdCommits = held; }
    Q_INVOKABLE void releaseCommits() { store->releaseCommits(); }
    int commits() const { return store->commits; }
    // Kept in the boxes and not in a field of its own, so it cannot drift from what a write will
    // really do.
    bool failSettings() const { return boxes->writes == test::MemoryBoxes::Writes::throwing; }
    void setFailSettings(bool fail)
    {
        boxes->writes = fail ? test::MemoryBoxes::Writes::throwing : test::MemoryBoxes::Writes::kept;
    }
    bool failCloses() const { return m_failCloses; }
    // Each stock's price history: read and without a day (the holdings are
    // priced by the live list alone), or refused.
    void setFailCloses(bool fail)
    {
        // Changes the reply to coming requests; it does not make the notifier read the histories
        // again.
        m_failCloses = fail;
        closesServer.setFallback(fail ? test::ScriptedResponse::json(503, R"({"message":"down"})")
                                      : test::ScriptedResponse::json(200, R"({"content":[]})"));
    }
    int transactionCount() const { return int(store->transactions.size()); }
    QVariantMap lastTransaction() const
    {
        if (store->transactions.isEmpty())
            return {};
        // The last row in the list, hence the one added most recently. An update keeps its row in
        // place, so an edited transaction shows up here only if it was already last.
        const StockTransaction &t = store->transactions.last();
        QVariantMap map = Pv3Portfolio::transactionMap(t);
        // Decimals are passed on as text, so a test can compare every digit instead of a rounded
        // number.
        map.insert(QStringLiteral("exactPrice"), t.price.toString());
        map.insert(QStringLiteral("exactUnits"), t.units.toString());
        map.insert(QStringLiteral("commissionText"), t.commission.toString());
        map.insert(QStringLiteral("cgtRate"), t.cgtRate.toString());
        map.insert(QStringLiteral("hasSource"), t.source.has_value());
        return map;
    }
    bool acknowledged() const
    {
        // A missing key reads as false, which is the state after seed().
        return preferences->value(QLatin1String(Pv3Portfolio::ShareAcknowledgedKey), false).toBool();
    }

    // A new stock list, as a tick brings one.
    Q_INVOKABLE void setPrices(const QVariantMap &prices)
    {
        // Set before the refresh, so that a fetch started by it already sees the new prices. An
        // empty map makes that fetch fail.
        market->prices = prices;
        m_container->read(stockProvider)->refresh();
    }

    // "none": no portfolio; "empty": one portfolio without transactions;
    // "holdings": two portfolios, the default with four holdings, one sold out;
    // "portfoliosFailed": the list of portfolios cannot be read;
    // "transactionsFailed": the holdings' portfolios, whose transactions
    // cannot be read;
    // "demo": the stand-in's demo portfolio, its days moved so that its last
    // transaction was 400 days ago, whatever the date.
    Q_INVOKABLE void seed(const QString &kind)
    {
        store->portfolios.clear();
        store->transactions.clear();
        // Assigned, not just switched on, so any other kind also clears a failure left by the test
        // before.
        store->failPortfolios = kind == QLatin1String("portfoliosFailed");
        store->failTransactions = kind == QLatin1String("transactionsFailed");
        dividends->demo = kind == QLatin1String("demo");
        // The limit and the count go back together. With a count of 2 left over, a limit of 1
        // would already refuse the next test's first delete.
        store->failDeletesAfter = -1;
        store->deletes = 0;
        if (!market->prices.isEmpty()) {
            // The next test starts without a stock list again.
            market->prices.clear();
            m_container->invalidate(stockProvider);
        }
        setFailCloses(false);
        store->failCommits = 0;
        store->holdCommits = false;
        store->commits = 0;
        // Both the write failure and the stored values go; otherwise settings saved by one test
        // would be read by the next once the provider is rebuilt below.
        boxes->writes = test::MemoryBoxes::Writes::kept;
        boxes->values.clear();
        preferences->remove(QLatin1String(Pv3Portfolio::ShareAcknowledgedKey));
        if (kind == QLatin1String("demo")) {
            Portfolio main;
            // The demo rows are stored with the portfolio id they come with, so this id has to
            // match theirs for the watchers to receive them.
            main.id = QStringLiteral("demo-main");
            main.name = QStringLiteral("Main Portfolio");
            main.isDefault = true;
            store->portfolios.append(main);
            const QList<StockTransaction> rows = demoportfolio::transactions();
            // Searches for the latest date, so the rows need not be sorted. There must be at least
            // one row.
            QDateTime last = rows.first().date;
            for (const StockTransaction &t : rows)
                last = std::max(last, t.date);
            // One shift in whole days for all rows, which keeps the gaps between them. If the last
            // row were 1000 days old, the shift would be 600 and it would end up 400 days old.
            const qint64 shift = last.daysTo(QDateTime::currentDateTimeUtc().addDays(-400));
            for (StockTransaction t : rows) {
                t.date = t.date.addDays(shift);
                store->transactions.append(t);
            }
        } else if (kind != QLatin1String("none") && kind != QLatin1String("portfoliosFailed")) {
            // Reached by "empty" as well, which therefore also gets the second portfolio below.
            Portfolio main;
            main.id = QStringLiteral("main");
            main.name = QStringLiteral("ram");
            main.isDefault = true;
            store->portfolios.append(main);
            Portfolio other;
            other.id = QStringLiteral("other");
            other.name = QStringLiteral("long term");
            other.colorValue = 0xFF3B82F6;
            store->portfolios.append(other);
        }
        if (kind == QLatin1String("holdings") || kind == QLatin1String("transactionsFailed")) {
            // SAGBL has 120 units that cost 100 × 400 + 20 × 410 = 48200 before any fees. DEUBL
            // was got for nothing, and NIFRA's 10 units are all sold again. All rows belong to
            // "main", so "other" stays without transactions.
            store->transactions = {bought("a", "SAGBL", "100", "400", 400), bought("b", "SAGBL", "20", "410", 200),
                bought("c", "PHEBL", "50", "500", 100), bought("d", "DEUBL", "30", "0", 30),
                bought("e", "NIFRA", "10", "250", 90), bought("f", "NIFRA", "10", "300", 20, TransactionType::Sell)};
        }
        // Each test starts on the default portfolio with the default settings,
        // filter and sorts.
        m_container->read(selectedPortfolioV3IdProvider)->select(std::nullopt);
        m_container->read(holdingViewProvider)->setFilter(HoldingFilter::Holding);
        m_container->read(holdingViewProvider)->setSort(HoldingSort::Value);
        // Invalidated after the store, boxes and prices have their new contents, so that a rebuild
        // cannot pick up the last test's data.
        m_container->invalidate(deskPv3BookProvider);
        m_container->invalidate(calculationSettingsProvider);
        m_container->invalidate(portfolioListProvider);
        // The lists were changed directly, without the store's own methods, so listeners that
        // survived the resets have to be told here.
        store->deliverLater();
    }

    // Keeps a bare pointer, so the container must be alive whenever QML calls in. A later
    // container simply replaces it.
    void attach(ProviderContainer &container) { m_container = &container; }

    std::shared_ptr<MemoryPortfolios> store = std::make_shared<MemoryPortfolios>();
    std::shared_ptr<CannedDividends> dividends = std::make_shared<CannedDividends>();
    std::shared_ptr<QuotedMarket> market = std::make_shared<QuotedMarket>();
    std::shared_ptr<test::MemoryBoxes> boxes = std::make_shared<test::MemoryBoxes>();
    test::ScriptedHttpServer closesServer;
    // Declared before the preferences, whose file path is built from it, and so also destroyed
    // after them.
    QTemporaryDir folder;
    std::shared_ptr<Preferences> preferences
        = std::make_shared<Preferences>(QDir(folder.path()).filePath(QStringLiteral("preferences.ini")));

private:
    ProviderContainer *m_container = nullptr;
    // Remembered here for the property's getter; the server is only ever told its reply.
    bool m_failCloses = false;
};

// Every other folder's screens that show the new portfolio (the home card)
// see a user without portfolios.
const test::QmlTestOverride noPortfolios([](ProviderContainer &container) {
    // Builds a fresh empty store, apart from the fixture's, so nothing seeded there can show up.
    container.overrideProvider(portfolioV3RepositoryProvider,
        [](Ref &) -> std::shared_ptr<PortfolioV3Repository> { return std::make_shared<MemoryPortfolios>(); });
});

const test::QmlTestOverride portfolioV3("features/portfolio_v3", [](ProviderContainer &container) {
    Pv3Fixture &fixture = Pv3Fixture::instance();
    fixture.attach(container);
    container.overrideProvider(portfolioV3RepositoryProvider,
        [](Ref &) -> std::shared_ptr<PortfolioV3Repository> { return Pv3Fixture::instance().store; });
    // The same fakes go into each container that is set up, which is why seed() has to clean them
    // between tests.
    container.overrideWithValue<DividendService>(dividendServiceProvider, fixture.dividends);
    container.overrideWithValue<StockRepository>(stockRepositoryProvider, fixture.market);
    container.overrideWithValue<BoxStore>(boxStoreProvider, fixture.boxes);
    container.overrideWithValue<Preferences>(preferencesProvider, fixture.preferences);
    // Gives the server its reply before the first request, even for a test that does not call
    // seed().
    fixture.setFailCloses(false);
    container.overrideProvider(portfolioClosesProvider, [](Ref &ref) -> std::shared_ptr<PortfolioClosesNotifier> {
        // The client lives as long as the notifier that reads through it.
        struct Closes {
            // The parameters share their names with the members and are already moved from when
            // the client and notifier are built. Hence this->: a plain *clock would dereference
            // the emptied parameter.
            Closes(std::shared_ptr<Clock> clock, std::shared_ptr<ActiveTransactionsNotifier> transactions)
                : clock(std::move(clock)),
                  transactions(std::move(transactions)),
                  client({Pv3Fixture::instance().closesServer.baseUrl()}, *this->clock),
                  notifier(*this->transactions, client)
            {
            }
            // The order of these members matters. The client and notifier are built from
            // references to the ones above them, and destruction in reverse order lets them go
            // first.
            std::shared_ptr<Clock> clock;
            std::shared_ptr<ActiveTransactionsNotifier> transactions;
            RestClient client;
            PortfolioClosesNotifier notifier;
        };
        auto closes = std::make_shared<Closes>(ref.watch(clockProvider), ref.watch(activeTransactionsProvider));
        // Shares ownership of the whole Closes while pointing at its notifier, so the clock,
        // transactions and client stay alive as long as someone holds the notifier.
        return std::shared_ptr<PortfolioClosesNotifier>(closes, &closes->notifier);
    });
    // A static local, so the type is registered once per process however many containers this
    // override sets up.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.PortfolioV3Testing", 1, 0, "Pv3Fixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "portfoliov3_qmltest.moc"

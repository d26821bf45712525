/*
 * Checks the disk cache that keeps the stock list in one box and its market date in another. Tests
 * write through the service or plant values straight in the store, then read back through the
 * service; some reopen the same directory with a second store to prove that data reached the disk.
 * The service has to be initialised before it reads or writes anything. An in-memory store
 * replaces the SQLite one where a write must fail, and the last test builds the service through
 * its providers.
 */
#include "asynctesting.h"
#include "core/storage/sqliteboxstore.h"
#include "core/storage/storageproviders.h"
#include "logcapture.h"
#include "market/repositories/boxcacheservice.h"
#include "market/repositories/stockrepositoryproviders.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Must match the box and key names the service uses: tests plant and inspect values in the store
// under these names, behind the service's back.
const QString Stocks = QStringLiteral("stocks_cache");
const QString Metadata = QStringLiteral("cache_metadata");
const QString Data = QStringLiteral("data");
const QString AsOf = QStringLiteral("stocks_asOf");

// Fills a nested depth order, numbers, dates and one empty text, so an equality check after a
// reload covers more than flat fields.
StockModel stockWithDepth(const QString &symbol)
{
    StockModel stock;
    stock.symbol = symbol;
    stock.ltp = 512.5;
    stock.totalTrades = 17;
    DepthOrder order;
    order.buy = true;
    order.orderBookOrderPrice = 512;
    order.quantity = 30;
    stock.marketDepth.buyMarketDepthList = {order};
    stock.financialDataUpdatedAt = QStringLiteral("2025-01-01");
    stock.holdingListedDate = QStringLiteral("2001-01-01");
    stock.holdingUnlockingDate = QStringLiteral("");
    return stock;
}

// A box store whose writes to one box can be made to fail.
class FailingBoxStore final : public BoxStore {
public:
    // Set in the middle of a test, so that writes before that point succeed.
    QString failingBox;
    QHash<QString, QHash<QString, QJsonValue>> boxes;

    bool isAvailable() const override { return true; }
    QCoro::Task<bool> open(const QStringList &names) override
    {
        // Indexing creates the empty box, and its presence is what isBoxOpen looks for.
        for (const QString &name : names)
            boxes[name];
        co_return true;
    }
    bool isBoxOpen(const QString &box) const override { return boxes.contains(box); }
    std::optional<QJsonValue> get(const QString &box, const QString &key) const override
    {
        // An unknown box reads as an empty one, so it too gives no value.
        if (!boxes.value(box).contains(key))
            return std::nullopt;
        return boxes.value(box).value(key);
    }
    QCoro::Task<bool> put(const QString &box, const QString &key, const QJsonValue &value) override
    {
        // Reports the failure through the result and leaves the old value in place.
        if (box == failingBox)
            co_return false;
        boxes[box].insert(key, value);
        co_return true;
    }
    QCoro::Task<bool> remove(const QString &box, const QString &key) override
    {
        boxes[box].remove(key);
        co_return true;
    }
    QCoro::Task<bool> clear(const QString &box) override
    {
        // Empties the box but keeps its entry, so it still counts as open.
        boxes[box].clear();
        co_return true;
    }
};

class BoxCacheServiceTest : public ::testing::Test {
protected:
    // Each call gives a new store over the same directory, which is how the tests imitate a
    // restart.
    std::shared_ptr<SqliteBoxStore> newStore() { return std::make_shared<SqliteBoxStore>(m_dir.path()); }

    // The four reads have to agree: no list, no date, nothing fresh.
    void expectNoCache(BoxCacheService &service)
    {
        EXPECT_FALSE(service.getCachedStocks().has_value());
        EXPECT_TRUE(service.hasNoCache());
        EXPECT_FALSE(service.isCacheFreshFor(QStringLiteral("2025-01-05")));
        EXPECT_FALSE(service.getCachedAsOf().has_value());
    }

    QTemporaryDir m_dir;
};

TEST_F(BoxCacheServiceTest, CachedStocks_ComeBackAfterRestartWithNestedDepth)
{
    const QList<StockModel> stocks {stockWithDepth(QStringLiteral("NABIL")), stockWithDepth(QStringLiteral("NICA"))};
    {
        // The inner scope destroys the first service and store, so what the second pair reads can
        // come only from the disk.
        auto store = newStore();
        BoxCacheService service(store);
        test::waitFor(service.init());
        ASSERT_TRUE(service.isAvailable());
        EXPECT_TRUE(service.hasNoCache());
        test::waitFor(service.cacheStocks(stocks, QStringLiteral("2025-01-05")));
    }
    auto store = newStore();
    BoxCacheService service(store);
    test::waitFor(service.init());
    EXPECT_EQ(service.getCachedStocks(), std::optional<QList<StockModel>>(stocks));
    EXPECT_FALSE(service.hasNoCache());
    EXPECT_EQ(service.getCachedAsOf(), std::optional<QString>(QStringLiteral("2025-01-05")));
    EXPECT_TRUE(service.isCacheFreshFor(QStringLiteral("2025-01-05")));
    // Fresh means the same market date; the day after is already stale.
    EXPECT_FALSE(service.isCacheFreshFor(QStringLiteral("2025-01-06")));
}

TEST_F(BoxCacheServiceTest, BeforeInit_ActsAsIfThereWereNoCacheAndWritesNothing)
{
    auto store = newStore();
    // The boxes are open and hold good data, so the missing init is the one reason for the service
    // to see nothing.
    ASSERT_TRUE(test::waitFor(store->open({Stocks, Metadata})));
    ASSERT_TRUE(test::waitFor(store->put(Stocks, Data, QJsonArray {stockWithDepth(QStringLiteral("A")).toJson()})));
    ASSERT_TRUE(test::waitFor(store->put(Metadata, AsOf, QStringLiteral("2025-01-05"))));

    BoxCacheService service(store);
    expectNoCache(service);
    test::waitFor(service.cacheStocks({stockWithDepth(QStringLiteral("B"))}, QStringLiteral("2025-01-06")));
    // The early write was dropped whole: the date is still the planted one, and the list still
    // holds A, not B.
    EXPECT_EQ(store->get(Metadata, AsOf), std::optional<QJsonValue>(QStringLiteral("2025-01-05")));
    EXPECT_EQ(store->get(Stocks, Data)->toArray().first().toObject().value(QStringLiteral("symbol")),
        QJsonValue(QStringLiteral("A")));
}

TEST_F(BoxCacheServiceTest, InitOnUnusableStore_LogsAndRunsWithoutCache)
{
    // Puts 4096 bytes that are no database under the store's own file name, so opening it must
    // fail.
    QFile garbage(QDir(m_dir.path()).filePath(QString::fromLatin1(SqliteBoxStore::FileName)));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'z'));
    garbage.close();

    test::LogCapture log;
    auto store = newStore();
    BoxCacheService service(store);
    test::waitFor(service.init());
    EXPECT_FALSE(service.isAvailable());
    EXPECT_EQ(
        log.count(QStringLiteral("BoxCache: init failed; running without a disk cache"), AppLogger::Level::Error), 1);
    expectNoCache(service);
    // Caching after a failed init must be a quiet no-op, as callers do not check availability
    // first.
    test::waitFor(service.cacheStocks({stockWithDepth(QStringLiteral("A"))}, QStringLiteral("2025-01-05")));
    expectNoCache(service);
}

TEST_F(BoxCacheServiceTest, DamagedList_IsLoggedAndDroppedWithItsDate)
{
    // Both objects are valid JSON of the wrong shape: one stock lacks its symbol, the other has a
    // number where a depth order belongs.
    QJsonObject noSymbol = stockWithDepth(QStringLiteral("A")).toJson();
    noSymbol.remove(QStringLiteral("symbol"));
    QJsonObject badDepth = stockWithDepth(QStringLiteral("A")).toJson();
    badDepth.insert(
        QStringLiteral("marketDepth"), QJsonObject {{QStringLiteral("buyMarketDepthList"), QJsonArray {7}}});
    // One bad element spoils the whole list: in the first entry a good stock is followed by 5, and
    // the good one is not returned either.
    const QJsonValue damaged[] = {
        QJsonArray {stockWithDepth(QStringLiteral("A")).toJson(), 5},
        QJsonArray {QStringLiteral("NABIL")},
        QStringLiteral("not a list"),
        QJsonArray {noSymbol},
        QJsonArray {badDepth},
    };
    for (const QJsonValue &value : damaged) {
        // Wrapped in an array because a JSON document cannot hold a bare text, which is one of the
        // values.
        const QString text = QString::fromUtf8(QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact));
        SCOPED_TRACE(text.left(120).toStdString());
        // A directory per case, so no case starts with another's leftovers.
        QTemporaryDir dir;
        {
            auto store = std::make_shared<SqliteBoxStore>(dir.path());
            BoxCacheService service(store);
            test::waitFor(service.init());
            // Planted after init, which has opened the boxes, and put directly because the service
            // would not write such values.
            ASSERT_TRUE(test::waitFor(store->put(Stocks, Data, value)));
            ASSERT_TRUE(test::waitFor(store->put(Stocks, QStringLiteral("other"), 1)));
            ASSERT_TRUE(test::waitFor(store->put(Metadata, AsOf, QStringLiteral("2025-01-05"))));
            ASSERT_TRUE(test::waitFor(store->put(Metadata, QStringLiteral("shared_key"), true)));

            test::LogCapture log;
            // This read finds the damage and triggers the clean-up, so the checks after it depend
            // on it coming first.
            EXPECT_FALSE(service.getCachedStocks().has_value());
            EXPECT_EQ(log.count(QStringLiteral("BoxCache: failed to read cached stocks"), AppLogger::Level::Error), 1);
            EXPECT_TRUE(service.hasNoCache());
            EXPECT_FALSE(service.getCachedAsOf().has_value());
            // The stocks box is emptied entirely, unrelated key included, while in the metadata
            // box just the date goes.
            EXPECT_FALSE(store->get(Stocks, QStringLiteral("other")).has_value());
        }
        // The clean-up reached the disk; other features' keys stayed.
        SqliteBoxStore store(dir.path());
        ASSERT_TRUE(test::waitFor(store.open({Stocks, Metadata})));
        EXPECT_FALSE(store.get(Stocks, Data).has_value());
        EXPECT_FALSE(store.get(Metadata, AsOf).has_value());
        EXPECT_EQ(store.get(Metadata, QStringLiteral("shared_key")), std::optional<QJsonValue>(true));
    }
}

TEST_F(BoxCacheServiceTest, EmptyStoredList_CountsAsCache)
{
    auto store = newStore();
    BoxCacheService service(store);
    test::waitFor(service.init());
    // An empty list is a stored value, different from nothing stored, and must come back as an
    // empty list.
    test::waitFor(service.cacheStocks({}, QStringLiteral("2025-01-05")));
    EXPECT_FALSE(service.hasNoCache());
    EXPECT_EQ(service.getCachedStocks(), std::optional<QList<StockModel>>(QList<StockModel>()));
}

TEST_F(BoxCacheServiceTest, MarketDate_OnlyANonEmptyEqualTextIsFresh)
{
    auto store = newStore();
    BoxCacheService service(store);
    test::waitFor(service.init());

    ASSERT_TRUE(test::waitFor(store->put(Metadata, AsOf, QString())));
    EXPECT_EQ(service.getCachedAsOf(), std::optional<QString>(QString()));
    // The stored date equals the one asked for, yet an empty date must not make the cache fresh.
    EXPECT_FALSE(service.isCacheFreshFor(QString()));

    // The number 20250105 is compared with the same digits as text below, so a date that was
    // silently converted would wrongly pass as fresh.
    for (const QJsonValue &notText :
        {QJsonValue(20250105), QJsonValue(QJsonArray {QStringLiteral("2025-01-05")}), QJsonValue(QJsonValue::Null)}) {
        ASSERT_TRUE(test::waitFor(store->put(Metadata, AsOf, notText)));
        EXPECT_FALSE(service.getCachedAsOf().has_value());
        EXPECT_FALSE(service.isCacheFreshFor(QStringLiteral("20250105")));
    }
}

TEST_F(BoxCacheServiceTest, FailedWrite_IsLoggedAndSwallowed)
{
    auto store = std::make_shared<FailingBoxStore>();
    BoxCacheService service(store);
    test::waitFor(service.init());
    ASSERT_TRUE(service.isAvailable());
    test::waitFor(service.cacheStocks({stockWithDepth(QStringLiteral("OLD"))}, QStringLiteral("2025-01-04")));

    // The list is written, the date is not: the new list keeps the old date.
    store->failingBox = Metadata;
    test::LogCapture log;
    test::waitFor(service.cacheStocks({stockWithDepth(QStringLiteral("NEW"))}, QStringLiteral("2025-01-05")));
    // The call returns normally, so the log entry is the sign of the failed write.
    EXPECT_EQ(log.count(QStringLiteral("BoxCache: failed to cache stocks"), AppLogger::Level::Error), 1);
    EXPECT_EQ(service.getCachedStocks()->first().symbol, QStringLiteral("NEW"));
    // Writing the list before the date makes this failure harmless for freshness: the new list
    // looks old and is refetched. In the reverse order an old list could carry the new date.
    EXPECT_EQ(service.getCachedAsOf(), std::optional<QString>(QStringLiteral("2025-01-04")));
}

TEST_F(BoxCacheServiceTest, Provider_ServesOneServiceOverTheProvidedStore)
{
    // Watches the store without keeping it alive, so the test can tell when its last owner is
    // gone.
    std::weak_ptr<BoxStore> weakStore;
    {
        ProviderContainer container;
        container.overrideProvider(boxStoreProvider, [&](Ref &) -> std::shared_ptr<BoxStore> {
            auto store = std::make_shared<SqliteBoxStore>(m_dir.path());
            weakStore = store;
            return store;
        });
        auto service = container.read(boxCacheServiceProvider);
        // A second read gives the same instance, so init needs to run once for its users.
        EXPECT_EQ(container.read(boxCacheServiceProvider), service);
        test::waitFor(service->init());
        EXPECT_TRUE(service->isAvailable());
        // Initialising the service opened the boxes in the container's store, not in a private
        // one.
        EXPECT_TRUE(container.read(boxStoreProvider)->isBoxOpen(Metadata));

        // The store outlives the container's own hold for as long as the service does.
        container.invalidate(boxStoreProvider);
        EXPECT_FALSE(weakStore.expired());
        test::waitFor(service->cacheStocks({stockWithDepth(QStringLiteral("A"))}, QStringLiteral("2025-01-05")));
        EXPECT_EQ(service->getCachedAsOf(), std::optional<QString>(QStringLiteral("2025-01-05")));
    }
    // With service and container gone, nothing may still hold the store.
    EXPECT_TRUE(weakStore.expired());
}

} // namespace

#pragma once

#include "market/models/stockmodel.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

class BoxStore;

// Keeps the last full stock list on disk with the market date it belongs to,
// so that the next start can show a list at once. Every operation first
// checks the availability flag; without it the service behaves as if there
// were no disk cache. No operation raises.
class BoxCacheService {
public:
    static constexpr auto StocksBox = "stocks_cache";
    static constexpr auto MetadataBox = "cache_metadata";
    static constexpr auto DataKey = "data";
    static constexpr auto AsOfKey = "stocks_asOf";

    // The store lives as long as the service.
    explicit BoxCacheService(std::shared_ptr<BoxStore> store);
    ~BoxCacheService();
    BoxCacheService(const BoxCacheService &) = delete;
    BoxCacheService &operator=(const BoxCacheService &) = delete;

    // Opens "stocks_cache", then "cache_metadata", then sets the flag; on
    // failure logs and leaves the flag unset for the whole run.
    QCoro::Task<> init();
    bool isAvailable() const { return m_available; }

    // Stores the list, then the date; completes when both are written.
    QCoro::Task<> cacheStocks(QList<StockModel> stocks, QString marketDate);
    // The stored list; a damaged list is logged, dropped with its date, and
    // gives nothing.
    std::optional<QList<StockModel>> getCachedStocks();
    bool hasNoCache() const;
    bool isCacheFreshFor(const QString &marketDate) const;
    std::optional<QString> getCachedAsOf() const;

private:
    void dropDamagedCache();

    std::shared_ptr<BoxStore> m_store;
    bool m_available = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron

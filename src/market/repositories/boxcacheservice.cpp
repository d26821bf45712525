/*
 * Keeps a stock list and its market date in two boxes of a BoxStore, and reads them back without
 * waiting. init must have opened both boxes before anything is read or written; until then reads
 * give nothing and writes return at once. The list is written before its date, so a date never
 * vouches for a list that failed to be stored. Coroutines hold a copy of the shared m_alive flag
 * and test it after a wait before touching members again, since the service may be gone by then.
 * Errors are caught and end as a log line, an empty result or a plain return.
 */
#include "market/repositories/boxcacheservice.h"

#include "core/base/errortext.h"

#include "core/base/applogger.h"
#include "core/storage/boxstore.h"

#include <QJsonArray>

#include <exception>
#include <stdexcept>

namespace tessaron {

namespace {

QString stocksBox()
{
    return QString::fromLatin1(BoxCacheService::StocksBox);
}

QString metadataBox()
{
    return QString::fromLatin1(BoxCacheService::MetadataBox);
}

} // namespace

BoxCacheService::BoxCacheService(std::shared_ptr<BoxStore> store) : m_store(std::move(store)) { }

// Tells coroutines still waiting on the store that the members are gone; their own copy of the
// pointer keeps the flag itself readable.
BoxCacheService::~BoxCacheService()
{
    *m_alive = false;
}

QCoro::Task<> BoxCacheService::init()
{
    const auto alive = m_alive;
    try {
        const QStringList first {stocksBox()};
        const QStringList second {metadataBox()};
        const bool firstOpen = co_await m_store->open(first);
        if (!firstOpen)
            throw std::runtime_error("the box store could not open \"stocks_cache\"");
        if (!*alive)
            co_return;
        const bool secondOpen = co_await m_store->open(second);
        if (!secondOpen)
            throw std::runtime_error("the box store could not open \"cache_metadata\"");
        if (!*alive)
            co_return;
        // Set last, so that no reader reaches a box that is not open yet.
        m_available = true;
    } catch (...) {
        // The failure may arrive after the service was destroyed, when m_available must not be
        // written. It is logged either way.
        if (*alive)
            m_available = false;
        AppLogger::e(
            QStringLiteral("BoxCache: init failed; running without a disk cache"), errorText(std::current_exception()));
    }
}

// The list and date are taken by value because the coroutine outlives the call expression while it
// waits. A failed write is only logged, so the caller cannot tell it from a successful one.
QCoro::Task<> BoxCacheService::cacheStocks(QList<StockModel> stocks, QString marketDate)
{
    if (!m_available)
        co_return;
    const auto alive = m_alive;
    try {
        QJsonArray list;
        // as_const keeps the loop from detaching the list, which would copy all its stocks.
        for (const StockModel &stock : std::as_const(stocks))
            list.append(stock.toJson());
        // Arguments are built beforehand: GCC 12 may destroy temporaries of a co_await twice.
        const QString stocksName = stocksBox();
        const QString dataKey = QString::fromLatin1(DataKey);
        const QJsonValue listValue = list;
        const bool listKept = co_await m_store->put(stocksName, dataKey, listValue);
        if (!listKept)
            throw std::runtime_error("the stock list was not written");
        if (!*alive)
            co_return;
        const QString metadataName = metadataBox();
        const QString asOfKey = QString::fromLatin1(AsOfKey);
        const QJsonValue dateValue = marketDate;
        // If this write fails, the new list stands beside the older date and is merely taken as
        // stale. In the reverse order, a failed list write would leave yesterday's list marked as
        // today's.
        const bool dateKept = co_await m_store->put(metadataName, asOfKey, dateValue);
        if (!dateKept)
            throw std::runtime_error("the market date was not written");
    } catch (...) {
        AppLogger::e(QStringLiteral("BoxCache: failed to cache stocks"), errorText(std::current_exception()));
    }
}

// A stored empty list comes back as an empty list, not as nullopt.
std::optional<QList<StockModel>> BoxCacheService::getCachedStocks()
{
    if (!m_available)
        return std::nullopt;
    try {
        const auto stored = m_store->get(stocksBox(), QString::fromLatin1(DataKey));
        if (!stored)
            return std::nullopt;
        if (!stored->isArray())
            throw std::runtime_error("the stored stock list is not a list");
        const QJsonArray list = stored->toArray();
        QList<StockModel> stocks;
        stocks.reserve(list.size());
        for (const QJsonValue &element : list) {
            // One bad element gives up the whole list, so a partial list is never shown as the
            // full one.
            if (!element.isObject())
                throw std::runtime_error("a stored stock is not a map");
            stocks.append(StockModel::fromJson(element.toObject()));
        }
        return stocks;
    } catch (...) {
        AppLogger::e(QStringLiteral("BoxCache: failed to read cached stocks"), errorText(std::current_exception()));
        dropDamagedCache();
        return std::nullopt;
    }
}

// Dropped once so that the next cacheStocks rebuilds it; failures here only
// mean the damaged list is read (and dropped) again next time.
void BoxCacheService::dropDamagedCache()
{
    try {
        // The store applies both changes to memory before these tasks suspend.
        [[maybe_unused]] auto cleared = m_store->clear(stocksBox());
        // The date goes too, or isCacheFreshFor would still answer true for a list that no longer
        // exists. Only this key is removed from the metadata box.
        [[maybe_unused]] auto removed = m_store->remove(metadataBox(), QString::fromLatin1(AsOfKey));
    } catch (...) {
    }
}

// Looks only at whether a value is stored, not whether it can be read: a damaged list counts as a
// cache until getCachedStocks drops it.
bool BoxCacheService::hasNoCache() const
{
    if (!m_available)
        return true;
    try {
        return !m_store->get(stocksBox(), QString::fromLatin1(DataKey)).has_value();
    } catch (...) {
        AppLogger::e(QStringLiteral("BoxCache: hasNoCache failed"), errorText(std::current_exception()));
        return true;
    }
}

// Compares the dates as text, so both must be written in the same format. A missing stored date
// equals no text and gives false; the list itself is not looked at.
bool BoxCacheService::isCacheFreshFor(const QString &marketDate) const
{
    if (marketDate.isEmpty())
        return false;
    return getCachedAsOf() == marketDate;
}

std::optional<QString> BoxCacheService::getCachedAsOf() const
{
    if (!m_available)
        return std::nullopt;
    try {
        const auto stored = m_store->get(metadataBox(), QString::fromLatin1(AsOfKey));
        // A value of another type counts as no date, so the list is treated as stale.
        if (!stored || !stored->isString())
            return std::nullopt;
        return stored->toString();
    } catch (...) {
        AppLogger::e(QStringLiteral("BoxCache: getCachedAsOf failed"), errorText(std::current_exception()));
        return std::nullopt;
    }
}

} // namespace tessaron

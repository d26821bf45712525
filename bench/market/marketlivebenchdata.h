/*
 * Makes repeatable market rows and offers small in-memory implementations of the storage,
 * repository and clock interfaces for benchmarks. The JSON text is built from rows that depend on
 * nothing but their index and tick, so equal arguments give equal content. The store keeps its
 * boxes in a hash for its own lifetime, and its coroutines finish without suspending. The
 * repository leaves publishing to its owner, and the clock tells real time but drops the callbacks
 * it is given.
 */
#pragma once

#include "core/base/clock.h"
#include "core/storage/boxstore.h"
#include "market/repositories/marketindexliststream.h"
#include "market/repositories/stockliststream.h"
#include "market/repositories/stockrepository.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace tessaron::bench {

// One backend row as the live stream and "/api/stocks" send it.
inline QJsonObject backendRow(int i, int tick)
{
    // Spreads prices between 300 and 1199 by row, and each tick adds 0.1 to them all. Row 200 at
    // tick 3: 1400 % 900 is 500, so the price is 800.3.
    const double ltp = 300 + (i * 7 % 900) + tick * 0.1;
    // The other prices are offsets from the last one, so they move together with the tick and the
    // low stays under the open and the high. Quantities, turnover and the percentage depend on the
    // row at most, not on the tick.
    return QJsonObject {
        {"symbol", QStringLiteral("SYM%1").arg(i)},
        {"companyName", QStringLiteral("Company number %1 Limited").arg(i)},
        {"securityName", QStringLiteral("Company number %1 Limited").arg(i)},
        {"sectorName", i % 3 == 0 ? "Commercial Banks" : (i % 3 == 1 ? "Hydro Power" : "Microfinance")},
        {"securityId", 100 + i},
        {"instrumentType", "Equity"},
        {"status", "A"},
        {"lastTradedPrice", ltp},
        {"previousClose", ltp - 2.5},
        {"percentageChange", 0.83},
        {"highPrice", ltp + 4},
        {"lowPrice", ltp - 6},
        {"openPrice", ltp - 1},
        {"closePrice", ltp},
        {"totalTradeQuantity", 12000 + i},
        {"totalTradeValue", 4.5e6 + i},
        {"totalTrades", 210 + i},
        {"fiftyTwoWeekHigh", ltp + 120},
        {"fiftyTwoWeekLow", ltp - 150},
    };
}

// {"stocks": [count rows]} as compact JSON.
inline QByteArray snapshotText(int count, int tick = 0)
{
    // A count of 0 gives an empty "stocks" array, not a missing key.
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(backendRow(i, tick));
    return QJsonDocument(QJsonObject {{"stocks", rows}}).toJson(QJsonDocument::Compact);
}

// A box store in memory.
class MemoryBoxStore final : public BoxStore {
public:
    bool isAvailable() const override { return true; }
    QCoro::Task<bool> open(const QStringList &boxNames) override
    {
        // Indexing creates a missing box and leaves an existing one with its contents, so opening
        // twice loses nothing.
        for (const QString &name : boxNames)
            m_boxes[name];
        co_return true;
    }
    // A box counts as open once it has an entry in the hash. Writing, removing and clearing also
    // create that entry, and clearing empties the box but leaves it open.
    bool isBoxOpen(const QString &box) const override { return m_boxes.contains(box); }
    std::optional<QJsonValue> get(const QString &box, const QString &key) const override
    {
        // Tells a missing key from a stored JSON null, which is returned as a value. Reading
        // through value() does not create an unknown box.
        if (!m_boxes.value(box).contains(key))
            return std::nullopt;
        return m_boxes.value(box).value(key);
    }
    QCoro::Task<bool> put(const QString &box, const QString &key, const QJsonValue &value) override
    {
        m_boxes[box].insert(key, value);
        co_return true;
    }
    QCoro::Task<bool> remove(const QString &box, const QString &key) override
    {
        m_boxes[box].remove(key);
        co_return true;
    }
    QCoro::Task<bool> clear(const QString &box) override
    {
        m_boxes[box].clear();
        co_return true;
    }

private:
    QHash<QString, QHash<QString, QJsonValue>> m_boxes;
};

// A repository whose live list the benchmark publishes itself.
class PublishingRepository final : public StockRepository {
public:
    PublishingRepository() = default;
    StockListStream stocks;
    MarketIndexListStream indices;

    QCoro::Task<QList<StockModel>> fetchAllStocks() override { co_return QList<StockModel>(); }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { co_return std::nullopt; }
    // Points at a member, so the pointer is good only while the repository lives and the caller
    // must not delete it.
    StockListStream *getAllStocksStream() override { return &stocks; }
    MarketIndexListStream *getMarketIndicesStream() override { return &indices; }
    // Shares the stream with the indices: a list published there reaches listeners of both.
    MarketIndexListStream *getSectorsStream() override { return &indices; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int>) override
    {
        co_return PriceHistoryResult {};
    }
};

// A clock whose timers never fire (the soak drives everything itself).
class StillClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    // Returns a real timer object, not null, so callers can hold and release it as usual; the
    // callback is discarded.
    std::unique_ptr<ClockTimer> singleShot(std::chrono::milliseconds, std::function<void()>) override
    {
        return std::make_unique<ClockTimer>();
    }
    std::unique_ptr<ClockTimer> repeating(std::chrono::milliseconds, std::function<void()>) override
    {
        return std::make_unique<ClockTimer>();
    }
};

} // namespace tessaron::bench

#pragma once

#include "asynctesting.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/network/rest/tessaronapiclient.h"
#include "core/network/sse/marketssehub.h"
#include "core/storage/boxstore.h"
#include "fakeclock.h"
#include "market/models/stockmodel.h"
#include "scriptedhttpserver.h"

#include <qcorofuture.h>
#include <qcorotask.h>

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>
#include <QSet>

#include <chrono>
#include <functional>
#include <memory>

namespace tessaron::test {

// A box store in memory; writes can be held back or refused.
class MemoryBoxStore final : public BoxStore {
public:
    bool available = true;
    bool refuseWrites = false;
    // While set and unfinished, open() waits for it.
    std::shared_ptr<QPromise<void>> openGate;
    QHash<QString, QHash<QString, QJsonValue>> boxes;
    QHash<QString, int> putCount; // by key
    QSet<QString> openBoxes;

    bool isAvailable() const override { return available; }
    QCoro::Task<bool> open(const QStringList &boxNames) override
    {
        const QStringList names = boxNames; // the caller's list may not outlive the wait
        if (!available)
            co_return false;
        if (openGate) {
            QFuture<void> gate = openGate->future();
            co_await gate;
        }
        for (const QString &name : names)
            openBoxes.insert(name);
        co_return true;
    }
    bool isBoxOpen(const QString &box) const override { return available && openBoxes.contains(box); }
    std::optional<QJsonValue> get(const QString &box, const QString &key) const override
    {
        if (!available || !boxes.value(box).contains(key))
            return std::nullopt;
        return boxes.value(box).value(key);
    }
    QCoro::Task<bool> put(const QString &box, const QString &key, const QJsonValue &value) override
    {
        if (!available || refuseWrites)
            co_return false;
        ++putCount[key];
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
        boxes[box].clear();
        co_return true;
    }
};

// The scripted server, a fake clock, the REST client and live hub pointed at
// the server, and a box store in memory.
struct LiveBackend {
    LiveBackend()
        : clock(std::make_shared<FakeClock>(QDateTime(QDate(2025, 1, 5), QTime(5, 0), Qt::UTC))),
          boxes(std::make_shared<MemoryBoxStore>())
    {
        RestClientOptions options = RestClientOptions::defaults();
        options.baseUrl = server.baseUrl();
        // Both hold the clock (and the client the token source) by reference;
        // requests still in flight after a test keep them alive.
        rest = std::shared_ptr<RestClient>(tessaronApiClient(*tokens, *clock, options).release(),
            [clock = clock, tokens = tokens](RestClient *client) { delete client; });
        live = std::shared_ptr<MarketSseHub>(
            new MarketSseHub(server.baseUrl(), *clock), [clock = clock](MarketSseHub *hub) { delete hub; });
    }
    ~LiveBackend()
    {
        live->dispose();
        rest.reset();
        settle(std::chrono::milliseconds(30));
    }

    // A live stream that stays open; push() sends events into it.
    void openStream() { server.enqueue("/sse/market", ScriptedResponse::stream()); }
    bool waitForStream()
    {
        return waitUntil([this] { return server.openStreams() > 0; });
    }
    void push(const QString &event, const QByteArray &data)
    {
        server.push("event: " + event.toUtf8() + "\ndata: " + data + "\n\n");
    }

    ScriptedHttpServer server;
    std::shared_ptr<NoUserIdTokenSource> tokens = std::make_shared<NoUserIdTokenSource>();
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<MemoryBoxStore> boxes;
    std::shared_ptr<RestClient> rest;
    std::shared_ptr<MarketSseHub> live;
};

// How a task ended: its failure, if any.
struct TaskEnd {
    std::exception_ptr failure;
};

// Runs a task to its end (a bare QCoro::waitFor never returns when it throws).
inline TaskEnd failureOf(QCoro::Task<> task)
{
    auto capture = [](QCoro::Task<> inner) -> QCoro::Task<TaskEnd> {
        std::exception_ptr failure;
        try {
            co_await std::move(inner);
        } catch (...) {
            failure = std::current_exception();
        }
        co_return TaskEnd {failure};
    };
    return test::waitFor(capture(std::move(task)));
}

inline StockModel stockNamed(const QString &symbol)
{
    StockModel stock;
    stock.symbol = symbol;
    return stock;
}

inline QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A backend stock row.
inline QJsonObject stockRow(const QString &symbol, double ltp, double previousClose = 100, double percent = 0)
{
    return QJsonObject {{"symbol", symbol}, {"lastTradedPrice", ltp}, {"previousClose", previousClose},
        {"percentageChange", percent}, {"sectorName", "Hydro Power"}};
}

// {"stocks": [rows]} as text.
inline QByteArray stocksBody(const QList<QJsonObject> &rows)
{
    QJsonArray list;
    for (const QJsonObject &row : rows)
        list.append(row);
    return compact(QJsonObject {{"stocks", list}});
}

} // namespace tessaron::test

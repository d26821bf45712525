#pragma once

#include "market/models/stockmodel.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

namespace tessaron {

// Live snapshots arrive faster than they may be decoded: at most one decode
// runs and at most one waits. A newer snapshot replaces the waiting one, whose
// future then completes with nothing (superseded). Lives on one thread.
class StockSnapshotDecodeQueue {
public:
    using Result = std::optional<QList<StockModel>>;
    using Decoder = std::function<QCoro::Task<Result>(QString text)>;

    // Without a decoder, StockSnapshotCodec::decodeLive.
    explicit StockSnapshotDecodeQueue(Decoder decoder = {});
    ~StockSnapshotDecodeQueue();
    StockSnapshotDecodeQueue(const StockSnapshotDecodeQueue &) = delete;
    StockSnapshotDecodeQueue &operator=(const StockSnapshotDecodeQueue &) = delete;

    // The decoded list; nothing when superseded, closed or not a snapshot; the
    // decoder's error when it failed.
    QFuture<Result> decode(QString text);
    // The waiting request completes with nothing; a running decode finishes.
    void close();

    bool isRunning() const;
    bool hasWaiting() const;

private:
    struct Pending;
    struct State;
    static QCoro::Task<> run(std::shared_ptr<State> state, std::shared_ptr<Pending> request);

    std::shared_ptr<State> m_state;
};

} // namespace tessaron

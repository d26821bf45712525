/*
 * Feeds snapshot texts to the decoder one at a time: decode starts the run coroutine when none is
 * active, and otherwise puts its request into the single waiting slot, which run empties after
 * each decode. The shared State has no lock, so calls and the resumption of run belong on one
 * thread. Run holds State by its own pointer, so a decode under way can outlast the queue.
 */
#include "market/repositories/stocksnapshotdecodequeue.h"

#include "core/base/detached.h"
#include "market/repositories/stocksnapshotcodec.h"

#include <QPromise>

#include <utility>

namespace tessaron {

// One text and the promise for its result. The promise is started on construction, before decode
// hands out its future.
struct StockSnapshotDecodeQueue::Pending {
    explicit Pending(QString t) : text(std::move(t)) { promise.start(); }

    void complete(Result result)
    {
        // The result goes in before finish, because a finished promise takes no more results.
        promise.addResult(std::move(result));
        promise.finish();
    }
    void completeWithError(std::exception_ptr error)
    {
        promise.setException(error);
        promise.finish();
    }

    QString text;
    QPromise<Result> promise;
};

// What the queue shares with its coroutine. A request waits only while `running` is true, so run
// is there to pick it up.
struct StockSnapshotDecodeQueue::State {
    Decoder decoder;
    bool running = false;
    bool closed = false;
    std::shared_ptr<Pending> waiting;
};

StockSnapshotDecodeQueue::StockSnapshotDecodeQueue(Decoder decoder) : m_state(std::make_shared<State>())
{
    m_state->decoder = decoder ? std::move(decoder) : Decoder(&StockSnapshotCodec::decodeLive);
}

StockSnapshotDecodeQueue::~StockSnapshotDecodeQueue()
{
    close();
}

QFuture<StockSnapshotDecodeQueue::Result> StockSnapshotDecodeQueue::decode(QString text)
{
    if (m_state->closed)
        return QtFuture::makeReadyFuture(Result());
    auto request = std::make_shared<Pending>(std::move(text));
    // Taken first, because the request is moved into run below.
    QFuture<Result> future = request->promise.future();
    if (m_state->running) {
        // With A running and B waiting, C takes the slot and B completes with nothing; after A, C
        // is decoded. The swap comes first, so code resumed by B's completion already finds C in
        // place.
        if (auto superseded = std::exchange(m_state->waiting, request))
            superseded->complete(std::nullopt);
    } else {
        // Set before the call: a QCoro task starts at once, and if the decoder does not suspend,
        // run has already set this back to false when it returns.
        m_state->running = true;
        startDetached(run(m_state, std::move(request)));
    }
    return future;
}

void StockSnapshotDecodeQueue::close()
{
    if (m_state->closed)
        return;
    // Set before the waiting request completes, so a decode called from its continuation is turned
    // away.
    m_state->closed = true;
    if (auto waiting = std::exchange(m_state->waiting, nullptr))
        waiting->complete(std::nullopt);
}

bool StockSnapshotDecodeQueue::isRunning() const
{
    return m_state->running;
}

bool StockSnapshotDecodeQueue::hasWaiting() const
{
    return bool(m_state->waiting);
}

// Static, with both pointers taken by value: the coroutine's frame keeps them alive without the
// queue.
QCoro::Task<> StockSnapshotDecodeQueue::run(std::shared_ptr<State> state, std::shared_ptr<Pending> request)
{
    while (request) {
        try {
            // The call itself is inside the try, so a decoder that throws before returning a task
            // also ends in the request's future, and the loop goes on.
            QCoro::Task<Result> decoding = state->decoder(request->text);
            Result result = co_await std::move(decoding);
            request->complete(std::move(result));
        } catch (...) {
            request->completeWithError(std::current_exception());
        }
        // Read after the completion above and while `running` is still true: a decode called from
        // that completion lands in the slot and is found here.
        std::shared_ptr<Pending> next = std::exchange(state->waiting, nullptr);
        if (next && state->closed) {
            next->complete(std::nullopt);
            next.reset();
        }
        request = std::move(next);
    }
    state->running = false;
}

} // namespace tessaron

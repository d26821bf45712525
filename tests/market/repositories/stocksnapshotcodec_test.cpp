/*
 * Checks how stock snapshots are decoded and encoded, and how two queues behave when work arrives
 * faster than it finishes. The codec tests feed literal JSON to the direct calls, and to the
 * awaited ones through waitCatching, which hands back a value or a failure. Where a queue test
 * needs a job in progress, it holds the job at a promise that the test finishes by hand, so the
 * order of starts and ends does not depend on timing. A finished promise resumes its job from the
 * event loop, which is why these tests wait with waitUntil before they look at what followed.
 */
#include "../models/longlists.h"
#include "core/base/errortext.h"
#include "market/models/replyrows.h"
#include "market/repositories/latestsnapshotwritequeue.h"
#include "market/repositories/stocksnapshotcodec.h"
#include "market/repositories/stocksnapshotdecodequeue.h"
#include "marketlivetesting.h"
#include "waitcatching.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPromise>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>

using namespace tessaron;
using test::waitUntil;

namespace {

using Result = StockSnapshotDecodeQueue::Result;

// A decoder whose decodes finish only when the test releases them.
struct GatedDecoder {
    struct Call {
        QString text;
        // Shared because the suspended decode and this record both hold the promise, and a
        // QPromise cannot be copied.
        std::shared_ptr<QPromise<void>> gate;
    };
    std::deque<Call> calls;

    // The returned function keeps a pointer to this object, so the GatedDecoder has to be declared
    // before the queue that uses it and outlive it.
    StockSnapshotDecodeQueue::Decoder decoder()
    {
        return [this](QString text) -> QCoro::Task<Result> {
            auto gate = std::make_shared<QPromise<void>>();
            gate->start();
            // Recorded before the coroutine suspends, so the size of calls is the number of
            // decodes that have started, not of those that have ended.
            calls.push_back({text, gate});
            QFuture<void> opened = gate->future();
            co_await opened;
            if (text == "bad")
                throw SnapshotDecodeError("bad");
            StockModel stock;
            stock.symbol = text;
            co_return QList<StockModel> {stock};
        };
    }
    // The index counts decodes in the order they started. A request still waiting in the queue has
    // no entry yet, and at() then throws std::out_of_range.
    void release(int index) { calls.at(index).gate->finish(); }
};

// The symbols of a decode's outcome; "nothing" or "error" otherwise.
QString outcome(const QFuture<Result> &future)
{
    // result() rethrows an exception stored in the future, and blocks while the future is
    // unfinished. Call this on a finished future, as a blocked test thread could not run the event
    // loop that would finish it.
    try {
        const Result result = future.result();
        return result ? result->first().symbol : QStringLiteral("nothing");
    } catch (const SnapshotDecodeError &) {
        return QStringLiteral("error");
    }
}

} // namespace

TEST(StockSnapshotCodec, DecodeLive_KeepsObjectRowsAndRejectsText)
{
    // Of the four entries, 7 and "x" are skipped without failing the list, which leaves two rows.
    // The symbol "b" comes back in upper case.
    const auto list
        = StockSnapshotCodec::decodeLiveNow(QStringLiteral(R"({"stocks":[{"symbol":"a"},7,"x",{"symbol":"b"}]})"));
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ(list->at(1).symbol, "B");

    // Readable JSON without a "stocks" array gives an empty optional, while text that is not JSON
    // throws. Callers can so tell an unrelated message from a broken one.
    EXPECT_FALSE(StockSnapshotCodec::decodeLiveNow(QStringLiteral(R"({"other":[]})")).has_value());
    EXPECT_FALSE(StockSnapshotCodec::decodeLiveNow(QStringLiteral("[1,2]")).has_value());
    EXPECT_THROW(StockSnapshotCodec::decodeLiveNow(QStringLiteral("{not json")), SnapshotDecodeError);
    EXPECT_FALSE(StockSnapshotCodec::decodeRestNow(QJsonObject {{"stocks", "x"}}).has_value());
}

TEST(StockSnapshotCodec, WorkerForms_ResumeWithTheResultOrTheError)
{
    const auto decoded
        = test::waitCatching(StockSnapshotCodec::decodeLive(QStringLiteral(R"({"stocks":[{"symbol":"a"}]})")));
    // Two optionals are nested here: the outer one says that the task returned, the inner one that
    // the text held a list.
    ASSERT_TRUE(decoded.value && *decoded.value);
    EXPECT_EQ((*decoded.value)->first().symbol, "A");

    const auto failed = test::waitCatching(StockSnapshotCodec::decodeLive(QStringLiteral("nope")));
    ASSERT_TRUE(failed.failure);
    EXPECT_THROW(std::rethrow_exception(failed.failure), SnapshotDecodeError);

    StockModel stock;
    stock.symbol = "X";
    const auto encoded = test::waitCatching(StockSnapshotCodec::encodeCache({stock}));
    ASSERT_TRUE(encoded.value);
    EXPECT_EQ(encoded.value->at(0).toObject().value("symbol").toString(), "X");

    // The cache text of a list reads as the text of its rows' objects.
    StockModel other;
    other.symbol = "Y";
    other.ltp = 12.5;
    // No row, one row and two rows cover the brackets alone, a lone object and the comma between
    // objects.
    for (const QList<StockModel> &stocks : {QList<StockModel>(), QList<StockModel> {stock}, {stock, other}}) {
        const auto text = test::waitCatching(StockSnapshotCodec::encodeCacheText(stocks));
        ASSERT_TRUE(text.value);
        const QByteArray expected
            = QJsonDocument(StockSnapshotCodec::encodeCacheNow(stocks)).toJson(QJsonDocument::Compact);
        // Both sides are parsed again before they are compared, so key order and spacing in the
        // cache text do not matter.
        EXPECT_EQ(QJsonDocument::fromJson(*text.value).array(), QJsonDocument::fromJson(expected).array());
        // Text that fails to parse gives an empty array, so two unreadable texts would pass the
        // comparison above. The row count rules that out for the lists that hold rows.
        EXPECT_EQ(QJsonDocument::fromJson(*text.value).array().size(), stocks.size());
    }
}

namespace {

// The three readings of a stock list: the live text as bytes and as the
// stream's text, and the REST body the client has parsed.
QList<std::pair<const char *, std::function<std::optional<QList<StockModel>>(const QByteArray &)>>> stockReadings()
{
    // The REST reading parses the bytes first and passes on the object, so the same test text can
    // drive all three.
    return {
        {"live bytes", [](const QByteArray &text) { return StockSnapshotCodec::decodeLiveNow(text); }},
        {"live text",
            [](const QByteArray &text) { return StockSnapshotCodec::decodeLiveNow(QString::fromUtf8(text)); }},
        {"REST body",
            [](const QByteArray &text) {
                return StockSnapshotCodec::decodeRestNow(QJsonDocument::fromJson(text).object());
            }},
    };
}

} // namespace

TEST(StockSnapshotCodec, RowsWithoutASymbol_AreDroppedInEveryReading)
{
    // Eight rows, of which three name a stock: "a", the number 7 and " b ". The others have no
    // symbol, a null one, an empty one, or one made of white space, including the wide space
    // U+3000. Other filled fields, such as a company name, do not save a row.
    const QByteArray text = R"({"stocks":[{},{"symbol":null,"ltp":5},{"symbol":""},{"symbol":" \u3000\t"},)"
                            R"({"companyName":"Nameless","ltp":12},{"symbol":"a"},{"symbol":7},{"symbol":" b "}]})";
    for (const auto &[name, read] : stockReadings()) {
        SCOPED_TRACE(name);
        const auto stocks = read(text);
        ASSERT_TRUE(stocks.has_value());
        QStringList symbols;
        for (const StockModel &stock : *stocks)
            symbols << stock.symbol;
        EXPECT_EQ(symbols, (QStringList {"A", "7", "B"}));
        // A list of empty rows is no stocks at all, not a list of blank ones.
        EXPECT_EQ(read(test::bodyWithList("stocks", maxReplyRows())), QList<StockModel> {});
    }
}

TEST(StockSnapshotCodec, ListPastTheRowLimit_IsRefusedWholeInEveryReading)
{
    for (const auto &[name, read] : stockReadings()) {
        SCOPED_TRACE(name);
        // The limit itself is still allowed: a list of exactly maxReplyRows() rows is read in
        // full, and one more row is refused.
        const auto full = read(test::bodyWithList("stocks", maxReplyRows(), R"({"symbol":"A"})"));
        ASSERT_TRUE(full.has_value());
        EXPECT_EQ(full->size(), maxReplyRows());
        // Rows are counted before they are filtered. Empty objects and bare numbers would be
        // dropped from a shorter list, yet they count towards the limit here.
        for (const char *row : {"{}", R"({"symbol":"A"})", "7"})
            EXPECT_THROW(read(test::bodyWithList("stocks", maxReplyRows() + 1, row)), TooManyRowsError) << row;
    }
    // From the worker, as the hub awaits it.
    const auto refused = test::waitCatching(
        StockSnapshotCodec::decodeLive(QString::fromUtf8(test::bodyWithList("stocks", maxReplyRows() + 1))));
    ASSERT_TRUE(refused.failure);
    EXPECT_EQ(errorText(refused.failure), QStringLiteral("the \"stocks\" list holds more than 10000 rows"));
}

TEST(StockSnapshotDecodeQueue, Burst_DecodesFirstAndLastAndSupersedesTheMiddle)
{
    GatedDecoder gated;
    StockSnapshotDecodeQueue queue(gated.decoder());

    const QFuture<Result> a = queue.decode("A");
    const QFuture<Result> b = queue.decode("B");
    // The first request reaches the decoder inside decode() itself, so no wait is needed before
    // this check.
    ASSERT_EQ(gated.calls.size(), 1u); // only A runs
    EXPECT_FALSE(b.isFinished());

    const QFuture<Result> c = queue.decode("C");
    EXPECT_TRUE(b.isFinished()); // superseded at once
    EXPECT_EQ(outcome(b), "nothing");
    EXPECT_TRUE(queue.hasWaiting());

    // Opening A's gate frees the queue, which then takes the newest waiting text. The second
    // recorded call is therefore C, and B does not reach the decoder.
    gated.release(0);
    ASSERT_TRUE(waitUntil([&] { return gated.calls.size() == 2; }));
    EXPECT_EQ(outcome(a), "A");
    EXPECT_EQ(gated.calls.at(1).text, "C");
    gated.release(1);
    // Both conditions are awaited, as the caller's future may finish before the queue has marked
    // itself idle.
    ASSERT_TRUE(waitUntil([&] { return c.isFinished() && !queue.isRunning(); }));
    EXPECT_EQ(outcome(c), "C");
}

TEST(StockSnapshotDecodeQueue, ErrorsReachTheirCallerAndTheNextDecodeStillRuns)
{
    GatedDecoder gated;
    StockSnapshotDecodeQueue queue(gated.decoder());
    // "bad" occupies the decoder while "N" waits. The decoder throws after gate 0 opens, and the
    // second call appearing shows that the failure did not stop the queue.
    const QFuture<Result> bad = queue.decode("bad");
    const QFuture<Result> next = queue.decode("N");
    gated.release(0);
    ASSERT_TRUE(waitUntil([&] { return gated.calls.size() == 2; }));
    gated.release(1);
    ASSERT_TRUE(waitUntil([&] { return next.isFinished(); }));
    EXPECT_EQ(outcome(bad), "error");
    EXPECT_EQ(outcome(next), "N");
}

TEST(StockSnapshotDecodeQueue, Close_EndsTheWaitingRequestAndRefusesNewOnes)
{
    GatedDecoder gated;
    StockSnapshotDecodeQueue queue(gated.decoder());
    const QFuture<Result> running = queue.decode("R");
    const QFuture<Result> waiting = queue.decode("W");
    // At this point R is inside the decoder and W is waiting. Closing ends W with an empty result
    // and leaves R alone.
    queue.close();
    EXPECT_EQ(outcome(waiting), "nothing");
    const QFuture<Result> late = queue.decode("L");
    EXPECT_TRUE(late.isFinished());
    EXPECT_EQ(outcome(late), "nothing");

    gated.release(0); // the running decode still completes normally
    ASSERT_TRUE(waitUntil([&] { return running.isFinished() && !queue.isRunning(); }));
    EXPECT_EQ(outcome(running), "R");
    // Still one call after the queue has gone idle, so neither W nor L was handed to the decoder.
    EXPECT_EQ(gated.calls.size(), 1u);
}

TEST(LatestSnapshotWriteQueue, AddsDuringAWrite_OnlyTheNewestIsWrittenNext)
{
    // The writer captures these two by reference, so they are declared before the queue and
    // destroyed after it.
    QList<int> written;
    std::deque<std::shared_ptr<QPromise<void>>> gates;
    LatestSnapshotWriteQueue<int> queue([&](int value) -> QCoro::Task<> {
        auto gate = std::make_shared<QPromise<void>>();
        gate->start();
        gates.push_back(gate);
        QFuture<void> opened = gate->future();
        co_await opened;
        // Noted before the throw below, so the value 5 shows up in the list although its write
        // fails.
        written << value;
        if (value == 5)
            throw std::runtime_error("disk full");
    });

    const QFuture<void> first = queue.add(1);
    QFuture<void> last;
    // Value 1 is held at its gate while 2, 3, 4 and 5 arrive. Each replaces the one waiting before
    // it, so 5 is the second and last write.
    for (int v = 2; v <= 5; ++v)
        last = queue.add(v);
    gates.front()->finish();
    ASSERT_TRUE(waitUntil([&] { return gates.size() == 2; }));
    gates.back()->finish();
    ASSERT_TRUE(waitUntil([&] { return last.isFinished(); }));

    EXPECT_EQ(written, (QList<int> {1, 5}));
    EXPECT_TRUE(first.isFinished()); // one loop, one future
    // waitForFinished rethrows what the writer threw, so the error of the final write reaches
    // whoever holds the future.
    EXPECT_THROW(last.waitForFinished(), std::runtime_error);
    EXPECT_FALSE(queue.isDraining());
}

TEST(LatestSnapshotWriteQueue, AfterClose_AddWritesNothingAndCompletesAtOnce)
{
    int writes = 0;
    LatestSnapshotWriteQueue<int> queue([&](int) -> QCoro::Task<> {
        ++writes;
        co_return;
    });
    queue.close();
    const QFuture<void> done = queue.add(1);
    EXPECT_TRUE(done.isFinished());
    // Gives the event loop time to run a write that was merely postponed. Without the pause, the
    // zero below would cover only writes made inside add().
    test::settle(std::chrono::milliseconds(20));
    EXPECT_EQ(writes, 0);
}

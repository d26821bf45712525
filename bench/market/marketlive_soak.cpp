/*
 * Emits generated events straight on a live hub and counts the stock lists the repository
 * publishes in return. The repository and the cache share one in-memory store, and the clock's
 * timers do not fire, so progress comes from the event loop that main pumps. Without the burst
 * argument a snapshot has to lead to a published list before the next is sent. Progress goes to
 * standard output as comma-separated rows.
 */
#include "core/firebase/firebaseproviders.h"
#include "core/network/rest/nouseridtokensource.h"
#include "core/network/rest/tessaronapiclient.h"
#include "core/network/sse/marketssehub.h"
#include "market/notifiers/stocknotifier.h"
#include "market/repositories/boxcacheservice.h"
#include "market/repositories/marketsummarystream.h"
#include "market/repositories/stockrepositoryv2.h"
#include "marketlivebenchdata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

// Streams live snapshots through the market hub, the stocks hub (decode on a
// worker, cache writes coalesced) and the stock notifier, and prints the
// resident memory every 1,000 snapshots. Usage: market_live_soak [snapshots]
// [stocks per snapshot] [burst]; in a burst, snapshots arrive faster than they
// are decoded and most are superseded.
namespace {

using namespace tessaron;
using namespace tessaron::bench;

// The second field of statm counts resident pages, and the factor 4 takes a page as 4 KiB: 25000
// pages give 100000. A file that does not open or has too few fields gives -1, which then shows in
// the printed column.
qint64 residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * 4 : -1;
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    // Text that is not a number turns into 0, so the loop is skipped and just the header, the zero
    // row and the final row are printed.
    const int snapshots = argc > 1 ? QByteArray(argv[1]).toInt() : 10000;
    const int count = argc > 2 ? QByteArray(argv[2]).toInt() : 300;
    const bool burst = argc > 3 && QByteArray(argv[3]) == "burst";

    auto clock = std::make_shared<StillClock>();
    NoUserIdTokenSource tokens;
    RestClientOptions options = RestClientOptions::defaults();
    options.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:1"));
    std::shared_ptr<RestClient> rest(tessaronApiClient(tokens, *clock, options).release());
    auto live = std::make_shared<MarketSseHub>(options.baseUrl, *clock);
    auto store = std::make_shared<MemoryBoxStore>();
    ProviderContainer noFirestore;
    auto repository = std::make_shared<StockRepositoryV2>(
        Lazy<Firestore>(noFirestore, firestoreProvider), rest, live, store, *clock);
    auto cache = std::make_shared<BoxCacheService>(store);
    auto summaries = std::make_shared<MarketSummaryStream>();
    MarketSummary open;
    open.marketStatus = QStringLiteral("open");
    summaries->deliver(open);
    StockNotifier notifier(*repository, *cache, *summaries);
    QCoreApplication::processEvents();

    // A few distinct snapshots, cycled, so that lists really change.
    QList<QString> texts;
    // Built once up front, so making JSON adds nothing to the loop's time. The loop takes text i %
    // 8, so neighbouring snapshots differ in their prices: 7 uses tick 7, 8 uses tick 0.
    for (int tick = 0; tick < 8; ++tick)
        texts << QString::fromUtf8(snapshotText(count, tick));

    int applied = 0;
    QObject::connect(repository->getAllStocksStream(), &StockListStream::published, [&] { ++applied; });
    std::printf("snapshots,applied,rss_kib,elapsed_ms\n");
    std::printf("0,0,%lld,0\n", residentKiB());
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 1; i <= snapshots; ++i) {
        // Read before the signal goes out: a list published during the emit itself still counts,
        // where a later reading would leave the wait below without its change.
        const int before = applied;
        Q_EMIT live->eventReceived(SseEvent {QStringLiteral("live-stocks"), texts.at(i % texts.size()), std::nullopt});
        if (burst)
            QCoreApplication::processEvents();
        else
            while (applied == before)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (i % 1000 == 0)
            std::printf("%d,%d,%lld,%lld\n", i, applied, residentKiB(), elapsed.elapsed());
    }
    // Let the last decodes and cache writes finish.
    for (int spin = 0; spin < 200; ++spin)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::printf("done,%d,%lld,%lld,state_count=%lld\n", applied, residentKiB(), elapsed.elapsed(),
        qint64(notifier.stocks().size()));
    // Runs the event loop until the repository has finished disposing, while the hub it was built
    // on is still undisposed.
    QCoro::waitFor(repository->dispose());
    live->dispose();
    return 0;
}

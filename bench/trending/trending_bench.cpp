#include "../benchstandin.h"
#include "features/trending_stocks/trendingnotifier.h"
#include "standin/core/request.h"
#include "standin/market/trendingroutes.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

// The trending list's costs. Goals: a 100-stock reply decoded in at most
// 1 ms; a sort change (the sorted copy and the shown rows) in at most
// 0.2 ms; the stand-in's 60-day answer in at most 30 ms.
namespace {

using namespace tessaron;

QByteArray replyOf(int stocks)
{
    QByteArray json = R"({"windowDays":10,"universe":313,"eligible":180,"matched":)" + QByteArray::number(stocks)
        + R"(,"stocks":[)";
    for (int i = 0; i < stocks; ++i) {
        // Multiplying by 7919 modulo the prime 9973 scatters the values without repeats: i = 0, 1,
        // 2 give 0, 7919, 5865. The fields derived from it are therefore out of order for a sort,
        // while score simply falls with i.
        const int a = (i * 7919) % 9973;
        if (i > 0)
            json += ',';
        json += R"({"rank":)" + QByteArray::number(i + 1) + R"(,"symbol":"S)" + QByteArray::number(i)
            + R"(","companyName":"Company )" + QByteArray::number(i) + R"( Limited","sector":"Hydro Power","ltp":)"
            + QByteArray::number(100 + a / 10.0) + R"(,"changePct":)" + QByteArray::number((a % 600) / 100.0 - 3)
            + R"(,"score":)" + QByteArray::number(100 - i * 0.9) + R"(,"components":{"turnover":)"
            + QByteArray::number(a % 100) + R"(,"volume":)" + QByteArray::number((a / 7) % 100) + R"(,"transactions":)"
            + QByteArray::number((a / 3) % 100) + R"(,"movement":)" + QByteArray::number((a / 11) % 100)
            + R"(},"turnover":)" + QByteArray::number(qint64(a) * 100000) + R"(,"volume":)"
            + QByteArray::number(a * 1000) + R"(,"transactions":)" + QByteArray::number(a * 3)
            + R"(,"marketCap":138500000000,"paidUpCapital":27050000000,"eps":30.12,"pe":17.01,"pb":2.1,"profit":8120000000})";
    }
    return json + "]}";
}

void BM_TrendingReply_Decode100(benchmark::State &state)
{
    // Built once outside the loop, so a pass covers the parse and the conversion but not the
    // making of the text.
    const QByteArray body = replyOf(100);
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        TrendingResponse response = TrendingResponse::fromJson(document.object());
        benchmark::DoNotOptimize(response);
    }
}
BENCHMARK(BM_TrendingReply_Decode100)->Unit(benchmark::kMicrosecond);

// A repository that answers at once with one reply.
class CannedTrending : public TrendingRepository {
public:
    explicit CannedTrending(TrendingResponse response) : m_response(std::move(response)) { }
    // Returns a copy, so the held reply stays whole for a further fetch.
    QCoro::Task<TrendingResponse> fetchTrending(TrendingQuery) override { co_return m_response; }
    QCoro::Task<TrendingDiscovery> fetchDiscovery() override { co_return TrendingDiscovery::builtIn(); }

private:
    TrendingResponse m_response;
};

void BM_TrendingSortChange100(benchmark::State &state)
{
    CannedTrending repository(TrendingResponse::fromJson(QJsonDocument::fromJson(replyOf(100)).object()));
    TrendingNotifier notifier(repository);
    // The reply arrives through the event loop, and a sort has no rows to work on before then.
    while (!notifier.hasResponse())
        QCoreApplication::processEvents();
    const TrendingSort sorts[] = {TrendingSort::change, TrendingSort::turnover, TrendingSort::volume,
        TrendingSort::transactions, TrendingSort::score};
    // The step wraps at 5, the length of sorts, and must change with it. Neighbours differ, also
    // from score back to change, so no pass repeats the sort the previous one set.
    int next = 0;
    for (auto _ : state) {
        notifier.setSort(sorts[next]);
        next = (next + 1) % 5;
    }
}
BENCHMARK(BM_TrendingSortChange100)->Unit(benchmark::kMicrosecond);

void BM_StandinTrending60Days(benchmark::State &state)
{
    BenchStandIn standIn(standin::MarketMode::Closed);
    // Must come before the reference below, which dereferences the pointer.
    if (!standIn.market) {
        state.SkipWithError(standIn.error.toStdString().c_str());
        return;
    }
    standin::MarketService &market = *standIn.market;
    standin::Request request;
    request.method = QStringLiteral("GET");
    request.query
        = {{QStringLiteral("windowDays"), QStringLiteral("60")}, {QStringLiteral("limit"), QStringLiteral("30")}};
    // This untimed call takes the one-off cost, leaving the loop to measure repeat answers.
    benchmark::DoNotOptimize(standin::trendingAnswer(market, request)); // the history drawn once
    for (auto _ : state) {
        QJsonObject answer = standin::trendingAnswer(market, request);
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(BM_StandinTrending60Days)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Lives until main returns, as the sort case needs it to process events.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

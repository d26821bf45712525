#include "../benchstandin.h"
#include "features/strategy_builder/strategymatching.h"
#include "standin/core/server.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <benchmark/benchmark.h>

// The stand-in's side of a strategy: the one scan each rule sends, computed
// when asked (the open market day included). Goal: each of the catalogue's
// 21 conditions answered in at most 40 ms, timed as the app sees it, over
// loopback HTTP, so the handler's own time is below each figure.
namespace {

using namespace tessaron;

struct StandIn : BenchStandIn {
    QNetworkAccessManager network;

    StandIn() : BenchStandIn(standin::MarketMode::Open)
    {
        if (market)
            backend->listen(0, &error);
    }

    // The status of one GET, its body read whole.
    int get(const RuleRequest &request)
    {
        QUrl url = backend->server().baseUrl();
        url.setPath(request.path);
        QUrlQuery query;
        for (const auto &[name, value] : request.query)
            query.addQueryItem(name, value);
        url.setQuery(query);
        QNetworkReply *reply = network.get(QNetworkRequest(url));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        benchmark::DoNotOptimize(reply->readAll());
        reply->deleteLater();
        return status;
    }
};

StandIn &standIn()
{
    static StandIn instance;
    return instance;
}

void scanOf(benchmark::State &state, StrategyRule rule)
{
    StandIn &s = standIn();
    if (!s.error.isEmpty()) {
        state.SkipWithError(s.error.toStdString().c_str());
        return;
    }
    const RuleRequest request = StrategyRepository::requestFor(rule);
    if (s.get(request) != 200) { // the history drawn once, and the route answers
        state.SkipWithError("the scan did not answer 200");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(s.get(request));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (RuleKind kind : allRuleKinds) {
        for (const RuleOption &option : RuleCatalog::forKind(kind)) {
            const std::string name
                = "BM_StandinScan/" + ruleKindKey(kind).toStdString() + ":" + option.key.toStdString();
            benchmark::RegisterBenchmark(name.c_str(), scanOf, StrategyRule {kind, option.key, option.defaultValue})
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

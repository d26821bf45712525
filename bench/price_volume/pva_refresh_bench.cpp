#include "../liverefreshbench.h"
#include "../offscreenbenchmain.h"
#include "features/price_volume/pvamodels.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <optional>

// The price-and-volume live refresh: every 60 s a reply of 300 stocks of the
// bucket on view, most of them with a new projected volume, ratio and price,
// is read from its text as the repository reads it and applied to the shown
// rows as row updates. Goal: at most 2 ms a refresh (slowest and mean pass in
// the counters), with the list's scroll position and current row kept.
namespace {

using namespace tessaron;

QByteArray liveReplyOf(int rows, int tick)
{
    QByteArray json = R"({"live":true,"asOfDate":"2025-06-01","fetchedAt":"2025-06-01T13:15:00+05:45",)"
                      R"("sessionPace":0.42,"bucket":"bullishConfirmed","counts":{"bullishConfirmed":)"
        + QByteArray::number(rows) + R"(,"bullishWeak":80,"bearishConfirmed":12,"bearishWeak":40,"neutral":120},)"
        + R"("total":)" + QByteArray::number(rows) + R"(,"results":[)";
    for (int i = 0; i < rows; ++i) {
        const int a = (i * 7919 + tick * 31) % 9973;
        const double ltp = 100 + a / 10.0;
        if (i > 0)
            json += ',';
        json += R"({"symbol":"S)" + QByteArray::number(i) + R"(","companyName":"Company )" + QByteArray::number(i)
            + R"( Limited","sector":"Hydro Power","securityId":)" + QByteArray::number(1000 + i)
            + R"(,"bucket":"bullishConfirmed","volumeRatio":)" + QByteArray::number(1.5 + (a % 500) / 100.0)
            + R"(,"changePct":)" + QByteArray::number(1 + (a % 300) / 100.0) + R"(,"ltp":)" + QByteArray::number(ltp)
            + R"(,"close":)" + QByteArray::number(ltp) + R"(,"volume":)" + QByteArray::number(a * 137 + 10000)
            + R"(,"avgVolume":)" + QByteArray::number(10000 + i * 17) + R"(,"volumeChangePct":)"
            + QByteArray::number((a % 400) - 100.5) + R"(,"turnover":)" + QByteArray::number((a * 137 + 10000) * ltp)
            + R"(,"period":20,"stale":false,"volumeConfirmed":true,"sessionPace":0.42})";
    }
    return json + R"(],"params":{"period":20,"volMultiplier":1.5,"minChangePct":1.0,"sort":"volumeRatio"}})";
}

const char *const bucketRowsQml = R"(
            import QtQuick
            ListView {
                property var rows
                model: rows
                currentIndex: 40
                delegate: Text {
                    required property string symbol
                    required property double volumeRatio
                    required property double ltp
                    required property double changePct
                    required property double volume
                    width: ListView.view.width
                    height: 44
                    text: symbol + " " + volumeRatio.toFixed(1) + "x " + ltp + " " + changePct.toFixed(2) + " " + volume
                }
            })";

void BM_PvaLiveRefresh_300Rows(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QList<QByteArray> replies;
    for (int tick = 0; tick < 8; ++tick)
        replies.append(liveReplyOf(rows, tick));
    bench::LiveRefreshRows<PvaRow> list(bucketRowsQml, &PvaRow::symbol, [](const QByteArray &body) {
        const std::optional<PvaResponse> reply = PvaResponse::read(body);
        return reply ? std::optional(reply->listFor(QStringLiteral("bullishConfirmed"))) : std::nullopt;
    });
    bench::measureLiveRefresh(state, list, replies, rows);
}
BENCHMARK(BM_PvaLiveRefresh_300Rows)->Arg(300)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}

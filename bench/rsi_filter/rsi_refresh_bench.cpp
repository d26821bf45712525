#include "../liverefreshbench.h"
#include "../offscreenbenchmain.h"
#include "features/chart/rsiscan.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <optional>

// The RSI filter's live refresh: every 60 s a reply of 300 stocks, most of
// them with new prices and RSI values, is decoded and applied to the shown
// rows as row updates. Goal: at most 2 ms a refresh (slowest and mean pass
// in the counters), with the list's scroll position and current row kept.
namespace {

using namespace tessaron;

QByteArray replyOf(int rows, int tick)
{
    QByteArray json
        = R"({"live":true,"fetchedAt":"2025-06-01T09:15:00Z","total":)" + QByteArray::number(rows) + R"(,"results":[)";
    for (int i = 0; i < rows; ++i) {
        const int a = (i * 7919 + tick * 31) % 9973;
        if (i > 0)
            json += ',';
        json += R"({"symbol":"S)" + QByteArray::number(i) + R"(","companyName":"Company )" + QByteArray::number(i)
            + R"( Limited","sector":"Hydro Power","rsi":)" + QByteArray::number((a % 1000) / 10.0)
            + R"(,"previousRsi":)" + QByteArray::number((i % 1000) / 10.0) + R"(,"rsiChange":)"
            + QByteArray::number((a % 41 - 20) / 10.0) + R"(,"ltp":)" + QByteArray::number(100 + a / 10.0)
            + R"(,"changePct":)" + QByteArray::number((a % 201 - 100) / 100.0) + R"(,"volume":)"
            + QByteArray::number(a * 137) + R"(,"turnover":)" + QByteArray::number(a * 13700.0)
            + R"(,"divergence":null,"stale":false})";
    }
    return json + "]}";
}

const char *const liveRowsQml = R"(
            import QtQuick
            ListView {
                property var rows
                model: rows
                currentIndex: 40
                delegate: Text {
                    required property string symbol
                    required property double rsi
                    required property var ltp
                    width: ListView.view.width
                    height: 44
                    text: symbol + " " + rsi.toFixed(1) + " " + ltp
                }
            })";

void BM_RsiLiveRefresh_300Rows(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QList<QByteArray> replies;
    for (int tick = 0; tick < 8; ++tick)
        replies.append(replyOf(rows, tick));
    bench::LiveRefreshRows<RsiStockResult> list(liveRowsQml, &RsiStockResult::symbol, [](const QByteArray &body) {
        // As the repository reads a successful reply.
        const std::optional<RsiScanResponse> reply = RsiScanResponse::read(body);
        return reply ? std::optional(reply->results) : std::nullopt;
    });
    bench::measureLiveRefresh(state, list, replies, rows);
}
BENCHMARK(BM_RsiLiveRefresh_300Rows)->Arg(300)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}

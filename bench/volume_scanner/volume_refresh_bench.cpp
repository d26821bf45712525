#include "../liverefreshbench.h"
#include "../offscreenbenchmain.h"
#include "features/volume_scanner/volumemodels.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <optional>

// The volume scanner's "Spiking now" refresh: every 60 s a reply of 300
// stocks, most of them with a new volume, ratio and price, is read from its
// text as the repository reads it and applied to the shown rows as row updates. Goal:
// at most 2 ms a refresh (slowest and mean pass in the counters), with the
// list's scroll position and current row kept.
namespace {

using namespace tessaron;

QByteArray todayReplyOf(int rows, int tick)
{
    QByteArray json = R"({"date":"2025-06-01","updatedAt":"2025-06-01T09:15:00Z","results":[)";
    for (int i = 0; i < rows; ++i) {
        const int a = (i * 7919 + tick * 31) % 9973;
        const double close = 100 + a / 10.0;
        const double prevClose = 100 + (i % 997) / 10.0;
        if (i > 0)
            json += ',';
        json += R"({"symbol":"S)" + QByteArray::number(i) + R"(","companyName":"Company )" + QByteArray::number(i)
            + R"( Limited","sector":"Hydro Power","volume":)" + QByteArray::number(a * 137 + 10000) + R"(,"avgVolume":)"
            + QByteArray::number(10000 + i * 17) + R"(,"ratio":)" + QByteArray::number(1 + (a % 500) / 100.0)
            + R"(,"close":)" + QByteArray::number(close) + R"(,"prevClose":)" + QByteArray::number(prevClose)
            + R"(,"direction":")"
            + (close > prevClose        ? "up"
                    : close < prevClose ? "down"
                                        : "flat")
            + R"("})";
    }
    return json + "]}";
}

const char *const spikingRowsQml = R"(
            import QtQuick
            ListView {
                property var rows
                model: rows
                currentIndex: 40
                delegate: Text {
                    required property string symbol
                    required property double ratio
                    required property double close
                    required property double changePercent
                    width: ListView.view.width
                    height: 44
                    text: symbol + " " + ratio.toFixed(2) + "x " + close + " " + changePercent.toFixed(2)
                }
            })";

void BM_VolumeSpikingRefresh_300Rows(benchmark::State &state)
{
    const int rows = int(state.range(0));
    QList<QByteArray> replies;
    for (int tick = 0; tick < 8; ++tick)
        replies.append(todayReplyOf(rows, tick));
    bench::LiveRefreshRows<VolumeStockResult> list(
        spikingRowsQml, &VolumeStockResult::symbol, [](const QByteArray &body) {
            const std::optional<VolumeTodayResponse> reply = VolumeTodayResponse::read(body);
            return reply ? std::optional(reply->results) : std::nullopt;
        });
    bench::measureLiveRefresh(state, list, replies, rows);
}
BENCHMARK(BM_VolumeSpikingRefresh_300Rows)->Arg(300)->Iterations(60)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}

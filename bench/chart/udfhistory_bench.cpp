#include "features/chart/udfbars.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <cmath>

// Reading a five-year daily "/udf/history" reply (about 1,250 bars): the body
// decoded and turned into a candle series (goal: under 1 ms).
namespace {

using namespace tessaron;

// Five years of trading days as the history endpoint writes them: times in
// seconds, prices with two decimals, whole volumes.
QByteArray fiveYearReply()
{
    QJsonArray t, o, h, l, c, v;
    qint64 time = 1577836800; // 2020-01-01
    double price = 500;
    for (int i = 0; i < 1250; ++i) {
        const double open = price;
        price = std::round((price * (1 + 0.02 * std::sin(i * 0.7))) * 100) / 100;
        t.append(time);
        o.append(open);
        h.append(std::max(open, price) + 3.25);
        l.append(std::min(open, price) - 2.75);
        c.append(price);
        v.append(10000 + (i * 7919) % 250000);
        time += i % 5 == 4 ? 3 * 86400 : 86400;
    }
    const QJsonObject reply {{"s", "ok"}, {"t", t}, {"o", o}, {"h", h}, {"l", l}, {"c", c}, {"v", v}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

void BM_ReadFiveYearReply(benchmark::State &state)
{
    const QByteArray body = fiveYearReply();
    for (auto _ : state) {
        const QJsonObject reply = QJsonDocument::fromJson(body).object();
        CandleSeries series = parseUdfBars(reply, QStringLiteral("NABIL"), CandleTimeframe::oneYear);
        benchmark::DoNotOptimize(series);
    }
    state.counters["bytes"] = double(body.size());
}
BENCHMARK(BM_ReadFiveYearReply)->Unit(benchmark::kMicrosecond);

void BM_BarsOfDecodedReply(benchmark::State &state)
{
    const QJsonObject reply = QJsonDocument::fromJson(fiveYearReply()).object();
    for (auto _ : state) {
        CandleSeries series = parseUdfBars(reply, QStringLiteral("NABIL"), CandleTimeframe::oneYear);
        benchmark::DoNotOptimize(series);
    }
}
BENCHMARK(BM_BarsOfDecodedReply)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

#include "core/firebase/httpfirebasefunctions.h"
#include "features/broker_holdings/brokerholdings.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

// One "get_broker_holdings" reply for every listed symbol (350 symbols, ten
// brokers in each of the eight lists, as the stand-in sends) turned into the
// holdings the page shows. Goal: under 10 ms, from the reply's text as the
// callable client receives it and from the client's decoded result.
namespace {

using namespace tessaron;

double fastest(const std::vector<double> &runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

QByteArray replyForEverySymbol()
{
    static const char *const keys[] = {"one_day", "one_week", "one_month", "six_month", "one_day_asc", "one_week_asc",
        "one_month_asc", "six_month_asc"};
    QJsonObject data;
    for (int s = 0; s < 350; ++s) {
        QJsonObject member;
        for (int k = 0; k < 8; ++k) {
            QJsonArray list;
            for (int b = 0; b < 10; ++b) {
                const qint64 value = (k < 4 ? 1 : -1) * qint64(250000 - b * 17000 - s * 11 - k * 3);
                list.append(QJsonObject {{"broker", QString::number(1 + (s * 7 + b * 13 + k) % 90)}, {"value", value}});
            }
            member.insert(QLatin1String(keys[k]), list);
        }
        // Symbols arrive unsorted; the reader sorts them.
        data.insert(QStringLiteral("S%1X").arg((s * 37) % 350, 3, 10, QLatin1Char('0')), member);
    }
    return QJsonDocument(QJsonObject {{"result", QJsonObject {{"success", true}, {"data", data}}}})
        .toJson(QJsonDocument::Compact);
}

// The whole way, as the repository reads it: the body's text, the callable
// client's cut of the result's text, and the reader.
void BM_DecodeReplyFromItsText(benchmark::State &state)
{
    const QByteArray body = replyForEverySymbol();
    for (auto _ : state) {
        const QByteArray result = HttpFirebaseFunctions::readReply(body, HttpFirebaseFunctions::ResultForm::Text).text;
        BrokerHoldingsResult holdings = BrokerHoldingsResult::fromReplyText(result);
        benchmark::DoNotOptimize(holdings);
    }
    state.counters["symbols"] = 350;
    state.counters["body_kB"] = double(body.size()) / 1024;
}
BENCHMARK(BM_DecodeReplyFromItsText)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// The repository's share: the result's text to the sorted records.
void BM_ReadResultText(benchmark::State &state)
{
    const QByteArray result
        = HttpFirebaseFunctions::readReply(replyForEverySymbol(), HttpFirebaseFunctions::ResultForm::Text).text;
    for (auto _ : state) {
        BrokerHoldingsResult holdings = BrokerHoldingsResult::fromReplyText(result);
        benchmark::DoNotOptimize(holdings);
    }
}
BENCHMARK(BM_ReadResultText)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

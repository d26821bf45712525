#include "../offscreenbenchmain.h"
#include "core/ui/appfonts.h"
#include "features/stock_detail/stockchartdata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

// The stock page's price line: a whole trading day's reply (240 minutes)
// read into chart points and labels (goal: under 1 ms), and a frame of the
// line chart while the last minute moves (goal: under 4 ms).
namespace {

using namespace tessaron;

QByteArray dayReply()
{
    QJsonArray points;
    const qint64 open = 1736053200000LL; // 11:00 Nepal time, 5 Jan 2025
    for (int m = 0; m < 240; ++m) {
        points.append(QJsonObject {{QStringLiteral("ts"), double(open + 60000LL * m)},
            {QStringLiteral("close"), 512 + ((m * 7) % 13 - 6) * 0.4 + m * 0.05}});
    }
    return QJsonDocument(QJsonObject {{QStringLiteral("symbol"), QStringLiteral("NABIL")},
                             {QStringLiteral("range"), QStringLiteral("1D")}, {QStringLiteral("points"), points}})
        .toJson(QJsonDocument::Compact);
}

void BM_StockChart_ReadDayReply(benchmark::State &state)
{
    const QByteArray body = dayReply();
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        StockChartDataResponse line
            = parseStockChartPoints(document.object().value(QLatin1String("points")).toArray(), true);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_StockChart_ReadDayReply)->Unit(benchmark::kMicrosecond);

void BM_StockChart_LineFrame(benchmark::State &state)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(412, 300);
    window.show();
    QQmlComponent component(&engine);
    // Arg 2: the plot alone, without the chart's axis labels.
    component.setData(state.range(0) == 2
            ? "import QtQuick\nimport Tessaron.Kit\nLineChartPlot { width: 388; height: 232 }"
            : "import QtQuick\nimport Tessaron.Kit\nCustomLineChart { width: 388; height: 232 }",
        QUrl::fromLocalFile(QStringLiteral("StockChartBench.qml")));
    if (!component.isReady())
        qFatal("the line chart does not load: %s", qPrintable(component.errorString()));
    std::unique_ptr<QQuickItem> chart(qobject_cast<QQuickItem *>(component.create()));
    chart->setParentItem(window.contentItem());
    const StockChartDataResponse line = parseStockChartPoints(
        QJsonDocument::fromJson(dayReply()).object().value(QLatin1String("points")).toArray(), true);
    QVariantList spots;
    for (const QPointF &point : line.points)
        spots.append(point);
    chart->setProperty("spots", spots);
    // As the price chart card gives them: fixed bounds, a label every quarter.
    chart->setProperty("bottomInterval", 60.0);
    chart->setProperty("minY", 505.0);
    chart->setProperty("maxY", 530.0);
    benchmark::DoNotOptimize(window.grabWindow());
    double last = line.points.last().y();
    const bool moving = state.range(0) != 0;
    for (auto _ : state) {
        if (moving) {
            last += 0.1;
            spots.last() = QPointF(239, last);
            chart->setProperty("spots", spots);
        }
        benchmark::DoNotOptimize(window.grabWindow());
    }
}
// 1: the last minute moves every frame; 0: the same line drawn again.
BENCHMARK(BM_StockChart_LineFrame)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}

#include "../offscreenbenchmain.h"
#include "../offscreenframe.h"
#include "core/ui/appfonts.h"
#include "features/stock_detail/deskstocklinechart.h"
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
// read into chart points and labels (goal: under 1 ms), a frame of the
// line chart while the last minute moves, and a frame of the desktop line
// while the mouse moves over it (goals: under 4 ms).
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
    bench::FrameTimes times;
    for (auto _ : state) {
        times.time([&] {
            if (moving) {
                last += 0.1;
                spots.last() = QPointF(239, last);
                chart->setProperty("spots", spots);
            }
            benchmark::DoNotOptimize(window.grabWindow());
        });
    }
    times.report(state, 4);
}
// 1: the last minute moves every frame; 0: the same line drawn again.
BENCHMARK(BM_StockChart_LineFrame)->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_StockChart_DeskHoverFrame(benchmark::State &state)
{
    QQuickWindow window;
    window.resize(1100, 480);
    window.show();
    DeskStockLineChart chart(window.contentItem());
    chart.setSize(QSizeF(1100, 480));
    // Arg 0: a day of minutes (1D, with the previous close); 1: a year of
    // days; 2: the day with the pointer at rest, a frame that paints nothing.
    const bool day = state.range(0) != 1;
    const bool moving = state.range(0) != 2;
    const int count = day ? 240 : 245;
    QList<double> prices;
    QStringList labels;
    for (int i = 0; i < count; ++i) {
        prices.append(512 + ((i * 7) % 13 - 6) * 0.4 + i * 0.05);
        labels.append(day ? QStringLiteral("%1:%2 %3")
                                .arg((11 + i / 60 - 1) % 12 + 1, 2, 10, QLatin1Char('0'))
                                .arg(i % 60, 2, 10, QLatin1Char('0'))
                                .arg(11 + i / 60 < 12 ? QStringLiteral("AM") : QStringLiteral("PM"))
                          : QDate(2024, 1, 1).addDays(i * 365 / count).toString(Qt::ISODate));
    }
    chart.setPrices(prices);
    chart.setProperty("labels", labels);
    chart.setTimeframeText(day ? QStringLiteral("1D") : QStringLiteral("1Y"));
    chart.setProperty("previousClose", 510.0);
    benchmark::DoNotOptimize(window.grabWindow());
    double x = 0;
    for (auto _ : state) {
        // A step of 7 px moves to another point every frame.
        if (moving)
            x = x > 1000 ? 0 : x + 7;
        chart.hoverAt(x);
        benchmark::DoNotOptimize(window.grabWindow());
    }
}
BENCHMARK(BM_StockChart_DeskHoverFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
